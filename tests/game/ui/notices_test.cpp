/*
 * Times the notices that hang on the HUD's buttons, and a component that switches an object on
 * after a delay. Launch builds a bare shell whose notices depend on savable values; the tests
 * change those through SetCoins and Flag, let time pass with Wait, and look at the result with
 * Shown. Press stands in for a menu opening, which ends a notice. Waits add up within a test, so
 * changing one moves the checks after it.
 */
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "framework/core/app/application_installer.h"
#include "game/ui/widgets/ui_notices.h"
#include "services/analytics/firebase_initializer.h"
#include "support/game_test.h"

namespace Game {
namespace {

using namespace Engine;

/// The HUD's two buttons with their notices, and the buttons' handler.
class Notices : public Testing::GameTest {
 protected:
  // The list in buyable goes in at ActorsInfos through fmt::format, which is why the literal
  // braces in the scene are doubled while those in the settings are not.
  void Launch(std::string_view buyable = "[Cat, Dog, Bunny]") {
    AddSettings(R"(
Mixed: {like: Dog, ActorInfo: {ID: Actor_Mixed, CurrencyCost: 20, ActorRecipe: [Cat, Dog], unlockHatchSavableBoolValue: MixedHatch}}
MixedHatch: {SavableBoolValue: {}}
SomeGameUnlocked: {SavableBoolValue: {_value: true}}
)");
    Framework::Core::ApplicationInstaller::Initialize();
    CasualFirebase::FirebaseInitializer::InitializeSystem();
    Load(fmt::format(R"(
- {{template: services/services}}
- {{name: ActorManager, ActorManager: {{ActorsInfos: {}}}}}
- template: shell/services
  UIViewsHandler: {{SplashUIView: Title, GameUIView: Hud, NoUIView: Nothing}}
  UIButtonsHandler:
    {{StartButton: Start, BackButton: Back, ActorMenuButton: Pets, MiniGamesButton: Games, ShopButton: Shop,
     OptionsButton: Options, HideSkinsUIButton: Done, clickedStartFirstTime: ClickedStartFirstTime,
     objectStateAnalytics: ObjectStateAnalytics}}
- name: Canvas
  Canvas: {{}}
  children:
    - {{name: Title, View: {{}}}}
    - {{name: Nothing, View: {{}}}}
    - name: Hud
      View: {{}}
      children:
        - name: Pets
          Button: {{}}
          UINewBuyableEgg: {{_coins: Coins, Notification: Egg Notice, _image: Egg}}
          children: [{{name: Egg Notice, active: false, children: [{{name: Egg, Image: {{}}}}]}}]
        - name: Games
          Button: {{}}
          UINewGameNotification: {{ShouldShowNotification: NewGameNotification, NotificationSign: Sign, unlockMiniGamesStatus: [SomeGameUnlocked]}}
          children: [{{name: Sign, active: false}}]
    - {{name: Start, Button: {{}}}}
    - {{name: Back, Button: {{}}}}
    - {{name: Shop, Button: {{}}}}
    - {{name: Options, Button: {{}}}}
    - {{name: Done, Button: {{}}}}
)",
                     buyable),
         "Main");
    Step(2);
    // The notices are children of Hud and Shown asks about the whole hierarchy, so the game view
    // has to be up before they can count as shown.
    Get<UIViewsHandler>("Shell").ShowGameView(true);
    Wait(1.1f);
  }

  static void SetCoins(int coins) { Assets::Load<Framework::SavableIntValue>("Coins")->SetValue(coins); }
  static Framework::SavableBoolValue& Flag(std::string_view name) {
    return *Assets::Load<Framework::SavableBoolValue>(name);
  }
  bool Shown(std::string_view name) { return Find(name).ActiveInHierarchy(); }
  /// What the handler says when one of its buttons opens its menu.
  static void Press(UIButtonsHandler::ButtonType button) { UIButtonsHandler::Instance()->OnClick.Raise(button); }
};

TEST_F(Notices, TheEggNoticeComesTenSecondsAfterTheCoinsAndBlinksUntilTheMenuOpens) {
  Launch();
  SetCoins(120);
  Wait(9.9f);
  EXPECT_FALSE(Shown("Egg Notice"));
  Wait(0.2f);
  EXPECT_TRUE(Shown("Egg Notice"));
  EXPECT_EQ(Get<Image>("Egg").GetPicture(), Assets::Load<Picture>("pets/dog/egg-portrait"));
  // Looks at 20.1, 30.1 and 40.1 s. By the same rhythm the notice is on again at 50.1 s, so it is
  // the press that takes it away.
  for (const bool shown : {false, true, false}) {
    Wait(10);
    EXPECT_EQ(Shown("Egg Notice"), shown);
  }
  Wait(10);
  Press(UIButtonsHandler::ButtonType::ActorMenu);
  EXPECT_FALSE(Shown("Egg Notice"));
  Wait(30);
  EXPECT_FALSE(Shown("Egg Notice"));
}

TEST_F(Notices, AnEggMadeInTheRecipeMachineOrAlreadyBoughtBringsNoNotice) {
  Launch("[Mixed, Dog]");
  // Rules out the second egg on offer by marking the dog as bought; Mixed is ruled out by having a
  // recipe.
  Flag("DogHatchUnlocked").SetValue(true);
  SetCoins(1000);
  Wait(25);
  EXPECT_FALSE(Shown("Egg Notice"));
  // Too few coins take a notice away.
  Flag("DogHatchUnlocked").SetValue(false);
  // Still enough for the dog, but a different amount, so the coin value changes again after the
  // flag has.
  SetCoins(999);
  Wait(10.5f);
  EXPECT_TRUE(Shown("Egg Notice"));
  SetCoins(10);
  EXPECT_FALSE(Shown("Egg Notice"));
  Wait(25);
  EXPECT_FALSE(Shown("Egg Notice"));
}

TEST_F(Notices, ANewGameSignShowsSevenSecondsAndHidesTenUntilTheButtonIsPressed) {
  Launch();
  EXPECT_FALSE(Shown("Sign"));
  // Locking counts as much as unlocking.
  Flag("SomeGameUnlocked").SetValue(false);
  EXPECT_TRUE(Shown("Sign"));
  // Counted from the change of the flag, the looks fall at 6.9, 7.1, 16.9 and 17.1 s: seven
  // seconds on, then ten off.
  for (const auto& [seconds, shown] : {std::pair(6.9f, true), {0.2f, false}, {9.8f, false}, {0.2f, true}}) {
    Wait(seconds);
    EXPECT_EQ(Shown("Sign"), shown);
  }
  Flag("NewGameNotification").SetValue(true);
  Press(UIButtonsHandler::ButtonType::MiniGamesMenu);
  EXPECT_FALSE(Shown("Sign"));
  EXPECT_FALSE(Flag("NewGameNotification").Value());
  // A sign still blinking would be on again at 37.1 s, in its third turn from 34 to 41.
  Wait(20);
  EXPECT_FALSE(Shown("Sign"));
}

class DelayedSwitchOn : public Testing::GameTest {};

TEST_F(DelayedSwitchOn, SwitchesItsObjectOnAfterTheDelayUnlessItIsGoneBefore) {
  Load(R"(
- {name: Early, UIDelayedComponentEnable: {Object: Shown, EnableDelay: 2}}
- {name: Shown, active: false}
- {name: Gone, UIDelayedComponentEnable: {Object: Kept Off}}
- {name: Kept Off, active: false}
)");
  Step();
  Wait(1.9f);
  EXPECT_FALSE(Find("Shown").ActiveSelf());
  // Goes at 1.9 s with its switch still pending; the last look comes at 3.1 s.
  Destroy(Find("Gone"));
  Wait(0.2f);
  EXPECT_TRUE(Find("Shown").ActiveSelf());
  // Three seconds unless content says otherwise, and nothing once the switch is gone.
  Wait(1);
  EXPECT_FALSE(Find("Kept Off").ActiveSelf());
}

}  // namespace
}  // namespace Game
