#pragma once

#include <cctype>

#include "framework/utility/types/enum_helpers.h"
#include "game/minigames/mini_game_base.h"

namespace Game {

/// A game whose power-ups each switch on a mode. `Mode` is a registered enumeration that holds `Normal`, the mode after
/// a power-up; a run starts in the mode numbered 0, which may be `None` or `Normal` itself. A power-up stands for the
/// first mode whose name is in its id, and pays its own multiplier unless the mode it enters sets another.
template <class Mode>
class MiniGameWithModes : public MiniGameBase {
 public:
  using GameMode = Mode;

  static void Describe(Engine::TypeBuilder<MiniGameWithModes>& type) {
    type.template Base<MiniGameBase>().Property("CurrentGameMode", &MiniGameWithModes::CurrentGameMode);
  }

  /// In lower case, without separators.
  static std::string GetFilteredString(std::string_view id) {
    std::string filtered;
    for (const char letter : id) {
      if (std::string_view("_.- ").find(letter) != std::string_view::npos) continue;
      filtered += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return filtered;
  }

  static Mode GetGameMode(std::string_view id) {
    const std::string filtered = GetFilteredString(id);
    for (const Mode mode : Framework::EnumHelpers<Mode>::Values()) {
      if (filtered.find(GetFilteredString(Engine::EnumName(mode))) != std::string::npos) return mode;
    }
    return Mode::Normal;
  }

  Engine::Event<Mode> OnSwitchedGameMode;

  Mode CurrentGameMode() const { return _currentGameMode; }

  void SetGameMode(Mode mode) {
    if (std::exchange(_currentGameMode, mode) == mode) return;
    EnterGameMode(mode);
    OnSwitchedGameMode.Raise(mode);
  }

  void HandleUsePowerUp(const MiniGamePowerUpInfo& info) override {
    MiniGameBase::HandleUsePowerUp(info);
    _currentPowerUpInfo = &info;
    _currentMultiplier = info.rewardMultiplier;
    SetGameMode(GetGameMode(info.id));
  }

  void HandleStopUsingPowerUp(const MiniGamePowerUpInfo& info) override {
    MiniGameBase::HandleStopUsingPowerUp(info);
    ReturnToNormalMode();
  }

 protected:
  /// On each change, before the subscribers hear of it. A mode that pays its own way calls `SetMultiplier` here.
  virtual void EnterGameMode(Mode) {}

  void ReturnToNormalMode() {
    _currentPowerUpInfo = nullptr;
    _currentMultiplier = 1;
    SetGameMode(Mode::Normal);
  }

  /// Null while none is in use.
  const MiniGamePowerUpInfo* CurrentPowerUp() const { return _currentPowerUpInfo; }
  int CurrentMultiplier() const { return _currentMultiplier; }
  void SetMultiplier(int multiplier) { _currentMultiplier = multiplier; }

 private:
  Mode _currentGameMode{};
  const MiniGamePowerUpInfo* _currentPowerUpInfo = nullptr;
  int _currentMultiplier = 1;
};

}  // namespace Game
