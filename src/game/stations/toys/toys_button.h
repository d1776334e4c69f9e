#pragma once

#include "framework/core/sockets/socket.h"
#include "game/stations/toys/toys_sidebar.h"

namespace Game {

/// The HUD's way to the toys: there once a toy is unlocked, it opens the sidebar and takes back toys dropped on it.
class ToysButton : public Engine::Behaviour {
 public:
  static constexpr float ScaleDownTweenDuration = 0.15f;

  static void Describe(Engine::TypeBuilder<ToysButton>& type);

  ToysSidebar& GetToysSidebar() const { return *toysSidebar; }

  /// For while a toy is held: closes the sidebar and shows the box to drop it in.
  void OfferToTakeBack();
  void ShowDefaultIcon() { SwapIcon(defaultIcon); }

 private:
  void OnCreate() override;
  void UpdateVisibility();
  void SwapIcon(Engine::Ref<Engine::Picture> picture);
  void TakeBack(Engine::Ref<Toy> toy);

  Engine::Ref<ToysSidebar> toysSidebar;
  Engine::Ref<Engine::Button> button;
  Engine::Ref<Framework::Core::Socket> toysSocket;
  Engine::Ref<Engine::GameObject> buttonComponents;
  Engine::Ref<Pulsating> pulsating;
  Engine::Ref<Engine::Image> icon;
  Engine::Ref<Engine::Picture> defaultIcon, placeToyIcon;

  Engine::Tween _scaleTween;
  bool _sidebarShown = false;
};

}  // namespace Game
