#pragma once

#include "engine/tween/tween.h"
#include "framework/utility/values/savable_value.h"

namespace Game {

class UnlockableItem;

/// Reveals what a new pet brings, one gift after another, once the pet has been named. Meanwhile the camera leads and
/// touches are ignored.
class UnlockableGiftManager : public Engine::Behaviour {
 public:
  using Flag = Engine::Ref<Framework::SavableBoolValue>;

  static constexpr int UnlockDelayMilliseconds = 500;

  static void Describe(Engine::TypeBuilder<UnlockableGiftManager>& type);
  static Engine::Ref<UnlockableGiftManager> Instance() { return _instance; }

  /// Ignores a flag that is queued already.
  void AddUnlockable(Flag data);
  void AddToUnlockables(Flag data) { AddUnlockable(data); }
  /// Sets the first flag, which stays queued until its item has opened.
  void UnlockNext(bool wait);
  void UnlockEverything();
  int QueuedCount() const { return static_cast<int>(_unlockables.size()); }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void HandleRenamed();
  void HandleUnlocking(UnlockableItem& item);
  void HandleOpened(UnlockableItem& item);
  void Advance();
  void EndReveal();
  void HoldInput(bool hold);

  static inline Engine::Ref<UnlockableGiftManager> _instance;

  std::vector<Flag> _unlockables;
  Engine::Tween _cameraMovementTween;
  /// From the release of the first flag until the queue is empty.
  bool _revealing = false;
  /// The first flag has been set, and its item is on its way.
  bool _released = false;
  bool _holdsInput = false;
};

}  // namespace Game
