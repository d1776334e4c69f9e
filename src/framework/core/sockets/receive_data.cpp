/*
 * Exposes the snap and sound settings to the engine's type system field by field, and makes silent
 * copies of them.
 */
#include "framework/core/sockets/receive_data.h"

namespace Framework::Core {

REGISTER_TYPE(ReceiveData, "Framework.Core.Sockets.ReceiveData");
REGISTER_ENUM(ReceiveData::SnapAxisMode, "Framework.Core.Sockets.ReceiveData+SnapAxisMode", None, PivotToSocket,
              BaseToSocket, AlignToSocket, AlignToCollider, InsideCollider, BaseInsideCollider);

void ReceiveData::Describe(Engine::TypeBuilder<ReceiveData>& type) {
  type.Field("snapTransform", &ReceiveData::snapTransform)
      .Field("snapAxisX", &ReceiveData::snapAxisX)
      .Field("snapAxisY", &ReceiveData::snapAxisY)
      .Field("snapAxisOptionX", &ReceiveData::snapAxisOptionX)
      .Field("snapAxisOptionY", &ReceiveData::snapAxisOptionY)
      .Field("percentX", &ReceiveData::percentX)
      .Field("percentY", &ReceiveData::percentY)
      .Field("snapOffset", &ReceiveData::snapOffset)
      .Field("snapDuration", &ReceiveData::snapDuration)
      .Field("snapRotation", &ReceiveData::snapRotation)
      .Field("easeCurve", &ReceiveData::easeCurve)
      .Field("receiveSound", &ReceiveData::receiveSound)
      .Field("receiveVolume", &ReceiveData::receiveVolume);
}

// Starts from a full copy, so a field added later is carried over unless it is reset here. Only
// the sound and its volume are: a source with a sound at volume 0.4 gives a copy with no sound and
// volume 1, and the same snap settings.
ReceiveData ReceiveData::Duplicate() const {
  ReceiveData copy = *this;
  copy.receiveSound = nullptr;
  copy.receiveVolume = 1;
  return copy;
}

}  // namespace Framework::Core
