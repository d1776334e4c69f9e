#pragma once

#include "engine/ui/panel.h"
#include "engine/ui/pointers.h"

namespace Engine {

class Canvas;

/// The root of a template in templates/popups. It covers its canvas with an overlay that swallows touches; whatever of
/// its descendants catches a touch is its container.
class Popup final : public Panel, public IPointerClickHandler {
 public:
  enum class Action { Show, Hide };

  static void Describe(TypeBuilder<Popup>& type);

  Popup() : Panel({Transition::Kind::Pop, 0.3f}, {Transition::Kind::Pop, 0.2f}) {}

  bool hideOnBack = true;
  bool hideOnClickAnywhere = false;
  bool hideOnClickContainer = false;
  bool hideOnClickOverlay = false;

  /// Raised before the popup hides, if it hides on such a click.
  WiredEvent<> onOverlayClick;

  /// The name of its template's root.
  const std::string& PopupName() const { return _popupName; }
  /// Does nothing if it is visible or closing.
  void Show(bool instant = false);
  /// Animated, it closes the popup: notifies once and then destroys it. Instant, it only puts it away, inactive, to be
  /// shown again; that notifies nobody and cancels no notification.
  void Hide(bool instant = false);
  bool IsClosing() const { return _closing; }

  Ref<Canvas> TargetCanvas() const;
  /// Moves it to the canvas on the object of that name.
  void SetTargetCanvas(std::string_view name);

  void OnPointerClick(PointerEvent& event) override;

 private:
  friend class Popups;

  void OnCreate() override;
  void Draw(Painter& painter, const Appearance& appearance) override;
  bool CatchesTouches() const override { return _hasOverlay; }
  void Check(Findings& findings) const override;

  std::string _canvas;
  bool _hasOverlay = true;
  Color _overlayColor{0.24f, 0.13f, 0.22f, 0.6f};

  std::string _popupName;
  bool _closing = false;
};

/// Popups by name: `Service<Popups>()`.
class Popups : public Tracked {
 public:
  /// Popups go to the canvas of this name unless they name another. It is made if no scene has one.
  static constexpr std::string_view DefaultCanvas = "PopupCanvas";

  Popups();

  /// Raised at the start of the frame after a `Show` or an animated `Hide`, in the order of the calls.
  Event<Popup&, Popup::Action> Notified;

  bool Exists(std::string_view name);
  /// A new instance, created but neither started nor shown. Null, and logged as an error, if the name is unknown.
  Ref<Popup> Get(std::string_view name);
  /// `Get`, then `Show`.
  Ref<Popup> Show(std::string_view name, bool instant = false);
  /// The newest instance that isn't closing, a visible one if possible, or null.
  Ref<Popup> FindLive(std::string_view name) const;
  /// False if no such popup is live.
  bool Hide(std::string_view name, bool instant = false);
  /// The one shown last of those that are visible, or null.
  Ref<Popup> TopVisible() const;

  /// Back hides the newest visible popup, if that hides on back, unless it has been disabled more often than enabled.
  void DisableBack() { ++_backDisabled; }
  void EnableBack() { _backDisabled = std::max(_backDisabled - 1, 0); }
  bool IsBackEnabled() const { return _backDisabled == 0; }

 private:
  friend class Popup;

  const std::map<std::string, std::string, std::less<>>& Templates();
  Canvas& FindCanvas(std::string_view name);
  void Notify();
  void HandleBack();
  void DestroyClosed();

  std::optional<std::map<std::string, std::string, std::less<>>> _templates;
  std::vector<Ref<Popup>> _live;
  std::vector<std::pair<Ref<Popup>, Popup::Action>> _pending;
  /// Those whose closing has been notified.
  std::vector<Ref<Popup>> _closed;
  int _backDisabled = 0;
};

}  // namespace Engine
