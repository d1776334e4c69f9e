/*
 * Tests the tutorial steps and their pointing hands on small scenes written inline, with saved
 * flags holding the progress of each step. The base fixture registers the flags, a test or a
 * derived fixture loads a scene that names them, and the test then raises events on the controls,
 * waits, and reads flags and hands back. Flags and components meet through the asset name, so a
 * value meant for a step's start is set before the scene is loaded. The derived fixtures build a
 * single button step, the shop's belt of eggs, an opened sticker pack and the pages of the sticker
 * book.
 */
#include "engine/platform/device.h"
#include "engine/render/sprite.h"
#include "engine/ui/controls.h"
#include "framework/utility/values/savable_value.h"
#include "game/collections/book/sticker.h"
#include "game/collections/book/sticker_socket.h"
#include "game/flow/shopping/shopping_area_shop.h"
#include "game/flow/tutorials/onboarding_steps.h"
#include "game/flow/tutorials/sticker_steps.h"
#include "game/flow/tutorials/tutorial_hand.h"
#include "game/minigames/go_to_car_fuel_button.h"
#include "support/game_test.h"

namespace Game {
namespace {

using namespace Engine;

class Tutorials : public Testing::GameTest {
 protected:
  // The flags exist before any scene does, since scenes refer to them by name. StepBefore starts
  // out true, so a step that waits for it may begin without further setup; a test of the opposite
  // case has to clear it.
  Tutorials() {
    AddSettings(R"(
StepDone: {SavableBoolValue: {}}
StepBefore: {SavableBoolValue: {_value: true}}
EggsDone: {SavableBoolValue: {}}
BuildingsDone: {SavableBoolValue: {}}
CardsDone: {SavableBoolValue: {}}
Card1Done: {SavableBoolValue: {}}
Card2Done: {SavableBoolValue: {}}
Card3Done: {SavableBoolValue: {}}
BooksDone: {SavableBoolValue: {}}
BookOpened: {SavableBoolValue: {}}
Sticker1Done: {SavableBoolValue: {}}
Sticker2Done: {SavableBoolValue: {}}
Sticker3Done: {SavableBoolValue: {}}
)");
  }

  // Hands out the loaded asset itself and not a copy, so a value set here is the one the scene's
  // steps see, and a flag set by a step can be read back. It also reaches flags that the
  // constructor does not add, such as BeltEggTutorialDone.
  static Framework::SavableBoolValue& Flag(std::string_view name) {
    return *Assets::Load<Framework::SavableBoolValue>(name);
  }
  TutorialHand& Hand() { return Get<TutorialHand>("Tutorial Hand"); }
  float Alpha() { return Get<Sprite>("Tutorial Hand/Finger").GetColor().a; }
  // Looks at the whole chain of parents, so a hand under a switched-off holder counts as not out.
  bool HandOut() { return Find("Tutorial Hand").ActiveInHierarchy(); }
};

TEST_F(Tutorials, AHandShowsAtOnceOrAfterItsDelayUnlessThatIsCancelled) {
  Load("- {template: tutorials/world_hand}");
  Step();
  Hand().Show({2, 3, 0}, 0);
  // With no delay the hand is active as soon as Show returns, before another frame has run; just
  // the fade takes time.
  EXPECT_TRUE(HandOut());
  EXPECT_EQ(Hand().GetTransform().Position(), Vec3(2, 3, 0));
  Wait(0.35f);
  EXPECT_FLOAT_EQ(Alpha(), 1);
  Hand().Hide();
  // IsShowing drops within Hide itself, while the object is given 0.35 s to fade before it has to
  // be off.
  EXPECT_FALSE(Hand().IsShowing);
  Wait(0.35f);
  EXPECT_FALSE(HandOut());
  // The hide also puts the hand back at its parent's origin, so the place given to Show does not
  // linger.
  EXPECT_EQ(Hand().GetTransform().LocalPosition(), Vec3(0));

  // IsShowing is true from the call on, although the hand itself is still off 0.9 s into its
  // one-second delay. The cancel comes just before the hand is due, and the wait after it ends at
  // 1.9 s, well past that moment.
  Hand().Show({1, 1, 0}, 1);
  EXPECT_TRUE(Hand().IsShowing);
  Wait(0.9f);
  EXPECT_FALSE(HandOut());
  Hand().CancelShow();
  Wait(1);
  EXPECT_FALSE(HandOut());
  // Off, it has nothing to fade, and says what it said.
  Hand().Hide();
  EXPECT_TRUE(Hand().IsShowing);
}

TEST_F(Tutorials, AShowDuringAFadeOutFadesInFromNothingAtTheNewPlace) {
  Load("- {template: tutorials/world_hand}");
  Step();
  Hand().Show({0, 0, 0}, 0);
  Wait(0.4f);
  Hand().Hide();
  // After 0.15 s the hand is still partly visible, which is what makes the next check matter: the
  // new show has to start from zero and not from the alpha that was left.
  Wait(0.15f);
  Hand().Show({5, 1, 0}, 0);
  EXPECT_FLOAT_EQ(Alpha(), 0);
  EXPECT_EQ(Hand().GetTransform().Position(), Vec3(5, 1, 0));
  // This also outlasts the rest of the old fade-out, so an ending left over from it would switch
  // the hand off and be noticed below.
  Wait(0.4f);
  EXPECT_TRUE(HandOut());
  EXPECT_FLOAT_EQ(Alpha(), 1);
}

TEST_F(Tutorials, AHandSwitchedOffWithWhatHoldsItWhileItFadesOutIsGoneWhenThatComesBack) {
  Load("- {name: Holder, children: [{template: tutorials/world_hand}]}");
  Step();
  Hand().Show({1, 1, 0}, 0);
  Wait(0.4f);
  Hand().Hide();
  Wait(0.1f);
  Find("Holder").SetActive(false);
  Wait(1);
  // The holder has to be on again before the check, because under an inactive parent the hand
  // would count as off whatever its own state was.
  Find("Holder").SetActive(true);
  Step();
  EXPECT_FALSE(HandOut());
  // And it shows again as before.
  Hand().Show({2, 1, 0}, 0);
  Wait(0.4f);
  EXPECT_TRUE(HandOut());
  EXPECT_FLOAT_EQ(Alpha(), 1);
}

TEST_F(Tutorials, TheTapAnimationSoundsTheTapAndTheCounterFadesAwayAfterTheThird) {
  Load(R"(
- name: Demo
  TutorialHandAnimationCounter: {_hide: Shown}
  children:
    - name: Shown
      children: [{template: tutorials/world_hand, active: true}]
)");
  Step();
  // The hand's own animation taps once in 1.3 s.
  Wait(1.3f * 2 + 0.2f);
  // The wait of 2.8 s covers two rounds of 1.3 s and a margin. The next 1.3 s lead to 4.1 s, past
  // the end of the third round at 3.9 s.
  EXPECT_EQ(Get<TutorialHandAnimationCounter>("Demo").AnimationsTriggered(), 2);
  EXPECT_TRUE(Find("Shown").ActiveInHierarchy());
  Wait(1.3f);
  EXPECT_EQ(Get<TutorialHandAnimationCounter>("Demo").AnimationsTriggered(), 3);
  Wait(1.1f);
  EXPECT_FALSE(Find("Shown").ActiveInHierarchy());
}

class ButtonStep : public Tutorials {
 protected:
  // Sets both flags before the load, so the step finds them in place when it starts.
  void LoadStep(bool done, bool before) {
    Flag("StepDone").SetValue(done);
    Flag("StepBefore").SetValue(before);
    Load(R"(
- name: Canvas
  Canvas: {}
  children:
    - {name: Go, Button: {}}
    - {name: Step, TutorialTryMiniGame: {_done: StepDone, shouldShowTutorial: StepBefore, _hand: Hand, _button: Go},
       children: [{name: Hand, template: tutorials/ui_hand}]}
)");
    Step();
  }
  bool HandShown() { return Find("Hand").ActiveInHierarchy(); }
};

// One starting state of the two flags, and whether the hand is expected to come in it.
struct ButtonCase {
  bool done, before, shows;
};

class ButtonSteps : public ButtonStep, public testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonSteps, ShowOnlyWhenTheStepBeforeIsDoneAndTheyAreNot) {
  const auto [done, before, shows] = GetParam();
  LoadStep(done, before);
  Wait(0.9f);
  // The hand must still be off at 0.9 s and be out by 1.1 s, which pins its delay to about one
  // second. In the cases without a hand, the second check shows that it is refused and not just
  // late.
  EXPECT_FALSE(HandShown());
  Wait(0.2f);
  EXPECT_EQ(HandShown(), shows);
  Get<Button>("Go").onClick.Raise();
  // Only a step that was waiting sets its flag.
  EXPECT_EQ(Flag("StepDone").Value(), done || before);
  Wait(0.4f);
  EXPECT_FALSE(HandShown());
  // Clearing the flag by hand makes a second write visible: a listener that is still attached
  // would set it again on the next click.
  Flag("StepDone").SetValue(false);
  Get<Button>("Go").onClick.Raise();
  EXPECT_FALSE(Flag("StepDone").Value()) << "the button's listener outlived the step";
}

INSTANTIATE_TEST_SUITE_P(Cases, ButtonSteps,
                         testing::Values(ButtonCase{false, true, true}, ButtonCase{false, false, false},
                                         ButtonCase{true, true, false}));

/// The gauge's hand comes each time the gauge has fuel for a trip, also once the step before is done while the gauge
/// is out.
TEST_F(Tutorials, TheFuelGaugesHandComesWithFuelForATripOnceTheStepBeforeIsDone) {
  // Undoes the fixture's default before the load, so that the step begins with its condition
  // unmet.
  Flag("StepBefore").SetValue(false);
  // The step hangs under the gauge and names it by `..` both as its button and as its indicator.
  Load(R"(
- name: Canvas
  Canvas: {}
  children:
    - template: ui/fuel_gauge
      children:
        - {name: Step, TutorialFuelIndicator: {_done: StepDone, shouldShowTutorial: StepBefore, _hand: Hand, fuelButton: .., fuelIndicator: ..},
           children: [{name: Hand, template: tutorials/ui_hand}]}
)");
  Step();
  auto& gauge = Get<GoToCarFuelButton>("Fuel Gauge");
  // The gauge is off until it is first shown, and the step starts with it.
  gauge.Show(true);
  Step();
  const auto handOut = [this] { return Find("Hand").ActiveInHierarchy(); };
  gauge.OnEnoughFuel.Raise();
  // Longer than the hand's delay of about a second, so no hand here means that the event was
  // ignored while the step before was open.
  Wait(1.2f);
  EXPECT_FALSE(handOut());
  Flag("StepBefore").SetValue(true);
  // The event is raised again after the flag is set, and the delay is counted from here: no hand
  // at 0.9 s, a hand at 1.2 s.
  gauge.OnEnoughFuel.Raise();
  Wait(0.9f);
  EXPECT_FALSE(handOut());
  Wait(0.3f);
  EXPECT_TRUE(handOut());
  Get<Button>("Fuel Gauge").onClick.Raise();
  EXPECT_TRUE(Flag("StepDone").Value());
  // Fuel for another trip must not bring the hand back once the click has marked the step as done.
  gauge.OnEnoughFuel.Raise();
  Wait(1.5f);
  EXPECT_FALSE(handOut());
}

/// A standing belt of the shop's eggs, each with its own step, and the point they are measured from.
class BeltEggs : public Tutorials {
 protected:
  // The belt's speed is zero, so the eggs stay put and positions read from them remain valid
  // through a test. The scene gets a frame before the belt is asked for its eggs, and the new eggs
  // get one before a test uses them.
  BeltEggs() {
    Flag("ShopBuildingTutorialDone").SetValue(true);
    Load(R"(
- {name: Close, Button: {}}
- {name: Check, TutorialCheckDistanceToEgg: {shouldShowTutorial: StepBefore, eggsDone: EggsDone, buildingsDone: BuildingsDone, conveyorBelt: Belt, closeButton: Close}}
- name: Belt
  ShoppingAreaShopViewConveyorBelt:
    _lineTemplate: templates/shopping/belt_segment
    _eggTemplate: templates/shopping/belt_egg
    ConveyorBeltAnimator: .
    _conveyorBeltLinesHolder: Motor/Segments
    _eggsHolder: Motor/Eggs
  ShoppingAreaShopViewConveyorBeltAnimator: {_conveyorBeltMotorTransform: Motor, _colliderSwipeDetector: ., _conveyorAnimationDefaultSpeed: 0}
  BoxCollider: {isTrigger: true, size: [16, 4]}
  ColliderSwipeDetector: {}
  children: [{name: Motor, children: [{name: Segments}, {name: Eggs}]}]
- {name: Shop, template: shopping/shop}
)");
    Step();
    eggs = Get<ShoppingAreaShopViewConveyorBelt>("Belt").CreateEggs(Get<ShoppingAreaShop>("Shop"));
    Step();
  }
  /// The check point this far above the first egg's gift, where the next egg is more than three units away.
  void CheckAbove(float distance) {
    // The offset is along y alone, so the distance to the first gift is the number passed in.
    Find("Check").GetTransform().SetPosition(eggs[0]->GiftOriginPositionTransform->Position() + Vec3(0, distance, 0));
  }
  // Adds each visible hand as one, looking up the step among the children of its egg.
  int HandsOut() const {
    int out = 0;
    for (const auto& egg : eggs) out += egg->GetComponentInChildren<TutorialConveyourBeltEgg>()->IsHandVisible();
    return out;
  }
  bool FirstHandOut() const { return eggs[0]->GetComponentInChildren<TutorialConveyourBeltEgg>()->IsHandVisible(); }

  // Filled once by the constructor. The tests index up to 5, so the shop has to supply at least
  // six eggs.
  std::vector<Ref<ShoppingAreaShopViewClickableEgg>> eggs;
};

TEST_F(BeltEggs, AnEggShowsItsHandOnlyWithinThreeUnitsOfTheCheckPoint) {
  // The distances alternate between near and far, so the hand has to come and go repeatedly.
  // Exactly 3.0 is expected to count as far.
  for (const auto& [distance, shown] : {std::pair(2.9f, true), {3.0f, false}, {1.5f, true}, {4.0f, false}}) {
    CheckAbove(distance);
    Wait(0.4f);
    EXPECT_EQ(FirstHandOut(), shown) << distance;
    // The total shows that no other egg has its hand out, which the check of the first egg alone
    // would miss.
    EXPECT_EQ(HandsOut(), shown ? 1 : 0) << distance;
  }
  // Closing the shop before the buildings' step leaves the eggs' steps on; after it, they end.
  Get<Button>("Close").onClick.Raise();
  EXPECT_FALSE(Flag("EggsDone").Value());
  Flag("BuildingsDone").SetValue(true);
  Get<Button>("Close").onClick.Raise();
  EXPECT_TRUE(Flag("EggsDone").Value());
  // One unit is well within reach, where a step that was still on would show its hand again.
  CheckAbove(1);
  Wait(0.4f);
  EXPECT_EQ(HandsOut(), 0);
}

TEST_F(BeltEggs, AnyEggTappedEndsTheHandsOfAllOfThem) {
  // Halfway between the first two eggs, both are near.
  const Vec3 between =
      (eggs[0]->GiftOriginPositionTransform->Position() + eggs[1]->GiftOriginPositionTransform->Position()) / 2.0f;
  // From the midpoint each of the two eggs is half their spacing away, so both are near as long as
  // the spacing is under six units.
  Find("Check").GetTransform().SetPosition(between);
  Wait(0.4f);
  // Stops the test here if the two hands are not out, since the count of zero at the end would
  // then prove nothing.
  ASSERT_EQ(HandsOut(), 2);
  // Taps an egg that has no hand out itself, so the hands of the first two can go only through
  // something the eggs share.
  eggs[5]->GetComponentInChildren<Framework::Core::Clickable>()->onPointerTap.Raise(Framework::Core::UpInputData{});
  EXPECT_TRUE(Flag("BeltEggTutorialDone").Value());
  Wait(0.4f);
  EXPECT_EQ(HandsOut(), 0);
}

/// The opened pack's three cards, its checkmark and its way to the books, each with its step and hand.
class StickerCards : public Tutorials {
 protected:
  // Doubled braces are literal ones for fmt, and {0} is the card's number, giving names such as
  // Card1Done and Hand 1. Each card's text starts with a line break and the list's own
  // indentation, so the three can be spliced in straight after the Book entry. The card steps and
  // their handler share the one Flip button.
  StickerCards() {
    std::string cards;
    for (int i = 1; i <= 3; ++i) {
      cards += fmt::format(R"(
    - {{name: Card {0}, Button: {{}}}}
    - {{name: Card {0} Step, TutorialStickerCard: {{_done: Card{0}Done, shouldShowTutorial: StepBefore, _hand: Hand {0},
       stickerCardButton: Card {0}, checkmarkButton: Flip}}, children: [{{name: Hand {0}, template: tutorials/ui_hand}}]}})",
                           i);
    }
    Load(fmt::format(R"(
- name: Canvas
  Canvas: {{}}
  children:
    - {{name: Flip, Button: {{}}}}
    - {{name: Book, Button: {{}}}}{}
    - {{name: Books Step, TutorialGoToStickerBooks: {{_done: BooksDone, shouldShowTutorial: StepBefore, _hand: Books Hand,
       goToBookButton: Book}}, children: [{{name: Books Hand, template: tutorials/ui_hand}}]}}
    - name: Cards
      TutorialStickerCardsHandler:
        {{_done: CardsDone, shouldShowTutorial: StepBefore, firstStickerCardTutorial: Card 1 Step,
         secondStickerCardTutorial: Card 2 Step, thirdStickerCardTutorial: Card 3 Step,
         gotoStickerBooksTutorial: Books Step, checkmarkButton: Flip, _hand: Books Hand}}
)",
                     cards));
    Step();
  }
  void Press(std::string_view button) { Get<Button>(button).onClick.Raise(); }
  // Joins the names of the active hands in a fixed order, for example "Hand 1, Books Hand", and
  // gives an empty string when none is out. Comparing with a single name therefore also checks
  // that the others are off.
  std::string HandsOut() {
    std::string out;
    for (const char* hand : {"Hand 1", "Hand 2", "Hand 3", "Books Hand"}) {
      if (Find(hand).ActiveInHierarchy()) out += out.empty() ? hand : std::string(", ") + hand;
    }
    return out;
  }
};

TEST_F(StickerCards, EachCardHasTheHandInTurnAndThenTheBooks) {
  Wait(1.1f);
  EXPECT_EQ(HandsOut(), "Hand 1");
  for (const auto& [card, next] : {std::pair("Card 1", "Hand 2"), {"Card 2", "Hand 3"}}) {
    Press(card);
    // Leaves time for the last hand to fade and for the next one to come after its delay.
    Wait(1.4f);
    EXPECT_EQ(HandsOut(), next);
  }
  Press("Card 3");
  EXPECT_TRUE(Flag("CardsDone").Value());
  Wait(1.4f);
  EXPECT_EQ(HandsOut(), "Books Hand");
  Press("Book");
  EXPECT_TRUE(Flag("BooksDone").Value());
  Wait(0.4f);
  EXPECT_EQ(HandsOut(), "");
}

TEST_F(StickerCards, TheCheckmarkTurnsAllCardsAndEndsTheStep) {
  Wait(1.1f);
  Press("Flip");
  // It sets the count to three and counts once more: past three is done too.
  EXPECT_TRUE(Flag("CardsDone").Value());
  // The count is back at zero by now, so the flag and not the count tells that the step is over.
  EXPECT_EQ(Get<TutorialStickerCardsHandler>("Cards").CardsFlipped(), 0);
  // The single cards are marked as done too, although none of them was pressed.
  for (const char* card : {"Card1Done", "Card2Done", "Card3Done"}) EXPECT_TRUE(Flag(card).Value()) << card;
  Wait(1.4f);
  EXPECT_EQ(HandsOut(), "Books Hand");
}

/// Three places of the book, each with its dragging hand, led by the handler once the first book has opened.
class StickerDemonstrations : public Tutorials {
 protected:
  // Builds three places with the sticker ids 111 to 113 and a step for each. The hands start
  // inactive, and BookOpened is still false after the load, so a test can fill places before it
  // lets the handler begin.
  StickerDemonstrations() {
    std::string steps;
    for (int i = 1; i <= 3; ++i) {
      steps += fmt::format(R"(
    - {{name: Place {0}, RectTransform: {{}}, Image: {{}}, StickerSocket: {{StickerID: 11{0}}}}}
    - {{name: Step {0}, TutorialMoveStickerToBook: {{socket: Place {0}, done: Sticker{0}Done, tutorialHand: Hand {0},
       handImage: Hand {0}, normalHand: ui/hand/point, pressedHand: ui/hand/press}},
       children: [{{name: Hand {0}, active: false, RectTransform: {{}}, TutorialHandUI: {{}}, Image: {{}}}}]}})",
                           i);
    }
    Load(fmt::format(R"(
- name: Canvas
  Canvas: {{}}
  children:{}
    - {{name: Steps, TutorialStickersToBookHandler: {{tutorialOpenFirstBook: BookOpened, firstStickerTutorial: Step 1,
       secondStickerTutorial: Step 2, thirdStickerTutorial: Step 3}}}}
)",
                     steps));
    Step();
  }
  bool Showing(int step) { return Get<TutorialMoveStickerToBook>(fmt::format("Step {}", step)).IsShowingHand(); }
  // Marks the place as found directly, without a drag. Places and steps are counted from 1.
  void Fill(int place) { Get<StickerSocket>(fmt::format("Place {}", place)).SetStickerSocketToFound(); }
};

TEST_F(StickerDemonstrations, OnlyTheShownPlaceLeadsOnAndPlacesFilledBeforeArePassed) {
  // Filled before the book opens, so no later event will report it: when the second step's turn
  // comes, the place's present state has to be looked at.
  Fill(2);
  Flag("BookOpened").SetValue(true);
  Wait(1.1f);
  EXPECT_TRUE(Showing(1));
  Fill(3);  // not the shown one's place
  Wait(0.1f);
  EXPECT_TRUE(Showing(1));
  // The third place is full, but its step is not marked as done until its turn comes.
  EXPECT_FALSE(Flag("Sticker3Done").Value());
  Fill(1);
  // The second and third places were filled already: nothing is left to show them.
  for (const char* done : {"Sticker1Done", "Sticker2Done", "Sticker3Done"}) EXPECT_TRUE(Flag(done).Value()) << done;
  // The first hand came within 1.1 s of the book opening, so three seconds are enough for a
  // wrongly started one to appear.
  Wait(3);
  for (int step = 1; step <= 3; ++step) EXPECT_FALSE(Showing(step)) << step;
}

}  // namespace
}  // namespace Game
