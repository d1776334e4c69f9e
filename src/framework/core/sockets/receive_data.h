#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/tween/curve.h"

namespace Framework::Core {

/// Where and how fast a socket snaps what it receives.
struct ReceiveData {
  enum class SnapAxisMode {
    /// It stays where it was dropped.
    None = 0,
    PivotToSocket = 10,
    /// The bottom, or the left edge, of its support collider goes on the anchor.
    BaseToSocket = 20,
    /// The point at the percentage across its bounds goes on the anchor.
    AlignToSocket = 30,
    /// At 1 its left or bottom edge meets the receiving collider's; at 0, the opposite ones meet.
    AlignToCollider = 40,
    /// Its bounds, or only its base, are moved just inside the receiving collider.
    InsideCollider = 50,
    BaseInsideCollider = 60,
  };

  static void Describe(Engine::TypeBuilder<ReceiveData>& type);

  /// Without the sound, which always comes from the socket's own settings.
  ReceiveData Duplicate() const;

  /// The anchor: the socket itself unless content names another.
  Engine::Ref<Engine::Transform> snapTransform;
  SnapAxisMode snapAxisX = SnapAxisMode::None, snapAxisY = SnapAxisMode::None;
  /// For `AlignToCollider`: an object larger than the collider flips to the other side.
  bool snapAxisOptionX = false, snapAxisOptionY = false;
  /// From 0 to 1.
  float percentX = 0, percentY = 0;
  /// Counts on each axis that has a mode.
  Engine::Vec2 snapOffset;
  /// Seconds; 0 places the object at once.
  float snapDuration = 0.1f;
  /// Turns the object upright after the snap.
  bool snapRotation = false;
  Engine::Curve easeCurve = Engine::Curve::EaseInOut(0, 0, 1, 1);
  /// Replaces the object's own drop sound.
  Engine::Ref<Engine::AudioClip> receiveSound;
  float receiveVolume = 1;
};

/// The options of one receive.
struct ReceivingSetting {
  static ReceivingSetting FullSilent() {
    return {.ignoreMaxLimit = true, .sendElementEvent = false, .addToElementList = false, .setAsCurrentSocket = false};
  }
  static ReceivingSetting IgnoreMaxLimit() { return {.ignoreMaxLimit = true}; }
  static ReceivingSetting DisableTweens() { return {.disableTweens = true}; }
  static ReceivingSetting SkipFrame() { return {.overrideTweenDuration = 0.01f}; }

  /// The oldest element is not pushed out. A full socket that never pushes one out still refuses.
  bool ignoreMaxLimit = false;
  /// Whether the other elements are told.
  bool sendElementEvent = true;
  bool addToElementList = true;
  /// Sockets read neither this nor `removeFromOtherSockets`.
  bool setAsCurrentSocket = true;
  bool disableTweens = false;
  bool removeFromOtherSockets = true;
  /// Seconds; above 0 it wins over `disableTweens`.
  float overrideTweenDuration = 0;
};

}  // namespace Framework::Core
