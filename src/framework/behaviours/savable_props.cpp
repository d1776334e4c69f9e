/*
 * Carries the state of props between the scene and the room's save, and brings used-up draggables
 * back to their spot. For liquids and food, `State` copies the live values into a record and
 * `Restore` writes them back. A pile item only notes in `Restore` that it has work to do, and
 * joins its pile in `Rebuild`, once the room is loaded. `ReturnToSpot` remembers its place on the
 * first frame, hides when its draggable is destroyed, and comes back after a delay or just before
 * a save.
 */
#include "framework/behaviours/savable_props.h"

#include "engine/physics/rigidbody.h"
#include "framework/behaviours/props/prop_support.h"
#include "framework/core/managers/manager_runner.h"
#include "framework/rooms/room_manager.h"

namespace Framework::Extensions {

using namespace Engine;
using Core::Managers::SaveSystem::SavableBehaviour;
using Core::Managers::SaveSystem::SavableObject;

REGISTER_TYPE(SavedLiquid, "Framework.Extensions.SavedLiquid");
REGISTER_TYPE(SavableLiquid, "Framework.Extensions.SavableLiquid");
REGISTER_TYPE(SavedFood, "Framework.Extensions.SavedFood");
REGISTER_TYPE(SavableFood, "Framework.Extensions.SavableFood");
REGISTER_TYPE(SavedPileItem, "Framework.Extensions.SavedPileItem");
REGISTER_TYPE(SavablePileItem, "Framework.Extensions.SavablePileItem");

void SavedLiquid::Describe(TypeBuilder<SavedLiquid>& type) {
  type.Field("amount", &SavedLiquid::amount)
      .Field("red", &SavedLiquid::red)
      .Field("green", &SavedLiquid::green)
      .Field("blue", &SavedLiquid::blue)
      .Field("alpha", &SavedLiquid::alpha);
}

void SavableLiquid::Describe(TypeBuilder<SavableLiquid>& type) {
  type.Base<SavableBehaviour<SavedLiquid>>().Field("_liquid", &SavableLiquid::_liquid, FromSelf | Required);
}

SavedLiquid& SavableLiquid::State() {
  const Color color = _liquid->GetColor();
  _saved = {_liquid->Amount(), color.r, color.g, color.b, color.a};
  return _saved;
}

void SavableLiquid::Restore() {
  // Clamped, so that a damaged record can't overfill it.
  _liquid->SetAmount(Clamp(_saved.amount, 0.0f, _liquid->Volume()));
  _liquid->ChangeColor({_saved.red, _saved.green, _saved.blue, _saved.alpha});
  // Shows the level and the top at once.
  _liquid->AddAmount(0, true);
}

void SavedFood::Describe(TypeBuilder<SavedFood>& type) {
  type.Field("cooked", &SavedFood::cooked)
      .Field("burned", &SavedFood::burned)
      .Field("bites", &SavedFood::bites)
      .Field("toppings", &SavedFood::toppings);
}

void SavableFood::Describe(TypeBuilder<SavableFood>& type) {
  type.Base<SavableBehaviour<SavedFood>>().Field("_food", &SavableFood::_food, FromSelf | Required);
}

SavedFood& SavableFood::State() {
  _saved = {_food->isCooked, _food->isBurned, _food->Bites(), 0};
  // Stops at 31, because bit 31 is the sign bit of an int; later condiments aren't recorded. With
  // the condiments at 0 and 2 activated, `toppings` is 1 + 4 = 5.
  for (std::size_t i = 0; i < _food->condiments.size() && i < 31; ++i) {
    if (_food->condiments[i].wasActivated) _saved.toppings |= 1 << i;
  }
  return _saved;
}

void SavableFood::Restore() {
  _food->RestoreCooking(_saved.cooked, _saved.burned);
  _food->RestoreBites(_saved.bites);
  // The same limit as in `State`. Bits past the end of the condiment list are ignored, and a
  // cleared bit leaves its condiment as it is.
  for (std::size_t i = 0; i < _food->condiments.size() && i < 31; ++i) {
    if (_saved.toppings & (1 << i)) _food->EnableCondiment(_food->condiments[i].keyTag);
  }
}

void SavedPileItem::Describe(TypeBuilder<SavedPileItem>& type) { type.Field("below", &SavedPileItem::below); }

void SavablePileItem::Describe(TypeBuilder<SavablePileItem>& type) {
  type.Base<SavableBehaviour<SavedPileItem>>().Field("_stackable", &SavablePileItem::_stackable, FromSelf | Required);
}

SavedPileItem& SavablePileItem::State() {
  const Ref<DraggableStackable> below = _stackable->StackableParent();
  // An item below that has no `SavableObject` has no id to refer to, so it is recorded as none,
  // and `Rebuild` will then do nothing.
  const Ref<SavableObject> saved = below ? below->GetComponent<SavableObject>() : nullptr;
  _saved.below = saved ? saved->ID() : "";
  return _saved;
}

void SavablePileItem::Restore() {
  // The item below may not be back yet, and this one's placement may still drop it to the floor.
  _pending = !_saved.below.empty();
}

void SavablePileItem::OnFirstFrame() {
  if (const auto rooms = Core::Managers::FindManager<Core::Managers::RoomManager>())
    rooms->RoomLoaded.Subscribe(this, &SavablePileItem::Rebuild);
}

void SavablePileItem::Rebuild() {
  // Cleared before any work, so an item already built through the one above it isn't built twice,
  // and two records that name each other can't recurse for ever.
  if (!std::exchange(_pending, false)) return;
  for (const Ref<SavableObject>& saved : Scenes::FindComponents<SavableObject>(Inactive::Include)) {
    if (saved->ID() != _saved.below) continue;
    const Ref<DraggableStackable> below = saved->GetComponent<DraggableStackable>();
    // A record that names its own item, or one that can't be stacked on, leaves this item where it
    // was placed.
    if (!below || below == _stackable) return;
    // For a pile of A, B on A and C on B, a call that starts at C goes down to B, which goes down
    // to A. A has nothing pending and returns, B joins A, then C joins B.
    if (const auto belowItem = below->GetComponent<SavablePileItem>()) belowItem->Rebuild();
    // It only goes onto the top of the pile, as a drop would.
    if (_stackable->ShouldGoIntoStack(below)) {
      _stackable->AddToStack(below, true);
      if (const auto draggable = _stackable->GetComponent<Core::Draggable>()) draggable->EndFall();
    }
    return;
  }
}

}  // namespace Framework::Extensions

namespace Framework::Extensions {

using namespace Engine;

REGISTER_TYPE(ReturnToSpot, "Framework.Extensions.ReturnToSpot");

void ReturnToSpot::Describe(TypeBuilder<ReturnToSpot>& type) {
  type.Base<Behaviour>()
      .Field("_draggable", &ReturnToSpot::_draggable, FromSelf | Required)
      .Field("delay", &ReturnToSpot::delay)
      .Field("sound", &ReturnToSpot::sound)
      .Property("IsAway", &ReturnToSpot::IsAway)
      .Method("ComeBack", &ReturnToSpot::ComeBack);
}

void ReturnToSpot::OnFirstFrame() {
  Transform& transform = GetTransform();
  // Position and scale are relative to this parent, so the three belong together, and `ComeBack`
  // sets the parent first.
  _parent = transform.Parent();
  _position = transform.LocalPosition();
  _scale = transform.LocalScale();
  _draggable->onDestroyed.Subscribe(this, &ReturnToSpot::HandleSentAway);
  if (const auto rooms = Core::Managers::FindManager<Core::Managers::RoomManager>())
    rooms->OnRoomBeforeSave.Subscribe(this, &ReturnToSpot::HandleBeforeSave);
}

void ReturnToSpot::HandleSentAway() {
  if (std::exchange(_away, true)) return;
  GetGameObject().SetActive(false);
  // A delayed call, unlike a routine, also runs while its object is hidden.
  CancelCalls("ComeBack");
  CallLater("ComeBack", delay, [this] { ComeBack(); });
}

void ReturnToSpot::HandleBeforeSave() {
  if (!_away) return;
  ComeBack();
  // Ends the pop at once, so that the save doesn't catch the object at the zero scale that
  // `ComeBack` gave it.
  Tweens::Complete(GetTransform());
}

void ReturnToSpot::ComeBack() {
  // Reached from the timer, from a save or by a direct call; whichever comes first clears `_away`,
  // and later ones do nothing.
  if (!std::exchange(_away, false)) return;
  CancelCalls("ComeBack");
  Transform& transform = GetTransform();
  transform.SetParent(_parent.Get(), false);
  transform.SetLocalPosition(_position);
  transform.SetLocalEulerAngles({});
  transform.SetLocalScale(0.0f);
  _draggable->SetEnabled(true);
  GetGameObject().SetActive(true);
  _draggable->DispatchOnBeforeRespawned(*_draggable);
  _draggable->StandStill();
  PlayAt(sound, transform);
  Tweens::Scale(transform, _scale, Core::Draggable::respawnScaleDuration)
      .SetEase(Ease::OutBack)
      .OnComplete(this, [this] {
        // Physics waits for the end of the pop, when the object has its full size again.
        if (const auto body = _draggable->GetRigidbody()) body->SetSimulated(true);
        _draggable->RefreshColliders();
        _draggable->DispatchOnRespawned(*_draggable);
      });
}

}  // namespace Framework::Extensions
