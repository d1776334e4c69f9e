/*
 * A paged menu in three parts: the handler owns the list of pages and the slide between them, a
 * page carries the slots that hold pet buttons, and a dot marks the page being shown. The handler
 * makes pages and dots from templates and links them, so a page's index and dot are set at run
 * time.
 */
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "framework/core/input/collider_swipe_detector.h"
#include "framework/core/popups/popup_base.h"

namespace Game {

class ActorInfo;
class UnlockActorButton;

/// A page's dot.
class ActorPageMenuButton : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<ActorPageMenuButton>& type);

  Engine::Ref<Engine::Button> button;

  void SelectButton() { _selected->SetActive(true); }
  void DeselectButton() { _selected->SetActive(false); }

 private:
  Engine::Ref<Engine::GameObject> _selected;
};

class ActorPopupPage : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<ActorPopupPage>& type);

  int index = 0;
  // Parents for the pet buttons, filled in order. The template's count decides how many pets go on
  // a page.
  std::vector<Engine::Ref<Engine::Transform>> slots;
  Engine::Ref<ActorPageMenuButton> actorPageMenuButton;

 private:
  void Check(Engine::Findings& findings) const override;
};

/// The menu of all pets, on pages that wrap round.
class UnlockActorsUIHandler : public Framework::Core::PopupBase {
 public:
  static constexpr std::string_view PopUpName = "Actor Menu";
  static constexpr float scrollPageDuration = 0.7f;

  static void Describe(Engine::TypeBuilder<UnlockActorsUIHandler>& type);

  // Raised during the first frame, once the button has its info; a later subscriber misses the
  // buttons already made.
  Engine::Event<UnlockActorButton&, ActorInfo&> OnCreatedButton;

 private:
  void OnFirstFrame() override;
  ActorPopupPage& AddPage();
  void HandleSwipe(Framework::Core::ColliderSwipeDetector::Direction direction);
  void ScrollTo(int page);
  /// Swipes and the page dots, off while a page slides.
  void SetInputsEnabled(bool enabled);
  int PageCount() const { return static_cast<int>(_pages.size()); }

  Engine::Ref<UnlockActorButton> _buttonTemplate;
  Engine::Ref<ActorPopupPage> _pageTemplate;
  Engine::Ref<ActorPageMenuButton> _menuButtonTemplate;
  Engine::Ref<Engine::Transform> _pagesParent, _pagesMenuParent;
  Engine::Ref<Framework::Core::ColliderSwipeDetector> _colliderSwipeDetector;

  std::vector<Engine::Ref<ActorPopupPage>> _pages;
  // Index into `_pages`; during a slide it is already the incoming page.
  int _currentPage = 0;
  float _pageWidth = 0;
  Engine::Tween _currentPageMoveTween, _nextPageMoveTween;
};

}  // namespace Game
