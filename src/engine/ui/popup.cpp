/*
 * Finds popups by name among the templates, creates them under a canvas and takes them from
 * showing to destruction. Show and Hide start the panel's animation and queue a notice; Notify
 * delivers the queue in the input phase and passes the hidden ones on to a closed list, from which
 * they are destroyed in the layout phase once their animation is over. The live list is kept in
 * the order of showing, and searches for the top popup or for one by name depend on that order.
 */
#include "engine/ui/popup.h"

#include "engine/platform/input.h"
#include "engine/ui/canvas.h"

namespace Engine {
namespace {

constexpr int DefaultCanvasOrder = 1000;

Ref<Canvas> CanvasNamed(std::string_view name) {
  // Objects may share the name, so those without a canvas are passed over.
  for (const Ref<GameObject>& object : Scenes::FindObjects(name)) {
    if (const Ref<Canvas> canvas = object->GetComponent<Canvas>()) return canvas;
  }
  return nullptr;
}

}  // namespace

REGISTER_TYPE(Popup, "Popup");

void Popup::Describe(TypeBuilder<Popup>& type) {
  type.Base<Panel>()
      .Priority(-100)
      .Field("canvas", &Popup::_canvas)
      .Field("overlay", &Popup::_hasOverlay)
      .Field("overlayColor", &Popup::_overlayColor)
      .Field("hideOnBack", &Popup::hideOnBack)
      .Field("hideOnClickAnywhere", &Popup::hideOnClickAnywhere)
      .Field("hideOnClickContainer", &Popup::hideOnClickContainer)
      .Field("hideOnClickOverlay", &Popup::hideOnClickOverlay)
      .Field("onOverlayClick", &Popup::onOverlayClick)
      .Method("Show", [](Popup& popup) { popup.Show(); })
      .Method("Hide", [](Popup& popup) { popup.Hide(); });
}

void Popup::Check(Findings&) const {
  // Listing the templates reports those that share a name.
  Service<Popups>().Templates();
}

void Popup::OnCreate() {
  // Cuts the suffix of an instantiated copy so that lookups by name match. If the suffix is
  // missing, find yields npos and the whole name stays.
  _popupName = Name().substr(0, Name().find("(Clone)"));
  GetGameObject().SetName(_popupName);
  std::erase(Service<Popups>()._live, nullptr);
  Service<Popups>()._live.emplace_back(this);
}

void Popup::Show(bool instant) {
  // A popup that is closing is bound to be destroyed, so it cannot be shown again.
  if (IsVisible() || _closing) return;
  Popups& popups = Service<Popups>();
  popups._pending.emplace_back(this, Action::Show);
  // Moving the popup to the end of the list makes it the top one for TopVisible, in step with its
  // place as the last sibling.
  std::erase(popups._live, this);
  popups._live.emplace_back(this);
  GetTransform().SetAsLastSibling();
  Begin(true, instant);
}

void Popup::Hide(bool instant) {
  // An instant hide neither queues a notice nor marks the popup as closing, so it is not destroyed
  // and can be shown again. The usual way is final, and a second call returns here.
  if (!instant) {
    if (std::exchange(_closing, true)) return;
    Service<Popups>()._pending.emplace_back(this, Action::Hide);
  }
  // A popup that was created but not shown has nothing to animate, yet the queued notice still
  // leads to its destruction.
  if (GetState() != State::Hidden) Begin(false, instant);
}

Ref<Canvas> Popup::TargetCanvas() const {
  const Ref<Transform> parent = GetTransform().Parent();
  return parent ? parent->GetComponentInParent<Canvas>(Inactive::Include) : nullptr;
}

void Popup::SetTargetCanvas(std::string_view name) {
  _canvas = name;
  GetTransform().SetParent(Service<Popups>().FindCanvas(name).GetTransform(), false);
}

void Popup::OnPointerClick(PointerEvent& event) {
  // The popup's own object acts as the overlay, and a hit on anything else that leads here counts
  // as the container.
  const bool onOverlay = event.hit.object == &GetGameObject();
  // A finger that slid from the one to the other clicked neither.
  if (!IsVisible() || onOverlay != (event.pressHit.object == &GetGameObject())) return;
  if (!hideOnClickAnywhere && !(onOverlay ? hideOnClickOverlay : hideOnClickContainer)) return;
  if (onOverlay) onOverlayClick.RaiseGuarded();
  Hide();
}

void Popup::Draw(Painter& painter, const Appearance&) {
  if (!_hasOverlay) return;
  Mesh overlay;
  // The overlay fades with the panel: an alpha of 0.6 at visibility 0.5 is drawn at 0.3.
  overlay.AddRect(GetRectTransform().GetRect(), {}, _overlayColor.WithAlpha(_overlayColor.a * Visibility()));
  painter.Draw(nullptr, overlay, GetTransform().Matrix());
}

Popups::Popups() {
  Runtime& runtime = Runtime::Current();
  // Before first-frame hooks, so that a popup that a listener puts away starts only when it is really shown.
  runtime.On(Phase::Input).Subscribe(this, &Popups::Notify);
  runtime.On(Phase::Pointers).Subscribe(this, &Popups::HandleBack);
  runtime.On(Phase::Layout).Subscribe(this, &Popups::DestroyClosed);
}

const std::map<std::string, std::string, std::less<>>& Popups::Templates() {
  // The folder is read once and the index kept, so templates added later are not noticed.
  if (_templates) return *_templates;
  _templates.emplace();
  for (const std::string& file : Content::List("templates/popups", ".yaml")) {
    Guarded(nullptr, [&] {
      const std::string path = "popups/" + file;
      const Node root = Content::ReadTemplate(path);
      if (!root.Find("Popup") || !root.Find("name")) return;
      // Emplace leaves an existing entry alone, so of two templates with one name the first listed
      // stays and the second is reported.
      const auto [entry, isNew] = _templates->emplace(root["name"].Text(), path);
      if (!isNew) root.Fail(fmt::format("{} and {} are both the popup \"{}\"", entry->second, path, entry->first));
    });
  }
  return *_templates;
}

// Yields a canvas in any case: the named one, else the default one, else a new persistent one. A
// wrong name is logged and does not stop the popup.
Canvas& Popups::FindCanvas(std::string_view name) {
  if (!name.empty() && name != DefaultCanvas) {
    if (const Ref<Canvas> canvas = CanvasNamed(name)) return *canvas;
    Log::Error("There is no canvas named \"{}\" for a popup", name);
  }
  if (const Ref<Canvas> canvas = CanvasNamed(DefaultCanvas)) return *canvas;
  Canvas& made = *GameObject::CreatePersistent(std::string(DefaultCanvas))->AddComponent<Canvas>();
  made.SetSortingOrder(DefaultCanvasOrder);
  return made;
}

bool Popups::Exists(std::string_view name) { return Templates().contains(name); }

Ref<Popup> Popups::Get(std::string_view name) {
  const auto found = Templates().find(name);
  const Ref<GameObject> original = found != Templates().end() ? Content::LoadTemplate(found->second) : nullptr;
  if (!original) {
    Log::Error("There is no popup named \"{}\"", name);
    return nullptr;
  }
  // The index holds just templates with a Popup entry, which this dereference relies on. The
  // canvas is read from the original because the copy needs its parent when it is made.
  const Popup& popup = *original->GetComponent<Popup>();
  return Instantiate(popup, &FindCanvas(popup._canvas).GetTransform());
}

Ref<Popup> Popups::Show(std::string_view name, bool instant) {
  const Ref<Popup> popup = Get(name);
  if (popup) popup->Show(instant);
  return popup;
}

Ref<Popup> Popups::FindLive(std::string_view name) const {
  Ref<Popup> best;
  for (const Ref<Popup>& popup : _live) {
    if (!popup || popup->_closing || popup->_popupName != name) continue;
    // A later popup replaces an earlier one unless that would trade a visible one for a hidden
    // one. With A visible and B hidden the result is A; if both are hidden it is B.
    if (!best || popup->IsVisible() || !best->IsVisible()) best = popup;
  }
  return best;
}

bool Popups::Hide(std::string_view name, bool instant) {
  const Ref<Popup> popup = FindLive(name);
  if (!popup) return false;
  popup->Hide(instant);
  return true;
}

Ref<Popup> Popups::TopVisible() const {
  const auto top = std::find_if(_live.rbegin(), _live.rend(), [](Popup* popup) { return popup && popup->IsVisible(); });
  return top != _live.rend() ? *top : nullptr;
}

void Popups::Notify() {
  // The queue is swapped out first, so what listeners show or hide goes into a fresh one for the
  // next pass and does not disturb this loop.
  for (const auto& [popup, action] : std::exchange(_pending, {})) {
    if (popup) Notified.RaiseGuarded(*popup, action);
    // Added after the listeners have run, and possibly null by then; DestroyClosed drops the
    // nulls.
    if (action == Popup::Action::Hide) _closed.push_back(popup);
  }
}

void Popups::HandleBack() {
  if (!IsBackEnabled() || !Service<Input>().BackPressed()) return;
  // Just the top popup is asked, so one that does not hide on back also shields those below it.
  if (const Ref<Popup> top = TopVisible(); top && top->hideOnBack) top->Hide();
}

void Popups::DestroyClosed() {
  std::erase(_closed, nullptr);
  for (const Ref<Popup>& popup : _closed) {
    // Popups that are still animating stay in the list and are tested again in the next pass.
    if (popup->GetState() == Panel::State::Hidden) Destroy(popup->GetGameObject());
  }
}

}  // namespace Engine
