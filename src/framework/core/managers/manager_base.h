#pragma once

#include "engine/engine.h"

namespace Framework::Core::Managers {

class ManagerRunner;

/// What the managers answer to `Order`. Lower runs earlier.
namespace ManagerOrder {
inline constexpr int MAIN_CAMERA_MANAGER = -40;
inline constexpr int INPUT_MANAGER = -30;
inline constexpr int SLIDE_MANAGER = -20;
inline constexpr int SAVE_MANAGER = 0;
inline constexpr int ROOM_MANAGER = 10;
inline constexpr int SOUND_MANAGER = 20;
inline constexpr int QUALITY_MANAGER = 30;
inline constexpr int MINI_GAMES_MANAGER = 40;
inline constexpr int POSSESSIONS_MANAGER = 50;
inline constexpr int DAILY_CHALLENGE_MANAGER = 60;
inline constexpr int STICKER_MANAGER = 70;
inline constexpr int GIFTS_MANAGER = 80;
}  // namespace ManagerOrder

/// A long-lived service, set up in content and driven by a `ManagerRunner`.
class ManagerBase : public Engine::Asset {
 public:
  static void Describe(Engine::TypeBuilder<ManagerBase>& type);

  virtual int Order() const = 0;
  /// Every manager of the runner exists by now, also those that wake later.
  virtual void HandleAwake(ManagerRunner&) {}
  virtual void HandleStart(ManagerRunner&) {}
  virtual void HandleUpdate(ManagerRunner&) {}
  virtual void HandleLateUpdate(ManagerRunner&) {}

  /// The runner that called last, set before each call so that overrides needn't.
  Engine::Ref<ManagerRunner> GetManagerRunner() const { return managerRunner; }

 protected:
  Engine::Ref<ManagerRunner> managerRunner;

 private:
  friend class ManagerRunner;
};

}  // namespace Framework::Core::Managers
