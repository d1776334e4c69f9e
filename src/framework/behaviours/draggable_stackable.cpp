/*
 * Lets draggable items with the same KeyTag be piled up, with the transform hierarchy itself as
 * the pile: an item put on another goes under a "Stack" object in that item's visual, so its
 * ancestors are the items below and its descendants those above. OnCreate hooks the draggable's
 * events. Hovering tints a possible target, a drop goes through ShouldGoIntoStack to AddToStack,
 * and the start of a drag goes to LeavePile. `_inStack`, `_stackableParent` and the sockets'
 * enabled state have to change along with the hierarchy.
 */
#include "framework/behaviours/draggable_stackable.h"

#include "engine/physics/rigidbody.h"
#include "framework/behaviours/conditions/raw_conditions.h"
#include "framework/core/sockets/socket.h"

namespace Framework::Extensions {

using namespace Engine;
using namespace Core;

namespace {

// Null when the zone doesn't sit on a stackable item, which the zone handlers take as a reason to
// do nothing.
Ref<DraggableStackable> ItemOf(const ZoneEventData& zone) {
  return zone.Zone ? zone.Zone->GetComponent<DraggableStackable>() : nullptr;
}

[[maybe_unused]] const bool defined[] = {
    RawConditions::DefinePresence<DraggableStackable>("is_stackable"),
    RawConditions::Define<DraggableStackable>("stackable_is_in_stack", &DraggableStackable::IsInStack),
    RawConditions::Define<DraggableStackable>("stackable_has_item_in_stack", &DraggableStackable::HasItemInStack),
    RawConditions::Define<DraggableStackable>("stackable_can_stack_on_top_of_this",
                                              &DraggableStackable::CanStackOnTopOfThis),
};

}  // namespace

REGISTER_TYPE(DraggableStackable, "Framework.Extensions.DraggableStackable");

void DraggableStackable::Describe(TypeBuilder<DraggableStackable>& type) {
  type.Base<Behaviour>()
      .Field("KeyTag", &DraggableStackable::KeyTag)
      .Field("canStack", &DraggableStackable::canStack)
      .Field("canStackOnTopOfThis", &DraggableStackable::canStackOnTopOfThis)
      .Field("stackLimit", &DraggableStackable::stackLimit)
      .Field("stackingSound", &DraggableStackable::stackingSound)
      .Field("stackHeightOffset", &DraggableStackable::stackHeightOffset)
      .Field("addTint", &DraggableStackable::addTint)
      .Field("stackTopColor", &DraggableStackable::stackTopColor)
      .Field("stack", &DraggableStackable::stack)
      .Field("_stackableParent", &DraggableStackable::_stackableParent)
      .Field("_inStack", &DraggableStackable::_inStack)
      .Field("editorStack", &DraggableStackable::editorStack)
      .Field("firstStart", &DraggableStackable::firstStart)
      .Field("ChildReceived", &DraggableStackable::ChildReceived)
      .Field("ChildRemoved", &DraggableStackable::ChildRemoved)
      .Field("ReceivedInStack", &DraggableStackable::ReceivedInStack)
      .Field("RemovedFromStack", &DraggableStackable::RemovedFromStack)
      .Property("IsInStack", &DraggableStackable::IsInStack, &DraggableStackable::SetIsInStack)
      .Property("CanStackOnTopOfThis", &DraggableStackable::CanStackOnTopOfThis,
                &DraggableStackable::SetCanStackOnTopOfThis)
      .Property("StackableParent", &DraggableStackable::StackableParent)
      .Property("HasItemInStack", &DraggableStackable::HasItemInStack)
      .Property("GetItemInStack", &DraggableStackable::GetItemInStack)
      .Method("HasDraggablesInSockets", &DraggableStackable::HasDraggablesInSockets)
      .Method("SetCanStack", &DraggableStackable::SetCanStack)
      .Method("SetCanStackOnTopOfThis", &DraggableStackable::SetCanStackOnTopOfThis)
      .Method("SetStackLimit", &DraggableStackable::SetStackLimit)
      .Method("ShouldGoIntoStack", &DraggableStackable::ShouldGoIntoStack)
      .Method("AddToStack", [](DraggableStackable& self, Ref<DraggableStackable> parent) { self.AddToStack(parent); })
      .Method("BuildEditorStack", &DraggableStackable::BuildEditorStack)
      .Method("RemovedFirstChildFromStack", &DraggableStackable::RemovedFirstChildFromStack)
      .Method("ResetProperties", &DraggableStackable::ResetProperties)
      .Method("TintSprite", &DraggableStackable::TintSprite)
      .Method("ResetTint", &DraggableStackable::ResetTint)
      .Method("ToggleChildrenSockets", &DraggableStackable::ToggleChildrenSockets)
      .Method("EnableChildrenSockets", &DraggableStackable::EnableChildrenSockets)
      .Method("DisableChildrenSockets", &DraggableStackable::DisableChildrenSockets)
      .Method("PlaySound", &DraggableStackable::PlaySound);
}

void DraggableStackable::OnCreate() {
  const Ref<Draggable> draggable = GetComponent<Draggable>();
  if (!draggable) return Log::Error("{} missing draggable on {}", GetType().Name(), Name());
  sortingGroup = GetComponent<SortingGroup>();
  if (!sortingGroup) return Log::Error("{} missing SortingGroup on {}", GetType().Name(), Name());
  if (!KeyTag) {
    Log::Error("{} needs a unique KeyTag: {}", GetType().Name(), Name());
    return SetEnabled(false);
  }

  // Set only once the checks above have passed, so it doubles as the sign that set-up succeeded.
  // AddToStack tests it on both items before it uses their sorting groups.
  _draggable = draggable;
  draggable->onZoneEnter.Subscribe(this, &DraggableStackable::HandleZoneEnter);
  draggable->onZoneExit.Subscribe(this, &DraggableStackable::HandleZoneExit);
  draggable->onZoneDrop.Subscribe(this, &DraggableStackable::HandleZoneDrop);
  // Together with the drag handler below, this makes a drag leave the pile once, on its first
  // event, and not again until the pointer has gone up.
  draggable->onPointerUp.Subscribe(this, [this] { dragStarted = false; });
  draggable->onPointerDrag.Subscribe(this, [this] {
    if (Enabled() && !std::exchange(dragStarted, true)) LeavePile();
  });
  draggable->onRespawned.Subscribe(this, &DraggableStackable::HandleRespawned);
  draggable->onDestroyed.Subscribe(this, &DraggableStackable::HandleDestroyed);
  _handler = GetComponent<DraggableSocketHandler>();
  if (_handler) _handler->onRemovedFromSocket.Subscribe(this, [this] { _draggable->ignoreGravity = false; });
}

// Waits for the first frame because AddToStack needs the other item's `_draggable`, which that
// item's own OnCreate sets. Clearing firstStart keeps the pile from being built twice.
void DraggableStackable::OnFirstFrame() {
  if (_draggable && std::exchange(firstStart, false)) BuildEditorStack();
}

void DraggableStackable::BuildEditorStack() {
  // Entry 0 is the bottom and stays put. For A, B, C this puts C on B and then B on A, with C
  // carried along. The cast comes before the subtraction so that an empty list gives -1 and no
  // pass, not a huge unsigned number.
  for (int i = static_cast<int>(editorStack.size()) - 1; i > 0; --i) {
    if (editorStack[i]) editorStack[i]->AddToStack(editorStack[i - 1]);
  }
}

Ref<DraggableStackable> DraggableStackable::GetItemInStack() const {
  return stack ? stack->GetComponentInChildren<DraggableStackable>() : nullptr;
}

// Ancestors are the items below, so it has to be called on the top item to give the whole pile.
// Inactive items are included.
std::vector<Ref<DraggableStackable>> DraggableStackable::ItemsInStackFromTop() const {
  return GetComponentsInParent<DraggableStackable>(Inactive::Include);
}

bool DraggableStackable::HasDraggablesInSockets() const {
  return std::ranges::any_of(GetComponentsInChildren<Socket>(),
                             [](const Socket* socket) { return socket->Count() > 0; });
}

bool DraggableStackable::ShouldGoIntoStack(Ref<DraggableStackable> stackTopItem) const {
  // An item further up this one's own pile is refused, as going under it would make a loop in the
  // hierarchy.
  if (!stackTopItem || stackTopItem->GetTransform().IsChildOf(GetTransform())) return false;
  const auto height = std::ssize(stackTopItem->GetComponentsInParent<DraggableStackable>());
  // The height counts the target and the items below it. With a limit of 3, a target at height 2
  // is accepted and one at height 3 refused; -1 means no limit. The limit is that of the arriving
  // item.
  if (stackLimit != -1 && stackLimit <= height) return false;
  const Ref<Socket> topSocket = stackTopItem->GetComponentInChildren<Socket>();
  // Both sides must agree: the target has to be the top of its pile and accept items, and this one
  // has to be allowed to stack and hold nothing in its sockets.
  return !stackTopItem->HasItemInStack() && Core::KeyTag::Same(KeyTag, stackTopItem->KeyTag) &&
         stackTopItem->canStackOnTopOfThis && canStack && !HasDraggablesInSockets() &&
         (!topSocket || topSocket->Count() == 0);
}

// Doesn't apply the rules of ShouldGoIntoStack. The drop and respawn handlers ask first, while
// BuildEditorStack and content place items regardless of tag or limit.
void DraggableStackable::AddToStack(Ref<DraggableStackable> parent, bool silently) {
  if (!Enabled() || !_draggable || !parent || !parent->_draggable) return;
  const Ref<Transform> visual = VisualRoot(*parent);
  if (!visual) return Log::Error("{} has no child to pile things on", parent->Path());
  // Has to come before gravity is switched off below, since the handler for leaving a socket
  // switches it back on.
  if (_handler && _handler->InSocket()) _handler->CurrentSocket()->TryToRemove(*_handler);

  _stackableParent = parent;
  if (!parent->stack) parent->stack = GameObject::Create("Stack", visual);
  Transform& transform = GetTransform();
  transform.SetParent(parent->stack->GetTransform());
  // Relative to the item below, which has its own offset, so the offsets add up along the pile.
  // Scale and rotation are reset too, as they would otherwise carry over from the old parent.
  transform.SetLocalPosition(Vec3(0, stackHeightOffset, 0));
  transform.SetLocalScale(1.0f);
  transform.SetLocalEulerAngles({});
  sortingGroup->SetSortingOrder(parent->sortingGroup->SortingOrder() + 1);
  _draggable->StandStill();
  _draggable->ignoreGravity = true;
  // The item below is marked as well, so a lone item becomes part of a pile when it receives its
  // first one.
  parent->_inStack = _inStack = true;

  parent->ChildReceived.Invoke(&transform);
  parent->OnChildReceived.Raise(*this);
  Announce(ReceivedInStack, OnReceivedInStack);
  // This item is by now a descendant of the parent, so its own sockets are switched off too.
  // ResetProperties switches them on again.
  parent->DisableChildrenSockets();
  if (!silently) PlaySound();
}

// The colour comes from the dragged item, but addTint has to be set on both, as TintSprite checks
// the target's own. The target is remembered for HandleZoneExit to restore.
void DraggableStackable::HandleZoneEnter(const ZoneEventData& zone, const DraggableEventData&) {
  const Ref<DraggableStackable> top = ItemOf(zone);
  if (!Enabled() || _inStack || !addTint || !ShouldGoIntoStack(top)) return;
  top->TintSprite(stackTopColor);
  _tinted.push_back(top);
}

void DraggableStackable::HandleZoneExit(const ZoneEventData& zone, const DraggableEventData&) {
  if (!Enabled() || !ItemOf(zone)) return;
  // Leaving one stackable zone clears the tints of all remembered items. The list is emptied
  // before the loop starts.
  for (const Ref<DraggableStackable>& item : std::exchange(_tinted, {})) {
    if (item) item->ResetTint();
  }
}

void DraggableStackable::HandleZoneDrop(const ZoneEventData& zone, const DraggableEventData&) {
  if (!Enabled() || _inStack || (_handler && _handler->InSocket()) || !ItemOf(zone)) return;
  // The zone may belong to an item low in the pile, so the items above it are tried too. With B on
  // A, A is refused because it already carries one, and B is taken.
  for (const Ref<DraggableStackable>& item : zone.Zone->GetComponentsInChildren<DraggableStackable>()) {
    if (ShouldGoIntoStack(item)) return AddToStack(item);
  }
}

// Also runs when a free item is dragged, and then just restores gravity and, if it carries
// nothing, its sockets. The link to the item below is cleared last, so listeners can still read
// it.
void DraggableStackable::LeavePile() {
  if (_stackableParent) {
    _stackableParent->RemovedFirstChildFromStack(this);
    Announce(RemovedFromStack, OnRemovedFromStack);
    _stackableParent = nullptr;
  }
  _draggable->ignoreGravity = false;
  // The count includes this item, so 1 means nothing is on top. An item that carries others keeps
  // `_inStack`, and the zone handlers then pass it over.
  if (GetComponentsInChildren<DraggableStackable>().size() == 1) ResetProperties();
}

void DraggableStackable::RemovedFirstChildFromStack(Ref<DraggableStackable> child) {
  ChildRemoved.Invoke(&child->GetTransform());
  OnChildRemoved.Raise(*child);
  // A count of 1 means there is nothing below. With C on B on A, losing C leaves B in the pile
  // because of A, while A losing B is reset. `child` must not be null.
  if (GetComponentsInParent<DraggableStackable>().size() == 1) ResetProperties();
}

void DraggableStackable::HandleDestroyed() {
  // The root may be the bottom of this very pile.
  Transform& root = GetTransform().Root();
  // For an item that is its own root, the same test gives null and keeps it from becoming its own
  // parent.
  GetTransform().SetParent(root.GetComponent<DraggableStackable>() ? nullptr : &root);
  // It leaves as a drag off the pile does, so that the item below is told and this one drops its link to it.
  LeavePile();
}

// An item with others on it is left alone. Otherwise it looks for a pile top under its parent, and
// failing that takes its place in the socket again.
void DraggableStackable::HandleRespawned() {
  if (HasItemInStack()) return;
  ResetProperties();
  const Ref<Transform> parent = GetTransform().Parent();
  if (!parent) return;
  const auto items = parent->GetComponentsInChildren<DraggableStackable>(Inactive::Include);
  for (const Ref<DraggableStackable>& item : items) {
    if (ShouldGoIntoStack(item)) return AddToStack(item);
  }
  // The search includes this item, so more than one means that others share the parent, and it
  // isn't moved.
  if (items.size() > 1 || !_handler || !_handler->InSocket()) return;
  const ReceiveData& data = _handler->CurrentSocket()->receiveData;
  GetTransform().SetLocalPosition(
      ToVec3(SocketPositionHandler::CalculateDraggablePositionInSocket(*_draggable, data, {}, nullptr, nullptr)));
}

void DraggableStackable::ResetProperties() {
  _inStack = false;
  EnableChildrenSockets();
}

// Includes inactive sockets, or those would come back later with a state that no longer fits the
// pile.
void DraggableStackable::ToggleChildrenSockets(bool enable) {
  for (Socket* socket : GetComponentsInChildren<Socket>(Inactive::Include)) socket->SetEnabled(enable);
}

void DraggableStackable::TintSprite(Color color) {
  const Ref<Sprite> sprite = GetComponentInChildren<Sprite>();
  if (!Enabled() || !addTint || !sprite) return;
  // Two fingers may hover at once, and the second must not take the first's tint for the item's colour.
  if (!originalSpriteColor) originalSpriteColor = sprite->GetColor();
  sprite->SetColor(color);
}

void DraggableStackable::ResetTint() {
  const Ref<Sprite> sprite = GetComponentInChildren<Sprite>();
  // Emptying the stored colour lets the next tint record a fresh one. If a white item is tinted
  // twice, the first reset makes it white and the second does nothing.
  if (Enabled() && addTint && sprite && originalSpriteColor) sprite->SetColor(*std::exchange(originalSpriteColor, {}));
}

}  // namespace Framework::Extensions
