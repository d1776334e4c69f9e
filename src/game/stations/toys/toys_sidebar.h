#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/pointers.h"
#include "framework/core/popups/back_button_handler.h"
#include "game/stations/toys/toys_sidebar_buttons_data.h"

namespace Framework::Core {
class ScrollSnapRect;
}

namespace Game {

class Pulsating;
class Toy;

/// The light behind a highlighted button.
class RayToysSidebarButton : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<RayToysSidebarButton>& type);

  void EnableAndDisableRay(bool enable);

 private:
  std::vector<Engine::Ref<Engine::GameObject>> _rays;
};

/// One toy of the list. A drag to the right takes the toy out; a tap on one that is out leads the camera to it.
class ToysSidebarButton : public SidebarButton,
                          public Engine::IBeginDragHandler,
                          public Engine::IDragHandler,
                          public Engine::IEndDragHandler {
 public:
  static constexpr float PlacedOnSceneAlpha = 0.5f, NotPlacedOnSceneAlpha = 1;
  /// In pixels.
  static constexpr float RequiredDistanceForDragTrigger = 200, RequiredYDistanceForScrollMovement = 15;

  static void Describe(Engine::TypeBuilder<ToysSidebarButton>& type);

  /// Null, with a warning, if the town has no such toy.
  static Engine::Ref<Toy> FindItemById(std::string_view id);

  Engine::Event<Toy&> OnStartedButtonDrag;
  /// Only if the toy came out.
  Engine::Event<Toy&> OnEndedButtonDrag;

  void Initialize(std::shared_ptr<SidebarButtonData> data) override;
  void UpdateVisualState();
  void Highlight(bool on);

  void OnBeginDrag(Engine::PointerEvent& event) override;
  void OnDrag(Engine::PointerEvent& event) override;
  void OnEndDrag(Engine::PointerEvent& event) override;

 private:
  void OnEnable() override { UpdateVisualState(); }
  void OnDisable() override { Release(); }
  void Button_OnClick() override;
  void Release();

  Engine::Ref<Engine::GameObject> lockedImage;
  Engine::Ref<Engine::SoundGroup> lockedClickSound;
  Engine::Ref<Engine::MixerGroup> audioMixerGroup;
  Engine::Ref<Pulsating> selectedAnimation;

  std::shared_ptr<ToysSidebarButtonData> _entry;
  Engine::Ref<Framework::Core::ScrollSnapRect> _scrollSnapRect;
  Engine::Ref<Toy> _draggedToy;
  bool _toyIsOut = false;
  /// The x at which the drag began, and its y at the last step of scrolling.
  Engine::Vec2 _dragMark;
};

/// While it is shown, back closes it as its close button does, as back closes a popup, before it leaves the town.
class ToysSidebar : public Sidebar, public Framework::Core::IHandleBackButton {
 public:
  static void Describe(Engine::TypeBuilder<ToysSidebar>& type);

  /// While set, letting go of a toy doesn't free the camera.
  bool IsTutorialMode = false;

  ToysSidebarButtonsData& Catalogue() const { return *toysSidebarButtonsData; }
  const std::vector<Engine::Ref<ToysSidebarButton>>& Buttons() const { return _buttons; }

  /// Scrolls to that toy's button and highlights it, after `delay` seconds.
  void FocusToy(const std::string& id, float delay);
  void PlaceItemBack(Toy& toy);

  void Show() override;
  void Hide() override;
  bool HandlesBack() const override { return _shown && GetGameObject().ActiveInHierarchy(); }
  void HandleBackButton() override { Close(); }

 private:
  void InstantiateButtons() override;
  /// What the close button does.
  void Close();
  /// An id that no toy has highlights none.
  void HighlightOnly(std::string_view id);

  Engine::Ref<ToysSidebarButtonsData> toysSidebarButtonsData;
  Engine::Ref<Engine::Button> closeButton;
  std::vector<Engine::Ref<ToysSidebarButton>> _buttons;
  /// From `Show` to `Hide`: the list still shrinks away a moment after that, while a second back already goes on.
  bool _shown = false;
};

/// Once its room has loaded, puts the toys that are out where they were left, and hides the others.
class ToysActivator : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<ToysActivator>& type);

 private:
  void OnCreate() override;
  void ActivateToys();

  Engine::Ref<ToysSidebarButtonsData> toysSidebarButtonsData;
};

}  // namespace Game
