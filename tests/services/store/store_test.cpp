/*
 * Plays the update and rating flows against a store whose answers each case sets as YAML. The
 * fixture adds those settings before a scene is loaded and strings together the store's log
 * messages, which the tests compare with the expected requests. Updates and Ratings are aliases of
 * one fixture, so that each gets a suite with cases of its own.
 */
#include "services/store/rating_popup.h"
#include "support/game_test.h"

namespace Services {
namespace {

using Framework::Core::RatingPopup;

struct StoreCase {
  const char* name;
  const char* store;
  /// What the store is asked, in order.
  const char* requests;
  // Text to look for in the log; null if the case should go through without a failure.
  const char* complaint = nullptr;
};

class Store : public Testing::GameTest, public testing::WithParamInterface<StoreCase> {
 protected:
  // For AWeekOld this gives LocalStore: {LocalStore: {updateAvailable: true, daysOffered: 7}}.
  Store() { AddSettings(fmt::format("LocalStore: {{LocalStore: {{{}}}}}", GetParam().store)); }

  std::string requests;
  // The prefix is 8 characters long, so just the request is kept. Declared after requests, so that
  // it is destroyed before the string it appends to.
  Engine::Log::Listener listener{[this](Engine::Log::Level, std::string_view message) {
    if (message.starts_with("[Store] ")) requests += fmt::format("{};", message.substr(8));
  }};
};

std::string NameOf(const testing::TestParamInfo<StoreCase>& info) { return info.param.name; }

using Updates = Store;

TEST_P(Updates, FollowTheStoresAnswers) {
  Load("- {name: Updater, AndroidInAppUpdater: {}}");
  Wait(5);
  EXPECT_EQ(requests, "");
  Wait(2);
  EXPECT_EQ(requests, std::string("update check;") + GetParam().requests);
  // Claims the expected error. One that no case expects fails the test when the fixture is
  // destroyed.
  if (GetParam().complaint) EXPECT_TRUE(TakeError(GetParam().complaint));
}

// Seven days on offer still lead to the flexible update, eight to the immediate one. A declined
// update never gets as far as installing, a failed install does.
INSTANTIATE_TEST_SUITE_P(
    , Updates,
    testing::Values(
        StoreCase{"None", "", ""}, StoreCase{"AgeUnknown", "updateAvailable: true", "flexible update;installing;"},
        StoreCase{"AWeekOld", "updateAvailable: true, daysOffered: 7", "flexible update;installing;"},
        StoreCase{"Overdue", "updateAvailable: true, daysOffered: 8", "immediate update;"},
        StoreCase{"Declined", "updateAvailable: true, updateError: Declined", "flexible update;", "update: Declined"},
        StoreCase{"InstallFails", "updateAvailable: true, installError: InstallFailed", "flexible update;installing;",
                  "Could not complete update: InstallFailed"},
        StoreCase{"CheckFails", "checkError: StoreUnavailable", "", "Error checking for updates: StoreUnavailable"}),
    NameOf);

using Ratings = Store;

TEST_P(Ratings, OpenFiveSecondsAfterTheTicket) {
  Load("- {name: Managers, ManagerRunner: {}}");
  RatingPopup::Initialize();
  RatingPopup::RequestRatingWindow();
  // Half a second to either side of the five: no window at 4.5 seconds, one at 5.5.
  Wait(4.5f);
  EXPECT_EQ(requests, "review requested;");
  Wait(1);
  EXPECT_EQ(requests, std::string("review requested;") + GetParam().requests);
  // Counting doesn't claim errors as TakeError does, so these messages must stay below error level
  // for the test to pass.
  EXPECT_EQ(CountLogged("Could not show rating window. (StoreUnavailable)"), GetParam().complaint ? 1 : 0);
  if (GetParam().complaint) EXPECT_EQ(CountLogged(GetParam().complaint), 1);
}

INSTANTIATE_TEST_SUITE_P(, Ratings,
                         testing::Values(StoreCase{"Shown", "", "review window 1;"},
                                         StoreCase{"NoTicket", "reviewError: StoreUnavailable", "", "[RatingPopup]"},
                                         StoreCase{"NoWindow", "launchError: StoreUnavailable", "review window 1;",
                                                   "Could not show"}),
                         NameOf);

}  // namespace
}  // namespace Services
