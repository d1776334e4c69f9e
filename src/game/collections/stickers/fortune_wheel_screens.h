#pragma once

#include "engine/ui/controls.h"
#include "game/collections/stickers/sticker_wheel.h"

namespace Game {

class PopupStickersSystem;
class FortuneWheelScreensHandler;

/// One of the popup's screens.
class FortuneWheelBaseScreen : public Engine::Behaviour {
 public:
  enum class ScreenTypes { Main = 0, Reward = 1, Stickers = 2, StickersWithButtons = 3 };

  static void Describe(Engine::TypeBuilder<FortuneWheelBaseScreen>& type);

  Engine::Event<ScreenTypes> OnShown, OnHidden;

  virtual ScreenTypes Type() const = 0;
  virtual void Initialize(FortuneWheelScreensHandler& handler) { fortuneWheelScreensHandler = &handler; }
  void DispatchOnShownEvent() { OnShown.Raise(Type()); }
  void DispatchOnHiddenEvent() { OnHidden.Raise(Type()); }

 protected:
  void OnEnable() override { DispatchOnShownEvent(); }
  void OnDisable() override { DispatchOnHiddenEvent(); }
  /// The popup this screen belongs to.
  PopupStickersSystem& Popup() const;

  Engine::Ref<FortuneWheelScreensHandler> fortuneWheelScreensHandler;
  /// Set while the handler switches to this screen; an enabling without it is the popup coming back as it was.
  bool _switchedTo = false;

 private:
  friend class FortuneWheelScreensHandler;
};

/// Shows one screen of the popup at a time.
class FortuneWheelScreensHandler : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<FortuneWheelScreensHandler>& type);

  Engine::Event<FortuneWheelBaseScreen::ScreenTypes> OnScreenShown, OnScreenHidden;

  Engine::Ref<FortuneWheelBaseScreen> ShowScreen(FortuneWheelBaseScreen::ScreenTypes type);
  void HideScreen(FortuneWheelBaseScreen::ScreenTypes type);
  Engine::Ref<FortuneWheelBaseScreen> CurrentlyShownScreen() const { return _currentlyShownScreen; }

 private:
  std::vector<Engine::Ref<FortuneWheelBaseScreen>> fortuneWheelScreens;
  Engine::Ref<FortuneWheelBaseScreen> _currentlyShownScreen;
};

}  // namespace Game
