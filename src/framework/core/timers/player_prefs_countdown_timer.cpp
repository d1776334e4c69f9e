/*
 * Shows the time left of a countdown whose start is stored as text in the preferences. `Run` has
 * to come first, as it sets the key that the other methods read and write under; it stores a new
 * start if the old one is unusable, and then launches the display routine. Each refresh reads the
 * preferences again, so a start saved in between shows up at the next one.
 */
#include "framework/core/timers/player_prefs_countdown_timer.h"

#include "engine/platform/preferences.h"
#include "engine/ui/text.h"
#include "framework/utility/timing/binary_date.h"

namespace Framework::Core {
namespace {

constexpr std::string_view DisplayRoutine = "IE_UpdateTimer";
constexpr float RefreshSeconds = 60;

}  // namespace

REGISTER_TYPE(PlayerPrefsCountdownTimer, "Framework.Core.PlayerPrefsCountdownTimer");

void PlayerPrefsCountdownTimer::Describe(Engine::TypeBuilder<PlayerPrefsCountdownTimer>& type) {
  type.Base<Engine::Behaviour>()
      .Field("countdownText", &PlayerPrefsCountdownTimer::countdownText, Engine::Required)
      .Field("countdownHours", &PlayerPrefsCountdownTimer::countdownHours)
      .Method("Run", &PlayerPrefsCountdownTimer::Run)
      .Method("Stop", &PlayerPrefsCountdownTimer::Stop);
}

std::string_view PlayerPrefsCountdownTimer::GetDefaultTimeFormat(Engine::TimeSpan span) {
  if (span.TotalDays() >= 1) return "d'd:'h'h:'mm'm'";
  return span.TotalHours() >= 1 ? "h'h:'mm'm'" : "m':'ss";
}

void PlayerPrefsCountdownTimer::Run(std::string playerPrefsKey) {
  _playerPrefsKey = std::move(playerPrefsKey);
  _lastTimeReset = GetPlayerPrefsCooldown();
  if (ShouldResetCooldown()) SaveCooldownTime();
  // Without this, a second `Run` would leave two routines writing to the same text.
  StopRoutines(DisplayRoutine);
  StartRoutine(IE_UpdateTimer(), DisplayRoutine);
}

void PlayerPrefsCountdownTimer::Stop() { StopRoutines(DisplayRoutine); }

bool PlayerPrefsCountdownTimer::ShouldResetCooldown() const {
  // The first test uses the start that `Run` loaded, the second reads the stored one again. With
  // 24 hours, a start one hour in the future leaves 25 and calls for a reset. A countdown that has
  // run out has negative hours left, so it isn't reset.
  return !EndOf(_lastTimeReset) || GetRemainingTimeSpan(GetPlayerPrefsCooldown()).TotalHours() > countdownHours;
}

void PlayerPrefsCountdownTimer::SaveCooldownTime() {
  _lastTimeReset = NowAsBinaryText();
  Engine::Preferences::SetString(_playerPrefsKey, _lastTimeReset);
}

std::string PlayerPrefsCountdownTimer::GetPlayerPrefsCooldown() const {
  return Engine::Preferences::GetString(_playerPrefsKey);
}

std::optional<Engine::DateTime> PlayerPrefsCountdownTimer::EndOf(std::string_view text) const {
  const std::optional<Engine::DateTime> start = ParseBinaryText(text);
  if (!start) return std::nullopt;
  try {
    // A readable start so late that the end falls outside the date range is treated like an
    // unreadable one.
    return start->AddHours(countdownHours);
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

Engine::TimeSpan PlayerPrefsCountdownTimer::GetRemainingTimeSpan(std::string_view text) const {
  const std::optional<Engine::DateTime> end = EndOf(text);
  // The result goes negative once the end has passed; only the displayed string is cut off at
  // zero.
  return end ? *end - Engine::DateTime::Now() : Engine::TimeSpan();
}

std::string PlayerPrefsCountdownTimer::GetRemainingTimeString() const {
  Engine::TimeSpan remaining = std::max(GetRemainingTimeSpan(GetPlayerPrefsCooldown()), Engine::TimeSpan());
  // In the very tick it starts, a day's countdown already reads 23h:59m.
  if (remaining == Engine::TimeSpan::FromHours(countdownHours)) remaining -= Engine::TimeSpan(1);
  return remaining.ToString(GetDefaultTimeFormat(remaining));
}

Engine::Routine PlayerPrefsCountdownTimer::IE_UpdateTimer() {
  while (true) {
    // The text is set before the first wait, so it is right as soon as the routine runs. The loop
    // has no end of its own and relies on `Stop`.
    countdownText->SetText(GetRemainingTimeString());
    co_await Engine::Seconds(RefreshSeconds);
  }
}

}  // namespace Framework::Core
