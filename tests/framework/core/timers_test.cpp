/*
 * Checks timers that count against the device clock, and what happens when that clock and the
 * running game drift apart: through pauses, time away, a clock set back, or saving and loading.
 * Wait steps the game, while Skip moves the device clock alone, forwards or backwards. Controllers
 * from Make report to one shared count of finishes, so a test with several of them must keep the
 * others from finishing. The last two tests cover the formats and a countdown whose start is kept
 * in the preferences.
 */
#include "engine/core/clock.h"
#include "engine/platform/preferences.h"
#include "engine/ui/text.h"
#include "framework/core/timers/player_prefs_countdown_timer.h"
#include "framework/core/timers/time_controller.h"
#include "framework/save/serialization_policy.h"
#include "support/game_test.h"

namespace Framework::Core {
namespace {

using Engine::TimeSpan;

class Timers : public Testing::GameTest {
 protected:
  TimeController& Make() {
    TimeController& clock = *Engine::GameObject::Create("Clock")->AddComponent<TimeController>();
    clock.OnTimeFinished.Subscribe([this] { ++finishes; });
    return clock;
  }
  // The count is taken on entry, so a finish raised before this call is not seen. After Finish()
  // the event must therefore come in a later step, which still gives 0 within the tolerance.
  float SecondsToFinish() {
    const float start = Engine::Time::Now();
    EXPECT_TRUE(StepUntil([this, before = finishes] { return finishes > before; }, 30));
    return Engine::Time::Now() - start;
  }
  static void Skip(double seconds) { Engine::Service<Engine::Clock>().Skip(TimeSpan::FromSeconds(seconds)); }

  int finishes = 0;
};

TEST_F(Timers, FireOnceAndAreInvalidatedAfterTheirAction) {
  Timer timer;
  // Sets the timer again from inside its own action. The timer is invalidated after the action, so
  // this has no effect and five seconds bring one finish, although the timer was also tracked
  // twice.
  const auto restart = [&] {
    ++finishes;
    timer.SetExpireTime(TimeSpan::FromSeconds(1));
  };
  TimerTracker::TrackTimer(timer, restart);
  TimerTracker::TrackTimer(timer, restart);
  timer.SetExpireTime(TimeSpan::FromSeconds(1));
  Wait(5);
  EXPECT_EQ(finishes, 1);
  EXPECT_TRUE(timer.IsInvalid);
}

TEST_F(Timers, ChangesCountFromTheRealRemainingTime) {
  using Change = void (*)(TimeController&);
  // Each change comes 0.1 s into a 5 s timer, so 4.9 s are left and adding 2 gives 6.9. The 100 s
  // skipped during a pause do not count, a second Pause must not measure again, and AddSeconds
  // also sets a paused timer going: 4.9 + 1 = 5.9. A length that is too large is logged and the
  // timer ends at once. The lambdas capture nothing, as function pointers require, and can call
  // Skip because it is static.
  const std::pair<Change, float> cases[] = {
      {[](TimeController& clock) { clock.AddSeconds(2); }, 6.9f},
      {[](TimeController& clock) { clock.SubtractSeconds(2); }, 2.9f},
      {[](TimeController& clock) { clock.Resume(); }, 4.9f},
      {[](TimeController& clock) { clock.Pause(), Skip(100), clock.Pause(), clock.Resume(); }, 4.9f},
      {[](TimeController& clock) { clock.Pause(), Skip(100), clock.AddSeconds(1); }, 5.9f},
      {[](TimeController& clock) { clock.Finish(); }, 0},
      {[](TimeController& clock) { clock.StartTimer(1e30f); }, 0},
  };
  TimeController& clock = Make();
  for (const auto& [change, seconds] : cases) {
    clock.StartTimer(5);
    Wait(0.1f);
    change(clock);
    EXPECT_NEAR(SecondsToFinish(), seconds, 0.04f);
    EXPECT_FALSE(clock.IsRunning());
  }
  EXPECT_EQ(CountLogged("Error when setting expire time"), 1);
}

// A device clock moved back three years, or reset to 1970, must not leave an egg years to hatch.
TEST_F(Timers, NeverHaveMoreTimeLeftThanTheirLengthWhenTheClockGoesBack) {
  TimeController& clock = Make();
  const double toEpoch = (Engine::DateTime::UtcNow() - Engine::DateTime::UnixEpoch()).TotalSeconds();
  for (const double back : {3 * 365 * 86400.0, toEpoch}) {
    clock.StartTimer(60);
    Wait(10);
    // Ten of the 60 seconds are gone at this point, yet about 60 more are expected below: the
    // timer begins its length afresh instead of keeping the 50 that were left.
    Skip(-back);
    Wait(1);
    EXPECT_LE(clock.RemainingSeconds(), 60) << back;
    const float start = Engine::Time::Now();
    EXPECT_TRUE(StepUntil([this, before = finishes] { return finishes > before; }, 70)) << back;
    EXPECT_NEAR(Engine::Time::Now() - start, 60, 2) << back;
  }
}

TEST_F(Timers, ReadAsExpiredWhenTheyRanOutWhileTheAppWasAway) {
  TimeController& clock = Make();
  clock.StartTimer(600);
  Skip(1000);
  Step();
  EXPECT_EQ(finishes, 1);
  EXPECT_TRUE(clock.IsExpired());
  EXPECT_EQ(clock.FormattedTime(), "0:00");
}

TEST_F(Timers, AControllerIsTrackedOnceAndNotBeyondItsLife) {
  TimeController& clock = Make();
  // The additions start a fresh controller with 3 s in total, and three calls must leave one entry
  // in the tracker. The wait of 4 s after its destruction passes the moment at which it would have
  // finished.
  for (int i = 0; i < 3; ++i) clock.AddSeconds(1);
  Step();
  const TimerTracker& tracker = Get<TimerTracker>("TimerTracker");
  EXPECT_EQ(tracker.TrackedCount(), 1);
  Engine::Destroy(clock.GetGameObject());
  Wait(4);
  EXPECT_EQ(tracker.TrackedCount(), 0);
  EXPECT_EQ(finishes, 0);
}

TEST_F(Timers, GoOnWhileSavedAndLoadQuietlyWhenExpired) {
  auto serializer = Managers::SaveSystem::CreateSceneSerializer();
  BinarySerialization::SerializerOutput output;
  TimeController& saved = Make();
  saved.StartTimer(60);
  saved.Save(serializer, output);
  // Paused so that it cannot add to `finishes`, which is to count the loaded controllers.
  saved.Pause();
  const auto load = [&]() -> TimeController& {
    TimeController& clock = Make();
    // A new input reads the buffer from its start, so the same save can be loaded twice.
    BinarySerialization::SerializerInput input(output.Buffer());
    clock.Load(serializer, 0, input);
    EXPECT_TRUE(clock.IsLoaded());
    return clock;
  };

  Skip(50);
  EXPECT_NEAR(load().Duration(), 60, 0.01);
  // 60 - 50 = 10 s are left. Waiting for them also uses up the saved time, so the second load
  // finds the timer expired and must not raise the event: the count stays at 1.
  EXPECT_NEAR(SecondsToFinish(), 10, 0.04f);
  EXPECT_TRUE(load().IsExpired());
  Wait(1);
  EXPECT_EQ(finishes, 1);
}

TEST(TimeFormats, DependOnTheLength) {
  // The first span is 1 day, 2 hours, 5 minutes and 9 seconds. With days to show, the controller's
  // format leaves out the minutes and the countdown's keeps them.
  const std::tuple<TimeSpan, const char*, const char*> cases[] = {
      {{1, 2, 5, 9}, "1d:02h", "1d:2h:05m"}, {{1, 0, 0}, "1h:00m", "1h:00m"}, {{0, 59, 59}, "59:59", "59:59"}};
  for (const auto& [span, clock, countdown] : cases) {
    EXPECT_EQ(span.ToString(TimeController::GetDefaultTimeFormat(span)), clock);
    EXPECT_EQ(span.ToString(PlayerPrefsCountdownTimer::GetDefaultTimeFormat(span)), countdown);
  }
}

TEST_F(Timers, ACountdownRestartsOnlyFromAMissingUnreadableOrFutureStart) {
  Load("- {name: Wait, Text: {}, PlayerPrefsCountdownTimer: {countdownText: .}}");
  const auto run = [&] {
    Get<PlayerPrefsCountdownTimer>("Wait").Run("since");
    return Get<Engine::Text>("Wait").GetText();
  };
  EXPECT_EQ(run(), "23h:59m");
  EXPECT_THAT(Engine::Preferences::GetString("since"), testing::StartsWith("-"));
  Skip(2 * 3600);
  // After 2 of 24 hours 22 are left. Another 22.5 pass the end, which shows 0:00 and does not
  // restart the countdown. Going back 100 hours then puts the stored start 75.5 hours in the
  // future, and that does restart it.
  EXPECT_EQ(run(), "22h:00m");
  Skip(22.5 * 3600);
  EXPECT_EQ(run(), "0:00");
  Skip(-100 * 3600);
  EXPECT_EQ(run(), "23h:59m");
  for (const char* damaged : {"soon", "4611686018427387903"}) {
    // Neither text gives a usable start, so the countdown begins again instead of failing or
    // showing a wrong time.
    Engine::Preferences::SetString("since", damaged);
    EXPECT_EQ(run(), "23h:59m");
  }
}

}  // namespace
}  // namespace Framework::Core
