/*
 * Checks time spans, calendar dates, the clocks behind them and the random generator. The plain
 * tests need no running game, while the fixture tests change the clock or the options. Changed
 * options are followed by Restart, because the game has to start again to pick them up.
 */
#include "engine/core/date_time.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "support/game_test.h"

namespace Engine {
namespace {

using DateTimeTest = Testing::GameTest;
using RandomTest = Testing::GameTest;

TEST(TimeSpan, FillsPatternsAndItsConstantForm) {
  const TimeSpan span(1, 2, 5, 9);
  EXPECT_EQ(span.ToString("d'd:'hh'h'"), "1d:02h");
  // A custom pattern drops the sign, while the constant form below keeps it and writes a fraction
  // with seven digits.
  EXPECT_EQ((-span).ToString("m':'ss"), "5:09");
  EXPECT_EQ(TimeSpan::FromSeconds(61.25).ToString(R"(mm\:ss\.ff\s)"), "01:01.25s");
  EXPECT_EQ(span.ToString(), "1.02:05:09");
  EXPECT_EQ(TimeSpan::FromSeconds(-1.5).ToString(), "-00:00:01.5000000");
  EXPECT_THROW(TimeSpan::FromHours(NAN), std::out_of_range);
}

TEST(DateTime, KnowsTheCalendar) {
  EXPECT_EQ(DateTime(2024, 2, 28, 23).AddHours(2).ToString(), "02/29/2024 01:00:00");
  EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
  EXPECT_EQ(DateTime::MinValue().ToString(), "01/01/0001 00:00:00");
  EXPECT_EQ(DateTime::MaxValue().ToString(), "12/31/9999 23:59:59");
  // 2100 divides by 100 but not by 400, so it is no leap year.
  EXPECT_THROW(DateTime(2100, 2, 29), std::out_of_range);
  EXPECT_THROW(DateTime::MinValue().AddSeconds(-1), std::out_of_range);
}

TEST(DateTime, ParsesOnlyRealDates) {
  const DateTime date(2025, 3, 7, 14, 5, 9);
  EXPECT_EQ(DateTime::Parse(" 03/07/2025 14:05:09\n"), date);
  EXPECT_EQ(DateTime::Parse("2025-03-07T14:05:09.5Z"), date.AddSeconds(0.5));
  EXPECT_EQ(DateTime::Parse("3/7/2025"), date.Date());
  // The rejected texts include month 13, February 30, a two-digit year, hour 24, an hour without
  // minutes and trailing text.
  for (const char* text : {"", " ", "soon", "13/07/2025", "02/30/2025", "03/07/25", "03/07/2025 24:00:00",
                           "03/07/2025 14", "03/07/2025 14:05:09 x"}) {
    EXPECT_FALSE(DateTime::TryParse(text)) << text;
  }
}

TEST_F(DateTimeTest, BinaryFormKeepsTheInstantAcrossTimeZones) {
  EXPECT_EQ(DateTime(2000, 1, 1, 0, 0, 0, DateTime::Kind::Utc).ToBinary(), 0x48C1220247E44000);

  Service<Clock>().SetUtcOffset({2, 0, 0});
  // At offset +2 this local midnight lies two hours before the first UTC instant of the calendar,
  // and it must still survive the round trip.
  const DateTime earliest(0, DateTime::Kind::Local);
  EXPECT_EQ(DateTime::FromBinary(earliest.ToBinary()), earliest);
  const int64_t noon = DateTime(2025, 6, 1, 12, 0, 0, DateTime::Kind::Local).ToBinary();
  // A local time is stored with the sign bit set, so its binary form is negative.
  EXPECT_LT(noon, 0);

  Service<Clock>().SetUtcOffset({-5, 0, 0});
  // Noon at +2 is 10:00 UTC, which reads as 05:00 at -5.
  EXPECT_EQ(DateTime::FromBinary(noon).ToString(), "06/01/2025 05:00:00");
  EXPECT_THROW(DateTime::FromBinary(INT64_MAX), std::out_of_range);
}

TEST_F(DateTimeTest, TheRealClockFollowsSummerTime) {
  options.virtualClockStart.reset();
  // The zone is process-wide state. tzset makes the C library read it again, and it is unset at
  // the end so that later tests don't inherit it.
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  tzset();
  Restart();
  EXPECT_EQ(DateTime(2025, 1, 1, 12).ToLocalTime().Hour(), 13);
  EXPECT_EQ(DateTime(2025, 7, 1, 12).ToLocalTime().Hour(), 14);
  // Clocks change at 02:00 on this day, so 01:30 is still at +1 and gives 00:30 UTC.
  EXPECT_EQ(DateTime(2025, 3, 30, 1, 30).ToUniversalTime().ToString(), "03/30/2025 00:30:00");
  unsetenv("TZ");
  tzset();
}

TEST_F(DateTimeTest, TheVirtualClockFollowsUnscaledTimeAndOnlyTheWallClockSkips) {
  const DateTime start = DateTime::Now();
  const Stopwatch watch;
  Time::SetScale(0);
  Step(90);
  Service<Clock>().Skip({1, 0, 0});
  // 90 frames at 60 per second are 1500 ms, even with the time scale at 0. The skipped hour
  // appears in Now, as 3600 + 1.5 seconds, but not in the stopwatch.
  EXPECT_EQ(watch.ElapsedMilliseconds(), 1500);
  EXPECT_EQ((DateTime::Now() - start).TotalSeconds(), 3601.5);
}

// A device clock set before year 1 or past 9999 reads as the nearest date, and the game still starts.
TEST_F(DateTimeTest, AClockOutsideTheCalendarReadsAsItsNearestEnd) {
  for (const auto& [start, year] : std::map<std::int64_t, int>{{-5, 1}, {DateTime::MaxTicks + 5, 9999}}) {
    options.virtualClockStart = start;
    Restart();
    EXPECT_EQ(DateTime::UtcNow().Year(), year);
    // The skip pushes half the 64-bit range further out in the same direction, so the clock must
    // clamp rather than wrap around.
    Service<Clock>().Skip(TimeSpan(year == 1 ? INT64_MIN / 2 : INT64_MAX / 2));
    Step(3);
    EXPECT_EQ(DateTime::Now().Year(), year);
  }
}

TEST_F(RandomTest, TheSeedFixesTheSequence) {
  // Pinning one output for a known seed exposes a change of algorithm, which comparing two runs
  // would miss.
  EXPECT_EQ(RandomGenerator(0).Next(), 0xE220A8397B1DCDAF);
  const float first = Random::Value();
  Restart();
  EXPECT_EQ(Random::Value(), first);
  options.seed = 987;
  Restart();
  EXPECT_NE(Random::Value(), first);
}

TEST_F(RandomTest, WholeRangesLeaveOutTheSecondBound) {
  const auto drawn = [](int min, int max) {
    std::set<int> numbers;
    for (int i = 0; i < 200; ++i) numbers.insert(Random::Range(min, max));
    return numbers;
  };
  EXPECT_EQ(drawn(-1, 2), (std::set{-1, 0, 1}));
  // With reversed bounds the first is still included and the second left out, so 3 down to 1 gives
  // 3 and 2. Equal bounds return that number.
  EXPECT_EQ(drawn(3, 1), (std::set{2, 3}));
  EXPECT_EQ(drawn(4, 4), std::set{4});
  // This width doesn't fit in an int, so computing it as one would overflow.
  EXPECT_GT(drawn(INT_MIN, INT_MAX).size(), 190u);
}

}  // namespace
}  // namespace Engine
