/*
 * Checks that observable values announce changes, are saved to one state file and come back after
 * a restart, also when that file is damaged. Install loads the system that lists the values, gives
 * it a save manager, restores from the file and registers it as a service, which is how a changed
 * value reaches it. Relaunch repeats this in a restarted game, so what it finds came from disk. A
 * save may still be pending after SetValue, so tests call FinishSaves before they look at the
 * file. The last tests cover services, a timed challenge and components that show or alter values.
 */
#include "engine/core/clock.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "framework/utility/state/service_container.h"
#include "framework/utility/state/timed_challenge.h"
#include "framework/utility/values/scriptable_curve_value.h"
#include "framework/utility/values/scriptable_values_system.h"
#include "framework/utility/values/value_behaviours.h"
#include "support/game_test.h"

namespace Framework {
namespace {

namespace Files = Engine::Files;
using namespace Utility;

class ValuesTest : public Testing::GameTest {
 protected:
  ValuesTest() {
    // Apples starts at 1 and holds 0 to 10. Sugar and Since have no _jsonKey and are saved under
    // their own names. Sugar's 9 gives way to its default of 0.5 on loading. Baskets, Baking and
    // Rise aren't in the system's lists, so they aren't saved.
    AddSettings(R"(
      Apples: {SavableIntValue: {_jsonKey: a, _value: 1, _minimum: 0, _maximum: 10}}
      Baked: {SavableBoolValue: {_jsonKey: b}}
      Sugar: {SavableFloatValue: {_value: 9, _defaultValue: 0.5, _setToDefaultWhenDeserialized: true}}
      Since: {SavableLongValue: {}}
      Baskets: {ScriptableIntValue: {_value: 4}}
      Baking: {ScriptableSpanValue: {_value: 93784}}
      Rise: {ScriptableCurveValue: {_value: [0, 2]}}
      ScriptableValuesSystem:
        ScriptableValuesSystem:
          {_intDefinitions: Apples, _boolDefinitions: Baked, _floatDefinitions: Sugar, _longDefinitions: Since}
    )");
  }

  // The save manager has to be set before the load that reads through it. The service comes last,
  // once the values are restored; without it a change is warned about and not saved.
  void Install() {
    const auto system = ScriptableValuesSystem::Load();
    system->SetSaveSystem(std::make_shared<PersistentDataSaveManager>());
    system->LoadFromSaveSystem();
    ServiceContainer::Instance().AddService<ScriptableValuesSystem>(system);
  }

  void Relaunch() {
    Restart();
    Install();
  }

  template <class T>
  static ScriptableValue<T>& Named(std::string_view name) {
    return *Engine::Assets::Load<ScriptableValue<T>>(name);
  }

  // Tests read, damage and replace this file directly, so the name must be the one the save
  // manager gives the system.
  std::filesystem::path StateFile() const { return DataDir() / "U2NyaXB0YWJsZVN5c3RlbVNhdmVJZA--.json"; }
};

TEST_F(ValuesTest, OnlyRealChangesAreAnnounced) {
  ObservableValue<float> plain;
  const auto asset = Engine::Assets::Create<ScriptableFloatValue>();
  for (IObservableValue<float>* value : std::array<IObservableValue<float>*, 2>{&plain, asset}) {
    std::string heard;
    value->ValueChanged.Subscribe(
        [&](IObservableValue<float>& changed) { heard += fmt::format("{} ", changed.Value()); });
    // 0 is the starting value, and the second 2 and second NaN repeat the one before, so none of
    // these is announced. A plain comparison would report both NaNs, since NaN never equals
    // itself.
    for (const float next : {0.0f, 2.0f, 2.0f, NAN, NAN}) value->SetValue(next);
    EXPECT_EQ(heard, "2 nan ");
  }
  EXPECT_EQ(Engine::Assets::Load<ScriptableCurveValue>("Rise")->Value()->Evaluate(1), 2);
}

TEST_F(ValuesTest, AChangeIsSavedBeforeSubscribersHearAndSurvivesARestart) {
  Install();
  Named<int>("Apples").SetValue(1);
  Named<int>("Apples").ForceNotifyValueChanged();
  EXPECT_FALSE(Files::Read(StateFile()));

  std::optional<std::string> seen;
  // The file is read inside the callback, which shows that the save is under way before
  // subscribers hear of the change.
  Named<bool>("Baked").ValueChanged.Subscribe([&] {
    Files::FinishSaves();
    seen = Files::Read(StateFile());
  });
  Named<int>("Apples").SetValue(3);
  // This is 2^53 + 1, which a double can't hold, so the test fails if long values pass through one
  // on their way to the file or back.
  Named<int64_t>("Since").SetValue(9007199254740993);
  Named<bool>("Baked").SetValue(true);
  EXPECT_EQ(seen, R"({"IntKeys":["a"],"IntValues":[3],"BoolKeys":["b"],"BoolValues":[true],)"
                  R"("FloatKeys":["Sugar"],"FloatValues":[0.5],"LongKeys":["Since"],"LongValues":[9007199254740993]})");

  // The saved 0.1 has to win over Sugar's default, so the default must not be put in after the
  // saved values are restored.
  Named<float>("Sugar").SetValue(0.1f);
  Relaunch();
  EXPECT_EQ(Named<int>("Apples").Value(), 3);
  EXPECT_TRUE(Named<bool>("Baked").Value());
  EXPECT_EQ(Named<float>("Sugar").Value(), 0.1f);
  EXPECT_EQ(Named<int64_t>("Since").Value(), 9007199254740993);
}

// Held, changes are told at once but saved once, when the outermost hold ends, after what was saved meanwhile.
TEST_F(ValuesTest, HeldValuesAreSavedOnceWhenTheLastHoldEnds) {
  Install();
  int heard = 0;
  Named<int>("Apples").ValueChanged.Subscribe([&](auto&) { ++heard; });
  // Both holds are open when the values change. The end of inner saves nothing, the preferences
  // are flushed meanwhile, and the state file follows once, when outer ends with the lambda.
  const std::vector<std::string> saves = SavesOf([&] {
    const ValuesSavedLast outer;
    {
      const ValuesSavedLast inner;
      Named<int>("Apples").SetValue(2);
      Named<bool>("Baked").SetValue(true);
    }
    EXPECT_EQ(heard, 1);
    Engine::Preferences::SetInt("other", 1);
    Engine::Preferences::Flush();
  });
  EXPECT_THAT(saves, testing::ElementsAre("preferences.json", StateFile().filename().string()));
  Relaunch();
  EXPECT_EQ(Named<int>("Apples").Value(), 2);
  EXPECT_TRUE(Named<bool>("Baked").Value());
  // Nothing changed under a hold, nothing is saved.
  EXPECT_TRUE(SavesOf([] { const ValuesSavedLast idle; }).empty());
}

TEST_F(ValuesTest, AFailedWriteLosesNothingThatWasSaved) {
  Install();
  Named<int>("Apples").SetValue(3);
  Files::FinishSaves();
  Files::SimulateWriteFailure(true);
  Named<int>("Apples").SetValue(4);
  Relaunch();
  EXPECT_EQ(Named<int>("Apples").Value(), 3);
}

// Coins, hatch states and experience all live in this one file.
TEST_F(ValuesTest, ADamagedFileGivesBackThePreviousSaveAndOneInTheWayIsSetAside) {
  Install();
  Named<int>("Apples").SetValue(3);
  // Finishing each save on its own makes 3 the previous copy when 4 is written. Half a file can't
  // be parsed, so the load falls back to 3.
  Files::FinishSaves();
  Named<int>("Apples").SetValue(4);
  Files::FinishSaves();
  const std::string saved = *Files::Read(StateFile());
  Files::Write(StateFile(), saved.substr(0, saved.size() / 2));
  Relaunch();
  EXPECT_EQ(Named<int>("Apples").Value(), 3);

  // Unreadable, rather than damaged: saving must still go on.
  std::filesystem::remove_all(DataDir());
  // A directory with something in it can be neither read as the file nor simply replaced by it, so
  // it has to be moved away before 6 can be saved.
  std::filesystem::create_directories(StateFile() / "in the way");
  Relaunch();
  EXPECT_EQ(Named<int>("Apples").Value(), 1);
  EXPECT_TRUE(std::filesystem::is_directory(StateFile().string() + ".damaged"));
  Named<int>("Apples").SetValue(6);
  Relaunch();
  EXPECT_EQ(Named<int>("Apples").Value(), 6);
}

// A value that its definition can't hold makes the file damaged, kept aside, but costs that value alone: it comes
// back from the previous copy where it is sound there, else starts again at its loaded value, and the values beside it
// stay as the damaged file holds them.
TEST_F(ValuesTest, AValueOutOfItsRangeComesFromThePreviousCopyAndTheRestStay) {
  const auto state = [](const std::string& apples, bool baked) {
    return fmt::format(R"({{"IntKeys":["a"],"IntValues":[{}],"BoolKeys":["b"],"BoolValues":[{}]}})", apples, baked);
  };
  struct Case {
    std::string apples;
    std::optional<std::string> previous;
    int expected;
  };
  // -1 and 11 are outside 0 to 10, so Apples takes the previous 3, or its loaded 1 where there is
  // no previous copy, that copy holds -2, or it can't be read. The readable copies say that Baked
  // is false, so true must come from the damaged file.
  for (const Case& each :
       {Case{"-1", state("3", false), 3}, Case{"11", state("3", false), 3}, Case{"-1", std::nullopt, 1},
        Case{"-1", state("-2", false), 1}, Case{"-1", std::string("garbage"), 1}}) {
    std::filesystem::remove_all(DataDir());
    if (each.previous) Files::Write(Files::PreviousOf(StateFile()), *each.previous);
    Files::Write(StateFile(), state(each.apples, true));
    Relaunch();
    EXPECT_EQ(Named<int>("Apples").Value(), each.expected) << each.apples << " " << each.previous.value_or("");
    EXPECT_TRUE(Named<bool>("Baked").Value());
    EXPECT_EQ(Files::Read(StateFile().string() + ".damaged"), state(each.apples, true));

    // The next save never makes the damaged file the previous copy.
    Named<bool>("Baked").SetValue(false);
    Files::FinishSaves();
    EXPECT_EQ(Files::Read(Files::PreviousOf(StateFile())), each.previous);
  }
  EXPECT_EQ(CountLogged("a can't be -1"), 4);
  EXPECT_EQ(CountLogged("ScriptableValuesSystem a is 3 again"), 2);
  EXPECT_EQ(CountLogged("ScriptableValuesSystem a starts again at 1"), 3);
}

TEST_F(ValuesTest, RestoringSkipsNullAndUnknownKeys) {
  // The text begins with a UTF-8 byte order mark, which must not stop the reading. Keys and values
  // pair by position, so the null key and the unknown one have to use up 5 and 6 for a to get 7.
  Files::Write(StateFile(),
               "\xEF\xBB\xBF"
               R"({"IntKeys":[null,"old","a"],"IntValues":[5,6,7],"LongKeys":[null],"LongValues":[1]})");
  Install();
  EXPECT_EQ(Named<int>("Apples").Value(), 7);
  EXPECT_EQ(CountLogged("ScriptableValuesSystem Null int key on #0"), 1);
  EXPECT_EQ(CountLogged("ScriptableValuesSystem Null long key key on #0"), 1);
}

TEST_F(ValuesTest, ADamagedFileIsKeptAsideAndRestoresNothing) {
  const std::string aside = StateFile().string() + ".damaged";
  for (const char* damaged : {"", "{}", "[]", R"({"IntKeys":["a"],"IntValues":[7)", R"({"IntKeys":["a"]})"}) {
    Files::Write(StateFile(), damaged);
    Relaunch();
    EXPECT_EQ(Named<int>("Apples").Value(), 1) << damaged;
    EXPECT_EQ(Files::Read(aside), damaged);
    std::filesystem::remove(aside);
  }
  EXPECT_EQ(CountLogged("kept aside"), 5);
}

// Damage that would read as sound values: each value that the lists can't tell, or lack although every save writes
// it, comes from the previous copy where it is sound there; the values beside it stay as the damaged file holds them.
TEST_F(ValuesTest, AValueThatTheListsCantTellComesFromThePreviousCopy) {
  AddSettings(R"(
    Pears: {SavableIntValue: {_jsonKey: p, _value: 2, _minimum: 0}}
    Orchard: {ScriptableValuesSystem: {_intDefinitions: [Apples, Pears], _boolDefinitions: Baked}}
  )");
  const auto launch = [this] {
    Restart();
    const auto system = Engine::Assets::Load<ScriptableValuesSystem>("Orchard");
    system->SetSaveSystem(std::make_shared<PersistentDataSaveManager>());
    system->LoadFromSaveSystem();
  };
  const auto state = [](std::string_view ints) {
    return fmt::format(R"({{{}"BoolKeys":["b"],"BoolValues":[false]}})", ints);
  };
  // The numbers tell their source: 3 and 4 come from here, a 5 for Pears from the damaged file,
  // and 1 and 2 are the loaded values. Baked is true here and false there.
  const std::string previous = R"({"IntKeys":["a","p"],"IntValues":[3,4],"BoolKeys":["b"],"BoolValues":[true]})";
  struct Case {
    std::string damage, ints;
    int apples, pears;
    // Without the previous copy: a damaged value starts again, and one merely missing is taken as new to this build.
    int applesAlone, pearsAlone;
    bool damagedAlone = true;
  };
  // With two keys and one value, nothing says whose the 5 is, so both values come from the copy. A
  // key saved twice leaves a in doubt but not p, which keeps its 5. An absent key is damage when
  // the copy has it; with no copy to compare, the file passes as sound and isn't set aside.
  for (const Case& each : {
           Case{"a null value", R"("IntKeys":["a","p"],"IntValues":[null,5],)", 3, 5, 1, 5},
           Case{"a text for a number", R"("IntKeys":["a","p"],"IntValues":["7",5],)", 3, 5, 1, 5},
           Case{"a fraction", R"("IntKeys":["a","p"],"IntValues":[7.5,5],)", 3, 5, 1, 5},
           Case{"a key without its value", R"("IntKeys":["a","p"],"IntValues":[5],)", 3, 4, 1, 2},
           Case{"a value without its key", R"("IntKeys":["p"],"IntValues":[7,5],)", 3, 4, 1, 2},
           Case{"a key changed", R"("IntKeys":["c","p"],"IntValues":[7,5],)", 3, 5, 1, 5, false},
           Case{"a key twice", R"("IntKeys":["a","p","a"],"IntValues":[7,5,0],)", 3, 5, 1, 5},
           Case{"a key lost", R"("IntKeys":["p"],"IntValues":[5],)", 3, 5, 1, 5, false},
           Case{"no values", R"("IntKeys":["a","p"],)", 3, 4, 1, 2},
           Case{"no lists", "", 3, 4, 1, 2, false},
       }) {
    for (const bool withPrevious : {true, false}) {
      SCOPED_TRACE(each.damage + (withPrevious ? "" : ", alone"));
      std::filesystem::remove_all(DataDir());
      if (withPrevious) Files::Write(Files::PreviousOf(StateFile()), previous);
      Files::Write(StateFile(), state(each.ints));
      launch();
      EXPECT_EQ(Named<int>("Apples").Value(), withPrevious ? each.apples : each.applesAlone);
      EXPECT_EQ(Named<int>("Pears").Value(), withPrevious ? each.pears : each.pearsAlone);
      EXPECT_FALSE(Named<bool>("Baked").Value());
      EXPECT_EQ(Files::Read(StateFile().string() + ".damaged"),
                withPrevious || each.damagedAlone ? std::optional(state(each.ints)) : std::nullopt);
    }
  }
  // With the copy, a is missing from the keys in four cases: a value without its key, a key
  // changed, a key lost and no lists. The other two messages come in both runs of their case.
  EXPECT_EQ(CountLogged("ScriptableValuesSystem a was missing, and is 3 again, as saved before"), 4);
  EXPECT_EQ(CountLogged("a is saved 2 times"), 2);
  EXPECT_EQ(CountLogged("its 2 int keys have 1 values"), 2);
}

// Only values that share a key are saved under it twice, and the first of them gets what was saved for the last.
TEST_F(ValuesTest, ValuesThatShareAKeyAreRestoredInTurn) {
  AddSettings(R"(
    Avocados: {SavableIntValue: {_jsonKey: a, _value: 8}}
    Shared: {ScriptableValuesSystem: {_intDefinitions: [Apples, Avocados]}}
  )");
  Files::Write(StateFile(), R"({"IntKeys":["a","a"],"IntValues":[3,4]})");
  const auto system = Engine::Assets::Load<ScriptableValuesSystem>("Shared");
  EXPECT_TRUE(TakeError("both saved as"));
  system->SetSaveSystem(std::make_shared<PersistentDataSaveManager>());
  system->LoadFromSaveSystem();
  // Apples is first in the list and gets 4, saved last; Avocados keeps the 8 it was loaded with.
  // Since two values share the key, the double entry isn't damage.
  EXPECT_EQ(Named<int>("Apples").Value(), 4);
  EXPECT_EQ(Named<int>("Avocados").Value(), 8);
  EXPECT_FALSE(std::filesystem::exists(StateFile().string() + ".damaged"));
}

TEST_F(ValuesTest, WithoutASystemAChangeIsOnlyWarnedAbout) {
  Named<int>("Apples").SetValue(2);
  EXPECT_EQ(Named<int>("Apples").Value(), 2);
  EXPECT_EQ(CountLogged("SavableIntValue Could not find ScriptableValuesSystem to save!"), 1);
}

TEST_F(ValuesTest, TheCheckFindsValuesSavedUnderOneKey) {
  AddSettings(R"(
    Avocados: {SavableIntValue: {_jsonKey: a}}
    Clashing: {ScriptableValuesSystem: {_intDefinitions: all}}
  )");
  Engine::Assets::Load<ScriptableValuesSystem>("Clashing");
  EXPECT_TRUE(TakeError("Apples and Avocados are both saved as \"a\""));
}

TEST_F(ValuesTest, ServicesAreFoundByTheTypeTheyWereAddedAs) {
  ServiceContainer& services = ServiceContainer::Instance();
  const auto first = std::make_shared<PlayerPrefsSaveManager>(), second = std::make_shared<PlayerPrefsSaveManager>();
  services.AddService<ISaveSystem>(first);
  services.AddService<ISaveSystem>(second);
  // Removing first must not take away second, which replaced it under the same type. Look-up goes
  // by that type, so asking for PlayerPrefsSaveManager finds nothing.
  services.RemoveService<ISaveSystem>(first.get());
  EXPECT_EQ(services.GetService<ISaveSystem>(), second.get());
  EXPECT_FALSE(services.GetService<PlayerPrefsSaveManager>());

  const auto asset = Engine::Assets::Create<ScriptableValuesSystem>();
  services.AddService<ScriptableValuesSystem>(asset);
  // A destroyed asset no longer counts as a service, although nothing removed it.
  Engine::DestroyNow(asset);
  EXPECT_FALSE(services.GetService<ScriptableValuesSystem>());
  services.RemoveService<ISaveSystem>(second.get());
  EXPECT_TRUE(services.GetServices().empty());
}

TEST_F(ValuesTest, AChallengeCoolsDownAcrossASaveInThePreferences) {
  const auto challenge = std::make_shared<TimedChallenge>("Chest");
  const auto store = std::make_shared<PlayerPrefsSaveManager>();
  bool isDefault = false;
  store->LoadState(*challenge, isDefault);
  EXPECT_TRUE(isDefault);
  EXPECT_LT(challenge->RemainingTime().Days(), 0);

  challenge->CompleteChallenge();
  ServiceContainer::Instance().AddService<ISaveSystem>(store);
  ServiceContainer::Instance().AddService<TimedChallenge>(challenge);
  SaveSystemExtensions::SaveAll(ServiceContainer::Instance());
  EXPECT_EQ(Engine::Preferences::GetString("Chest"), Engine::DateTime::Now().ToString());

  // After 20 hours 4 remain, so the cooldown is 24 hours, counted from the completion time
  // restored from the preferences.
  Engine::Service<Engine::Clock>().Skip({20, 0, 0});
  TimedChallenge restored("Chest");
  store->LoadState(restored, isDefault);
  EXPECT_FALSE(isDefault);
  EXPECT_EQ(restored.RemainingTime().TotalHours(), 4);
}

TEST_F(ValuesTest, DisplaysFollowTheirValuesWhileEnabled) {
  Load(R"(
    - {name: Count, Text: {}, DisplaySavableIntValue: {ValueToDisplay: Apples, VisualAdd: 1}}
    - {name: Timer, Text: {}, DisplayScriptableSpanValue: {ValueToDisplay: Baking}}
    - {name: Clock, Text: {}, DisplayScriptableSpanValue: {ValueToDisplay: Baking, _textFormat: ~}}
    - {name: Bar, Image: {}, ScriptableIntsValueFillImage: {A: Apples, B: Baskets}}
  )");
  // 93784 seconds are 86400 + 7200 + 180 + 4, so 1 day, 2 hours, 3 minutes and 4 seconds. With a
  // null format the text has padded parts and a dot after the days.
  EXPECT_EQ(Get<Engine::Text>("Timer").GetText(), "1:2:3:4");
  EXPECT_EQ(Get<Engine::Text>("Clock").GetText(), "1.02:03:04");
  Named<int>("Apples").SetValue(3);
  // The bar shows Apples over Baskets, 3 / 4; when Baskets is 0 it is full instead of dividing by
  // it.
  EXPECT_EQ(Get<Engine::Image>("Bar").FillAmount(), 0.75f);
  Named<int>("Baskets").SetValue(0);
  EXPECT_EQ(Get<Engine::Image>("Bar").FillAmount(), 1);

  Find("Count").SetActive(false);
  Named<int>("Apples").SetValue(8);
  // Count adds 1 to what it shows. While inactive it misses the 8 and keeps 4, and it must catch
  // up when enabled.
  EXPECT_EQ(Get<Engine::Text>("Count").GetText(), "4");
  Find("Count").SetActive(true);
  EXPECT_EQ(Get<Engine::Text>("Count").GetText(), "9");
}

TEST_F(ValuesTest, AToggleAndItsFlagMoveTogetherWithoutEcho) {
  Load("- {name: Switch, Toggle: {}, ScriptableBoolToggle: {_scriptableBool: Baked}}");
  Step();
  auto& toggle = Get<Engine::Toggle>("Switch");
  EXPECT_FALSE(toggle.IsOn());
  int changes = 0;
  Named<bool>("Baked").ValueChanged.Subscribe([&] { ++changes; });
  toggle.SetIsOn(true);
  EXPECT_TRUE(Named<bool>("Baked").Value());
  Named<bool>("Baked").SetValue(false);
  EXPECT_FALSE(toggle.IsOn());
  EXPECT_EQ(changes, 2);
}

TEST_F(ValuesTest, ContentCanListenTestAndModify) {
  Load(R"(
    - name: Rules
      ScriptableValueIntModifyBehaviour: {_value: Baskets}
      ScriptableValueIntTestBehaviour:
        _value: Baskets
        _smallerEvent: .AddValue(10)
        _biggerEvent: .SetValue(true)
      ScriptableValueBoolModifyBehaviour: {_value: Baked}
      SavableIntValueListenChange:
        _value: Apples
        _valueChanged: .:ScriptableValueIntTestBehaviour.Test($0)
      ScriptableValueBoolsTestBehaviour:
        _values: Baked
        _testAtAwake: true
        _awakeValue: true
        _allEqualsEvent: .AddValue(1)
  )");
  // On loading, the listener passes on Apples' 1. Baskets, at 4, is bigger, so Baked becomes true;
  // the test of Baked at awake then finds it equal to true and adds 1 to Baskets. This needs the
  // listener to run before that test. Later 6 is passed on, Baskets' 5 is smaller, and 10 is
  // added.
  EXPECT_TRUE(Named<bool>("Baked").Value());
  EXPECT_EQ(Named<int>("Baskets").Value(), 5);
  Named<int>("Apples").SetValue(6);
  EXPECT_EQ(Named<int>("Baskets").Value(), 15);
}

}  // namespace
}  // namespace Framework
