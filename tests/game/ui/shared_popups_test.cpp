/*
 * Opens the game's own popups in the shell, clicks their buttons and checks what closes, what
 * follows and which values are left behind. The rating tests add restarts, a skipped clock and a
 * speeded-up time scale to get past long waits. Whether the app was rated is remembered between
 * launches, so in those tests an earlier step decides what a later one may expect.
 */
#include "engine/core/clock.h"
#include "engine/platform/preferences.h"
#include "game/ui/popups/bottom_message.h"
#include "game/ui/popups/rating_pop_up_handler.h"
#include "game/ui/shell_test.h"

namespace Game {
namespace {

using namespace Engine;
using SharedPopups = Testing::ShellTest;

TEST_F(SharedPopups, BottomMessagesShareAStripThatClosesWithTheLast) {
  LaunchIntoGame();
  const auto show = [] { BottomMessage::Instance->ShowMessage(BottomMessage::MessageType::NoVideo); };
  const auto lines = [] { return Scenes::FindObjects("Line(Clone)").size(); };
  Open("Settings");
  show();
  Wait(2);
  show();
  EXPECT_EQ(Visible(), "Settings+Bottom Message");
  EXPECT_EQ(lines(), 2u);
  EXPECT_EQ(Get<Text>("Line(Clone)").GetText(), "No video right now. Try again later!");

  // Four seconds after the first message and two after the second, so only the first has run out.
  Wait(2);
  EXPECT_EQ(lines(), 1u);
  // Stops on the first frame without the strip, since the next message has to arrive before it has
  // finished sliding out.
  ASSERT_TRUE(StepUntil([] { return Visible() == "Settings"; }, 2));

  // The old strip is still sliding away, and would take this one with it.
  show();
  Wait(1);
  EXPECT_EQ(lines(), 1u);
}

TEST_F(SharedPopups, TheExitPopupKeepsItsFlagAndQuits) {
  Launch();
  const auto flag = Assets::Load<Framework::Utility::ScriptableBoolValue>("ExitPopupOpen");
  Click("Back");
  Wait(0.5f);
  EXPECT_TRUE(flag->Value());
  Click("Stay");
  Wait(0.5f);
  EXPECT_FALSE(flag->Value());
  EXPECT_FALSE(GetRuntime().IsQuitting());

  Click("Back");
  Click("Leave");
  EXPECT_TRUE(GetRuntime().IsQuitting());
}

TEST_F(SharedPopups, NotEnoughCoinsMakesWayForTheStore) {
  LaunchIntoGame();
  const Ref<Popup> popup = Open("PopupNotEnoughCoins");
  Click("Store");
  Step(2);
  EXPECT_FALSE(popup);
  EXPECT_EQ(Visible(), "Purchase Coins");
}

TEST_F(SharedPopups, NotEnoughCoinsSaysSoOnlyUntilCoinsAreEarnedInIt) {
  LaunchIntoGame();
  const Ref<Framework::SavableIntValue> coins = Assets::Load<Framework::SavableIntValue>("Coins");
  coins->SetValue(10);
  Open("PopupNotEnoughCoins");
  Step(2);
  const auto says = [this] {
    return Get<Engine::Text>("Ribbon/Title").GetText() + " / " + Get<Engine::Text>("Content/Message").GetText();
  };
  const std::string before = says();
  coins->SetValue(4);
  Step();
  // Losing coins, from 10 down to 4, is not earning; the text turns only when they rise to 34.
  EXPECT_EQ(says(), before);
  coins->SetValue(34);
  Step();
  EXPECT_EQ(says(), "More coins! / You earned coins! Close this and try again.");
}

TEST_F(SharedPopups, PopupOpenAppliesItsFlagsAndClosesWhatItOpened) {
  LaunchIntoGame();
  Load(R"(
- {name: Opener, Button: {onClick: Opener.Open}, PopupOpen: {PopupName: Settings, HideOnClickAnywhere: true}}
- {name: Closer, Button: {onClick: Opener.Close}}
)",
       "Rooms");
  Click("Opener");
  Step(2);
  const Ref<Popup> popup = Service<Popups>().FindLive("Settings");
  EXPECT_TRUE(popup->hideOnClickAnywhere && !popup->hideOnClickOverlay);
  Click("Closer");
  Wait(0.5f);
  EXPECT_FALSE(popup);
}

class Rating : public Testing::ShellTest {
 protected:
  /// Whether the store's window is asked for when the delay is over, and not before.
  bool AsksTheStore() {
    // Sixty-fold time brings the delay within reach: the store must not have been asked by frame
    // 170, and the answer is read at frame 185. Call this only while AppWasRated is false, or the
    // check in the middle fails.
    Time::SetScale(60);
    Step(170);
    EXPECT_FALSE(RatingPopUpHandler::AppWasRated());
    Step(15);
    Time::SetScale(1);
    return RatingPopUpHandler::AppWasRated();
  }

  void RelaunchAfter(double hours) {
    Restart();
    // The clock moves before the launch, so that the launch already sees the later time.
    Service<Engine::Clock>().Skip(TimeSpan::FromHours(hours));
    Launch();
  }
};

TEST_F(Rating, AsksTheStoreOnALaunchADayAfterTheFirstAndNeverAgain) {
  Launch();
  EXPECT_FALSE(AsksTheStore());
  // An hour short of a day is not enough; the 25 hours after it are.
  RelaunchAfter(23);
  EXPECT_FALSE(AsksTheStore());
  RelaunchAfter(25);
  EXPECT_TRUE(AsksTheStore());

  RelaunchAfter(100);
  EXPECT_FALSE(RatingPopUpHandler::Instance()->IsAnyCallPending());
  Views().ShowGameView(true);
  Open("Settings");
  EXPECT_FALSE(Find("Rate Button").ActiveSelf());
}

TEST_F(Rating, OnlyFourStarsOrMoreLeadToTheStore) {
  LaunchIntoGame();
  // Three comes first: four leaves the app rated, after which AsksTheStore would fail its own
  // check.
  for (const int stars : {3, 4}) {
    Open("Rate Us");
    Wait(1);
    Click(fmt::format("Star {}", stars));
    EXPECT_EQ(Visible(), "");
    EXPECT_EQ(CountLogged(fmt::format("source=AppRated amount={}", stars)), 1);
    EXPECT_EQ(AsksTheStore(), stars == 4);
    Wait(0.5f);
  }
  EXPECT_FALSE(Preferences::HasKey("SecondSession"));

  // Closing without choosing stars is what writes the key; the two ratings above left it unset.
  Open("Rate Us");
  Click("Close");
  EXPECT_EQ(Preferences::GetInt("SecondSession"), 2);
}

}  // namespace
}  // namespace Game
