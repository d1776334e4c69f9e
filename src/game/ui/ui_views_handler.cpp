/*
 * Keeps one top-level view on screen and records which kind it is. The public show methods go
 * through Show, which hides the other views, shows the wanted one and hands over to SetUIView;
 * that stores the kind, tells listeners and reports to analytics. Scenes loaded on top have no
 * view object here, so their load and unload events call SetUIView directly. The fade methods run
 * the same show methods from within a screen fade.
 */
#include "game/ui/ui_views_handler.h"

#include "engine/ui/view.h"
#include "framework/core/app/fade_to_black.h"
#include "framework/core/components/execute_revert_on_custom_trigger.h"
#include "services/analytics/analytics_sender.h"
#include "services/analytics/firebase_initializer.h"

namespace Game {

using namespace Engine;

namespace {

// The main and rooms scenes are the town itself; any other scene counts as a view over it.
bool IsSceneView(const Scene& scene) {
  return scene.Name() != UIViewsHandler::MainSceneName && scene.Name() != UIViewsHandler::RoomsSceneName;
}

}  // namespace

/// Takes the HUD away for as long as its trigger says.
class SetNoUIView : public Framework::Core::ExecuteRevertOnCustomTrigger {
 public:
  void Execute() override {
    if (const auto views = UIViewsHandler::Instance()) views->ShowNoUIView(false);
  }

  void Revert() override {
    const auto views = UIViewsHandler::Instance();
    // A revert can also come while the game is shutting down, when no view should be brought back.
    if (views && !Runtime::Current().IsStopping()) views->ShowGameView(true);
  }
};

REGISTER_TYPE(SetNoUIView, "SetNoUIView");
REGISTER_TYPE(UIViewsHandler, "UIViewsHandler");
REGISTER_ENUM(UIViewsHandler::UIViewType, "UIViewsHandler+UIViewType", SplashView, GameView, SceneView, PopUpView,
              SkinsView, NoUI);

void UIViewsHandler::Describe(TypeBuilder<UIViewsHandler>& type) {
  type.Base<Behaviour>()
      .Field("CurrentView", &UIViewsHandler::CurrentView)
      .Field("SplashUIView", &UIViewsHandler::SplashUIView)
      .Field("GameUIView", &UIViewsHandler::GameUIView)
      .Field("SkinsView", &UIViewsHandler::SkinsView)
      .Field("NoUIView", &UIViewsHandler::NoUIView)
      .Method("ShowSplashView", &UIViewsHandler::ShowSplashView)
      .Method("ShowGameView", &UIViewsHandler::ShowGameView)
      .Method("ShowSkinsView", &UIViewsHandler::ShowSkinsView)
      .Method("ShowNoUIView", &UIViewsHandler::ShowNoUIView)
      .Method("HideAllViews", &UIViewsHandler::HideAllViews)
      .Method("FadeToSplashView", &UIViewsHandler::FadeToSplashView)
      .Method("FadeToGameView", &UIViewsHandler::FadeToGameView)
      .Method("FadeToSkinsView", &UIViewsHandler::FadeToSkinsView);
}

void UIViewsHandler::OnCreate() {
  // The newest handler wins: the earlier one is destroyed before the reference moves to this one.
  Destroy(_instance.Get());
  _instance = this;
}

void UIViewsHandler::OnFirstFrame() {
  // The splash is shown before the subscriptions are made, so only scenes loaded after this point
  // switch the view.
  ShowSplashView(false);
  Scenes::Loaded().Subscribe(this, [this](Scene& scene) {
    if (!IsSceneView(scene)) return;
    // HideAllViews leaves CurrentView alone, so SetUIView has to follow to record the scene.
    HideAllViews(true);
    SetUIView(UIViewType::SceneView, scene.Name());
  });
  Scenes::Unloaded().Subscribe(this, [this](Scene& scene) {
    if (!IsSceneView(scene) || Runtime::Current().IsStopping()) return;
    // One scene over the town may hand over to another, as the stickers book does to the dressing room: the town's
    // buttons come back only once the last of them is gone.
    for (const Ref<Scene>& other : Scenes::All()) {
      // The closing scene may still be in the list and is skipped. With scenes A and B open,
      // closing A announces B as the scene view and returns; closing B afterwards reaches
      // ShowGameView below.
      if (other != &scene && other->IsLoaded() && IsSceneView(*other))
        return SetUIView(UIViewType::SceneView, other->Name());
    }
    // The way back is to the game view, whichever view was up when the scene opened.
    ShowGameView(true);
  });
}

void UIViewsHandler::ShowSplashView(bool instant) {
  Show(SplashUIView, UIViewType::SplashView, instant, "SplashUIView is null!");
}

void UIViewsHandler::ShowGameView(bool instant) {
  Show(GameUIView, UIViewType::GameView, instant, "Game View is null!");
}

void UIViewsHandler::ShowSkinsView(bool instant) {
  Show(SkinsView, UIViewType::SkinsView, instant, "SkinsView is null!");
}

void UIViewsHandler::ShowNoUIView(bool instant) { Show(NoUIView, UIViewType::NoUI, instant, "NoUIView View is null!"); }

void UIViewsHandler::HideAllViews(bool instant) { HideViewsBut(nullptr, instant); }

void UIViewsHandler::ShowCurrentViewAgain(bool instant) {
  const Ref<View> view = ViewOf(CurrentView);
  // Scene and popup kinds have no view object and end here. A view that is still active is left
  // alone, so it is neither restarted nor announced twice. The warning is empty because the view
  // is known to be set.
  if (view && !view->IsActiveAndEnabled()) Show(view, CurrentView, instant, "");
}

Ref<View> UIViewsHandler::ViewOf(UIViewType kind) const {
  switch (kind) {
    case UIViewType::SplashView: return SplashUIView;
    case UIViewType::GameView: return GameUIView;
    case UIViewType::SkinsView: return SkinsView;
    case UIViewType::NoUI: return NoUIView;
    case UIViewType::SceneView:
    case UIViewType::PopUpView: return nullptr;
  }
  return nullptr;
}

void UIViewsHandler::HideViewsBut(Ref<View> kept, bool instant) {
  for (const Ref<View>& view : {SplashUIView, GameUIView, SkinsView, NoUIView}) {
    // Views that are already inactive are not hidden a second time.
    if (view && view != kept && view->IsActiveAndEnabled()) view->Hide(instant);
  }
}

// The others are hidden even when the wanted view is unset; in that case CurrentView keeps its old
// value and no event is raised.
void UIViewsHandler::Show(Ref<View> view, UIViewType kind, bool instant, std::string_view warningIfUnset) {
  // Hiding the view that is about to show would only restart whatever plays in it.
  HideViewsBut(view, instant && kind != UIViewType::NoUI);
  if (!view) return Log::Warning("{}", warningIfUnset);
  view->Show(instant);
  SetUIView(kind, view->ViewName());
}

void UIViewsHandler::SetUIView(UIViewType kind, const std::string& screenName) {
  // Stored before the event is raised, so that listeners asking InGameView or InSplashView get the
  // new answer.
  CurrentView = kind;
  OnUIViewChanged.Raise(kind);
  const auto analytics = Framework::Core::AnalyticsSender::Instance();
  // A view entered before Firebase is ready is not reported later; the switch itself does not
  // depend on it.
  if (analytics && CasualFirebase::FirebaseInitializer::IsInitialized()) {
    analytics->SendScreenViewEvent(screenName, EnumName(kind));
  }
}

// Needs a FadeToBlack instance. The view is switched instantly, as the fade covers the change, and
// the handler is checked again because it may be gone by the time the callback runs.
void UIViewsHandler::FadeTo(void (UIViewsHandler::*show)(bool)) {
  Framework::Core::FadeToBlack::Instance->Fade([self = Ref(this), show] {
    if (self) std::invoke(show, *self, true);
  });
}

}  // namespace Game
