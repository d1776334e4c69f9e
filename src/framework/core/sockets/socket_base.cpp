/*
 * Keeps a socket's list of elements, switches their physics, activity and drawing order together,
 * and ties the socket to its zone. Destroyed objects leave empty slots in the list, so the methods
 * here work on the snapshot from Elements or skip the slots themselves. SwapZone routes the zone's
 * events to the virtual OnDraggable methods. OnDisable and OnEnable work as a pair through
 * nonsimulatedElements, while disableElements is a separate, lasting switch that also governs
 * objects received later.
 */
#include "framework/core/sockets/socket_base.h"

#include "engine/render/sprite.h"
#include "framework/core/drag/draggable.h"
#include "framework/core/sockets/socket_handler_base.h"

namespace Framework::Core {

REGISTER_TYPE(SocketBase, "Framework.Core.Sockets.SocketBase");
REGISTER_ENUM(SocketBase::ReceivingRestrictions, "Framework.Core.Sockets.SocketBase+ReceivingRestrictions",
              ItemIsInside, PivotIsInside, DontUseThis, FitsInside, FitsInsideOnX, FitsInsideOnY);
REGISTER_ENUM(SocketBase::RemoveItemOptions, "Framework.Core.Sockets.SocketBase+RemoveItemOptions", First, Last,
              Random);

void SocketBase::Describe(Engine::TypeBuilder<SocketBase>& type) {
  type.Base<Engine::Behaviour>()
      .Field("draggableEnter", &SocketBase::draggableEnter)
      .Field("draggableExit", &SocketBase::draggableExit)
      .Field("draggableDrag", &SocketBase::draggableDrag)
      .Field("draggableStay", &SocketBase::draggableStay)
      .Field("handlerReceiving", &SocketBase::handlerReceiving)
      .Field("handlerReceived", &SocketBase::handlerReceived)
      .Field("handlerRemoved", &SocketBase::handlerRemoved)
      .Field("showContent", &SocketBase::showContent)
      .Field("hideContent", &SocketBase::hideContent)
      .Field("SendEnterExitTarget", &SocketBase::SendEnterExitTarget)
      .Field("SendReceiveRemoveTarget", &SocketBase::SendReceiveRemoveTarget)
      .Field("SendSnapPreviewTarget", &SocketBase::SendSnapPreviewTarget)
      .Field("zone", &SocketBase::zone, Engine::FromParents)
      .Field("colliders", &SocketBase::colliders)
      .Field("elements", &SocketBase::elements)
      .Field("maxAcceptedItems", &SocketBase::maxAcceptedItems)
      .Field("discardOldestItem", &SocketBase::discardOldestItem)
      .Field("receivingRestrictions", &SocketBase::receivingRestrictions)
      .Field("allowSnapPreview", &SocketBase::allowSnapPreview)
      .Field("tags", &SocketBase::tags)
      .Field("receiveData", &SocketBase::receiveData)
      .Field("disableElements", &SocketBase::disableElements)
      .Property("Count", &SocketBase::Count)
      .Property("IsFull", &SocketBase::IsFull)
      .Method("EnableAllElements", &SocketBase::EnableAllElements)
      .Method("DisableAllElements", &SocketBase::DisableAllElements)
      .Method("ToggleElements", &SocketBase::ToggleElements)
      .Method("ActivateAllElements", [](SocketBase& socket) { socket.ActivateAllElements(); })
      .Method("DeactivateAllElements", [](SocketBase& socket) { socket.DeactivateAllElements(); })
      .Method("ShowSprites", &SocketBase::ShowSprites)
      .Method("HideSprites", &SocketBase::HideSprites)
      .Method("SwapZone", &SocketBase::SwapZone)
      .Method("UpdateSortingByYPosition", &SocketBase::UpdateSortingByYPosition);
}

void SocketBase::OnLoad() {
  // Only an anchor that content left empty is filled in.
  if (!receiveData.snapTransform) receiveData.snapTransform = GetTransform();
}

void SocketBase::OnEnable() {
  // The list is emptied as it is taken, so the next disabling starts afresh. Bodies destroyed in
  // the meantime have become null.
  for (Engine::Rigidbody* body : std::exchange(nonsimulatedElements, {})) {
    if (body) body->SetSimulated(true);
  }
  OnEnabled.Raise(*this);
}

void SocketBase::OnDisable() {
  for (const SocketHandlerBase* element : Elements()) {
    const auto body = element->GetComponent<Engine::Rigidbody>();
    // Bodies that were already stopped are not recorded, so enabling the socket won't start them.
    // Of three elements with one stopped, two are recorded and two restarted.
    if (!body || !body->Simulated()) continue;
    nonsimulatedElements.push_back(body);
    body->SetSimulated(false);
  }
  OnDisabled.Raise(*this);
}

SocketHandlers SocketBase::Elements() const {
  // Only the copy is cleared; the socket's own list keeps its empty slots. Callers can change that
  // list while they loop over the result.
  SocketHandlers present = elements;
  std::erase(present, nullptr);
  return present;
}

int SocketBase::Count() const {
  // Four slots with one destroyed object count as 3, so a destroyed element frees its place under
  // the limit at once.
  return static_cast<int>(std::ssize(elements) - std::count(elements.begin(), elements.end(), nullptr));
}

bool SocketBase::HasElement(const SocketHandlerBase* element) const {
  // Without the null test, a null argument would match the slot of a destroyed object.
  return element && std::find(elements.begin(), elements.end(), element) != elements.end();
}

Engine::Ref<SocketHandlerBase> SocketBase::ElementAt(int index) const {
  // The index counts present elements, not slots: in A, destroyed, C, index 1 gives C.
  if (index >= 0 && index < Count()) return Elements()[index];
  Engine::Log::Warning("{} No element found @ {} in socket {}", GetType().Name(), index, Name());
  return nullptr;
}

void SocketBase::ToggleElement(SocketHandlerBase& handlerBase, bool enable) {
  if (const auto body = handlerBase.GetComponent<Engine::Rigidbody>()) body->SetSimulated(enable);
}

void SocketBase::SetElementsSimulated(bool simulated) {
  // Remembered because Socket reads it when an object is received or removed. ToggleElements
  // passes the current value in, which turns the state around.
  disableElements = !simulated;
  for (SocketHandlerBase* element : Elements()) ToggleElement(*element, simulated);
}

void SocketBase::SetElementsActive(bool active, const SocketHandlers& ignore) {
  for (const auto& element : Elements()) {
    // Switching one object can run code that destroys another in the snapshot, hence the null
    // test.
    if (element && std::ranges::count(ignore, element) == 0) element->GetGameObject().SetActive(active);
  }
}

void SocketBase::ShowSprites() { SetSpritesActive(true, showContent); }

void SocketBase::HideSprites() { SetSpritesActive(false, hideContent); }

void SocketBase::SetSpritesActive(bool active, const FrameworkEvent<>& announcement) {
  // Inactive objects are included, as ShowSprites could not otherwise find what HideSprites
  // switched off. The whole object is switched, not just its sprite.
  for (const Engine::Sprite* sprite : GetComponentsInChildren<Engine::Sprite>(Engine::Inactive::Include)) {
    if (sprite) sprite->GetGameObject().SetActive(active);
  }
  announcement.Invoke();
}

// Moves the listeners from the old zone to the new one; either may be null. Passing the current
// zone, as Socket does on creation, unsubscribes before subscribing, so no listener is doubled.
Engine::Ref<Zone> SocketBase::SwapZone(Engine::Ref<Zone> newZone) {
  // These point to virtual methods, so the zone's calls reach the overrides in Socket. An event
  // missing from this table would not be heard.
  static constexpr std::array Listeners{
      std::pair(&Zone::onDraggableEnter, &SocketBase::OnDraggableEnter),
      std::pair(&Zone::onDraggableExit, &SocketBase::OnDraggableExit),
      std::pair(&Zone::onDraggableStay, &SocketBase::OnDraggableStay),
      std::pair(&Zone::onDraggableDrag, &SocketBase::OnDraggableDrag),
      std::pair(&Zone::onDraggableDrop, &SocketBase::OnDraggableDrop),
  };
  for (const auto& [event, listener] : Listeners) {
    if (zone) ((*zone).*event).Unsubscribe(this, listener);
    if (newZone) ((*newZone).*event).Subscribe(this, listener);
  }
  // Assigned last, because the loop still needs the old zone to unsubscribe from.
  return zone = newZone;
}

void SocketBase::UpdateSorting(const SocketHandlers& elementList) {
  // The order is the position in the given list, so an empty slot leaves a gap: A, null, C get 0
  // and 2.
  for (int i = 0; i < std::ssize(elementList); ++i) {
    if (!elementList[i]) continue;
    if (const auto group = elementList[i]->GetComponent<Engine::SortingGroup>()) group->SetSortingOrder(i);
  }
}

void SocketBase::UpdateSortingByYPosition() {
  // A multimap keeps objects whose lowest points are equal, in the order they were added. Lowest
  // points of 2, -1 and 2 give orders 0, 2 and 1.
  std::multimap<float, const Draggable*, std::greater<>> highestFirst;
  for (const SocketHandlerBase* element : Elements()) {
    if (const Draggable* item = element->GetComponent<Draggable>()) highestFirst.emplace(item->GetLowestPoint(), item);
  }
  int order = 0;
  for (const auto& [bottom, item] : highestFirst) {
    if (item->sortingGroup) item->sortingGroup->SetSortingOrder(order);
    // Counts on even for an item without a sorting group, so that item leaves a gap in the
    // numbers.
    ++order;
  }
}

}  // namespace Framework::Core
