/*
 * Runs the queue that lets one popup show at a time. Popups report showing and hiding through
 * Popups::Notified; a show either takes the free turn or is hidden again and left in the queue,
 * and a hide removes the popup and passes the turn to the oldest one not put away. Changes of the
 * UI view steer the same queue: leaving the game view puts everything in it away, and entering it
 * releases the queue after a delay. Popups of the kind IgnoreQueueing stay out of all this. The
 * queue holds references to popups that may be destroyed at any time, so it is purged before use.
 */
#include "game/ui/popups_manager.h"

#include "framework/core/popups/popup_base.h"
#include "services/analytics/analytics_sender.h"

namespace Game {

using namespace Engine;

namespace {

using Kind = PopupIdentifier::Type;

// CallLater and CancelCalls must use the same name, or a view change could not cancel the waiting
// call.
constexpr std::string_view ShowPopupsCall = "StartScreenHidden_ShowPopups";

// A type of its own, so that Service can find this event by type.
struct EmptiedEvent : Event<> {};

// A popup without an identifier gives no value, which equals no kind: it is not taken for
// IgnoreQueueing and joins the queue.
std::optional<Kind> KindOf(const Popup& popup) {
  const Ref<PopupIdentifier> identifier = popup.GetComponent<PopupIdentifier>();
  return identifier ? std::optional(identifier->PopupType) : std::nullopt;
}

std::optional<Kind> RequireKind(const Popup& popup) {
  const std::optional<Kind> kind = KindOf(popup);
  if (!kind) Log::Warning("You need to add a PopupIdentifier to your popups!");
  return kind;
}

// Destruction waits for the popup's hide duration instead of happening in the same step.
void Discard(Popup& popup) {
  popup.Hide(true);
  Destroy(popup.GetGameObject(), popup.HideDuration());
}

}  // namespace

REGISTER_TYPE(PopupIdentifier, "PopupIdentifier");
REGISTER_ENUM(Kind, "PopupIdentifier+Type", Default, IgnoreQueueing, AdsSpeedUp, AllowIdenticalButFollowQueueing,
              SplashViewDefault);
REGISTER_TYPE(PopupsManager, "PopupsManager");

void PopupIdentifier::Describe(TypeBuilder<PopupIdentifier>& type) {
  type.Base<Behaviour>().Field("PopupType", &PopupIdentifier::PopupType);
}

void PopupsManager::Describe(TypeBuilder<PopupsManager>& type) {
  type.Base<Behaviour>()
      .Property("ShowingAnyPopup", &PopupsManager::ShowingAnyPopup)
      // Those that ignore the queue, such as the one for too few coins, count too.
      .Property("AnyPopupVisible", [](PopupsManager&) { return Service<Popups>().TopVisible() != nullptr; })
      .Property("QueuedCount", [](PopupsManager& self) { return static_cast<int>(self._popupsQueueList.size()); })
      .Method("CloseShownPopup", &PopupsManager::CloseShownPopup)
      .Method("HideAllPopups", &PopupsManager::HideAllPopups)
      .Method("HideAndDestroyAllPopupsInstantly", &PopupsManager::HideAndDestroyAllPopupsInstantly)
      .Method("HideAndDestroyAllPopups", &PopupsManager::HideAndDestroyAllPopups);
}

Event<>& PopupsManager::OnEmptiedPopupsQueueList() { return Service<EmptiedEvent>(); }

void PopupsManager::OnCreate() {
  _instance = this;
  Service<Popups>().Notified.Subscribe(this, &PopupsManager::OnUIPopupAction);
}

// The views handler is optional; without it the queue works but does not react to view changes.
void PopupsManager::OnFirstFrame() {
  if (const auto views = UIViewsHandler::Instance()) {
    views->OnUIViewChanged.Subscribe(this, &PopupsManager::OnUIViewChanged);
  }
}

// Does not show the next popup itself. That follows from the hide notification: OnUIPopupAction
// puts the popup back in the list for a moment, and HandleHide takes it out again and passes the
// turn on.
bool PopupsManager::CloseShownPopup() {
  ValidatePopupQueueList();
  if (!_shownPopup || !_shownPopup->IsVisible()) return false;
  _shownPopup->Hide();
  std::erase(_popupsQueueList, _shownPopup);
  SetShown(nullptr);
  return true;
}

void PopupsManager::HideAllPopups() {
  // Loops over a copy, so that a change of the queue during Hide cannot break the iteration.
  for (const Ref<Popup>& popup : std::vector(_popupsQueueList)) {
    if (!popup) continue;
    popup->Hide(true);
    // The check keeps a popup from being listed twice when views change several times outside the
    // game view.
    if (!IsPutAway(*popup)) _putAway.push_back(popup);
  }
  SetShown(nullptr);
}

void PopupsManager::PutAway(Popup& popup) {
  ValidatePopupQueueList();
  if (KindOf(popup) == Kind::IgnoreQueueing) return;
  if (std::ranges::count(_popupsQueueList, Ref(&popup)) == 0) {
    if (SimilarOrIdenticalPopupAlreadyEnqueued(popup)) return Discard(popup);
    _popupsQueueList.push_back(&popup);
  }
  popup.Hide(true);
  if (!IsPutAway(popup)) _putAway.push_back(&popup);
  if (_shownPopup != &popup) return;
  // The turn has to be freed first, because ShowNext does nothing while a popup counts as showing.
  SetShown(nullptr);
  ShowNext();
}

void PopupsManager::CloseThoseOutsideTheQueue() {
  for (const Ref<Popup>& popup : Scenes::FindComponents<Popup>()) {
    if (popup->IsVisible() && KindOf(*popup) == Kind::IgnoreQueueing) popup->Hide();
  }
}

void PopupsManager::HideAndDestroyAllPopupsInstantly() {
  // The member is emptied before the first popup is touched, so anything that looks at the queue
  // meanwhile finds none of them.
  for (const Ref<Popup>& popup : std::exchange(_popupsQueueList, {})) {
    if (popup) Discard(*popup);
  }
  _putAway.clear();
  SetShown(nullptr);
}

void PopupsManager::HideAndDestroyAllPopups() {
  for (const Ref<Popup>& popup : std::exchange(_popupsQueueList, {})) {
    if (popup) popup->Hide();
  }
  _putAway.clear();
  SetShown(nullptr);
}

void PopupsManager::RemovePopup(Popup& popup) {
  std::erase(_popupsQueueList, Ref(&popup));
  std::erase(_putAway, Ref(&popup));
  if (_shownPopup == &popup) SetShown(nullptr);
}

void PopupsManager::OnUIPopupAction(Popup& popup, Popup::Action action) {
  // Purged first: the duplicate test below dereferences each entry of the queue.
  ValidatePopupQueueList();
  const std::optional<Kind> kind = KindOf(popup);
  if (kind == Kind::IgnoreQueueing) return;

  if (std::ranges::count(_popupsQueueList, Ref(&popup)) == 0) {
    // Only a show can be a duplicate. A hide of an unlisted popup is let through, and HandleHide
    // removes the entry again.
    if (action == Popup::Action::Show && SimilarOrIdenticalPopupAlreadyEnqueued(popup)) return Discard(popup);
    _popupsQueueList.push_back(&popup);
  }
  const Ref<UIViewsHandler> views = UIViewsHandler::Instance();
  // Over the splash view the popup is hidden but keeps its place, to be shown once the game view
  // is entered.
  if (views && views->InSplashView() && kind != Kind::SplashViewDefault) return popup.Hide(true);

  if (action == Popup::Action::Show) {
    HandleShow(popup);
  } else {
    HandleHide(popup);
  }
}

void PopupsManager::HandleShow(Popup& popup) {
  // Notifications come a frame late: it may have been put away since, and must not hold up the others.
  if (!popup.IsVisible() || _shownPopup == &popup) return;
  // It stays queued. With A showing, a shown B is hidden and the queue is A, B; when A hides,
  // ShowNext shows B, whose own notification then brings it here with the turn free.
  if (_showingAnyPopup) return popup.Hide(true);
  // Shown again by its own code, it takes its turn like any other.
  std::erase(_putAway, Ref(&popup));
  SetShown(&popup);
  if (const auto analytics = Framework::Core::AnalyticsSender::Instance()) {
    analytics->SendScreenViewEvent(popup.PopupName(), EnumName(UIViewsHandler::UIViewType::PopUpView));
  }
}

// A popup that was waiting can also hide; it leaves the queue while the shown one keeps its turn,
// as ShowNext then returns at once.
void PopupsManager::HandleHide(Popup& popup) {
  if (_shownPopup == &popup) SetShown(nullptr);
  if (const auto base = popup.GetComponent<Framework::Core::PopupBase>()) base->PlayHidePopupSound();
  std::erase(_popupsQueueList, Ref(&popup));
  std::erase(_putAway, Ref(&popup));
  if (_popupsQueueList.empty()) return OnEmptiedPopupsQueueList().Raise();
  ShowNext();
}

void PopupsManager::OnUIViewChanged(UIViewsHandler::UIViewType view) {
  // If the view changes again within the one-second delay, the waiting call must not show popups
  // over the new view.
  CancelCalls(ShowPopupsCall);
  if (view != UIViewsHandler::UIViewType::GameView) return HideAllPopups();
  // Cleared before ShowNext runs, or the popups put away on leaving would still be skipped.
  _putAway.clear();
  CloseShownPopup();
  CallLater(ShowPopupsCall, START_SHOWING_POPUPS_AFTER_HIDING_START_SCREEN_DELAY, [this] {
    // Popups may have been destroyed during the delay, and ShowNext dereferences the entries.
    ValidatePopupQueueList();
    ShowNext();
  });
}

void PopupsManager::ShowNext() {
  if (_showingAnyPopup) return;
  // What leaving the game view put away waits for its return: shown as a scene's own popup hides, it would stand over
  // the scene and in its way, and the town's sticker wheel would keep a shop from closing.
  const auto next =
      std::ranges::find_if(_popupsQueueList, [this](const Ref<Popup>& popup) { return !IsPutAway(*popup); });
  // Show does not mark the popup as shown here; HandleShow does that when the notification
  // arrives.
  if (next != _popupsQueueList.end()) (*next)->Show();
}

// The reference and the flag are written only here, so they differ only when the shown popup is
// destroyed.
void PopupsManager::SetShown(Ref<Popup> popup) {
  _shownPopup = popup;
  _showingAnyPopup = popup != nullptr;
}

void PopupsManager::ValidatePopupQueueList() {
  std::erase(_popupsQueueList, nullptr);
  std::erase(_putAway, nullptr);
  // Flag set but reference null means the shown popup was destroyed without hiding. No hide would
  // ever free its turn, so it is freed here.
  if (!_showingAnyPopup || _shownPopup) return;
  SetShown(nullptr);
  ShowNext();
}

// With an AdsSpeedUp popup named A queued, an AdsSpeedUp popup named B is a duplicate by kind,
// while a Default one named B is not. Popups already closing do not count, so one can be requested
// again while its predecessor hides. Both callers sort out IgnoreQueueing beforehand.
bool PopupsManager::SimilarOrIdenticalPopupAlreadyEnqueued(const Popup& popup) const {
  if (_popupsQueueList.empty()) return false;
  const std::optional<Kind> kind = RequireKind(popup);
  if (!kind || kind == Kind::AllowIdenticalButFollowQueueing) return false;
  return std::ranges::any_of(_popupsQueueList, [&](const Ref<Popup>& queued) {
    const std::optional<Kind> queuedKind = RequireKind(*queued);
    if (!queuedKind || queued->IsClosing()) return false;
    return (kind != Kind::Default && kind == queuedKind) || queued->PopupName() == popup.PopupName();
  });
}

}  // namespace Game
