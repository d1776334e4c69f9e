/*
 * Builds a menu of pet buttons spread over pages and slides between them. The first frame fills
 * the pages from the actor manager's list, and AddPage gives a new page its place in the row and
 * its dot. Swipes and taps on dots both end in ScrollTo, which moves the old page out and the new
 * one in, and holds swipes off until the slide completes.
 */
#include "game/actors/unlocking/actor_menu.h"

#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "game/actors/actor_manager.h"
#include "game/actors/unlocking/unlock_actor_button.h"

namespace Game {

using namespace Engine;
using Direction = Framework::Core::ColliderSwipeDetector::Direction;

REGISTER_TYPE(ActorPageMenuButton, "ActorPageMenuButton");
REGISTER_TYPE(ActorPopupPage, "ActorPopupPage");
REGISTER_TYPE(UnlockActorsUIHandler, "UnlockActorsUIHandler");

void ActorPageMenuButton::Describe(TypeBuilder<ActorPageMenuButton>& type) {
  type.Base<Behaviour>()
      .Field("_selected", &ActorPageMenuButton::_selected, Required)
      .Field("button", &ActorPageMenuButton::button, FromSelf | Required);
}

void ActorPopupPage::Describe(TypeBuilder<ActorPopupPage>& type) {
  type.Base<Behaviour>().Field("slots", &ActorPopupPage::slots);
}

void ActorPopupPage::Check(Findings& findings) const {
  // OnFirstFrame takes a remainder by the template's slot count, which must not be zero.
  if (slots.empty()) findings.Report("it needs a slot");
}

void UnlockActorsUIHandler::Describe(TypeBuilder<UnlockActorsUIHandler>& type) {
  using Self = UnlockActorsUIHandler;
  type.Base<PopupBase>()
      .Field("_buttonTemplate", &Self::_buttonTemplate, Required)
      .Field("_pageTemplate", &Self::_pageTemplate, Required)
      .Field("_menuButtonTemplate", &Self::_menuButtonTemplate, Required)
      .Field("_pagesParent", &Self::_pagesParent, Required)
      .Field("_pagesMenuParent", &Self::_pagesMenuParent, Required)
      .Field("_colliderSwipeDetector", &Self::_colliderSwipeDetector, FromChildren | Required)
      .Property("CurrentPage", [](Self& self) { return self._currentPage; });
}

void UnlockActorsUIHandler::OnFirstFrame() {
  PopupBase::OnFirstFrame();
  // Needed before the loop, because AddPage places pages by it.
  _pageWidth = _pageTemplate->GetComponent<RectTransform>()->SizeDelta().x;
  const auto& infos = ActorManager::Instance()->ActorsInfos;
  for (size_t i = 0; i < infos.size(); ++i) {
    // Slot 0 opens a new page: with 4 slots and 10 pets, pages are added at pets 0, 4 and 8, and
    // the last holds two.
    const size_t slot = i % _pageTemplate->slots.size();
    const ActorPopupPage& page = slot == 0 ? AddPage() : *_pages.back();
    const auto entry = Instantiate(*_buttonTemplate, page.slots[slot].Get());
    entry->SetInfo(infos[i], 0);
    entry->GetGameObject().SetName("Button_" + infos[i]->NameKey);
    OnCreatedButton.Raise(*entry, *infos[i]);
  }
  // Without pets there is no first page to select, and leaving swipes unsubscribed keeps
  // HandleSwipe from a remainder by zero.
  if (_pages.empty()) return;
  _pages.front()->actorPageMenuButton->SelectButton();
  _colliderSwipeDetector->OnSwipe.Subscribe(this, &UnlockActorsUIHandler::HandleSwipe);
}

ActorPopupPage& UnlockActorsUIHandler::AddPage() {
  const int index = PageCount();
  ActorPopupPage& page = *_pages.emplace_back(Instantiate(*_pageTemplate, _pagesParent.Get()));
  page.index = index;
  page.GetTransform().SetLocalPosition(Vec3(_pageWidth * static_cast<float>(index), 0, 0));
  page.actorPageMenuButton = Instantiate(*_menuButtonTemplate, _pagesMenuParent.Get());
  page.actorPageMenuButton->GetGameObject().SetName(fmt::format("Dot {}", index + 1));
  page.actorPageMenuButton->button->onClick.Subscribe(this, [this, index] { ScrollTo(index); });
  return page;
}

void UnlockActorsUIHandler::HandleSwipe(Direction direction) {
  // Adding the page count keeps the sum from going negative: from page 0 of 3, (0 + 3 - 1) % 3
  // gives 2. With a single page the result is the current one, and ScrollTo returns.
  if (direction == Direction::Right) ScrollTo((_currentPage + PageCount() - 1) % PageCount());
  if (direction == Direction::Left) ScrollTo((_currentPage + 1) % PageCount());
}

void UnlockActorsUIHandler::ScrollTo(int page) {
  if (page == _currentPage) return;
  // A slide that was cut short would leave its page half in view.
  _currentPageMoveTween.Kill(true);
  _nextPageMoveTween.Kill(true);
  // A jump between the first and last page runs the other way round. With four pages, 3 to 0
  // wraps, so the shift is minus one width and the pages move left, just as from 0 to 1.
  const bool wraps = std::abs(page - _currentPage) == PageCount() - 1;
  const float shift = (_currentPage < page) != wraps ? -_pageWidth : _pageWidth;
  ActorPopupPage &current = *_pages[_currentPage], &next = *_pages[page];
  // Set before the slide ends, so that a dot tapped meanwhile starts from the page that is coming
  // in.
  _currentPage = page;
  current.actorPageMenuButton->DeselectButton();
  next.actorPageMenuButton->SelectButton();
  // Starts one width away on the side opposite to where the current page leaves, wherever earlier
  // slides left it.
  next.GetTransform().SetLocalPosition(Vec3(-shift, 0, 0));
  // After the kills above, so that a completion callback run by them cannot turn swipes back on
  // during the new slide.
  SetInputsEnabled(false);
  _currentPageMoveTween = Tweens::LocalMoveX(current.GetTransform(), shift, scrollPageDuration)
                              .SetEase(Ease::OutFlash)
                              .OnComplete(this, [this] { SetInputsEnabled(true); });
  _nextPageMoveTween = Tweens::LocalMoveX(next.GetTransform(), 0, scrollPageDuration).SetEase(Ease::OutFlash);
}

// The dots' buttons stay clickable all the while: a tap on one during a slide starts the next.
void UnlockActorsUIHandler::SetInputsEnabled(bool enabled) {
  _colliderSwipeDetector->SetCheckForSwipes(enabled);
  for (const Ref<ActorPopupPage>& page : _pages) page->actorPageMenuButton->SetEnabled(enabled);
}

}  // namespace Game
