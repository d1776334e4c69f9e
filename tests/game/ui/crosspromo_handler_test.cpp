/*
 * Checks when the cross-promotion banners are wanted on the title screen, by launching the shell
 * with a handler bound to two saved or shared flags and moving time around its delays.
 */
#include "game/ui/crosspromo_handler.h"

#include "crosspromo/system.h"
#include "framework/utility/values/scriptable_value.h"
#include "game/ui/shell_test.h"

namespace Game {
namespace {

using Banners = Testing::ShellTest;
using CrossPromo::CrossPromoSystem;

constexpr std::string_view Handler =
    "CrosspromoHandler: {UnlockBoolValue: CrossPromoUnlocked, ExitGameBoolValue: ExitPopupOpen}";

bool CornerWanted() { return CrossPromoSystem::Instance().CornerBannerSystem().Show(); }

TEST_F(Banners, ComeTwelveSecondsIntoTheTitleGoWithTheExitPopupAndComeBackASecondAfterIt) {
  Launch(Handler);
  // 11 seconds is just short of the delay and one more completes it.
  Wait(11);
  EXPECT_FALSE(CornerWanted());
  Wait(1);
  EXPECT_TRUE(CornerWanted());
  EXPECT_TRUE(CrossPromoSystem::Instance().HorizontalBannerSystem()->Show());

  const auto exit = Engine::Assets::Load<Framework::Utility::ScriptableBoolValue>("ExitPopupOpen");
  exit->SetValue(true);
  EXPECT_FALSE(CornerWanted());
  exit->SetValue(false);
  // The popup hides the banner at once, but its return is delayed: not yet at 0.9 seconds, back by
  // 1.1.
  Wait(0.9f);
  EXPECT_FALSE(CornerWanted());
  Wait(0.2f);
  EXPECT_TRUE(CornerWanted());
}

TEST_F(Banners, StartWithinTheWaitCancelsThemAndReportsThatNoneWasSeen) {
  Launch(Handler);
  Wait(3);
  Click("Start");
  EXPECT_EQ(CountLogged("crosspromo_state crosspromo_corner_shown=error_not_shown "
                        "crosspromo_vertical_shown=error_not_shown crosspromo_horizontal_shown=error_not_shown "
                        "internet_state=internet_is_working"),
            1);
  // That makes 15 seconds since launch, past the 12 at which the banner would have come.
  Wait(12);
  EXPECT_FALSE(CornerWanted());
}

TEST_F(Banners, NeverComeWhilePromotionsAreNotAllowed) {
  // Set before Launch, so the handler starts with promotions already locked.
  Engine::Assets::Load<Framework::SavableBoolValue>("CrossPromoUnlocked")->SetValue(false);
  Launch(Handler);
  Wait(14);
  EXPECT_FALSE(CornerWanted());
}

}  // namespace
}  // namespace Game
