/*
 * Checks the small helpers for text, ranges, saved moments, random numbers, lists, pools,
 * counters, predicates and timing. Tests of pure functions use plain TEST, while those that need
 * the engine's clock, frames or objects run on the HelpersTest fixture. Several tests collect the
 * calls they see in one string, so that a single comparison checks their number and their order.
 */
#include "engine/core/clock.h"
#include "engine/platform/preferences.h"
#include "framework/utility/collections/generic_object_pool.h"
#include "framework/utility/collections/list_extensions.h"
#include "framework/utility/collections/randomizer.h"
#include "framework/utility/collections/ref_counter.h"
#include "framework/utility/events/func_extensions.h"
#include "framework/utility/events/invoke_each.h"
#include "framework/utility/text/string_extensions.h"
#include "framework/utility/timing/binary_date.h"
#include "framework/utility/timing/coroutine_runner.h"
#include "framework/utility/timing/life_cycle_events.h"
#include "framework/utility/timing/ticker.h"
#include "framework/utility/timing/time_extensions.h"
#include "framework/utility/timing/time_slicer.h"
#include "support/game_test.h"

namespace Framework {
namespace {

using testing::ElementsAre;
using HelpersTest = Testing::GameTest;

TEST(StringExtensions, HashesCountUtf16UnitsAndWrap) {
  using namespace StringExtensions;
  // Starts from 23 and takes hash * 31 + unit: 23 * 31 + 97 = 810, then 25208, then 781547. The
  // paw lies outside the basic plane, so it adds two units, a surrogate pair, and for the same
  // reason counts as two characters below.
  EXPECT_EQ(GetInt64Hash("abc"), 781547);
  EXPECT_EQ(GetInt64Hash("🐾"), (23 * 31 + 0xD83D) * 31 + 0xDC3E);
  EXPECT_EQ(GetInt32Hash("overflowing"), 1838819369);
  EXPECT_EQ(CountCharsNoSpaces("é 🐾"), 3);
}

TEST(StringExtensions, Encodings) {
  using namespace StringExtensions;
  // The last pair brings in a two-byte letter and the `/` of the standard alphabet, which the URL
  // variant replaces.
  for (const auto& [plain, encoded] : std::map<std::string, std::string>{
           {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"é?>", "w6k/Pg=="}}) {
    EXPECT_EQ(Base64Encode(plain), encoded);
    EXPECT_EQ(Base64Decode(encoded), plain);
  }
  // In turn: padding left out, too much padding, padding in the middle, and a character outside
  // the alphabet.
  for (const char* malformed : {"Zg", "Z===", "Z=g=", "Zg!="})
    EXPECT_THROW(Base64Decode(malformed), std::invalid_argument);
  EXPECT_EQ(ByteArrayToHexString(std::array<uint8_t, 3>{0, 15, 255}), "000fff");
}

TEST(StringExtensions, PathsAndAddresses) {
  using namespace StringExtensions;
  std::string inside = "Assets/Art/Resources/Icons/Star.png", outside = "Assets/Star.png";
  // Works on the string in place: folders and extension go, even the Icons folder below Resources.
  // A path outside Resources is left as it was.
  EXPECT_TRUE(GetResourcesFormatedPath(inside));
  EXPECT_FALSE(GetResourcesFormatedPath(outside));
  EXPECT_EQ(inside + ' ' + outside, "Star Assets/Star.png");

  EXPECT_TRUE(IsValidEmailFormat("a.b+c@example.org"));
  for (const char* text : {"", "a", "@b", "a@", "a@b@c", " a@b", "A <a@b>", "a..b@c"}) {
    EXPECT_FALSE(IsValidEmailFormat(text)) << text;
  }
}

TEST(NumberRange, BoundsCountAsAsked) {
  using enum NumberRange::ComparisonMethod;
  const auto ends = [](auto method) {
    return std::pair(NumberRange().Verify(0, method), NumberRange().Verify(1, method));
  };
  EXPECT_EQ(ends(EqMinOnly), std::pair(true, false));
  EXPECT_EQ(ends(EqMaxOnly), std::pair(false, true));
  EXPECT_EQ(ends(EqNone), std::pair(false, false));
  // Swapped bounds are kept as given, so no number lies between 5 and 2, but GetArray still counts
  // upwards from the lower one.
  EXPECT_FALSE(NumberRange(5, 2).Verify(3));
  EXPECT_THAT(NumberRange(5, 2).GetArray(), ElementsAre(2, 3, 4, 5));
  EXPECT_THROW(NumberRange(1, 1), std::invalid_argument);
}

// A clock set back three years must not leave a daily gift, the garbage or the rating three years away.
TEST_F(HelpersTest, AKeptMomentAfterNowLoadsAsNowAndStaysSo) {
  using Engine::Preferences::SetString, Engine::Preferences::GetString;
  // A key that was never written and a text that cannot be parsed both give no moment.
  EXPECT_FALSE(LoadPastMoment("never"));
  SetString("damaged", "12x");
  EXPECT_FALSE(LoadPastMoment("damaged"));
  SetString("earlier", NowAsBinaryText());
  const std::string earlier = GetString("earlier");
  Engine::Service<Engine::Clock>().Skip(Engine::TimeSpan::FromHours(2));
  EXPECT_EQ(LoadPastMoment("earlier"), ParseBinaryText(earlier));

  // A clock put right by a few seconds leaves what was saved alone.
  Engine::Service<Engine::Clock>().Skip(Engine::TimeSpan::FromHours(-2) - Engine::TimeSpan::FromSeconds(30));
  // The clock now stands 30 seconds before the saved moment: the caller gets the present, but the
  // stored text is not touched. Three years back is beyond that tolerance, so the present is also
  // written over it.
  EXPECT_EQ(LoadPastMoment("earlier"), Engine::DateTime::Now());
  EXPECT_EQ(GetString("earlier"), earlier);

  Engine::Service<Engine::Clock>().Skip(Engine::TimeSpan::FromDays(-3 * 365));
  const Engine::DateTime now = Engine::DateTime::Now();
  EXPECT_EQ(LoadPastMoment("earlier"), now);
  EXPECT_EQ(ParseBinaryText(GetString("earlier")), now);
}

TEST_F(HelpersTest, ARandomizerHandsEachNumberOutOnceUntilReset) {
  Randomizer numbers(3, 1);
  for (int round = 0; round < 2; ++round, numbers.Reset()) {
    // Three draws from 1 to 3 must be three different numbers; the fourth throws unless `true` is
    // passed. Reset in the loop header makes the second round possible.
    EXPECT_EQ((std::set{numbers.GetRandom(), numbers.GetRandom(), numbers.GetRandom()}), (std::set{1, 2, 3}));
    EXPECT_THAT([&] { numbers.GetRandom(); },
                testing::ThrowsMessage<std::runtime_error>(testing::EndsWith("again.(3,1)")));
    EXPECT_NO_THROW(numbers.GetRandom(true));
  }
  // Twenty draws, because chance alone would hide a repeat: if each were a free pick of three
  // numbers, all twenty would differ from the one before in only about 3 of 10000 runs.
  for (int i = 0; i < 20; ++i) {
    const int last = numbers.LastNumber();
    EXPECT_NE(numbers.GetSemi(), last);
  }
}

// With a single number there is no other to switch to, so the rule against repeats has to give way
// and not search forever.
TEST_F(HelpersTest, ASemiRandomDrawFromOneNumberGivesThatNumber) {
  Randomizer single(5, 5);
  EXPECT_EQ(single.GetSemi(), 5);
  EXPECT_EQ(single.GetSemi(), 5);
}

// Digits are cut towards zero, not rounded: 123.9 gives 123. The float 0.29f lies just below 0.29,
// so a product taken in double precision would be cut to 28.
TEST(Randomizer, NormalizingCutsDecimals) {
  for (const auto& [value, decimals, expected] : std::vector<std::tuple<float, int, int>>{
           {1.5f, 2, 150}, {2, 2, 200}, {1.239f, 2, 123}, {-1.5f, 2, -150}, {0.5f, 0, 0}, {0.29f, 2, 29}}) {
    EXPECT_EQ(Randomizer::NormalizeFloat(value, decimals), expected);
  }
}

TEST_F(HelpersTest, ListsAndArrays) {
  using namespace ListExtensions;
  std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<int> first = list, second = list;
  Shuffle(first, 4);
  Shuffle(second, 4);
  EXPECT_EQ(first, second);
  EXPECT_NE(first, list);
  EXPECT_THAT(first, testing::UnorderedElementsAreArray(list));
  EXPECT_THROW(GetRandomItem(std::vector<int>()), std::out_of_range);

  const auto byTens = [](int a, int b) { return a / 10 < b / 10; };
  list = {10, 21, 22, 23, 30};
  // Matches come from the middle outwards: the search hits 22 first, then takes those below it and
  // then those above. The removal below goes in that order too and stops after one, so 22 goes and
  // 23 stays, although both are over 21.
  EXPECT_THAT(BinarySearchRange(list, 20, byTens), ElementsAre(22, 21, 23));
  EXPECT_TRUE(BinarySearchRange(list, 40, byTens).empty());
  BinarySearchRemove(
      list, 20, byTens, [](int n) { return n > 21; }, true);
  EXPECT_THAT(list, ElementsAre(10, 21, 23, 30));
  // The first list of the pair holds what was added, the second what was removed.
  EXPECT_EQ(DiffList<int>({1, 2}, {2, 3}), std::pair(std::vector{3}, std::vector{1}));

  list = {1, 2, 3};
  // An index outside the array means its end: -1 appends and 5 drops the last element. The source
  // is not changed, as the next calls still start from 1, 2, 3.
  EXPECT_THAT(ArrayExtensions::Insert(list, 9, -1), ElementsAre(1, 2, 3, 9));
  EXPECT_THAT(ArrayExtensions::RemoveAt(list, 5), ElementsAre(1, 2));
  EXPECT_THAT(ArrayExtensions::RemoveAt(list, 0), ElementsAre(2, 3));
  for (int i = 0, index = 0; i < 20; ++i) EXPECT_EQ(ArrayExtensions::GetRandomElement<int>({4, 5}, index, 1), 4);
}

TEST_F(HelpersTest, APoolReusesFreeObjectsAndForgetsDestroyedOnes) {
  GenericObjectPool<Engine::GameObject> pool;
  pool.EnableObject.Subscribe([](Engine::GameObject& object) { object.SetActive(true); });
  pool.DisableObject.Subscribe([](Engine::GameObject& object) { object.SetActive(false); });
  const auto create = [] { return Engine::GameObject::CreatePersistent("Coin"); };
  const auto first = pool.GetOrCreateObject(create), second = pool.GetOrCreateObject(create);

  EXPECT_TRUE(pool.ReleaseObject(first));
  EXPECT_FALSE(first->ActiveSelf());
  // An object that the pool did not hand out is refused.
  EXPECT_FALSE(pool.ReleaseObject(create()));
  // The filter turns down the free coin, so a third one is created. Of three active coins one is
  // then destroyed, which leaves the count of 2.
  EXPECT_NE(pool.GetOrCreateObject(create, [](auto&) { return false; }), first);
  EXPECT_EQ(pool.GetOrCreateObject(create), first);
  EXPECT_TRUE(first->ActiveSelf());

  Engine::DestroyNow(second);
  EXPECT_EQ(pool.GetActiveElementsCount(), 2);
  pool.ReleaseAll();
  EXPECT_FALSE(pool.AnyActive());
}

TEST(RefCounter, EachHandleCountsOnce) {
  RefCounter counter;
  std::string counts;
  counter.CountChanged.Subscribe([&](RefCounter&, uint32_t count) { counts += std::to_string(count); });
  RefCounter::Handle handle = counter.GetHandle();
  handle.Dispose();
  handle.Dispose();
  HandleList<char> handles;
  for (const char owner : {'a', 'b', 'a'}) handles.Add(counter.GetHandle(), owner);
  handles.Dispose('a', false);
  EXPECT_EQ(counter.RefCount(), 1u);
  handles.DisposeHandles();
  // Reads as 1, 0 for the first handle, whose second Dispose changes nothing; 1, 2, 3 for the
  // three added; 2, 1 as both handles of `a` go; and 0 at the end.
  EXPECT_EQ(counts, "10123210");
}

TEST(FuncExtensions, AskingStopsAtTheFirstWhoDisagrees) {
  Engine::Predicates<int> hook;
  // Without handlers both questions are answered with yes.
  EXPECT_TRUE(FuncExtensions::AllTrue(hook, 0) && FuncExtensions::AllFalse(hook, 0));
  std::string asked;
  std::vector<std::function<bool(int)>> handlers;
  for (const int limit : {1, 5, 2}) {
    handlers.push_back([&asked, limit](int n) { return asked += std::to_string(limit), n > limit; });
    hook.Subscribe(handlers.back());
  }
  EXPECT_FALSE(FuncExtensions::AllTrue(hook, 3));
  EXPECT_FALSE(FuncExtensions::AllFalse(hook, 3));
  EXPECT_TRUE(*FuncExtensions::InvokeEach(handlers, 3).begin());
  // With 3, AllTrue asks limits 1 and 5 and stops at 5; AllFalse stops at 1 already. InvokeEach is
  // lazy, so taking its first result asks only limit 1. Together that is "15", "1", "1".
  EXPECT_EQ(asked, "1511");
}

TEST(Timing, TicksAndReadableTexts) {
  Utility::Ticker ticker;
  EXPECT_THROW(ticker.UpdateTicks(1), std::logic_error);
  ticker.TickInterval = 0.5f;
  std::string ticks;
  for (const float delta : {0.25f, 0.25f, 0.25f, 0.25f, 1.25f}) ticks += std::to_string(ticker.UpdateTicks(delta));
  // A sum of exactly 0.5 does not tick yet: the first tick comes at 0.75 and leaves 0.25. The last
  // step brings the sum to 1.75, which is three ticks with 0.25 left over.
  EXPECT_EQ(ticks, "00103");

  using namespace TimeSpanExtensions;
  EXPECT_EQ(ToReadableString({1, 2, 0, 5}), "1 day, 2 hours, 5 seconds");
  EXPECT_EQ(ToReadableString({0, 1, 30}, false), "1 minute");
  // Leaving out the seconds would leave no text at all here, so a zero is written.
  EXPECT_EQ(ToReadableString({0, 0, 30}, false), "0 seconds");
  EXPECT_EQ(ToReadableAgeString({600, 0, 0, 0}), "2");
  EXPECT_EQ(DateTimeExtensions::FromUnixMilliseconds(1'000'000'000'000).ToString(), "09/09/2001 01:46:40");
}

TEST_F(HelpersTest, TimeSlotsQueueUpAndRestartForLateCallers) {
  TimeSlicer slicer(100);
  const auto endOf = [&](const Engine::Task<>& wait) {
    EXPECT_TRUE(StepUntil([&] { return wait.IsDone(); }));
    return static_cast<double>(slicer.ElapsedMilliseconds());
  };
  const auto first = slicer.WaitDrifting(), second = slicer.WaitPerfect();
  // The drifting wait may end up to about a frame off; the perfect one must end on 200 exactly.
  EXPECT_NEAR(endOf(first), 100, 17);
  EXPECT_EQ(endOf(second), 200);
  Step(9);
  // The nine idle frames run past the slot at 300. The late caller is served at once, at 350, and
  // the next slot is counted from there, giving 450 and not 400.
  EXPECT_EQ(endOf(slicer.WaitDrifting()), 350);
  EXPECT_EQ(endOf(slicer.WaitPerfect()), 450);

  Engine::CancellationSource source;
  const auto cancelled = slicer.WaitPerfect(source.Token());
  source.Cancel();
  Step();
  EXPECT_THROW(cancelled.Result(), Engine::Cancelled);
}

TEST_F(HelpersTest, TheRunnerCallsBackAfterAWaitUnlessStopped) {
  std::string calls;
  CoroutineRunner::YieldAnCallback(Engine::Seconds(1), [&] { calls += "late "; });
  CoroutineRunner::YieldAnCallback([&] { calls += "soon "; });
  // Stopped before its first frame, so it does not run. The callbacks are not called inside
  // YieldAnCallback either, as the empty string below shows.
  CoroutineRunner::StopCoroutineStatic(CoroutineRunner::YieldAnCallback([&] { calls += "never "; }));
  EXPECT_EQ(calls, "");
  Step();
  EXPECT_EQ(calls, "soon ");
  Wait(1.1f);
  EXPECT_EQ(calls, "soon late ");
  EXPECT_THROW(CoroutineRunner::YieldAnCallback(nullptr), Engine::ArgumentNull);
}

TEST_F(HelpersTest, LifeCycleListenersMayLeaveDuringTheirCall) {
  struct Listener : Engine::Tracked, ILifeCycleUpdate, ILifeCycleLateUpdate {
    Listener(std::string& calls, char name) : calls(calls), name(name) {}
    void DoUpdate() override {
      calls += name;
      if (name == 'b') LifeCycleEvents::RemoveListener(this);
    }
    void DoLateUpdate() override { calls += '.'; }

    std::string& calls;
    char name;
  };
  std::string calls;
  Listener a(calls, 'a'), b(calls, 'b');
  for (Listener* listener : {&a, &b, &a}) LifeCycleEvents::AddListener(listener);
  Step(2);
  // The listener added last is called first, and `a` is called once a frame although it was added
  // twice. Having left in its update, `b` gets no late update even in that frame: "ba." and then
  // "a.".
  EXPECT_EQ(calls, "ba.a.");
}

}  // namespace
}  // namespace Framework
