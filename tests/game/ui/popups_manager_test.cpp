/*
 * Checks in what order queued popups appear, and what view changes, closing and destruction do to
 * the queue. The fixture writes small popup templates of several kinds, Open shows one by name,
 * and Drain closes them one after another while noting what was visible, so that a whole run
 * compares as one string. Most kinds here wait for the game view, so a test has to enter it before
 * it can expect them.
 */
#include "game/ui/shell_test.h"

namespace Game {
namespace {

using namespace Engine;

class PopupQueue : public Testing::ShellTest {
 protected:
  PopupQueue() {
    const std::pair<const char*, const char*> popups[] = {{"A", "Default"},
                                                          {"B", "Default"},
                                                          {"C", "Default"},
                                                          {"Free", "IgnoreQueueing"},
                                                          {"Sleep", "AdsSpeedUp"},
                                                          {"Hatch", "AdsSpeedUp"},
                                                          {"Early", "SplashViewDefault"},
                                                          {"Gift", "AllowIdenticalButFollowQueueing"}};
    for (const auto& [name, kind] : popups) {
      AddFile(
          fmt::format("templates/popups/test_{}.yaml", name),
          fmt::format("{{name: {}, Popup: {{}}, GenericPopup: {{}}, PopupIdentifier: {{PopupType: {}}}}}", name, kind));
    }
  }

  /// Closes popups until none comes, and lists what was visible at each turn.
  std::string Drain() {
    std::string seen;
    // Half a second lets the closed popup go and the next one come; the first empty look ends the
    // run. With A and Free up, Free closes first, which reads "A+Free A ".
    for (Wait(0.5f); !Visible().empty(); Wait(0.5f)) {
      seen += Visible() + " ";
      Service<Popups>().TopVisible()->Hide();
    }
    return seen;
  }
};

TEST_F(PopupQueue, ShowsOneAtATimeAndDropsRepeatsByKind) {
  LaunchIntoGame();
  int emptied = 0;
  PopupsManager::OnEmptiedPopupsQueueList().Subscribe(&Queue(), [&] { ++emptied; });
  // Default drops a name that is already queued, AdsSpeedUp drops a second popup of its kind
  // (Hatch after Sleep), Gift's kind allows repeats but still takes turns, and Free comes up over
  // A without queueing.
  const std::pair<std::vector<const char*>, const char*> cases[] = {
      {{"A", "B", "C"}, "A B C "},           {{"A", "B", "A", "B"}, "A B "}, {{"Gift", "A", "Gift"}, "Gift A Gift "},
      {{"Sleep", "Hatch", "A"}, "Sleep A "}, {{"A", "Free"}, "A+Free A "},
  };
  for (const auto& [opened, seen] : cases) {
    emptied = 0;
    for (const char* name : opened) Open(name);
    EXPECT_EQ(Drain(), seen);
    EXPECT_EQ(emptied, 1) << seen;
    // Inactive ones are included, so a dropped repeat that was merely hidden would be found here.
    EXPECT_TRUE(Scenes::FindComponents<Popup>(Inactive::Include).empty()) << seen;
  }
  EXPECT_EQ(CountLogged("screen_name=C screen_class=PopUpView"), 1);
  EXPECT_FALSE(Queue().CloseShownPopup());
}

TEST_F(PopupQueue, WaitsOnTheTitleUntilASecondAfterTheLastEntryIntoTheGame) {
  Launch();
  Open("A");
  Open("Early");
  EXPECT_EQ(Drain(), "Early ");

  Views().ShowGameView(true);
  Wait(0.6f);
  // Restarts the one-second wait: 1.5 s after the first entry, but 0.9 s after this one, nothing
  // may have come yet.
  Views().ShowGameView(true);
  Wait(0.9f);
  EXPECT_EQ(Visible(), "");
  Wait(0.2f);
  EXPECT_EQ(Visible(), "A");
}

TEST_F(PopupQueue, PutsPopupsAwayWhileAnotherViewIsUp) {
  LaunchIntoGame();
  Open("A");
  Open("B");
  Views().ShowNoUIView(true);
  EXPECT_EQ(Visible(), "");

  // A glimpse of the game view must not bring them up over what follows it.
  Views().ShowGameView(true);
  Views().ShowNoUIView(true);
  Wait(2);
  EXPECT_EQ(Visible(), "");

  Views().ShowGameView(true);
  Wait(1);
  EXPECT_EQ(Drain(), "A B ");
}

TEST_F(PopupQueue, WhatLeavingTheGameViewPutAwayWaitsForItsReturnWhileTheOtherViewsPopupsComeAndGo) {
  LaunchIntoGame();
  Open("A");
  Views().ShowNoUIView(true);
  Open("B");
  Open("C");
  EXPECT_EQ(Drain(), "B C ");

  // One that the other view hands over to the game puts its repeat away at once, and comes after those before it.
  const Ref<Popup> handed = Open("B");
  Queue().PutAway(*handed);
  Queue().PutAway(*Service<Popups>().Show("A"));
  Wait(0.5f);
  EXPECT_EQ(Visible(), "");
  // Two and not three: the second A was destroyed as a repeat of the one put away earlier, which
  // leaves A and B.
  EXPECT_EQ(Scenes::FindComponents<Popup>(Inactive::Include).size(), 2u);

  Views().ShowGameView(true);
  Wait(1.1f);
  EXPECT_EQ(Drain(), "A B ");
}

TEST_F(PopupQueue, GoesOnWhenTheVisiblePopupIsDestroyedWithoutHiding) {
  LaunchIntoGame();
  const Ref<Popup> first = Open("A");
  Open("B");
  Destroy(first->GetGameObject());
  EXPECT_EQ(Drain(), "B ");
}

TEST_F(PopupQueue, GoesOnWhenAPopupIsPutAwayBeforeItsNotification) {
  LaunchIntoGame();
  const Ref<Popup> first = Open("A");
  Open("B");
  first->Hide();
  // One frame only, so that the view changes while A is still on its way out; A must not return
  // with the game view.
  Step();
  Views().ShowNoUIView(true);
  Step();
  Views().ShowGameView(true);
  Wait(1);
  EXPECT_EQ(Drain(), "B ");
}

TEST_F(PopupQueue, ClosingAWaitingPopupLeavesTheVisibleOneAlone) {
  LaunchIntoGame();
  Open("A");
  // B is still waiting behind A; its closing must not be taken for A's, nor keep C from its turn.
  Open("B")->Hide();
  Step(2);
  Open("C");
  EXPECT_EQ(Drain(), "A C ");
}

TEST_F(PopupQueue, ClearingDestroysVisibleAndWaitingPopups) {
  LaunchIntoGame();
  for (const auto clear : {&PopupsManager::HideAndDestroyAllPopups, &PopupsManager::HideAndDestroyAllPopupsInstantly}) {
    const Ref<Popup> visible = Open("A"), waiting = Open("B");
    (Queue().*clear)();
    Wait(0.5f);
    EXPECT_FALSE(visible || waiting);
    // An A still on the queue's books would make this one a repeat and drop it.
    Open("A");
    EXPECT_EQ(Drain(), "A ");
  }
}

}  // namespace
}  // namespace Game
