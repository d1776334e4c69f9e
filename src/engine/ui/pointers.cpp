/*
 * Turns touches and wheel turns into events for the objects under them. Once in each pointer
 * phase, fingers that have gone are released first, and then the current touches are pressed,
 * moved or released. One event record stays with a finger from press to release and carries the
 * objects that are to get its release, click and drag, which handlers may change on the way. The
 * wheel uses a separate record and touches no finger.
 */
#include "engine/ui/pointers.h"

#include "engine/platform/input.h"
#include "engine/platform/screen.h"

namespace Engine {
namespace {

/// The object, or its nearest ancestor, that has an enabled handler of this kind.
template <class Handler>
Ref<GameObject> FindHandler(Ref<GameObject> object) {
  if (!object) return nullptr;
  for (const Ref<Handler>& handler : object->GetComponentsInParent<Handler>()) {
    const Ref<Behaviour> behaviour = handler.template As<Behaviour>();
    if (behaviour->IsActiveAndEnabled()) return behaviour->GetGameObject();
  }
  return nullptr;
}

}  // namespace

Pointers::Pointers() {
  Service<Input>().WheelTurned.Subscribe(this, &Pointers::Scroll);
  Runtime::Current().On(Phase::Pointers).Subscribe(this, &Pointers::Process);
}

std::vector<PointerHit> Pointers::RaycastAll(Vec2 screenPoint) const {
  std::vector<PointerHit> hits;
  // Raycasters are asked from the last added to the first, and the stable sort keeps that order,
  // so among equally near hits the later raycaster wins.
  std::for_each(_raycasters.rbegin(), _raycasters.rend(), [&](const Ref<IRaycaster>& raycaster) {
    if (raycaster) raycaster->Raycast(screenPoint, hits);
  });
  std::ranges::stable_sort(hits, std::greater(), &PointerHit::nearness);
  return hits;
}

PointerHit Pointers::Raycast(Vec2 screenPoint) const {
  const std::vector<PointerHit> hits = RaycastAll(screenPoint);
  return hits.empty() ? PointerHit{} : hits.front();
}

// A sixtieth of the screen height, so 18 pixels on a height of 1080.
float Pointers::DragThreshold() const { return Service<Screen>().Size().y / 60; }

void Pointers::Process() {
  const Input& input = Service<Input>();
  // Ids are collected first because Release takes entries out of the map being walked. A known id
  // that begins again is a new touch, so the old finger is let go without a click before Press
  // reuses the id.
  std::vector<int> lost;
  for (const auto& [id, finger] : _fingers) {
    const Touch* touch = input.FindTouch(id);
    if (!_enabled || !touch || touch->phase == Touch::Phase::Began) lost.push_back(id);
  }
  for (const int id : lost) Release(id, false);

  for (const Touch& touch : input.Touches()) {
    // Tested for each touch, since a handler called for an earlier one may have disabled the
    // pointers. Fingers still down are then let go in the next pass.
    if (!_enabled) return;
    if (touch.phase == Touch::Phase::Began) {
      Press(touch.fingerId, touch.position);
    } else if (const auto finger = _fingers.find(touch.fingerId); finger != _fingers.end()) {
      Move(finger->second, touch.position);
      if (touch.IsOver()) Release(touch.fingerId, touch.phase == Touch::Phase::Ended);
    }
  }
}

void Pointers::Press(int id, Vec2 position) {
  const PointerHit hit = Raycast(position);
  // A finger that came down on the world stays the world's.
  if (!hit.object) return;
  Finger& finger = _fingers[id];
  PointerEvent& event = finger.event;
  event = {.pointerId = id, .position = position, .pressPosition = position, .hit = hit, .pressHit = hit};
  event.clicked = FindHandler<IPointerClickHandler>(hit.object);
  event.dragged = FindHandler<IDragHandler>(hit.object);
  event.pressed = FindHandler<IPointerDownHandler>(hit.object);
  // Without a handler for the press, the click target or the nearest release handler takes this
  // place, so that it still gets the release.
  if (!event.pressed) event.pressed = event.clicked ? event.clicked : FindHandler<IPointerUpHandler>(hit.object);

  Hover(finger, hit.object);
  Send<IPointerDownHandler>(event.pressed, event);
  Send<IPotentialDragHandler>(event.dragged, event);
}

void Pointers::Move(Finger& finger, Vec2 position) {
  PointerEvent& event = finger.event;
  // The exchange stores the new position and yields the old one, which makes the delta the step
  // since the last move.
  event.delta = position - std::exchange(event.position, position);
  event.hit = Raycast(position);
  Hover(finger, event.hit.object);
  if (!event.dragged || event.delta == Vec2()) return;

  if (!event.dragging) {
    if (glm::distance(position, event.pressPosition) < DragThreshold()) return;
    event.dragging = true;
    Send<IBeginDragHandler>(event.dragged, event);
    // An object that loses the finger to another's drag gets its release now, and clearing it
    // keeps Release from sending a second one. If the same object is pressed and dragged, it waits
    // for the real release. Clearing the click target means that a drag does not end in a click
    // unless a handler sets a new target.
    if (event.pressed != event.dragged) Send<IPointerUpHandler>(std::exchange(event.pressed, nullptr), event);
    event.clicked = nullptr;
  }
  Send<IDragHandler>(event.dragged, event);
}

void Pointers::Release(int id, bool mayClick) {
  // The id must be in the map, as an empty extract has no value to move from. Taking the finger
  // out first keeps its event alive here until the last handler has run.
  Finger finger = std::move(_fingers.extract(id).mapped());
  PointerEvent& event = finger.event;
  Send<IPointerUpHandler>(event.pressed, event);
  // The finger must lift over an object that leads to the same click handler as at the press. Two
  // nulls also match, but Send ignores a null object.
  if (mayClick && event.clicked == FindHandler<IPointerClickHandler>(event.hit.object)) {
    Send<IPointerClickHandler>(event.clicked, event);
  }
  if (event.dragging) Send<IEndDragHandler>(event.dragged, event);
  // No object means an empty chain, so whatever the finger had entered gets its exit.
  Hover(finger, nullptr);
}

// Ancestors count as entered too. When a finger slides from one child to its sibling, the first
// gets an exit and the second an enter, while their parent gets neither.
void Pointers::Hover(Finger& finger, Ref<GameObject> object) {
  std::vector<Ref<GameObject>> chain;
  for (Transform* at = object ? &object->GetTransform() : nullptr; at; at = at->Parent()) {
    chain.emplace_back(at->GetGameObject());
  }
  const std::vector<Ref<GameObject>> before = std::exchange(finger.entered, chain);
  for (const Ref<GameObject>& left : before) {
    if (std::count(chain.begin(), chain.end(), left) == 0) Send<IPointerExitHandler>(left, finger.event);
  }
  for (const Ref<GameObject>& entered : chain) {
    if (std::count(before.begin(), before.end(), entered) == 0) Send<IPointerEnterHandler>(entered, finger.event);
  }
}

void Pointers::Scroll(Vec2 screenPoint, Vec2 notches) {
  if (!_enabled) return;
  PointerEvent event{.pointerId = -1, .position = screenPoint, .scrollDelta = notches, .hit = Raycast(screenPoint)};
  Send<IScrollHandler>(FindHandler<IScrollHandler>(event.hit.object), event);
}

}  // namespace Engine
