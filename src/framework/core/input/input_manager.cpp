/*
 * Routes each touch to the world or UI object it came down on, and keeps that object until the
 * finger lifts, is dropped or is switched. A touch is known by its finger id, which is bound to a
 * target in one of two tables, for the world and the UI; where both have it, the UI goes first.
 * Update feeds the touches through down, hold and up. Drops of all fingers are only noted when
 * asked for and carried out in the late update, so they may be requested from inside a handler.
 */
#include "framework/core/input/input_manager.h"

#include "engine/physics/physics.h"
#include "engine/ui/pointers.h"
#include "framework/core/app/aplication_events.h"
#include "framework/core/input/blocker.h"
#include "framework/utility/scene/sorting_group_extensions.h"

namespace Framework::Core::Managers {

using namespace Engine;

REGISTER_TYPE(InputManager, "Framework.Core.Managers.InputManager");

namespace {

// A dropped finger is reported at position zero with index 0. World targets can tell it by the
// last argument; UI targets get the same call as for a normal release.
void Discard(IInput& target, int pointerID) { target.PointerUp({}, pointerID, 0, true); }
void Discard(UIInput& target, int pointerID) { target.PointerUp({}, pointerID, 0); }

Ref<UIInput> UIInputAt(Vec2 worldPosition) {
  for (const CastHit& hit : Physics::Raycast(worldPosition, {})) {
    if (const Ref<UIInput> target = hit.collider->GetComponent<UIInput>()) return target;
  }
  return nullptr;
}

}  // namespace

// The result points into the vector, so it holds only until the next Bind or Take.
template <class Target>
auto InputManager::Fingers<Target>::Find(int pointerID) -> Binding* {
  const auto found = std::ranges::find(bindings, pointerID, &Binding::pointerID);
  return found != bindings.end() ? &*found : nullptr;
}

// If several fingers hold the target, this gives the one bound first.
template <class Target>
std::optional<int> InputManager::Fingers<Target>::Holding(const Target& target) const {
  for (const Binding& binding : bindings) {
    if (binding.target.Get() == &target) return binding.pointerID;
  }
  return std::nullopt;
}

// The first binding of a finger wins; a second is refused and changes nothing.
template <class Target>
bool InputManager::Fingers<Target>::Bind(int pointerID, Ref<Target> target) {
  if (Find(pointerID)) return false;
  bindings.push_back({pointerID, target, Time::FrameCount()});
  return true;
}

template <class Target>
auto InputManager::Fingers<Target>::Take(int pointerID) -> std::optional<Binding> {
  const Binding* found = Find(pointerID);
  if (!found) return std::nullopt;
  // Copied before the erase, which would leave the pointer on another binding or past the end.
  const Binding taken = *found;
  bindings.erase(bindings.begin() + (found - bindings.data()));
  return taken;
}

// Only notes the ids. The bindings stay until ReleaseDropped, so a finger that lifts before then
// gets its normal up, and its noted id finds nothing.
template <class Target>
void InputManager::Fingers<Target>::DropAll() {
  for (const Binding& binding : bindings) dropped.push_back(binding.pointerID);
}

template <class Target>
void InputManager::Fingers<Target>::ReleaseDropped() {
  // By index: a release may drop more fingers.
  for (std::size_t i = 0; i < dropped.size(); ++i) {
    const int pointerID = dropped[i];
    const Binding* binding = Find(pointerID);
    const Ref<Target> target = binding ? binding->target : nullptr;
    // A finger without a living target has no one to tell and keeps its binding.
    if (!target) continue;
    Guarded(target.Identity(), [&] { Discard(*target, pointerID); });
    // Comes after the guarded call, so the binding goes even if the target's handler fails.
    Take(pointerID);
  }
  dropped.clear();
}

/// For a touch that begins now: an older binding is left from one that ended unseen. One made earlier in this frame,
/// by a UI handler, belongs to this touch.
template <class Target>
void InputManager::Fingers<Target>::ReleaseIfStale(int pointerID) {
  const Binding* binding = Find(pointerID);
  if (!binding || binding->frame == Time::FrameCount()) return;
  // The id now belongs to the new touch. Left in the list, it would make the next late update drop
  // the new finger.
  std::erase(dropped, pointerID);
  if (const Ref<Target> target = Take(pointerID)->target) Discard(*target, pointerID);
}

void InputManager::Describe(TypeBuilder<InputManager>& type) {
  type.Base<ManagerBase>()
      .Field("raycastLayerMask", &InputManager::raycastLayerMask)
      .Property("InputsCount", &InputManager::InputsCount)
      .Method("DropAllInputs", &InputManager::DropAllInputs)
      .Method("ToggleInputs", &InputManager::ToggleInputs);
}

void InputManager::HandleAwake(ManagerRunner&) {
  _inputCamera = Camera::Main();
  AplicationEvents::Instance().OnUnfocus.Subscribe(this, &InputManager::DropAllInputs);
  Scenes::Loaded().Subscribe(this, &InputManager::DropAllInputs);
  Scenes::Unloaded().Subscribe(this, &InputManager::DropAllInputs);
}

void InputManager::HandleUpdate(ManagerRunner&) {
  // The camera may have been enabled after the runner woke, or have gone with its scene.
  if (!_inputCamera) _inputCamera = Camera::Main();
  // The index is the place in this frame's list and may shift when another finger lifts; only the
  // finger id is fit for following a touch.
  int pointerIndex = 0;
  for (const Touch& touch : Service<Input>().Touches()) {
    // A failure under one finger must not cost another its release.
    Guarded(this, [&] { HandleTouch(touch, pointerIndex++); });
  }
  inputHandled.Raise();
}

void InputManager::HandleLateUpdate(ManagerRunner&) {
  _world.ReleaseDropped();
  _ui.ReleaseDropped();
}

void InputManager::HandleTouch(const Touch& touch, int pointerIndex) {
  const bool began = touch.phase == Touch::Phase::Began;
  // Comes before the check for disabled input, so that a leftover binding is released even while
  // input is off.
  if (began) ReleaseStale(touch.fingerId);
  if (_disabledInputs || !_inputCamera) return;

  const Vec2 worldPosition = _inputCamera->ScreenToWorld(touch.position);
  if (began) {
    HandlePointerDown(worldPosition, touch.position, touch.fingerId, pointerIndex);
  } else if (touch.IsOver()) {
    HandlePointerUp(worldPosition, touch.fingerId, pointerIndex);
  } else {
    HandlePointerHold(worldPosition, touch.fingerId, pointerIndex);
  }
}

void InputManager::ReleaseStale(int pointerID) {
  _world.ReleaseIfStale(pointerID);
  _ui.ReleaseIfStale(pointerID);
}

void InputManager::HandlePointerDown(Vec2 worldPosition, Vec2 screenPosition, int pointerID, int pointerIndex) {
  // On UI that has no UIInput, the finger is bound to nothing and no down is raised; its holds are
  // then silent, but its up still raises pointerUp.
  if (!Service<Pointers>().IsOverUi(screenPosition)) {
    pointerBeforeDown.Raise(worldPosition, pointerID, pointerIndex);
    AddExplicitInput(GetObjectAtPosition(worldPosition), worldPosition, pointerID, pointerIndex);
  } else if (const Ref<UIInput> target = UIInputAt(worldPosition)) {
    // Bound before the call, so that the handler can already drop this finger or switch it to
    // another target.
    _ui.Bind(pointerID, target);
    target->PointerDown(worldPosition, pointerID, pointerIndex);
  }
}

void InputManager::HandlePointerHold(Vec2 worldPosition, int pointerID, int pointerIndex) {
  if (const auto* onUi = _ui.Find(pointerID)) {
    // A UI finger whose target is gone stays a UI finger: its hold is swallowed and does not slide
    // the background.
    if (onUi->target) onUi->target->PointerHold(worldPosition, pointerID, pointerIndex);
  } else if (const auto* onWorld = _world.Find(pointerID)) {
    // Keeps its own reference, because a handler may change the bindings and leave onWorld
    // dangling.
    const Ref<IInput> target = onWorld->target;
    if (target && target->ShouldIgnoreBackground(worldPosition, pointerID, pointerIndex)) {
      target->PointerHold(worldPosition, pointerID, pointerIndex);
    } else {
      pointerBackground.Raise(worldPosition, pointerID, pointerIndex);
    }
  }
}

void InputManager::HandlePointerUp(Vec2 worldPosition, int pointerID, int pointerIndex) {
  // Taken out before the target is told, so during its handler the finger no longer counts as
  // held.
  if (const auto onUi = _ui.Take(pointerID)) {
    if (onUi->target) onUi->target->PointerUp(worldPosition, pointerID, pointerIndex);
  } else if (const auto onWorld = _world.Take(pointerID)) {
    if (onWorld->target) onWorld->target->PointerUp(worldPosition, pointerID, pointerIndex, false);
  }
  pointerUp.Raise(worldPosition, pointerID, pointerIndex);
}

std::vector<Ref<IInput>> InputManager::GetInputs() const {
  std::vector<Ref<IInput>> inputs;
  for (const auto& binding : _world.bindings) {
    if (binding.target) inputs.push_back(binding.target);
  }
  return inputs;
}

Ref<IInput> InputManager::GetObjectUnderPosition(Vec2 position) const {
  using namespace IBlockerExtensions;
  // Blockers that are no IInput drop out of the list only after the covering test, so they can
  // still hide an input behind them.
  for (const Ref<IInput>& candidate :
       GetSortedBlockers<IInput>(PointCastForBlockers(position, raycastLayerMask).blockers)) {
    if (candidate && !shouldIgnoreIInput.Any(*candidate, position)) return candidate;
  }
  return nullptr;
}

Ref<IInput> InputManager::GetObjectAtPosition(Vec2 position) const {
  const Ref<IInput> hit = GetObjectUnderPosition(position);
  // A small child's finger lands beside what it aims at, and a moment behind a walking pet: such a press would slide
  // the room, or take what the pet was in front of, under a child who meant to pick the pet up.
  const Ref<IInput> offered = NearestOffer(position, hit);
  return offered ? offered : hit;
}

// Over empty ground the nearest offer wins, and of equal ones the first registered: distances 0.4,
// 0.2 and 0.2 give the second. Over a hit, an offer must also have been there and be in front of
// it, which needs a sorting group on the hit.
Ref<IInput> InputManager::NearestOffer(Vec2 position, const Ref<IInput>& hit) const {
  const Ref<IBlocker> hitBlocker = hit ? hit.As<IBlocker>() : nullptr;
  const Ref<SortingGroup> hitGroup = hitBlocker ? hitBlocker->GetSortingGroup() : nullptr;
  std::optional<INearbyInput::Offer> nearest;
  for (const Ref<INearbyInput>& nearby : _nearby) {
    if (!nearby) continue;
    const std::optional<INearbyInput::Offer> offer = nearby->OfferNear(position);
    if (!offer || !offer->input || (nearest && offer->distance >= nearest->distance)) continue;
    if (hit) {
      // Over something else, only what was drawn in front of it right there a moment ago.
      if (offer->input == hit) return nullptr;
      const Ref<IBlocker> blocker = offer->input.As<IBlocker>();
      if (!offer->wasThere || !blocker || !hitGroup ||
          !SortingGroupExtensions::IsInFront(blocker->GetSortingGroup(), hitGroup))
        continue;
    }
    // Asked last, and only an accepted offer becomes the nearest, so an ignored one close by does
    // not shut out one farther off.
    if (!shouldIgnoreIInput.Any(*offer->input, position)) nearest = offer;
  }
  return nearest ? nearest->input : nullptr;
}

void InputManager::AddNearbyInput(INearbyInput& nearby) {
  // Entries whose object is gone are swept out here, and adding the same one twice keeps it once.
  std::erase(_nearby, nullptr);
  if (std::ranges::find(_nearby, &nearby, &Ref<INearbyInput>::Get) == _nearby.end()) _nearby.emplace_back(&nearby);
}

void InputManager::RemoveNearbyInput(const INearbyInput& nearby) {
  std::erase_if(_nearby, [&](const Ref<INearbyInput>& entry) { return !entry || entry.Get() == &nearby; });
}

void InputManager::DropAllInputs() {
  DropAllIInputs();
  DropAllUIInputs();
}

void InputManager::DropAllIInputs() { _world.DropAll(); }

void InputManager::DropAllUIInputs() { _ui.DropAll(); }

void InputManager::DropIInput(const IInput& input) {
  if (const auto pointerID = _world.Holding(input)) DropIInput(*pointerID);
}

void InputManager::DropUIInput(const UIInput& uiInput) {
  if (const auto pointerID = _ui.Holding(uiInput)) DropUIInput(*pointerID);
}

bool InputManager::SwitchInput(IInput& oldInput, IInput& input, Vec2 worldPosition) {
  const auto pointerID = _world.Holding(oldInput);
  if (!pointerID) {
    Log::Info("{} ({}) could not switch current input! Current inputs: <b>{}</b>.", Name(), GetType().Name(),
              InputsCount());
    return false;
  }
  // The old target is released first. Its handler may change the bindings, so the finger is looked
  // up again before it gets the new target.
  Discard(oldInput, *pointerID);
  if (auto* binding = _world.Find(*pointerID)) binding->target = input;
  input.PointerDown(worldPosition, *pointerID, 0);
  return true;
}

bool InputManager::SwitchInput(UIInput& uIInput, IInput& input, Vec2 localPosition, int pointerID, int pointerIndex) {
  if (!_world.Bind(pointerID, input)) {
    Log::Error("IInput Touch with ID {} already exists in the normal dictionary", pointerID);
  }
  // Here the new target goes down before the old one goes up. Holds go to the UI for as long as it
  // has the finger, so the world target gets them only after the Take below.
  input.PointerDown(localPosition, pointerID, pointerIndex);
  uIInput.PointerUp(localPosition, pointerID, pointerIndex);
  if (!_ui.Take(pointerID)) Log::Error("UIInput Touch with ID {} doesn't exists in the normal dictionary", pointerID);
  return true;
}

void InputManager::AddExplicitInput(Ref<IInput> input, Vec2 worldPosition, int pointerID, int pointerIndex) {
  // UI handlers see a touch begin before this manager does.
  const Touch* touch = Service<Input>().FindTouch(pointerID);
  if (touch && touch->phase == Touch::Phase::Began) ReleaseStale(pointerID);

  // A null input is bound as well: that is how a finger on empty ground is remembered, and its
  // holds become pointerBackground.
  _world.Bind(pointerID, input);
  if (input) input->PointerDown(worldPosition, pointerID, pointerIndex);
  pointerDown.Raise(worldPosition, pointerID, pointerIndex);
}

// The release of dropped fingers does not look at this flag, so they are still told in the late
// update while input is off. Without drop, bound fingers stay bound.
void InputManager::ToggleInputs(bool active, bool drop) {
  _disabledInputs = !active;
  if (drop) DropAllInputs();
}

// Hands the old camera back, so that the caller can restore it with another call. A null new
// camera is replaced by the main one at the next update.
void InputManager::SwitchCamera(Ref<Camera> newCamera, Ref<Camera>& previousCamera) {
  DropAllInputs();
  previousCamera = std::exchange(_inputCamera, newCamera);
}

}  // namespace Framework::Core::Managers
