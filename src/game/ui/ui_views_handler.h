#pragma once

#include "engine/engine.h"

namespace Engine {
class View;
}

namespace Game {

/// Switches between the top-level views, and counts any scene loaded over the town as one.
class UIViewsHandler : public Engine::Behaviour {
 public:
  /// The names are reported as screen classes.
  enum class UIViewType { SplashView = 0, GameView = 1, SceneView = 2, PopUpView = 3, SkinsView = 4, NoUI = 5 };

  static constexpr std::string_view MainSceneName = "Main";
  static constexpr std::string_view RoomsSceneName = "Rooms";

  static void Describe(Engine::TypeBuilder<UIViewsHandler>& type);
  static Engine::Ref<UIViewsHandler> Instance() { return _instance; }

  Engine::Event<UIViewType> OnUIViewChanged;
  UIViewType CurrentView = UIViewType::SplashView;
  Engine::Ref<Engine::View> SplashUIView, GameUIView, SkinsView, NoUIView;

  bool InSplashView() const { return CurrentView == UIViewType::SplashView; }
  bool InGameView() const { return CurrentView == UIViewType::GameView; }

  void ShowSplashView(bool instant = false);
  void ShowGameView(bool instant = false);
  void ShowSkinsView(bool instant = false);
  /// The other views always leave with their animation.
  void ShowNoUIView(bool instant = false);
  /// Leaves `CurrentView` as it is.
  void HideAllViews(bool instant = false);
  /// Shows the current view again if something hid it, as `HideAllViews` does, and announces it as if it were entered
  /// anew. A scene over the town has no view of its own here: its unload brings the town's back.
  void ShowCurrentViewAgain(bool instant = false);

  // These do nothing while the screen is fading.
  void FadeToSplashView() { FadeTo(&UIViewsHandler::ShowSplashView); }
  void FadeToGameView() { FadeTo(&UIViewsHandler::ShowGameView); }
  void FadeToSkinsView() { FadeTo(&UIViewsHandler::ShowSkinsView); }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void Show(Engine::Ref<Engine::View> view, UIViewType kind, bool instant, std::string_view warningIfUnset);
  Engine::Ref<Engine::View> ViewOf(UIViewType kind) const;
  void HideViewsBut(Engine::Ref<Engine::View> kept, bool instant);
  void SetUIView(UIViewType kind, const std::string& screenName);
  void FadeTo(void (UIViewsHandler::*show)(bool));

  static inline Engine::Ref<UIViewsHandler> _instance;
};

}  // namespace Game
