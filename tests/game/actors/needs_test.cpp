#include "engine/platform/preferences.h"
#include "game/actors/pet_test.h"

namespace {

using namespace Engine;
using namespace Game;
using PetNeeds = Testing::PetTest;

TEST_F(PetNeeds, SurviveARestartWithoutTheirIcon) {
  StartTown(PetAt("Cat", 4));
  CatNeeds().ForceSwitchToState(Needs().WantsToPlay);
  Restart();
  EXPECT_EQ(Preferences::GetInt("Cat"), 3);
  // A pause before the pet's first frame must not wipe it.
  Load(PetAt("Cat", 4));
  Restart();

  // Without the catch zone, because entering it shows the icon.
  StartTown("");
  Find("PetCatch").SetActive(false);
  Load(PetAt("Cat", 4), "Pets");
  Step(3);
  EXPECT_EQ(CatNeeds().CurrentState, Needs().WantsToPlay);
  Wait(59);
  EXPECT_FALSE(CatNeeds().IsIconShown());
  EXPECT_TRUE(StepUntil([&] { return CatNeeds().IsIconShown(); }, 51));
}

TEST_F(PetNeeds, AreDrawnAfreshForASavedValueThatNamesNone) {
  for (const int saved : {0, -1, 8}) {
    Restart();
    Preferences::SetInt("Cat", saved);
    StartTown(PetAt("Cat", 4));
    EXPECT_TRUE(CatNeeds().CurrentState && CatNeeds().IsIconShown()) << saved;
  }
}

TEST_F(PetNeeds, AreDrawnOnlyFromTheUnlocked) {
  ActorStateInfos& needs = Needs();
  needs.Init();
  const auto locked = Assets::Create<Framework::SavableBoolValue>();
  for (const auto& need : needs.ActorStatesInfos) {
    if (need != needs.Happy) need->actorStateUnlock = {locked};
  }
  EXPECT_EQ(needs.GetRandomUnlockedState(), needs.Satisfied);
  needs.Dirty->actorStateUnlock.clear();
  for (int i = 0; i < 20; ++i) EXPECT_EQ(needs.GetRandomUnlockedState(), needs.Dirty);
}

TEST_F(PetNeeds, ComeBackAFewSecondsAfterBeingMet) {
  StartTown(PetAt("Cat", 4));
  ActorStates& states = CatNeeds();
  states.CurrentState = Needs().MiniGame;
  states.TargetMiniGameId = "drum";
  for (const char* toy : {"", "ball"}) states.SatisfyState(Needs().MiniGame, toy);
  EXPECT_EQ(states.CurrentState, Needs().MiniGame);

  states.SatisfyState(Needs().MiniGame, "drum");
  Wait(2.9f);
  EXPECT_EQ(states.CurrentState, Needs().Satisfied);
  EXPECT_TRUE(StepUntil([&] { return states.CurrentState != Needs().Satisfied; }, 7.2f));
}

TEST_F(PetNeeds, ShowNoIconInTheHandButOnLanding) {
  StartTown(PetAt("Cat", 4));
  Carry(CatBody(), {6, 4});
  CatNeeds().OnSetState.Subscribe(Note("shown"));
  CatNeeds().ForceSwitchToState(Needs().Dirty);
  EXPECT_FALSE(CatNeeds().IsIconShown());
  Up();
  Wait(2);
  EXPECT_EQ(TakeEvents().size(), 1u);
  EXPECT_EQ(Get<Sprite>("NeedIcon").GetPicture(), Needs().Dirty->icon);
}

}  // namespace
