/*
 * Checks who receives a press of the back button and how popups join in. Handlers register with an
 * order; popups close from the top before the scene's handler gets its turn. PressBack waits after
 * each press, so a closing popup is gone by the time a test looks.
 */
#include "engine/platform/input.h"
#include "framework/core/popups/popup_base.h"
#include "support/game_test.h"

namespace Framework::Core {
namespace {

// Counts the presses it receives and can decline them through willing, which lets the next handler
// have them.
struct Answerer : Engine::Tracked, IHandleBackButton {
  bool HandlesBack() const override { return willing; }
  void HandleBackButton() override { ++presses; }

  bool willing = true;
  int presses = 0;
};

class BackButton : public Testing::GameTest {
 protected:
  BackButton() {
    AddFile("templates/popups/note.yaml", "{name: Note, template: popups/base}");
    Load("- {template: app/camera}");
  }

  static Engine::Popups& Popups() { return Engine::Service<Engine::Popups>(); }
  void PressBack() {
    Engine::Service<Engine::Input>().PressBack();
    Wait(0.5f);
  }
};

TEST_F(BackButton, GoesToTheLatestWillingHandlerOfTheHighestOrder) {
  BackButtonHandler& handler = BackButtonHandler::Handler();
  Answerer oldScene, a, b, newScene;
  handler.AddHandler(oldScene, 1);
  handler.AddHandler(a, 2);
  handler.AddHandler(b, 2);
  handler.AddHandler(newScene, 1);
  const auto press = [&] {
    PressBack();
    // The counts add up over the test, so each expected array differs from the previous one by a
    // single press.
    return std::array{oldScene.presses, a.presses, b.presses, newScene.presses};
  };
  EXPECT_EQ(press(), (std::array{0, 0, 1, 0}));
  handler.RemoveHandler(b);
  // Removing a handler that is already gone must do no harm.
  handler.RemoveHandler(b);
  EXPECT_EQ(press(), (std::array{0, 1, 1, 0}));
  // Both handlers of order 2 are now out, and of the two with order 1 the later one wins.
  a.willing = false;
  EXPECT_EQ(press(), (std::array{0, 1, 1, 1}));
}

TEST_F(BackButton, ClosesShownPopupsFromTheTopAndPassesOverAWaitingOne) {
  Answerer scene;
  BackButtonHandler::Handler().AddHandler(scene, BackButtonHandler::ScenesOrder);
  const auto lower = Popups().Show("Note"), upper = Popups().Show("Note"), waiting = Popups().Show("Note");
  // This popup is the latest, but once hidden it is passed over by back presses and still exists
  // at the end.
  waiting->Hide(true);
  Wait(0.5f);

  PressBack();
  EXPECT_FALSE(upper);
  ASSERT_TRUE(lower);
  PressBack();
  EXPECT_FALSE(lower);
  EXPECT_EQ(scene.presses, 0);
  PressBack();
  EXPECT_EQ(scene.presses, 1);
  EXPECT_TRUE(waiting);
}

TEST_F(BackButton, APopupSoundsAndAnnouncesItsLife) {
  const auto popup = Popups().Show("Note")->GetComponent<PopupBase>();
  std::string life;
  popup->OnShowPopup.Subscribe([&] { life += "shown "; });
  popup->OnDestroyPopup.Subscribe([&] { life += "destroyed"; });
  Step();
  EXPECT_EQ(Engine::Scenes::FindComponent<Engine::SoundController>()->Output()->Name(), "UIGroup");
  // The system's own back handling stays off while a popup is shown and returns when it is gone.
  EXPECT_FALSE(Popups().IsBackEnabled());
  PressBack();
  EXPECT_EQ(life, "shown destroyed");
  EXPECT_TRUE(Popups().IsBackEnabled());
}

}  // namespace
}  // namespace Framework::Core
