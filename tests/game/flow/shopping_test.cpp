/*
 * Follows a car trip from the yard to the shopping street and back, then the conveyor belt and the
 * fuel popups on their own. A trip starts from a tap, a dropped pet or the go-to-car flag; the car
 * departs, a fade covers the loading of the street, and the car is reset about a second later
 * whether or not the street has arrived. Many tests stretch the fade to open a gap between that
 * reset and the street, and check that riders, inputs, views and popups come through it. Fuel is
 * read from a shared value throughout, and a trip is paid only on leaving a shop.
 */
#include "engine/platform/input.h"
#include "engine/ui/pointers.h"
#include "engine/ui/popup.h"
#include "framework/core/app/fade_to_black.h"
#include "framework/core/drag/draggable.h"
#include "framework/core/input/collider_swipe_detector.h"
#include "game/actors/actor.h"
#include "game/actors/walking/walking_controller.h"
#include "game/economy/gifts/gift_popups.h"
#include "game/flow/fuel_popups.h"
#include "game/flow/fuel_ui.h"
#include "game/flow/shopping/frontyard_vehicle_fuel_sign.h"
#include "game/flow/shopping/frontyard_vehicle_handler.h"
#include "game/flow/shopping/shopping_area_main.h"
#include "game/flow/shopping/shopping_area_shop.h"
#include "game/stickers_test.h"
#include "game/ui/ui_views_handler.h"
#include "services/analytics/local_analytics.h"

namespace Game {
namespace {

using namespace Engine;

/// The shipped car in a bare yard, with the fade that takes it to the shops and the gift popups there.
class Trip : public Testing::StickersTest {
 protected:
  /// `pets` are more of the yard, such as pets near the car or far from it; `fadeSeconds` is each half of the fade;
  /// `town` is more of the town's scene.
  void LaunchYard(std::string_view pets, float fadeSeconds = 0.3f, std::string_view town = "") {
    // The room file has to be written before LaunchStickers starts the game. Pets are passed as an
    // argument, so their braces stay single while those in the format string are doubled.
    SetRoom(fmt::format(R"(
- {{name: Registry, ActorManager: {{_totalSleepTime: 10}}}}
- {{template: town/pet_grounds}}
- {{template: shopping/car, position: [3, 1.95], scale: 0.85}}
{}
)",
                        pets));
    LaunchStickers(
        fmt::format("- {{template: app/fade, FadeToBlack: {{_fadeInDuration: {0}, _fadeOutDuration: {0}}}}}\n"
                    "- {{name: PopupCanvas, Canvas: {{order: 1000}}}}\n{1}",
                    fadeSeconds, town));
    Wait(1);
  }

  static Framework::SavableIntValue& Fuel() { return Value("Fuel"); }
  static int Cost() { return Asset<Framework::Utility::ScriptableIntValue>("FuelCostPerTrip").Value(); }
  FrontyardVehicleHandler& Car() { return Get<FrontyardVehicleHandler>("Family Car"); }
  // Null until the street has loaded and again once it has been left, so the tests use it as the
  // sign that a street exists.
  Ref<ShoppingAreaMain> Shops() { return Scenes::FindComponent<ShoppingAreaMain>(); }
  // A popup can be live without being visible, for example while it is put away, so both are
  // asked.
  static bool Shown(std::string_view popup) {
    const Ref<Popup> found = Service<Popups>().FindLive(popup);
    return found && found->IsVisible();
  }
  /// Through the go-to-car flag, as the fuel gauge asks.
  static void AskForTheCar() {
    // Flips the flag instead of setting it to true, so a second request in the same test is a
    // change of value as well.
    auto& flag = Asset<Framework::Utility::ScriptableBoolValue>("GoToCar");
    flag.SetValue(!flag.Value());
  }
  // The shopping component can be found before the street itself is active, so both are waited
  // for. A timeout only returns false, which the caller has to check.
  [[nodiscard]] bool AtTheShops() {
    return StepUntil([this] { return Shops() && Find("Street").ActiveInHierarchy(); }, 10);
  }
};

TEST_F(Trip, TheShopsGetTheRidersThoughTheirLoadOutlastsTheReset) {
  // Far away, so it rides without coming over, and a fade that takes longer than the second before the reset.
  LaunchYard("- {template: pets/pet, position: [40, 0.5]}", 1.5f);
  Fuel().SetValue(Cost());
  Tap(PositionOf("Car Tap"));
  ASSERT_TRUE(AtTheShops());
  // The car's own list is already cleared by the reset, yet the shops count one rider, so they
  // can't be reading that list late.
  EXPECT_TRUE(FrontyardVehicleHandler::GetRideActors().empty());
  EXPECT_EQ(Shops()->RidersCount(), 1);
}

/// Stands for the town's own answer to back, which brings up the title.
struct TownBack : Engine::Tracked, Framework::Core::IHandleBackButton {
  bool HandlesBack() const override { return true; }
  void HandleBackButton() override { ++presses; }
  int presses = 0;
};

TEST_F(Trip, BackGetsNoFurtherThanTheCarUntilTheStreetHasOpenedThoughItsLoadOutlastsTheReset) {
  LaunchYard("- {template: pets/pet, position: [40, 0.5]}", 1.5f);
  TownBack town;
  Framework::Core::BackButtonHandler::Handler().AddHandler(town, Framework::Core::BackButtonHandler::ScenesOrder);
  Fuel().SetValue(Cost());
  Tap(PositionOf("Car Tap"));
  ASSERT_TRUE(StepUntil([this] { return Car().IsDeparting(); }, 2));
  // Latches if the car stops departing while there is still no street. The check after the loop
  // proves that this gap occurred; without it, zero presses for the town might only mean that the
  // car was covering the whole time.
  bool resetBeforeTheStreet = false;
  for (int frame = 0; !Shops() && frame < 1000; ++frame) {
    Service<Input>().PressBack();
    Step();
    resetBeforeTheStreet = resetBeforeTheStreet || !Car().IsDeparting();
  }
  EXPECT_TRUE(resetBeforeTheStreet);
  EXPECT_EQ(town.presses, 0);

  // The last press may have come as the street opened, and left it; otherwise back leaves it now.
  Wait(2);
  if (Shops()) Service<Input>().PressBack();
  ASSERT_TRUE(StepUntil([this] { return !Shops(); }, 6));
  EXPECT_EQ(town.presses, 0);
  Wait(4);
  // With the street gone, back has to reach the town exactly once, which shows that the trip left
  // nothing behind to swallow it.
  Service<Input>().PressBack();
  Wait(0.5);
  EXPECT_EQ(town.presses, 1);
}

TEST_F(Trip, AskedForWhileAStreetIsComingOrOpenTheCarStaysAndTheInputComesBack) {
  // A fade slower than the second before the reset leaves a moment when the street is on its way and the car is back.
  LaunchYard("- {template: pets/pet, position: [40, 0.5]}", 3);
  // Enough for three trips, so a refusal below can't be put down to missing fuel.
  Fuel().SetValue(Cost() * 3);
  Tap(PositionOf("Car Tap"));
  ASSERT_TRUE(StepUntil([this] { return Car().IsDeparting(); }, 2));
  ASSERT_TRUE(StepUntil([this] { return !Car().IsDeparting(); }, 8));
  ASSERT_FALSE(Shops());
  // The first pass asks while the street is still loading, the second when it is open.
  for (const bool streetOpen : {false, true}) {
    if (streetOpen) ASSERT_TRUE(AtTheShops());
    // As a mini-game's fuel gauge leaves it for the car.
    Inputs().ToggleInputs(false, true);
    AskForTheCar();
    // The expected result is a timeout, so each pass steps through the full 1.5 seconds. The
    // inputs turned off above must be on again by then, though no car left.
    EXPECT_FALSE(StepUntil([this] { return Car().IsDeparting(); }, 1.5f)) << streetOpen;
    EXPECT_TRUE(Inputs().InputsEnabled()) << streetOpen;
  }
  Wait(8);
  // More than one would mean that a refused request had still loaded a second street.
  EXPECT_EQ(Scenes::FindComponents<ShoppingAreaMain>().size(), 1u);
  EXPECT_TRUE(Service<Pointers>().Enabled());
}

TEST_F(Trip, ARiderStillOnItsWayWhenTheCarHasGoneStaysOutOfIt) {
  // Left of the sign and near enough to come: it runs to the car, but the go-to-car flag doesn't wait for it.
  LaunchYard("- {template: pets/pet, position: [0.3, 0.5], WalkingController: {_roamingSpeed: 0.2}}");
  Actor& cat = Get<Actor>("Actor_Cat");
  AskForTheCar();
  ASSERT_TRUE(StepUntil([this] { return Car().IsDeparting(); }, 2));
  // Confirms the case under test: the car is leaving while the cat is still on its way.
  ASSERT_TRUE(cat.ActorAI->IsWalkingToSpecificDestination());
  ASSERT_TRUE(StepUntil([this] { return !Car().IsDeparting(); }, 10));
  Wait(6);
  // The whole walk has to be called off. The cat must be free to be dragged and the car must count
  // nobody as awaited, or the next trip would start from leftovers of this one.
  EXPECT_FALSE(cat.InSocket());
  EXPECT_FALSE(cat.ActorAI->IsWalkingToSpecificDestination());
  EXPECT_TRUE(cat.GetDraggable()->Enabled());
  EXPECT_EQ(Car().WaitingForActors(), 0);
  EXPECT_TRUE(Inputs().InputsEnabled());
}

TEST_F(Trip, AnEmptyCarStillGivesTheYardBackWhileTheShopsAreOpen) {
  LaunchYard("");
  Fuel().SetValue(Cost());
  Tap(PositionOf("Car Tap"));
  ASSERT_TRUE(StepUntil([this] { return Car().IsDeparting(); }, 2));
  EXPECT_FALSE(Inputs().InputsEnabled());
  ASSERT_TRUE(AtTheShops());
  // The reset can't depend on riders, as there are none here; inputs and camera must come back all
  // the same.
  ASSERT_TRUE(StepUntil([this] { return !Car().IsDeparting(); }, 8));
  EXPECT_TRUE(Inputs().InputsEnabled());
  // The yard is 7.68 high around 3.84, so half its height as the camera's size and 3.84 as its y
  // show the full height.
  EXPECT_FLOAT_EQ(Get<Camera>("Main Camera").OrthographicSize(), 3.84f);
  EXPECT_FLOAT_EQ(PositionOf("Main Camera").y, 3.84f);
}

TEST_F(Trip, WithoutFuelATapAsksForFuelAndADroppedPetIsThrownOut) {
  LaunchYard("- {template: pets/pet, position: [9, 0.5], WalkingController: {IsLocked: true}}");
  // One unit short of a trip, the highest amount that must still be refused.
  Fuel().SetValue(Cost() - 1);
  Tap(PositionOf("Car Tap"));
  Wait(0.5);
  EXPECT_TRUE(Shown(PopupNotEnoughFuel::PopupName));
  EXPECT_FALSE(Car().IsDeparting());
  Service<Popups>().Hide(PopupNotEnoughFuel::PopupName, true);
  Wait(0.5);

  Drag(PositionOf("Actor_Cat") + Vec2(0, 1), PositionOf("Car Seat") + Vec2(0, 0.8));
  Wait(2);
  EXPECT_FALSE(Get<Actor>("Actor_Cat").InSocket());
  EXPECT_FALSE(Car().IsDeparting());

  // The same drag now succeeds with exactly the cost, so the limit itself counts as enough.
  Fuel().SetValue(Cost());
  Drag(PositionOf("Actor_Cat") + Vec2(0, 1), PositionOf("Car Seat") + Vec2(0, 0.8));
  ASSERT_TRUE(StepUntil([this] { return Car().IsDeparting(); }, 2));
  // Checked with ASSERT because front() on an empty list is undefined.
  ASSERT_FALSE(FrontyardVehicleHandler::GetRideActors().empty());
  EXPECT_EQ(FrontyardVehicleHandler::GetRideActors().front()->Name(), "Actor_Cat");
}

TEST_F(Trip, TheSignCountsTripsAndPulsesWhenOneIsPaid) {
  LaunchYard("");
  // The cover is 2.5 high with no fuel and gone as soon as one trip is paid for. Cost() * 2 + 3
  // still reads "2", since the remainder doesn't make a trip.
  for (const auto& [fuel, trips, mask] : {std::tuple(0, "0", 2.5f), {Cost(), "1", 0.0f}, {Cost() * 2 + 3, "2", 0.0f}}) {
    Fuel().SetValue(fuel);
    Wait(1);
    const auto& sign = Get<FrontyardVehicleFuelSign>("Fuel Sign");
    EXPECT_EQ(Get<WorldText>("Trips").GetText(), trips) << fuel;
    EXPECT_EQ(Find("Fuel Sign/Panel/Badge").ActiveSelf(), fuel >= Cost()) << fuel;
    EXPECT_NEAR(Find("Fuel Sign/Panel/Cover").GetTransform().LocalScale().y, mask, 1e-3) << fuel;
    EXPECT_EQ(sign.CanRide(), fuel >= Cost()) << fuel;
  }
}

TEST_F(Trip, LeavingTheStreetIsFreeAndLeavingAShopPaysTheTripOnce) {
  LaunchYard("- {template: pets/pet, position: [40, 0.5]}");
  int spent = 0;
  Asset<Services::LocalAnalytics>("LocalAnalytics")
      .EventLogged.Subscribe([&spent](const std::string& name, const Services::AnalyticsParameters& parameters) {
        const std::string event = Services::LocalAnalytics::Format(name, parameters);
        // Counts only logged events that name both the shopping area and fuel, so other analytics
        // from the trip don't matter. The counter is set back to zero at the start of each pass.
        if (event.find("ShoppingAreaMain") != std::string::npos && event.find("Fuel") != std::string::npos) ++spent;
      });
  for (const bool inside : {false, true}) {
    spent = 0;
    Fuel().SetValue(Cost() + 7);
    Tap(PositionOf("Car Tap"));
    ASSERT_TRUE(AtTheShops()) << inside;
    Wait(1.5);
    if (inside) {
      // Raises the shop's click event directly instead of tapping, so the test doesn't depend on
      // where the shop stands on screen.
      Get<ShoppingAreaShop>("Toy Shop").OnShopClicked.Raise(Get<ShoppingAreaShop>("Toy Shop"));
      ASSERT_TRUE(StepUntil([this] { return Shops()->InShopView(); }, 10));
    }
    const int before = Fuel().Value();
    int giftedFuel = 0;
    Get<ShoppingAreaMain>("Shopping Area").HandleBackButton();
    if (inside) {
      // Every gift of the trip, the sticker pack last as it was granted unseen, shown together.
      ASSERT_TRUE(StepUntil([] { return Shown("MultipleGiftsPopup"); }, 5));
      // Read before the popup is closed, because the street goes away after that and Get would no
      // longer find the shop's view.
      const auto& gifts = Get<ShoppingAreaShopView>("Inside").GrantedGifts();
      ASSERT_EQ(gifts.size(), 5u);
      EXPECT_EQ(gifts.back().Type, GiftType::StickerPack);
      for (const Gift& gift : gifts) giftedFuel += gift.Type == GiftType::Fuel ? gift.Count : 0;
      Service<Popups>().FindLive("MultipleGiftsPopup")->GetComponent<MultipleGiftsPopup>()->StartHidePopup();
    }
    ASSERT_TRUE(StepUntil([this] { return !Shops(); }, 6)) << inside;
    Wait(1);
    // Fuel won in the shop is added before the cost is taken. If 7 more than the cost was there
    // and the gifts held 5, the shop pass ends at 12, while the street pass ends where it began.
    EXPECT_EQ(Fuel().Value(), before + giftedFuel - (inside ? Cost() : 0)) << inside;
    EXPECT_EQ(spent, inside ? 1 : 0) << inside;
    Wait(2);
  }
}

/// The car under the town's views, with a popup that waits in the queue and one that bypasses it.
class TripFromTheTown : public Trip {
 protected:
  // The files are written in the constructor, so they are in place before LaunchTown starts the
  // game.
  TripFromTheTown() {
    for (const auto& [name, kind] : {std::pair("Queued", "Default"), {"Free", "IgnoreQueueing"}}) {
      AddFile(
          fmt::format("templates/popups/test_{}.yaml", name),
          fmt::format("{{name: {}, Popup: {{}}, GenericPopup: {{}}, PopupIdentifier: {{PopupType: {}}}}}", name, kind));
    }
  }

  void LaunchTown(float fadeSeconds = 0.3f) {
    LaunchYard("- {template: pets/pet, position: [40, 0.5]}", fadeSeconds, R"(
- {name: Views, UIViewsHandler: {GameUIView: Game View, SkinsView: Skins}}
- {name: Skins Canvas, Canvas: {}, children: [{name: Skins, View: {}}]})");
    Views().ShowGameView(true);
    Wait(1.1f);
  }

  static UIViewsHandler& Views() { return *UIViewsHandler::Instance(); }
  // The result may turn null later, when the popup is destroyed, so callers test it before use.
  Ref<Popup> Open(std::string_view name) {
    const Ref<Popup> popup = Service<Popups>().Show(name);
    Step(2);
    return popup;
  }
  [[nodiscard]] bool GoesAgain() {
    AskForTheCar();
    return AtTheShops();
  }
};

TEST_F(TripFromTheTown, AskedForJustBeforeTheSkinsViewOpenedTheCarStaysBehindIt) {
  LaunchTown();
  Fuel().SetValue(Cost());
  // The fuel gauge's trip starts half a second after its tap, and the chest opens its view at once.
  AskForTheCar();
  Views().ShowSkinsView(true);
  EXPECT_FALSE(StepUntil([this] { return Car().IsDeparting(); }, 2));
  EXPECT_EQ(Views().CurrentView, UIViewsHandler::UIViewType::SkinsView);
  EXPECT_TRUE(Find("Skins").ActiveInHierarchy());
  EXPECT_TRUE(Service<Pointers>().Enabled());

  // The refused trip must leave no lock behind: back in the game view, a new request gets through.
  Views().ShowGameView(false);
  Wait(0.5);
  EXPECT_TRUE(GoesAgain());
}

TEST_F(TripFromTheTown, ACarBackWithoutItsStreetGivesTheTownItsViewAndWhatItPutAway) {
  // Fade halves long enough that one begun as the car sets off still runs when it has gone, and drops the street.
  LaunchTown(3);
  Fuel().SetValue(Cost());
  const Ref<Popup> queued = Open("Queued");
  const Ref<Popup> free = Open("Free");
  AskForTheCar();
  ASSERT_TRUE(StepUntil([this] { return Car().IsDeparting(); }, 2));
  // Starts a second fade while the car is leaving, which makes the trip lose its street.
  Framework::Core::FadeToBlack::Instance->Fade({});
  Step(2);
  EXPECT_FALSE(queued->IsVisible());
  // The bypassing popup may already be destroyed after two steps, so a null reference is as good
  // as one that is closing.
  EXPECT_TRUE(!free || free->IsClosing());
  EXPECT_FALSE(Find("Game View").ActiveInHierarchy());

  ASSERT_TRUE(StepUntil([this] { return !Car().IsDeparting(); }, 8));
  EXPECT_FALSE(Shops());
  EXPECT_TRUE(Find("Game View").ActiveInHierarchy());
  EXPECT_TRUE(Service<Pointers>().Enabled());
  // The queued popup has to return by itself, since the test never shows it again; the bypassing
  // one is closed for good.
  ASSERT_TRUE(StepUntil([&] { return queued && queued->IsVisible(); }, 1.5f));
  EXPECT_FALSE(Service<Popups>().FindLive("Free"));
  // No shop was left, so nothing is paid, and the same fuel is enough for the trip asked for at
  // the end.
  EXPECT_EQ(Fuel().Value(), Cost());

  queued->Hide();
  Wait(4);
  EXPECT_TRUE(GoesAgain());
}

/// The belt alone, turned by hand.
class Belt : public Testing::TouchTest {
 protected:
  Belt() {
    Start(R"(
- name: Belt
  ShoppingAreaShopViewConveyorBelt:
    _lineTemplate: templates/shopping/belt_segment
    _eggTemplate: templates/shopping/belt_egg
    ConveyorBeltAnimator: .
    _conveyorBeltLinesHolder: Motor/Segments
    _eggsHolder: Motor/Eggs
  ShoppingAreaShopViewConveyorBeltAnimator: {_conveyorBeltMotorTransform: Motor, _colliderSwipeDetector: .}
  BoxCollider: {isTrigger: true, size: [16, 4]}
  ColliderSwipeDetector: {}
  children: [{name: Motor, children: [{name: Segments}, {name: Eggs}]}]
- {name: Shop, template: shopping/shop}
)");
    // Lets the belt settle, so that the tests start from its resting target of 15.
    Wait(10);
  }

  ShoppingAreaShopViewConveyorBeltAnimator& Motor() { return Get<ShoppingAreaShopViewConveyorBeltAnimator>("Belt"); }
};

TEST_F(Belt, SwipesSpeedItUpForAMomentEitherWayAndNoFasterThanFifty) {
  EXPECT_FLOAT_EQ(Motor().TargetSpeed(), 15);
  // The target goes from 15 to -30, and the second swipe is held at -50. After 0.8 seconds without
  // a swipe it is back at 15, turning forwards again.
  Motor().Swipe(-1);
  EXPECT_FLOAT_EQ(Motor().TargetSpeed(), -30);
  Motor().Swipe(-1);
  EXPECT_FLOAT_EQ(Motor().TargetSpeed(), -50);
  Wait(0.8f);
  EXPECT_FLOAT_EQ(Motor().TargetSpeed(), 15);

  Motor().PauseConveyorBeltAnimation();
  const float angle = Find("Motor").GetTransform().LocalEulerAngles().z;
  Wait(1);
  EXPECT_FLOAT_EQ(Find("Motor").GetTransform().LocalEulerAngles().z, angle);
  Motor().ResumeConveyorBeltAnimation();
  EXPECT_FLOAT_EQ(Motor().TargetSpeed(), 15);
}

TEST_F(Belt, HoldsTwentyEggsEvenlyOnFortyFiveSegments) {
  auto& belt = Get<ShoppingAreaShopViewConveyorBelt>("Belt");
  const auto eggs = belt.CreateEggs(Get<ShoppingAreaShop>("Shop"));
  ASSERT_EQ(eggs.size(), 20u);
  // Twenty eggs around a full turn are 360 / 20 = 18 degrees apart.
  EXPECT_NEAR(eggs[1]->GetTransform().LocalEulerAngles().z, 18, 1e-3);
  EXPECT_EQ(belt.LinesCount(), 45);
  // Made again for another shop, the belt still holds only twenty.
  belt.CreateEggs(Get<ShoppingAreaShop>("Shop"));
  // Gives the removal of the first twenty eggs time to finish before the children are counted; the
  // vector above belongs to that first set and isn't used again.
  Step(2);
  EXPECT_EQ(Find("Eggs").GetTransform().ChildCount(), 20);
}

/// The fuel popups over a HUD with the fuel gauge, and a rewarded ad that plays.
class FuelPopups : public Testing::EconomyTest {
 protected:
  FuelPopups() {
    Launch(R"({name: Car, children: [{template: ui/fuel_button},
      {template: ui/counter, with: {currency: Fuel, icon: fuel, script: FuelUI},
       children: [{name: Icon, FuelUI: {_uiFuelButton: Fuel Button}}]}]})");
    Load("- {name: PopupCanvas, Canvas: {order: 1000}}", "Popups");
    // The popup can offer an ad only once one has loaded, so the wait is part of the setup.
    AwaitAds();
  }
  static Framework::SavableIntValue& Fuel() { return Asset<Framework::SavableIntValue>("Fuel"); }
  static int Reward() { return Asset<Framework::Utility::ScriptableIntValue>("FuelAdReward").Value(); }
  static Ref<PopupFuelRewardConfirmation> Confirmation() {
    const Ref<Popup> popup = Service<Popups>().FindLive(PopupFuelRewardConfirmation::PopUpName);
    return popup ? popup->GetComponent<PopupFuelRewardConfirmation>() : nullptr;
  }
};

TEST_F(FuelPopups, AWatchedAdPaysOnceHoweverTheConfirmationCloses) {
  enum class Close { Claim, Back, PauseThenClaim };
  for (const Close close : {Close::Claim, Close::Back, Close::PauseThenClaim}) {
    // Starting each pass from zero makes a double payment visible as twice the reward.
    Fuel().SetValue(0);
    Service<Popups>().Show(PopupNotEnoughFuel::PopupName);
    Wait(1);
    Click("Watch For Fuel");
    Wait(5);
    ASSERT_TRUE(Confirmation());
    // The first popup may be gone or only hidden; the check for null comes first so that IsVisible
    // is never called on nothing.
    EXPECT_FALSE(Service<Popups>().FindLive(PopupNotEnoughFuel::PopupName) &&
                 Service<Popups>().FindLive(PopupNotEnoughFuel::PopupName)->IsVisible());
    EXPECT_EQ(Fuel().Value(), 0);
    // A pause pays at once, before any button is pressed. The claim that follows must then close
    // the popup without adding a second reward.
    if (close == Close::PauseThenClaim) {
      GetRuntime().SetPaused(true);
      Step();
      GetRuntime().SetPaused(false);
      EXPECT_EQ(Fuel().Value(), Reward());
    }
    if (close == Close::Back) {
      Confirmation()->HandleBackButton();
    } else {
      Click("Claim");
    }
    Wait(6);
    EXPECT_FALSE(Confirmation());
    EXPECT_EQ(Fuel().Value(), Reward()) << static_cast<int>(close);
  }
}

TEST_F(FuelPopups, OfflineOnlyTheNoAdButtonShows) {
  // Comes after the constructor has waited for the ads, so being offline has to hide the button
  // even if an ad is ready.
  GoOffline();
  Service<Popups>().Show(PopupNotEnoughFuel::PopupName);
  Wait(1);
  EXPECT_FALSE(IsShown("Watch For Fuel"));
  EXPECT_TRUE(IsShown("PopupNotEnoughFuel/Panel/Content/Choices/Ok"));
}

TEST_F(FuelPopups, NothingToFlyCallsBackAtOnce) {
  bool called = false;
  Get<FuelUI>("Fuel Counter/Icon").DoFuelAnimations({}, 0, 5, 0.2f, [&called] { called = true; });
  // Checked without a single step in between: with nothing to animate, the callback must run
  // inside the call, or a caller waiting for it would never go on.
  EXPECT_TRUE(called);
}

}  // namespace
}  // namespace Game
