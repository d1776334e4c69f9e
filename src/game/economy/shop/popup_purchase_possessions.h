#pragma once

#include "engine/animation/skeleton_image.h"
#include "framework/core/input/collider_swipe_detector.h"
#include "framework/core/popups/popup_base.h"
#include "game/ui/widgets/button_feedback.h"
#include "game/ui/widgets/fridge_page.h"

namespace Game {

class ButtonBuyPossession;
class FoodInfo;

/// The food shop: pages of buy buttons, leafed through endlessly by arrows or swipes.
class PopupPurchasePossessions : public Framework::Core::PopupBase {
 public:
  static constexpr std::string_view PopUpName = "Purchase Food";

  static void Describe(Engine::TypeBuilder<PopupPurchasePossessions>& type);

  int NumberOfPages(int itemCount) const;
  int CurrentPageIndex() const { return _currentPage; }
  void ScrollToNextPage() { ScrollToPage(_currentPage + 1, -1); }
  void ScrollToPreviousPage() { ScrollToPage(_currentPage - 1, 1); }
  /// `index` wraps around. The pages move right for a `direction` of 1, and left for -1.
  void ScrollToPage(int index, int direction);
  void EnableInputs() { SetInputs(true); }
  void DisableInputs() { SetInputs(false); }
  void CloseButton_OnClick();

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  void GenerateFridge();
  void CreateAndPlayVisualEffect(const FoodInfo& food, ButtonBuyPossession& button) const;
  void OnSwipe(Framework::Core::ColliderSwipeDetector::Direction direction);
  void SetInputs(bool enabled);
  void KillTweens();
  Engine::Vec2 CanvasSize() const;

  Engine::Ref<FridgePage> _pageTemplate;
  Engine::Ref<Engine::Transform> _pagesParent;
  Engine::Ref<ButtonBuyPossession> _buttonTemplate;
  /// The classes of the possessions on offer.
  std::vector<std::string> _infoTypeNames;
  Engine::Ref<Engine::Button> _buttonNext, _buttonPrevious;
  Engine::Ref<ButtonFeedback> _buttonClose;
  Engine::Ref<Framework::Core::ColliderSwipeDetector> _colliderSwipeDetector;
  Engine::Ref<Engine::SkeletonImage> _skeletonGraphicTemplate;

  std::vector<Engine::Ref<FridgePage>> _pages;
  int _currentPage = 0;
};

}  // namespace Game
