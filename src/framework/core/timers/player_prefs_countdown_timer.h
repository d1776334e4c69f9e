#pragma once

#include "engine/core/date_time.h"
#include "engine/engine.h"

namespace Engine {
class Text;
}

namespace Framework::Core {

/// Shows a countdown of some hours whose start is kept in the preferences. It doesn't restart when it has run out: its
/// owner decides that, with `SaveCooldownTime`.
class PlayerPrefsCountdownTimer : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<PlayerPrefsCountdownTimer>& type);
  /// The pattern for `TimeSpan::ToString`: "1d:2h:05m", "2h:05m" or "5:09".
  static std::string_view GetDefaultTimeFormat(Engine::TimeSpan span);

  virtual void Run(std::string playerPrefsKey);
  virtual void Stop();

  /// No start is stored, or it lies in the future because the clock was put back.
  bool ShouldResetCooldown() const;
  /// Starts the countdown now.
  void SaveCooldownTime();
  std::string GetPlayerPrefsCooldown() const;
  /// Of the countdown whose stored start is `text`; zero if that is empty or unreadable.
  Engine::TimeSpan GetRemainingTimeSpan(std::string_view text) const;
  std::string GetRemainingTimeString() const;

 protected:
  void OnDestroy() override { Stop(); }

  Engine::Ref<Engine::Text> countdownText;
  int countdownHours = 24;

 private:
  std::optional<Engine::DateTime> EndOf(std::string_view text) const;
  Engine::Routine IE_UpdateTimer();

  std::string _playerPrefsKey;
  std::string _lastTimeReset;
};

}  // namespace Framework::Core
