/*
 * Cures a sick pet in the medical cabinet scene with three tools that have to be used in order,
 * and checks health, charges, coins, fleas and the input camera. The constructor starts the town
 * and names the sick pet, OpenWith brings up the wanted injury, and Use drags a tool onto the pet
 * and waits for its turn to finish. Hold is the first half of Use and leaves the finger down.
 */
#include "engine/platform/preferences.h"
#include "game/stations/care_test.h"
#include "game/stations/medical/fleas.h"
#include "game/stations/medical/medical_cabinet_states.h"

namespace {

using namespace Engine;
using namespace Game;

class Healing : public Testing::CareTest {
 protected:
  Healing() {
    StartTown();
    // Set before any test opens the cabinet, which looks its patient up by this id.
    Preferences::SetString("SickPetId", "Cat");
  }

  /// Injuries are drawn at random, so it opens the scene until the right one comes.
  void OpenWith(std::string_view injury) {
    // Leaves the loop with the matching scene still open; the wait then lets its intro pass.
    for (Open("MedicalCabinet"); Get<MedicalCabinetIntroState>("Surgery").CurrentInjury()->Name() != injury;) {
      Close("MedicalCabinet");
      Open("MedicalCabinet");
    }
    Wait(1.2f);
  }

  void Hold(int tool, int finger = 0, Vec2 offset = {}) {
    Pull("Surgery Camera", fmt::format("Tool {}", tool), PositionOf("Drop Area") + offset, finger);
  }

  void Use(int tool, Vec2 offset = {}) {
    Hold(tool, 0, offset);
    Up();
    AwaitTurn();
  }

  void AwaitTurn() {
    // Full health ends the wait as well, because after the last tool the scene goes on to close.
    // The limit of 0.99 leaves room for rounding in three steps of a third.
    ASSERT_TRUE(StepUntil([this] { return Health() > 0.99f || !IsShown("Input Blocker"); }));
    Wait(0.2f);
  }

  static float Health() { return Asset<Framework::Utility::ScriptableFloatValue>("PatientHealth").Value(); }
  static Framework::SavableIntValue& Charges(std::string_view tool) {
    return Asset<Framework::SavableIntValue>(fmt::format("{}Charges", tool));
  }
};

TEST_F(Healing, EveryInjuryIsCuredByItsToolsInEitherForm) {
  for (const char* injury : {"Fever", "Bump", "Sniffles", "Fleas", "Spots", "Scrape", "TummyAche"}) {
    SCOPED_TRACE(injury);
    OpenWith(injury);
    for (int tool = 1; tool <= 3; ++tool) {
      Use(tool);
      EXPECT_NEAR(Health(), static_cast<float>(tool) / 3, 0.001f);
    }
    Wait(2.5f);
    ASSERT_FALSE(Scenes::Find("MedicalCabinet"));
    Asset<ActorInfo>("Cat").actorExperienceInfo->SetValue(Experience("Cat") > 0 ? 0 : 1000);
  }
  // From 20 charges, three of the 21 tools used in the loop were syrup.
  EXPECT_EQ(Charges("Syrup").Value(), 17);
}

TEST_F(Healing, AToolOutOfTurnOrBesideThePetCostsNothing) {
  OpenWith("Scrape");
  // First the second tool before its turn, then the right tool let go 4 units to the side. Both
  // are logged as wrong and take no charge.
  Use(2);
  Use(1, {4, 0});
  EXPECT_EQ(Health(), 0);
  EXPECT_EQ(Charges("Cotton").Value(), 20);
  EXPECT_EQ(Charges("Ointment").Value(), 20);
  EXPECT_EQ(CountLogged("HandleWrongButtonDragged"), 2);
}

TEST_F(Healing, ToolsInSeveralFingersCountOnceAndLeaveNothingBehind) {
  OpenWith("Scrape");
  for (int tool = 1; tool <= 3; ++tool) Hold(tool, tool);
  ASSERT_EQ(Scenes::FindObjects("Held Tool(Clone)").size(), 3u);
  // Tool 2 is let go before its turn, tool 1 counts, and tool 3 comes too early again, so health
  // rises by one third. Tool 2 must still work afterwards.
  Up(2);
  Up(1);
  Up(3);
  AwaitTurn();
  Wait(2);
  EXPECT_NEAR(Health(), 1.0f / 3, 0.001f);
  EXPECT_FALSE(Exists("Held Tool(Clone)"));
  Use(2);
  EXPECT_NEAR(Health(), 2.0f / 3, 0.001f);
}

TEST_F(Healing, AChargeIsBoughtForCoinsAtFirstAndLaterForAnAd) {
  Charges("Cotton").SetValue(0);
  Charges("Ointment").SetValue(0);
  Coins().SetValue(25);
  OpenWith("Scrape");
  Click("Tool 1");
  Click("Tool 2");
  // The cotton takes 20 of the 25 coins. The click on the ointment changes neither the remaining 5
  // nor its charges.
  EXPECT_EQ(Coins().Value(), 5);
  EXPECT_EQ(Charges("Cotton").Value(), 1);
  EXPECT_EQ(Charges("Ointment").Value(), 0);

  Wait(5);
  // With no charge left, a drag must not bring up a held tool; the click after it gets the charge
  // through an ad.
  Hold(2);
  EXPECT_FALSE(Exists("Held Tool(Clone)"));
  Up();
  Click("Tool 2");
  Wait(4);
  EXPECT_EQ(Charges("Ointment").Value(), 1);
}

TEST_F(Healing, TheBottleDoesTheWorkOfTwoToolsAndChasesTheFleas) {
  AwaitAds();
  OpenWith("Fleas");
  Click("Heal Bottle");
  Wait(7);
  // Two of three steps are done by the bottle, so the third tool is left to finish the cure.
  EXPECT_NEAR(Health(), 2.0f / 3, 0.001f);
  EXPECT_TRUE(IsShown("Tool 2/Done"));
  EXPECT_FALSE(IsShown("Tool 3/Done"));
  Get<FleasController>("Flea Circus").Jump();
  for (const auto& flea : Scenes::FindComponents<FleaAnimator>()) {
    EXPECT_EQ(flea->CurrentState(), FleaAnimator::FleaStates::Run);
  }
  Use(3);
  EXPECT_GT(Health(), 0.99f);
}

TEST_F(Healing, TheTownGetsItsCameraBackHoweverEarlyTheSceneEnds) {
  // A camera other than the town's main one is made current, so the checks can tell giving back
  // the previous camera from simply choosing the main one.
  const Ref<Camera> other = Find("Registry").AddComponent<Camera>();
  Ref<Camera> previous;
  Inputs().SwitchCamera(other, previous);
  Open("MedicalCabinet");
  EXPECT_EQ(Inputs().InputCamera(), &Get<Camera>("Surgery Camera"));
  Close("MedicalCabinet");
  EXPECT_EQ(Inputs().InputCamera(), other);

  // With an unknown pet the scene has to log an error, close by itself and still give the camera
  // back.
  Preferences::SetString("SickPetId", "Nobody");
  Open("MedicalCabinet");
  Step(2);
  EXPECT_TRUE(TakeError("Could not find actor with id Nobody"));
  EXPECT_FALSE(Scenes::Find("MedicalCabinet"));
  EXPECT_EQ(Inputs().InputCamera(), other);
}

}  // namespace
