#pragma once

#include "engine/engine.h"
#include "engine/ui/popup.h"
#include "game/ui/ui_views_handler.h"

namespace Game {

/// Tells the popup queue how to treat the popup on its object.
class PopupIdentifier : public Engine::Behaviour {
 public:
  enum class Type {
    /// Dropped if a queued popup has its name.
    Default = 0,
    /// Shows and hides freely, over other popups.
    IgnoreQueueing = 1,
    /// Dropped if a queued popup has its name or its kind.
    AdsSpeedUp = 2,
    /// Never dropped.
    AllowIdenticalButFollowQueueing = 3,
    /// Dropped like `AdsSpeedUp`; the only queued kind that shows over the title.
    SplashViewDefault = 4,
  };

  static void Describe(Engine::TypeBuilder<PopupIdentifier>& type);

  Type PopupType = Type::Default;
};

/// Lets one popup show at a time. Popups join by being shown; the others wait, hidden, for their turn.
class PopupsManager : public Engine::Behaviour {
 public:
  static constexpr float START_SHOWING_POPUPS_AFTER_HIDING_START_SCREEN_DELAY = 1;

  static void Describe(Engine::TypeBuilder<PopupsManager>& type);
  static Engine::Ref<PopupsManager> Instance() { return _instance; }
  /// Raised when the last queued popup begins to hide.
  static Engine::Event<>& OnEmptiedPopupsQueueList();

  bool ShowingAnyPopup() const { return _showingAnyPopup; }
  /// False if no queued popup is visible.
  bool CloseShownPopup();
  /// At once; they stay queued and show again once the game view is entered again.
  void HideAllPopups();
  /// Puts one popup away as `HideAllPopups` does, queuing it if it is not yet: it shows again only after the game view
  /// has been entered again. One that repeats a queued popup is dropped, as it would be when it showed; one that
  /// bypasses the queue is left as it is.
  void PutAway(Engine::Popup& popup);
  /// Queued, and waiting for the game view to be entered again.
  bool IsPutAway(const Engine::Popup& popup) const { return std::ranges::count(_putAway, &popup) > 0; }
  /// Closes every visible popup that bypasses the queue: having no turn to wait for, none can be put away.
  void CloseThoseOutsideTheQueue();
  void HideAndDestroyAllPopupsInstantly();
  void HideAndDestroyAllPopups();
  void HidePopup(Engine::Popup& popup) { popup.Hide(); }
  /// Takes a popup that is put away for good out of the queue, so that it holds nothing back. The next waits for its
  /// turn as usual.
  void RemovePopup(Engine::Popup& popup);

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override { ValidatePopupQueueList(); }
  void OnUIPopupAction(Engine::Popup& popup, Engine::Popup::Action action);
  void OnUIViewChanged(UIViewsHandler::UIViewType view);
  void HandleShow(Engine::Popup& popup);
  void HandleHide(Engine::Popup& popup);
  void ShowNext();
  void SetShown(Engine::Ref<Engine::Popup> popup);
  void ValidatePopupQueueList();
  bool SimilarOrIdenticalPopupAlreadyEnqueued(const Engine::Popup& popup) const;

  static inline Engine::Ref<PopupsManager> _instance;

  /// Oldest first, the visible one included.
  std::vector<Engine::Ref<Engine::Popup>> _popupsQueueList;
  Engine::Ref<Engine::Popup> _shownPopup;
  /// Outlasts `_shownPopup` if that is destroyed without hiding.
  bool _showingAnyPopup = false;
  /// Queued popups put away until the game view is entered again.
  std::vector<Engine::Ref<Engine::Popup>> _putAway;
};

}  // namespace Game
