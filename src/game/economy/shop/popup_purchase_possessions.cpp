/*
 * Builds the food shop as pages one canvas wide and slides between them. The first frame creates
 * the pages, with a buy button for each possession on offer, and connects the arrows, the swipes
 * and the close button. Arrows and swipes both end in `ScrollToPage`, which keeps input off until
 * the entering page has arrived. At rest only the current page is active. The banner ads are
 * hidden when the popup starts and asked for again when it is destroyed.
 */
#include "game/economy/shop/popup_purchase_possessions.h"

#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "game/economy/food_info.h"
#include "game/economy/possessions_manager.h"
#include "game/economy/shop/button_buy_possession.h"
#include "game/ui/banner_ads_manager.h"

namespace Game {

using namespace Engine;
using Direction = Framework::Core::ColliderSwipeDetector::Direction;

namespace {

constexpr float PageScrollSeconds = 0.7f;

}  // namespace

REGISTER_TYPE(PopupPurchasePossessions, "PopupPurchasePossessions");

void PopupPurchasePossessions::Describe(TypeBuilder<PopupPurchasePossessions>& type) {
  using Self = PopupPurchasePossessions;
  type.Base<PopupBase>()
      .Field("_pageTemplate", &Self::_pageTemplate, Required)
      .Field("_pagesParent", &Self::_pagesParent, Required)
      .Field("_buttonTemplate", &Self::_buttonTemplate, Required)
      .Field("_infoTypeNames", &Self::_infoTypeNames)
      .Field("_buttonNext", &Self::_buttonNext, Required)
      .Field("_buttonPrevious", &Self::_buttonPrevious, Required)
      .Field("_buttonClose", &Self::_buttonClose, Required)
      .Field("_colliderSwipeDetector", &Self::_colliderSwipeDetector, Required)
      .Field("_skeletonGraphicTemplate", &Self::_skeletonGraphicTemplate, Required)
      .Property("CurrentPageIndex", &Self::CurrentPageIndex);
}

void PopupPurchasePossessions::OnFirstFrame() {
  PopupBase::OnFirstFrame();
  // The collider takes the size of the canvas, so a swipe can start anywhere on it.
  _colliderSwipeDetector->targetCollider.As<BoxCollider>()->SetSize(CanvasSize());
  GenerateFridge();
  _buttonNext->onClick.Subscribe(this, &PopupPurchasePossessions::ScrollToNextPage);
  _buttonPrevious->onClick.Subscribe(this, &PopupPurchasePossessions::ScrollToPreviousPage);
  // Listens for the end of the button's animation and not for the click, so the feedback is seen
  // before the popup goes.
  _buttonClose->OnButtonFinishedAnimation.Subscribe(this, &PopupPurchasePossessions::CloseButton_OnClick);
  _colliderSwipeDetector->OnSwipe.Subscribe(this, &PopupPurchasePossessions::OnSwipe);
  if (const auto banner = BannerAdsManager::Instance()) banner->HideBannerAds();
}

void PopupPurchasePossessions::OnDestroy() {
  PopupBase::OnDestroy();
  // Objects are also destroyed when the game shuts down, and the banner isn't wanted back then.
  if (Runtime::Current().IsStopping()) return;
  if (const auto banner = BannerAdsManager::Instance()) banner->TryShowBannerAds();
}

Vec2 PopupPurchasePossessions::CanvasSize() const { return GetPopup()->TargetCanvas()->GetRectTransform().Size(); }

// Rounds up, so a partly filled page counts: with 3 slots, 7 items need (7 + 2) / 3 = 3 pages and
// 6 need 2. No items, or a template without slots, give 0.
int PopupPurchasePossessions::NumberOfPages(int itemCount) const {
  const int slots = static_cast<int>(_pageTemplate->slots.size());
  return slots > 0 ? (itemCount + slots - 1) / slots : 0;
}

void PopupPurchasePossessions::GenerateFridge() {
  const auto possessions = Framework::Core::Managers::FindManager<PossessionsManager>();
  const PossessionInfos::List items = possessions->Infos->GetInfosOfType(_infoTypeNames);
  // One iterator runs on across all pages. Seven items in pages of 3 slots fill 3, 3 and 1, and
  // the slots left over stay empty.
  auto item = items.begin();
  for (int i = 0; i < NumberOfPages(static_cast<int>(items.size())); ++i) {
    FridgePage& page = *_pages.emplace_back(Instantiate(*_pageTemplate, _pagesParent));
    page.index = i;
    RectTransform::Of(page.GetGameObject()).SetSize(CanvasSize());
    page.GetTransform().SetLocalPosition(Vec3(CanvasSize().x * static_cast<float>(i), 0, 0));
    for (auto slot = page.slots.begin(); slot != page.slots.end() && item != items.end(); ++slot, ++item) {
      ButtonBuyPossession& button = *Instantiate(*_buttonTemplate, *slot);
      // Set right after the button is created, because its first frame already reads `info`.
      button.info = *item;
      button.GetGameObject().SetName((*item)->Name());
      if (const Ref<FoodInfo> food = item->As<FoodInfo>()) CreateAndPlayVisualEffect(*food, button);
    }
    // A window that is widened would show the pages at the sides.
    page.GetGameObject().SetActive(i == _currentPage);
  }
}

void PopupPurchasePossessions::CreateAndPlayVisualEffect(const FoodInfo& food, ButtonBuyPossession& button) const {
  if (!food.HasVisualEffect) return;
  // Created under the picture's parent to be placed at its origin, and only then moved to the
  // button.
  SkeletonImage& effect = *Instantiate(*_skeletonGraphicTemplate, button.designatedParent);
  Transform& transform = effect.GetTransform();
  transform.SetLocalPosition(Vec3(0));
  // The button empties the picture's parent.
  transform.SetParent(button.GetTransform());
  // One place back among the button's children, so that the sibling it passes now comes after it.
  transform.SetSiblingIndex(transform.SiblingIndex() - 1);
  effect.SetData(food.VisualEffectSkeletonDataAsset);
  effect.Play(0, food.VisualEffectAnimationReferenceAsset, true);
}

void PopupPurchasePossessions::OnSwipe(Direction direction) {
  // Swipes don't pass through a button, so the close button's state stands in: it is off during a
  // slide and once closing has begun. Directions other than left and right do nothing.
  if (!_buttonClose->Button->Interactable()) return;
  if (direction == Direction::Right) ScrollToPreviousPage();
  if (direction == Direction::Left) ScrollToNextPage();
}

void PopupPurchasePossessions::ScrollToPage(int index, int direction) {
  const int count = static_cast<int>(_pages.size());
  if (count == 0) return;
  // `%` keeps the sign in C++, hence the added count. With 4 pages, -1 gives -1 + 4 = 3, the last
  // page, and 4 gives 0.
  index = (index % count + count) % count;
  // A single page wraps onto itself and ends here, before any input is switched off.
  if (index == _currentPage) return;

  // The new index is stored before the slide starts, so `CurrentPageIndex` already names the page
  // that is coming in.
  Transform& leaving = _pages[std::exchange(_currentPage, index)]->GetTransform();
  Transform& entering = _pages[index]->GetTransform();
  const float shift = CanvasSize().x * static_cast<float>(direction);
  DisableInputs();
  entering.GetGameObject().SetActive(true);
  // The entering page starts one width away on the side the movement comes from. For a width of
  // 1000 and a `direction` of -1, `shift` is -1000: it moves from 1000 to 0 while the other goes
  // from 0 to -1000.
  entering.SetLocalPosition(Vec3(-shift, 0, 0));
  Tweens::LocalMoveX(leaving, leaving.LocalPosition().x + shift, PageScrollSeconds)
      .SetEase(Ease::OutFlash)
      .OnComplete([&leaving] { leaving.GetGameObject().SetActive(false); });
  // Input returns only with this tween's end, so a second scroll can't start from pages that are
  // halfway.
  Tweens::LocalMoveX(entering, 0, PageScrollSeconds)
      .SetEase(Ease::OutFlash)
      .OnComplete(this, &PopupPurchasePossessions::EnableInputs);
}

void PopupPurchasePossessions::SetInputs(bool enabled) {
  _colliderSwipeDetector->SetCheckForSwipes(enabled);
  for (Button* button : {_buttonClose->Button, _buttonNext, _buttonPrevious}) button->SetInteractable(enabled);
}

void PopupPurchasePossessions::KillTweens() {
  for (const FridgePage* page : _pages) Tweens::Kill(page->GetTransform());
}

// Switching the button off prevents a second close and makes `OnSwipe` ignore swipes. Slides are
// stopped before hiding, so no page keeps moving in a popup that is going away.
void PopupPurchasePossessions::CloseButton_OnClick() {
  _buttonClose->Button->SetInteractable(false);
  KillTweens();
  GetPopup()->Hide();
}

}  // namespace Game
