/*
 * Plays the mole game through its own buttons and checks tasks, fuel, modes and the way a bomb
 * ends it. Begin changes the rules and starts play, NextPet steps the game until a hole can be
 * tapped, and Hit raises that hole's button event directly, without a finger on the screen. Fuel
 * is read after quitting or after the end, when the round's earnings have been added to the
 * player's amount.
 */
#include "game/minigames/whack_the_mole/whack_the_mole_main.h"
#include "mini_game_test.h"

namespace {

using namespace Engine;
using namespace Game;
using Mode = WhackTheMoleMode;

/// Only cats come up, so every pet is the one asked for.
class WhackTheMole : public Testing::MiniGameTest {
 protected:
  // The rules are changed before Play, so that the game starts with them. A chance of 0 brings
  // pets alone, 100 bombs alone.
  void Begin(float bombChance) {
    LaunchTown();
    auto& rules = Asset<WhackTheMoleInfo>("WhackTheMoleRules");
    rules.ActorInfos = {Asset<ActorInfo>("Cat")};
    rules.ChanceOfBombAppearing = bombChance;
    Play();
  }

  static WhackTheMoleMain& Main() { return *WhackTheMoleMain::Instance; }
  static auto Holes() { return Scenes::FindComponents<WhackTheMoleButton>(); }
  static auto Out() {
    return std::ranges::count_if(Holes(), [](const auto& hole) { return hole->IsShown(); });
  }

  static void Hit(WhackTheMoleButton& hole) {
    hole.GetComponentInChildren<Framework::Core::UIButton>()->OnButtonClickDownEvent.Raise();
  }

  // If several holes take taps in the same step, the last in the list wins.
  WhackTheMoleButton& NextPet() {
    Ref<WhackTheMoleButton> found;
    EXPECT_TRUE(StepUntil([&] {
      for (const auto& hole : Holes()) found = hole->TakesTaps() ? hole : found;
      return found != nullptr;
    }));
    return *found;
  }

  int FuelOnQuitting() {
    Main().HandleGameQuit();
    return Amount("Fuel");
  }
};

TEST(WhackTheMoleModes, AreFoundInIds) {
  // Case, spaces, dashes and underscores don't matter, and the name may stand inside a longer id.
  // An unknown id falls back to Normal, while "none" has a mode of its own.
  const std::pair<const char*, Mode> cases[] = {{"water_bucket", Mode::WaterBucket},
                                                {"Water-Bucket", Mode::WaterBucket},
                                                {"x.HEL MET", Mode::Helmet},
                                                {"jetpack", Mode::Normal},
                                                {"none", Mode::None}};
  for (const auto& [id, mode] : cases) EXPECT_EQ(WhackTheMoleMain::GetGameMode(id), mode) << id;
}

TEST_F(WhackTheMole, AKnockDuringTheCheerPaysButIsNoNewTask) {
  Begin(0);
  Wait(1.2f);
  WhackTheMoleButton& first = NextPet();
  Hit(first);
  // The second knock on the same pet adds nothing: three pets at 5 each make the 15 at the end.
  Hit(first);
  Hit(NextPet());
  EXPECT_EQ(Main().TasksCompleted(), 1);
  Wait(1.2f);
  Hit(NextPet());
  EXPECT_EQ(Main().TasksCompleted(), 2);
  EXPECT_EQ(FuelOnQuitting(), 15);
}

TEST_F(WhackTheMole, APetThatIsStillToComeCantBeHit) {
  Begin(0);
  Main().HandleGamePaused();
  Wait(3);
  for (const auto& hole : Holes()) EXPECT_FALSE(hole->TakesTaps());
  Main().HandleGameResumed();
  // The knocks follow the resume without a step between them, so no pet has had time to come up.
  for (const auto& hole : Holes()) Hit(*hole);
  EXPECT_EQ(FuelOnQuitting(), 0);
}

TEST_F(WhackTheMole, HelmetsTakeTwoTapsAndPayMore) {
  Begin(0);
  Click("mole_helmet");
  WhackTheMoleButton& pet = NextPet();
  Hit(pet);
  EXPECT_EQ(Main().TasksCompleted(), 0);
  Hit(pet);
  EXPECT_EQ(FuelOnQuitting(), 15);
}

TEST_F(WhackTheMole, OverdriveDoublesThePetsWhileItIsOn) {
  Begin(0);
  EXPECT_EQ(Out(), 3);
  Click("mole_overdrive");
  Wait(6);
  EXPECT_EQ(Out(), 6);
  Click("mole_overdrive/Stop");
  Wait(6);
  EXPECT_EQ(Out(), 3);
}

TEST_F(WhackTheMole, FiveBombsAreDousedAndTheSixthEndsTheGame) {
  Begin(100);
  Click("mole_water_bucket");
  for (int bomb = 0; bomb < 5; ++bomb) {
    EXPECT_EQ(Main().CurrentGameMode(), Mode::WaterBucket);
    Hit(NextPet());
    // The badge follows the hit with a delay: for the first bomb it still reads 5 and a second
    // later 4, for the fifth 1 and then 0.
    EXPECT_EQ(TextOf("Badge/Left"), std::to_string(5 - bomb));
    Wait(1);
    EXPECT_EQ(TextOf("Badge/Left"), std::to_string(4 - bomb));
    Wait(1.5f);
  }
  EXPECT_EQ(Main().CurrentGameMode(), Mode::Normal);
  EXPECT_FALSE(IsShown("mole_water_bucket/Stop"));

  Hit(NextPet());
  // Resuming must not undo the loss. The window opens between 1.4 and 1.6 seconds after the hit,
  // and the fuel is 25, from five doused bombs at 5.
  Main().HandleGameResumed();
  Wait(1.4f);
  EXPECT_FALSE(Get<Framework::Core::UIButton>("Mole").Interactable());
  EXPECT_FALSE(IsOpen("EndMiniGame"));
  Wait(0.2f);
  EXPECT_TRUE(IsOpen("EndMiniGame"));
  EXPECT_EQ(Amount("Fuel"), 25);
}

}  // namespace
