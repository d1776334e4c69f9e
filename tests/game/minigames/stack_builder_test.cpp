/*
 * Plays the box-stacking game in a launched town and compares level, population, fuel and combo
 * with what the drops should bring. A test goes through Begin, which stores a level and opens the
 * game, then taps once AimOffset has reached the wanted range. The second fixture, at the end,
 * needs no game: it loads a small scene and checks where two helpers stand around a box after
 * successive tweens.
 */
#include "engine/platform/preferences.h"
#include "game/minigames/popups/mini_game_end_popup.h"
#include "game/minigames/stack_builder/stack_builder_mini_game.h"
#include "mini_game_test.h"

namespace {

using namespace Engine;
using namespace Game;

class StackBuilder : public Testing::MiniGameTest {
 protected:
  // The level is stored before Play, so that the game finds it when it starts.
  StackBuilderMiniGame& Begin(int storedLevel = 0) {
    LaunchTown();
    Preferences::SetInt(MiniGameEndPopup::CurrentLevelKey, storedLevel);
    return static_cast<StackBuilderMiniGame&>(Play("StackBuilder"));
  }

  static std::vector<Ref<StackBox>> Boxes() { return Scenes::FindComponents<StackBox>(); }

  /// Taps when the hanging box is right over the tower, and lets it land.
  void DropSquarely(StackBuilderMiniGame& game) {
    // A failed ASSERT returns from this helper alone; the calling test goes on with its next line.
    ASSERT_TRUE(StepUntil([&] { return game.AimOffset() < 0.05f; }, 15));
    game.TapOnScreen_OnTouchTap({});
    Wait(2);
  }
};

TEST_F(StackBuilder, AStoredLevelPastTheListStartsAtTheFirst) {
  StackBuilderMiniGame& game = Begin(7);
  EXPECT_EQ(game.CurrentLevel(), 0);
  EXPECT_EQ(game.MovingBoxes(), 1);
}

TEST_F(StackBuilder, BoxesMeetingBeforeTheFoundationStandsAreNoFloor) {
  StackBuilderMiniGame& game = Begin();
  Wait(5.5f);
  ASSERT_EQ(game.MovingBoxes(), 2);
  // The collision is raised by hand before any box has been dropped, so neither height nor
  // buildings may change.
  Boxes().at(0)->OnHitStackBox.Raise(*Boxes().at(0));
  EXPECT_EQ(game.StackHeight(), 0);
  EXPECT_EQ(game.PlacedBuildings(), 0);
}

TEST_F(StackBuilder, FloorsPayAndThePerfectOnesFillTheComboBar) {
  StackBuilderMiniGame& game = Begin(2);
  ASSERT_EQ(game.CurrentLevel(), 2);
  DropSquarely(game);
  EXPECT_EQ(game.PlacedBuildings(), 1);
  EXPECT_EQ(game.Population(), 1);
  EXPECT_EQ(game.FuelGained(), 0) << "the foundation earns no fuel";
  // Totals beyond the foundation's one inhabitant: the floors add 2, 2 and 3, so the third leaves
  // a population of 1 + 7 = 8, fuel of 45 and a full bar.
  const std::pair<int, float> afterEach[] = {{2, 1 / 3.0f}, {4, 2 / 3.0f}, {7, 1}};
  int fuel = 0;
  for (const auto& [population, fill] : afterEach) {
    DropSquarely(game);
    fuel += 15;
    EXPECT_EQ(game.Population(), 1 + population);
    EXPECT_EQ(game.FuelGained(), fuel);
    EXPECT_FLOAT_EQ(game.ComboFill(), fill);
  }
}

TEST_F(StackBuilder, AMissedBoxEndsTheGameOnce) {
  StackBuilderMiniGame& game = Begin();
  DropSquarely(game);
  DropSquarely(game);
  ASSERT_TRUE(StepUntil([&] { return game.AimOffset() > 3 && game.AimOffset() < 50; }, 15));
  const int fuel = Amount("Fuel");
  game.TapOnScreen_OnTouchTap({});
  Wait(3);
  EXPECT_TRUE(IsOpen("EndMiniGame"));
  // The 15 comes from the second box, the one floor on the foundation; quitting after the end must
  // not pay it again.
  EXPECT_EQ(Amount("Fuel"), fuel + 15);
  game.HandleGameQuit();
  EXPECT_EQ(Amount("Fuel"), fuel + 15);
}

}  // namespace

namespace {

class SideHelpers : public Testing::GameTest {};

TEST_F(SideHelpers, CloseInHalfwayThenToTheBoxsSidesThenStartAgain) {
  Load(R"(
- {name: Helper, active: false}
- name: Helpers
  SideHelpersController: {leftSideHelper: /Helper, rightSideHelper: /Helper}
  children: [{name: Box, position: [9.1, 2], BoxCollider: {size: [2, 1]}}]
)");
  auto& helpers = Get<Game::SideHelpersController>("Helpers");
  auto& box = Get<Engine::BoxCollider>("Box").GetGameObject();
  int reached = 0;
  helpers.OnHelpersReachedBoxes.Subscribe([&] { ++reached; });
  helpers.CreateHelpers(box);
  const auto xs = [&] {
    std::vector<float> found;
    for (const auto& child : helpers.GetTransform().Children()) {
      if (child->GetGameObject().Name() != "Box") found.push_back(child->LocalPosition().x);
    }
    return found;
  };
  // Around the box's centre at 9.1 the pair stands 4 away, then 1, which is half the box's width
  // of 2, then 0.5.
  const std::vector<float> expected[] = {{5.1f, 13.1f}, {8.1f, 10.1f}, {8.6f, 9.6f}};
  for (const auto& positions : expected) {
    helpers.TweenHelpersOnX(box);
    Wait(0.3f);
    const auto now = xs();
    ASSERT_EQ(now.size(), 2u);
    EXPECT_NEAR(now[0], positions[0], 0.01f);
    EXPECT_NEAR(now[1], positions[1], 0.01f);
  }
  EXPECT_EQ(reached, 1);
}

}  // namespace
