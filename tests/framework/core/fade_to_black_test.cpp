/*
 * Drives one shared screen fade through scene loads and unloads and checks what happens while the
 * overlay covers the screen. Actions made by Note append to steps when the fade runs them, so
 * steps holds the order of the transition. A request only starts the work; Wait and StepUntil
 * carry it on, and IsIdle then tells whether the overlay has gone.
 */
#include "framework/core/app/fade_to_black.h"

#include "engine/ui/widget.h"
#include "support/game_test.h"

namespace Framework::Core {
namespace {

using testing::ElementsAre;

class Fading : public Testing::GameTest {
 protected:
  Fading() {
    AddFile("scenes/Attic.yaml", "- {name: Trunk}");
    AddFile("scenes/Cellar.yaml", "- {name: Barrel}");
    Load("- {template: app/camera}\n- {template: app/fade}");
  }

  static FadeToBlack& Fade() { return *FadeToBlack::Instance; }
  float Alpha() { return Get<Engine::CanvasGroup>("Fade Overlay").Alpha(); }
  // All three must hold: a transparent overlay that is still active does not count as idle.
  bool IsIdle() { return !Find("Fade Overlay").ActiveSelf() && Alpha() == 0 && !Fade().InTransition(); }
  /// An action that notes whether the attic was there, and must run unseen.
  FadeToBlack::Action Note(std::string name) {
    // The name is captured by value because the action runs after Note has returned.
    return [this, name] {
      EXPECT_GT(Alpha(), 0.99f) << name;
      steps.push_back(Engine::Scenes::Find("Attic") ? name + " with attic" : name);
    };
  }

  std::vector<std::string> steps;
};

TEST_F(Fading, SwitchesScenesWhileCoveredAndDropsARequestMadeMeanwhile) {
  Fade().LoadSceneWithFade("Attic", Note("before"), Note("after"));
  Fade().LoadSceneWithFade("Cellar", Note("dropped"));
  Wait(1);
  EXPECT_TRUE(IsIdle());
  Fade().UnloadSceneWithFade("Attic", Note("before"), Note("after"));
  Wait(1);
  EXPECT_TRUE(IsIdle());
  EXPECT_THAT(steps, ElementsAre("before", "after with attic", "before with attic", "after"));
}

TEST_F(Fading, IgnoresOtherScenes) {
  // Cellar starts loading here too, and its arrival must not be taken for Attic's.
  Fade().LoadSceneWithFade(
      "Attic", [] { Engine::Scenes::LoadAsync("Cellar"); }, Note("loaded"));
  Wait(1);
  Fade().UnloadSceneWithFade(
      "Attic", [] { Engine::Scenes::UnloadAsync(Engine::Scenes::Find("Cellar")); }, Note("gone"));
  Wait(1);
  EXPECT_THAT(steps, ElementsAre("loaded with attic", "gone"));
}

TEST_F(Fading, OverlappingRequestsEachFinishAndTheLastUncovers) {
  Fade().LoadSceneWithFade("Attic", {}, Note("first"));
  // InTransition turns false before the after action has run, so a second request is accepted
  // while the first is unfinished.
  ASSERT_TRUE(StepUntil([] { return !Fade().InTransition(); }));
  ASSERT_THAT(steps, ElementsAre());
  Fade().LoadSceneWithFade("Cellar", {}, Note("second"));
  Wait(1);
  EXPECT_THAT(steps, ElementsAre("first with attic", "second with attic"));
  EXPECT_TRUE(IsIdle());
}

TEST_F(Fading, StaysCoveredUntilToldEvenIfAskedDuringAFadeOut) {
  Fade().LoadSceneWithFade("Attic");
  Wait(0.45f);
  // With false the cover stays up after the action, here for two seconds, until FadeOut is called.
  Fade().FadeIn(Note("covered"), false);
  Wait(2);
  EXPECT_TRUE(Find("Fade Overlay").ActiveSelf());
  Fade().FadeOut(Note("leaving"));
  Wait(0.4f);
  EXPECT_TRUE(IsIdle());
  EXPECT_EQ(steps.size(), 2);
}

TEST_F(Fading, UncoversWhateverGoesWrong) {
  Fade().UnloadSceneWithFade("Attic", {}, Note("never"));
  Wait(1);
  EXPECT_TRUE(IsIdle());
  EXPECT_EQ(CountLogged("FadeToBlack Could not find scene Attic to unload!"), 1);

  Fade().LoadSceneWithFade("Nowhere", {}, Note("never"));
  Wait(1);
  EXPECT_TRUE(IsIdle());
  EXPECT_TRUE(TakeError("Nowhere"));

  Fade().Fade([] { throw std::runtime_error("clumsy"); });
  Wait(1);
  EXPECT_TRUE(IsIdle());
  EXPECT_TRUE(TakeError("clumsy"));
  EXPECT_THAT(steps, ElementsAre());
}

}  // namespace
}  // namespace Framework::Core
