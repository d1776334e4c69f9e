/*
 * Checks a pet's record: a food meter that runs down by the hour between 100 and 0, and the
 * copying of a whole record into another pet. The meter works out its Value from a stored amount
 * and a time stamp, so SkipHours changes what it reads while TrueValue and Ticks stay as they were
 * set.
 */
#include "engine/core/clock.h"
#include "framework/save/serialization_policy.h"
#include "game/actors/pet_test.h"
#include "game/actors/record/actor_data_holder.h"

namespace {

using namespace Engine;
using namespace Game;

class PetRecords : public Testing::PetTest {
 protected:
  void SetUp() override {
    AddSettings("PetFoodMax: {ScriptableIntValue: {_value: 100}}");
    const std::string_view hourly = "ActorDataHolder: {_data: {Food: {_elapsedMode: Hours}}}";
    // The dog starts inactive, so that a record can be loaded into it before it wakes.
    StartTown(PetAt("Cat", 4, 0.5f, hourly) + PetAt("Dog", 9, 0.5f, std::string(hourly) + ", active: false"));
  }

  static void SkipHours(double hours) { Service<Clock>().Skip(TimeSpan::FromHours(hours)); }
  ActorDataHolder& Holder(std::string_view pet) { return Get<ActorDataHolder>(pet); }

  // Goes through a buffer in memory with the serializer that scenes are saved with, so the target
  // gets only what Save writes.
  void Copy(std::string_view from, std::string_view to) {
    auto serializer = Framework::Core::Managers::SaveSystem::CreateSceneSerializer();
    BinarySerialization::SerializerOutput output;
    Holder(from).Save(serializer, output);
    BinarySerialization::SerializerInput input(output.Buffer());
    Holder(to).Load(serializer, static_cast<int>(output.Buffer().size()), input);
  }
};

TEST_F(PetRecords, HaveAMeterThatRunsDownBetweenItsEnds) {
  InteractiveFloatScriptableMax& food = Holder("Actor_Cat").Data().Food;
  EXPECT_EQ(food.TrueValue(), 100);
  food.OnValueChanged.Subscribe(Note("changed"));
  food.OnMax.Subscribe(Note("max"));
  food.OnMin.Subscribe(Note("min"));
  // In order, 80 gives "changed", 500 is cut to 100 and gives "changed" and "max", 100 gives both
  // again, and the first -5 gives "changed" and "min". The second -5 gives nothing, and neither
  // does time passing.
  food.SetValue(80);
  SkipHours(2.5);
  EXPECT_FLOAT_EQ(food.Value(), 77.5f);
  food.SetValue(500);
  EXPECT_EQ(food.Percentage(), 1);
  // Full is not beyond full: filled again, it is set again.
  food.SetValue(100);
  food.SetValue(-5);
  food.SetValue(-5);
  SkipHours(1);
  EXPECT_EQ(food.Value(), 0);
  EXPECT_THAT(events, testing::ElementsAre("changed", "changed", "max", "changed", "max", "changed", "min"));
}

TEST_F(PetRecords, AMeterReadsAsIfTheClockHadNeverMovedOnceItIsPutRightAndNeverBeyondFull) {
  InteractiveFloatScriptableMax& food = Holder("Actor_Cat").Data().Food;
  food.SetValue(80);
  const std::int64_t stamp = food.Ticks();
  // A clock set back adds to the reading, 80 + 0.5, and three years back stop at 100. Forward
  // again by those years and 2 hours, it reads 80 - 2 = 78, because no reading has moved the
  // stamp.
  SkipHours(-0.5);
  EXPECT_FLOAT_EQ(food.Value(), 80.5f);
  SkipHours(0.5);
  EXPECT_FLOAT_EQ(food.Value(), 80);
  SkipHours(-3 * 365 * 24);
  EXPECT_FLOAT_EQ(food.Value(), 100);
  EXPECT_TRUE(food.IsAtMax());
  SkipHours(3 * 365 * 24 + 2);
  EXPECT_FLOAT_EQ(food.Value(), 78);
  EXPECT_EQ(food.Ticks(), stamp);
  EXPECT_EQ(food.TrueValue(), 80);
}

TEST_F(PetRecords, AreRestoredEvenIntoAPetThatIsNotAwakeYet) {
  ActorData& saved = Holder("Actor_Cat").Data();
  saved.Food.SetValue(80);
  saved.Nickname = "Zoë";
  saved.MilkBottles = 2;
  SkipHours(10);
  Holder("Actor_Dog").OnLoaded.Subscribe(Note("loaded"));
  Copy("Actor_Cat", "Actor_Dog");
  Find("Actor_Dog").SetActive(true);

  const ActorData& restored = Holder("Actor_Dog").Data();
  // 80 less the 10 hours skipped before the copy: the stamp has to travel with the amount, or this
  // would read 80.
  EXPECT_FLOAT_EQ(restored.Food.Value(), 70);
  EXPECT_EQ(restored.Nickname, "Zoë");
  EXPECT_EQ(restored.NameKey, "pet_name_cat");
  EXPECT_EQ(restored.MilkBottles, 2);
  EXPECT_EQ(events.size(), 1u);
}

}  // namespace
