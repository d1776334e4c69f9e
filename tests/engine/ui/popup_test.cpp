/*
 * Follows popups through their whole life: made from a template, shown, hidden, notified about and
 * destroyed, with a last test for views. The fixture writes two templates, the second built on the
 * first, and notes every notification as + or - and the popup's name. Notifications wait for the
 * next frame, so tests step before they read them. Hiding normally ends in destruction, and a Ref
 * then compares equal to null, which is how the tests see it.
 */
#include "engine/ui/popup.h"

#include "canvas_test.h"
#include "engine/ui/controls.h"
#include "engine/ui/view.h"

namespace Engine {
namespace {

class Lifecycle : public Behaviour {
 public:
  bool created = false, started = false;

  void OnCreate() override { created = true; }
  void OnFirstFrame() override { started = true; }
};
// The registered name is what lets the YAML below attach this component.
REGISTER_TYPE(Lifecycle, "PopupTest.Lifecycle");

class PopupTest : public CanvasTest {
 protected:
  PopupTest() {
    // Card covers (440, 210) to (840, 510) and Close is centred on its top right corner. The tap
    // points further down depend on these numbers.
    AddFile("templates/popups/test_a.yaml", R"({name: Test A, Popup: {}, PopupTest.Lifecycle: {}, children: [
      {name: Card, RectTransform: [400, 300], Image: {}},
      {name: Close, position: [200, 150], RectTransform: [80, 80], Button: {onClick: "..:Popup.Hide"}}]})");
    AddFile("templates/popups/test_b.yaml", "{name: B, template: popups/test_a}");
    LoadCanvas("{name: Behind, Button: {}}");
    popups.Notified.Subscribe([this](Popup& popup, Popup::Action action) {
      heard += (action == Popup::Action::Show ? "+" : "-") + popup.PopupName();
    });
  }

  std::string StepAndHear() {
    Step();
    // Empties the record as it hands it over, so each call returns only what came since the last
    // one.
    return std::exchange(heard, {});
  }

  Popups& popups = Service<Popups>();
  std::string heard;
};

TEST_F(PopupTest, GettingOneMakesANewInstanceThatIsCreatedButNotStarted) {
  const Ref<Popup> popup = popups.Get("Test A");
  EXPECT_TRUE(popup->GetComponent<Lifecycle>()->created);
  EXPECT_FALSE(popup->GetComponent<Lifecycle>()->started);
  EXPECT_FALSE(popup->IsVisible());
  // The popup exists but is not shown, so it must not take touches from the button behind it.
  EXPECT_EQ(Service<Pointers>().ObjectAt({640, 360}), &Find("Behind"));

  popup->Show();
  // A second Get makes another instance even while the first is showing; FindLive is the call that
  // returns the shown one.
  EXPECT_NE(popups.Get("Test A"), popup);
  EXPECT_EQ(popups.FindLive("Test A"), popup);

  EXPECT_EQ(popups.Get("No Such Popup"), nullptr);
  EXPECT_TRUE(TakeError("No Such Popup"));
}

TEST_F(PopupTest, NotificationsComeOnceAFrameLaterInCallOrder) {
  const Ref<Popup> a = popups.Get("Test A"), b = popups.Get("B");
  b->Show();
  a->Show();
  // B is already shown and is later hidden twice, yet each repeat adds nothing: one + and one -
  // come out.
  b->Show();
  EXPECT_TRUE(popups.Hide("B"));
  b->Hide();
  EXPECT_EQ(heard, "");
  EXPECT_EQ(StepAndHear(), "+B+Test A-B");

  // Showing a popup from inside a notification is put off to the next frame, so such a reply
  // cannot run on endlessly within one frame.
  popups.Notified.Subscribe([&] { popups.Show("B"); });
  a->Hide();
  EXPECT_EQ(StepAndHear(), "-Test A");
  EXPECT_EQ(StepAndHear(), "+B");
}

TEST_F(PopupTest, AnAnimatedHideDestroysItEvenWhileTimeStandsStill) {
  Time::SetScale(0);
  const Ref<Popup> shown = popups.Show("Test A", true), waiting = popups.Get("B");
  shown->Hide();
  waiting->Hide();
  EXPECT_EQ(StepAndHear(), "+Test A-Test A-B");
  // This one was never shown, so there is no animation to wait for and it is gone after one frame.
  EXPECT_EQ(waiting, nullptr);
  shown->Show();
  // Show does not call back a popup that is already closing. It runs out its hide time and dies,
  // although the time scale is 0.
  Step(RoundToInt(shown->HideDuration() * Time::FramesPerSecond) + 1);
  EXPECT_EQ(shown, nullptr);
  EXPECT_EQ(heard, "");
}

TEST_F(PopupTest, AnInstantHideIsSilentCancelsNothingAndKeepsItShowable) {
  const Ref<Popup> popup = popups.Show("Test A");
  popup->Hide(true);
  // The + was already waiting when the popup was hidden and is still delivered, while the instant
  // hide adds no - of its own.
  EXPECT_EQ(StepAndHear(), "+Test A");
  Wait(1);
  EXPECT_EQ(heard, "");
  // It was hidden before its first frame, so its components stay unstarted until it is shown
  // again.
  EXPECT_FALSE(popup->GetComponent<Lifecycle>()->started);

  popup->Show();
  EXPECT_EQ(StepAndHear(), "+Test A");
  Wait(1);
  EXPECT_EQ(popup->Visibility(), 1);
  EXPECT_TRUE(popup->GetComponent<Lifecycle>()->started);
}

TEST_F(PopupTest, HidesOnTheClicksThatItsFlagsName) {
  const Vec2 overlay(50, 50), container(640, 360), button(840, 510);
  // Each flag is tried with a tap that should hide the popup and, except for hideOnClickAnywhere,
  // one that should not. Close works whatever the flag, as its click calls Hide directly.
  const struct {
    bool Popup::*flag;
    Vec2 tap;
    bool hides;
  } cases[] = {
      {&Popup::hideOnBack, overlay, false},           {&Popup::hideOnBack, button, true},
      {&Popup::hideOnClickOverlay, overlay, true},    {&Popup::hideOnClickOverlay, container, false},
      {&Popup::hideOnClickContainer, overlay, false}, {&Popup::hideOnClickContainer, container, true},
      {&Popup::hideOnClickAnywhere, overlay, true},   {&Popup::hideOnClickAnywhere, container, true},
  };
  Get<Button>("Behind").onClick.Subscribe([] { ADD_FAILURE() << "a touch went through the overlay"; });
  for (const auto& [flag, tap, hides] : cases) {
    const Ref<Popup> popup = popups.Show("Test A");
    (*popup).*flag = true;
    bool overlayClicked = false;
    popup->onOverlayClick.Subscribe([&] { overlayClicked = true; });
    Tap(tap);
    EXPECT_EQ(popup->IsClosing(), hides);
    // The overlay event comes only when the tap on the overlay also hides the popup.
    EXPECT_EQ(overlayClicked, hides && tap == overlay);
    // A closing popup would still be animating, so it is removed at once and cannot catch the next
    // case's tap.
    DestroyNow(popup->GetGameObject());
  }
}

TEST_F(PopupTest, BackHidesTheTopOneOnlyWhileEnabled) {
  const Ref<Popup> lower = popups.Show("Test A"), top = popups.Show("B");
  // Disabling is counted: after two calls the first EnableBack still leaves back off, and only the
  // second lets it through.
  popups.DisableBack();
  popups.DisableBack();
  for (const bool hides : {false, true}) {
    popups.EnableBack();
    Service<Input>().PressBack();
    Step();
    EXPECT_EQ(top->IsClosing(), hides);
  }
  EXPECT_TRUE(lower->IsVisible());
}

TEST_F(PopupTest, MovesToANamedCanvas) {
  Load("[{name: Dining, Canvas: {mode: Overlay}}]", "Other");
  const Ref<Popup> popup = popups.Get("B");
  popup->SetTargetCanvas("Dining");
  EXPECT_EQ(popup->TargetCanvas(), &Get<Canvas>("Dining"));
  ExpectRects({{"B", {0, 0, 1280, 720}}, {"B/Card", {440, 210, 400, 300}}});
}

using ViewTest = CanvasTest;

TEST_F(ViewTest, StartsItsComponentsUnseenAndReportsItsVisibility) {
  LoadCanvas(R"({name: Game, View: {show: [Top, 0.05]}, children: [{name: Hud, Button: {}, PopupTest.Lifecycle: {}}]},
                {name: Switch, UiMessageListener: {message: Forced Main, onReceived: Game.Show}})");
  // The components have already started although the view itself is hidden and inactive.
  EXPECT_TRUE(Get<Lifecycle>("Hud").started);
  EXPECT_FALSE(Find("Game").ActiveSelf());

  const Ref<View> view = View::Find("Game");
  std::vector<float> reports;
  view->onVisibilityChanged.Subscribe([&](float visibility) { reports.push_back(visibility); });
  Service<UiMessages>().Send("Forced Main");
  Wait(0.2f);
  EXPECT_TRUE(Service<Pointers>().IsOverUi({640, 360}));
  view->Hide(true);
  EXPECT_FALSE(Find("Game").ActiveSelf());
  // 0.05 seconds is three frames at 60 a second, giving thirds up to 1. The final 0 comes from the
  // instant hide.
  EXPECT_THAT(reports, testing::Pointwise(testing::FloatNear(1e-4f), {1 / 3.0f, 2 / 3.0f, 1.0f, 0.0f}));
}

}  // namespace
}  // namespace Engine
