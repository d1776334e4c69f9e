/*
 * Checks when the fuel gauge shows itself, what it answers to a tap and how a reward brings it
 * out. The constructor launches the HUD with the gauge and the fuel counter linked by name, so
 * each test starts in a running game and only changes the fuel, waits or clicks.
 */
#include "game/economy_test.h"
#include "game/flow/fuel_ui.h"

namespace Game {
namespace {

class FuelButton : public Testing::EconomyTest {
 protected:
  FuelButton() {
    Launch(R"({name: Car, children: [{template: ui/fuel_button},
      {template: ui/counter, with: {currency: Fuel, icon: fuel, script: FuelUI},
       children: [{name: Icon, FuelUI: {_uiFuelButton: Fuel Button}}]}]})");
  }

  static Framework::SavableIntValue& Fuel() { return Asset<Framework::SavableIntValue>("Fuel"); }
  static int Cost() { return Asset<Framework::Utility::ScriptableIntValue>("FuelCostPerTrip").Value(); }
};

TEST_F(FuelButton, ComesAndGoesWhileTheFuelPaysForATrip) {
  Fuel().SetValue(Cost() - 1);
  EXPECT_FALSE(IsShown("Fuel Gauge"));
  // One unit over two trips still reads "2", as a part of a trip isn't counted.
  Fuel().SetValue(Cost() * 2 + 1);
  EXPECT_EQ(TextOf("Trips"), "2");
  // The waits add up to 9.5, 10.5, 49.5 and 50.5 seconds: out for about 10, away for about 40,
  // then out again.
  for (const auto& [seconds, shown] : {std::pair(9.5f, true), {1, false}, {39, false}, {1, true}}) {
    Wait(seconds);
    EXPECT_EQ(IsShown("Fuel Gauge"), shown);
  }
  Fuel().SetValue(0);
  // Longer than the 40 seconds away, so a cycle still running would have brought the gauge back.
  Wait(45);
  EXPECT_FALSE(IsShown("Fuel Gauge"));
}

TEST_F(FuelButton, ATapAsksForTheCarAndHidesItEvenWhileTheGaugeFills) {
  Fuel().SetValue(Cost());
  Wait(0.35f);
  Click("Fuel Gauge");
  EXPECT_TRUE(Asset<Framework::Utility::ScriptableBoolValue>("GoToCar").Value());
  Wait(1);
  EXPECT_FALSE(IsShown("Fuel Gauge"));
}

TEST_F(FuelButton, IsBroughtOutByAReward) {
  Get<FuelUI>("Fuel Counter/Icon").DoFuelAnimations({}, 33, 5, 0.2f);
  EXPECT_TRUE(IsShown("Fuel Gauge"));
  Wait(2);
  EXPECT_EQ(Fuel().Value(), 30);
}

TEST_F(FuelButton, BroughtOutByARewardThatDoesNotPayForATripItSendsNoCar) {
  // A child's tap comes while the gauge slides in, before the first drop of fuel lands.
  Get<FuelUI>("Fuel Counter/Icon").DoFuelAnimations({}, 30, 5, 0.5f);
  Wait(0.1f);
  ASSERT_TRUE(IsShown("Fuel Gauge"));
  Click("Fuel Gauge");
  EXPECT_FALSE(Asset<Framework::Utility::ScriptableBoolValue>("GoToCar").Value());
  // The refused tap must not use up the gauge: once the fuel suffices, the same button works.
  Fuel().SetValue(Cost());
  Wait(0.6f);
  Click("Fuel Gauge");
  EXPECT_TRUE(Asset<Framework::Utility::ScriptableBoolValue>("GoToCar").Value());
}

}  // namespace
}  // namespace Game
