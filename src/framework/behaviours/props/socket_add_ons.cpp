/*
 * Adds four behaviours to things that go in and out of sockets: a jump out on a swipe, a limit on
 * rivals within one socket, copies that appear in other sockets, and the matching of two items
 * below the same draggable. They are driven by events: they subscribe to a socket handler or a
 * draggable, and act when a socket takes or releases the item. What one event sets up, such as a
 * lifted socket maximum, a list of clones or a found partner, is kept in the component until a
 * later event undoes it.
 */
#include "framework/behaviours/props/socket_add_ons.h"

#include "engine/physics/rigidbody.h"
#include "framework/core/input/input_manager.h"
#include "framework/save/savable.h"
#include "framework/utility/scene/transform_extensions.h"

namespace Framework::Extensions {

using namespace Engine;
using namespace Core;

REGISTER_TYPE(DraggableJumpOutOfSocketOnSwipe, "Framework.Extensions.DraggableJumpOutOfSocketOnSwipe");
REGISTER_TYPE(DraggableSocketExclusive, "Framework.Extensions.DraggableSocketExclusive");
REGISTER_TYPE(DraggableTwins, "Framework.Extensions.DraggableTwins");
REGISTER_TYPE(DraggablePairFinder, "Framework.Extensions.DraggablePairFinder");

void DraggableJumpOutOfSocketOnSwipe::Describe(TypeBuilder<DraggableJumpOutOfSocketOnSwipe>& type) {
  type.Base<SocketSwipeInteractions>()
      .Field("BeforeJumpStart", &DraggableJumpOutOfSocketOnSwipe::BeforeJumpStart)
      .Field("AfterJumpStart", &DraggableJumpOutOfSocketOnSwipe::AfterJumpStart)
      .Field("JumpEnded", &DraggableJumpOutOfSocketOnSwipe::JumpEnded)
      .Method("JumpOutOfSocket", &DraggableJumpOutOfSocketOnSwipe::JumpOutOfSocket);
}

// The draggable is held in a local from the start, so the whole jump works on one object even if a
// handler changes `_draggable`. Without a body nothing happens and no event is raised.
void DraggableJumpOutOfSocketOnSwipe::JumpOutOfSocket(ColliderSwipeDetector::Direction direction) {
  const Ref<Draggable> jumper = _draggable;
  const Ref<Rigidbody> body = jumper ? jumper->GetRigidbody() : nullptr;
  if (!body) return;
  // A force moves only a body that is simulated and dynamic, so both are set before AddForce.
  body->SetSimulated(true);
  body->SetBodyType(BodyType::Dynamic);
  Announce(OnBeforeJumpStart, BeforeJumpStart);
  body->AddForce(GetForceVector(direction));
  // Unsubscribing first keeps a single subscription when a second jump starts before the first has
  // landed; otherwise one landing would announce the end twice.
  jumper->OnFellDown.Unsubscribe(this, &DraggableJumpOutOfSocketOnSwipe::HandleFellDown);
  jumper->OnFellDown.Subscribe(this, &DraggableJumpOutOfSocketOnSwipe::HandleFellDown);
  Announce(OnAfterJumpStarted, AfterJumpStart);
  DisableSwipeDetection();
  // The jump itself needs no socket: without one the force and both events have already taken
  // effect, and only the release is skipped.
  if (!_socket || !_draggableSocketHandler) return;
  _socket->TryToRemove(*_draggableSocketHandler, false, true);
  // Detached, so that the socket's own movement no longer carries the falling item along.
  jumper->GetTransform().SetParent(nullptr);
}

// One landing ends one jump, so later falls are ignored. The subscription goes before the
// announcement, so that a handler which starts a new jump doesn't lose the new one.
void DraggableJumpOutOfSocketOnSwipe::HandleFellDown(const Collision&, DraggableBase& jumper) {
  jumper.OnFellDown.Unsubscribe(this, &DraggableJumpOutOfSocketOnSwipe::HandleFellDown);
  Announce(OnJumpEnded, JumpEnded);
}

void DraggableSocketExclusive::Describe(TypeBuilder<DraggableSocketExclusive>& type) {
  type.Base<Behaviour>()
      .Field("Received", &DraggableSocketExclusive::Received)
      .Field("Removed", &DraggableSocketExclusive::Removed)
      .Field("socketTags", &DraggableSocketExclusive::socketTags)
      .Field("keyTags", &DraggableSocketExclusive::keyTags)
      .Field("limit", &DraggableSocketExclusive::limit)
      .Field("outOfSocket", &DraggableSocketExclusive::outOfSocket)
      .Field("conditions", &DraggableSocketExclusive::conditions)
      .Method("CheckForExclusives", &DraggableSocketExclusive::CheckForExclusives)
      .Method("CheckForKeyTags", &DraggableSocketExclusive::CheckForKeyTags);
}

// The first event asks whether a socket may take the item, the next two enclose the try, and the
// last two follow its result. Without a handler the component logs an error and stays idle.
void DraggableSocketExclusive::OnCreate() {
  handler = GetComponent<DraggableSocketHandler>();
  if (!handler)
    return Log::Error("{} needs a DraggableSocketHandler in order to function on <b> {}</b>!", GetType().Name(),
                      Name());
  handler->shouldBeReceivedBySocket.Subscribe(this, &DraggableSocketExclusive::ShouldBeReceived);
  handler->onBeforeRecevingTry.Subscribe(this, &DraggableSocketExclusive::BeforeReceivingTry);
  handler->onAfterRecevingTry.Subscribe(this, &DraggableSocketExclusive::AfterReceivingTry);
  handler->onReceivedBySocket.Subscribe(this, &DraggableSocketExclusive::AfterReceived);
  handler->onRemovedFromSocket.Subscribe(this, &DraggableSocketExclusive::AfterRemoved);
}

// A limit of 0 refuses every socket, tagged or not. A negative limit, or a socket without the
// tags, accepts at once, and `conditions` aren't asked. Otherwise the rivals inside must be fewer
// than the limit: with a limit of 1, a single rival gives 1 < 1 and the item is refused.
bool DraggableSocketExclusive::ShouldBeReceived(Socket& socket, const ZoneEventData*, const DraggableEventData*) {
  if (limit == 0) return false;
  if (limit < 0 || !socket.HasTag(socketTags)) return true;
  return CheckForExclusives(socket) < limit && conditions.Check(GetGameObject(), socket.GetGameObject());
}

// Looks only at the socket's direct children. Each adds at most 1, however many key tags it shares
// with this one.
int DraggableSocketExclusive::CheckForExclusives(Ref<Socket> socket) const {
  int count = 0;
  for (const Transform* child : socket->GetTransform().ChildSpan()) {
    // One that content, or a save, has put below the socket is no rival to itself.
    const auto other = child->GetComponent<DraggableSocketExclusive>();
    if (other && other != this) count += other->CheckForKeyTags(keyTags);
  }
  return count;
}

// Gives 1 if any tag of one list matches any of the other, else 0: {A, B} against {B, C} gives 1.
// If either list is empty the result is 0, so an item without key tags has no rivals.
int DraggableSocketExclusive::CheckForKeyTags(const KeyTags& tags) const {
  return std::ranges::find_first_of(keyTags, tags, &KeyTag::Same) != keyTags.end();
}

// For the length of the try the socket's maximum is -1, and its own value waits in
// `overridenSocketMax`.
void DraggableSocketExclusive::BeforeReceivingTry(Socket& socket) {
  if (outOfSocket && AppliesTo(socket)) overridenSocketMax = std::exchange(socket.maxAcceptedItems, -1);
}

// Puts the maximum back and empties the store in one step. After a try that changed nothing the
// store is empty, and the socket is left as it is.
void DraggableSocketExclusive::AfterReceivingTry(Socket& socket) {
  if (overridenSocketMax) socket.maxAcceptedItems = *std::exchange(overridenSocketMax, {});
}

void DraggableSocketExclusive::AfterReceived(Socket& socket) {
  if (!AppliesTo(socket)) return;
  // With `outOfSocket` the item isn't meant to stay: its removal is tried before the two events,
  // so their handlers run after it.
  if (outOfSocket) socket.TryToRemove(*handler, false, true);
  onReceived.Raise(*this, socket);
  Received.Invoke(&socket.GetTransform());
}

void DraggableSocketExclusive::AfterRemoved(Socket& socket) {
  if (!AppliesTo(socket)) return;
  onRemoved.Raise(*this, socket);
  Removed.Invoke(&socket.GetTransform());
}

void DraggableTwins::Describe(TypeBuilder<DraggableTwins>& type) {
  type.Base<Behaviour>()
      .Field("cloneSockets", &DraggableTwins::cloneSockets)
      .Field("originalSocketTags", &DraggableTwins::originalSocketTags)
      .Field("nthSocketParent", &DraggableTwins::nthSocketParent)
      .Field("socketHandlerBase", &DraggableTwins::socketHandlerBase)
      .Field("original", &DraggableTwins::original)
      .Method("FindSocketAndInstantiate", &DraggableTwins::FindSocketAndInstantiate)
      .Method("InstantiateTwinInSocket", &DraggableTwins::InstantiateTwinInSocket)
      .Method("DestroyClones", &DraggableTwins::DestroyClones)
      .Method("InstantiateClones", &DraggableTwins::InstantiateClones);
}

void DraggableTwins::OnCreate() {
  if (!socketHandlerBase) socketHandlerBase = GetComponent<SocketHandlerBase>();
  if (!socketHandlerBase) return Log::Error("{} missing SocketHandlerBase component!", Name());
  socketHandlerBase->onReceivedBySocket.Subscribe(this, &DraggableTwins::Draggable_ReceivedBySocket);
  socketHandlerBase->onRemovedFromSocket.Subscribe(this, &DraggableTwins::Draggable_RemovedFromSocket);
}

// A copy has `original` set before its socket receives it, so it takes the first branch and never
// makes copies of itself. `_hasCopied` keeps an original from copying again until it has been
// removed from its socket.
void DraggableTwins::Draggable_ReceivedBySocket(Socket& socket) {
  if (!Enabled() || _hasCopied) return;
  if (original) {
    if (NameHas("HideOthers")) socket.DeactivateAllElements({socketHandlerBase});
  } else if (originalSocketTags.empty() || socket.HasTag(originalSocketTags)) {
    FindSocketAndInstantiate(socket);
  }
}

// Searches everything below the socket's nth parent, inactive sockets included, and leaves out the
// socket that holds the original. Old copies go first, so that a repeated call doesn't pile them
// up. A socket that refuses its copy costs only a warning, and the search goes on.
void DraggableTwins::FindSocketAndInstantiate(Ref<Socket> socket) {
  const Ref<Transform> root = TransformExtensions::GetNthParent(socket->GetTransform(), nthSocketParent);
  if (!root) return Log::Error("{} socket has no parent", Name());
  DestroyClones(true);
  for (const Ref<Socket>& other : root->GetComponentsInChildren<Socket>(Inactive::Include)) {
    if (other && other != socket && other->HasTag(cloneSockets) && !InstantiateTwinInSocket(other))
      Log::Warning("{} unable to add clone to {}", Path(), other->Name());
  }
}

bool DraggableTwins::InstantiateTwinInSocket(Ref<Socket> socket) {
  const Ref<DraggableTwins> copy = Instantiate(*this, &socket->GetTransform());
  copy->GetGameObject().SetDoNotSave(true);
  // The room's save would hold two records under the original's id; the copies come back with their original.
  for (const auto& record : copy->GetComponentsInChildren<Core::Managers::SaveSystem::SavableObject>(Inactive::Include))
    DestroyNow(*record);
  copy->GetTransform().SetLocalScale(1.0f);
  // Both must be set before the socket is asked below: the link marks this as a copy when the
  // received event comes, and the cleared socket keeps it from seeming to sit in another one
  // already.
  copy->original = this;
  copy->socketHandlerBase->SetCurrentSocket(nullptr);
  // Set even if the socket then refuses the copy.
  _hasCopied = true;

  ReceivingSetting setting = ReceivingSetting::DisableTweens();
  setting.ignoreMaxLimit = NameHas("Preview");
  const bool received = socket->TryToReceive(*copy->socketHandlerBase, nullptr, nullptr, setting);
  // A refused copy is destroyed at once, so `clones` holds only those that a socket has taken.
  received ? clones.push_back(copy) : DestroyNow(copy->GetGameObject());
  return received;
}

// The list is emptied before the loop, so a call that comes back here during a removal finds
// nothing left to destroy. `silent` picks the way out of the socket: taken straight from its
// elements, or discarded through the handler.
void DraggableTwins::DestroyClones(bool silent) {
  for (const Ref<DraggableTwins>& copy : std::exchange(clones, {})) {
    if (!copy) continue;
    // Or its leaving would be taken for a finger's pull, and move the original.
    copy->SetEnabled(false);
    const Ref<Socket> socket = copy->socketHandlerBase->CurrentSocket();
    // Undoes the hiding done on reception. It needs the socket, so it comes before the copy leaves
    // it.
    if (socket && copy->NameHas("HideOthers")) socket->ActivateAllElements();
    if (socket && silent)
      socket->ForceRemoveFromElements(*copy->socketHandlerBase);
    else
      copy->socketHandlerBase->DiscardFromCurrentSocket(true);
    // Checked again, as the removal above may already have destroyed the copy.
    if (copy) Destroy(copy->GetGameObject());
  }
}

// Works in both directions. When the original leaves, its copies go and it may copy again at the
// next reception. When a copy is pulled out, the original takes its place: it moves there, takes
// over the input and leaves its own socket.
void DraggableTwins::Draggable_RemovedFromSocket(Socket&) {
  if (!Enabled()) return;
  if (!original) {
    DestroyClones(false);
    _hasCopied = false;
    return;
  }
  const Vec3 position = GetTransform().Position();
  original->GetTransform().SetPosition(position);
  const auto inputs = Managers::FindManager<Managers::InputManager>();
  const Ref<Draggable> own = GetComponent<Draggable>(), originals = original->GetComponent<Draggable>();
  // Hands the running drag from the copy to the original, so that the finger goes on holding
  // something when the copy is destroyed. It needs an active input and a Draggable on both.
  if (!NameHas("Preview") && inputs && inputs->InputsCount() > 0 && own && originals)
    inputs->SwitchInput(*own, *originals, position);
  // Comes last: once the original hears of its own removal it destroys its copies, this one among
  // them.
  original->socketHandlerBase->DiscardFromCurrentSocket(true);
}

// Makes a further instance of each copy in the socket where that copy sits. The new ones aren't
// added to `clones`, and the loop runs over a duplicate of the list, so changes to it meanwhile do
// no harm.
void DraggableTwins::InstantiateClones() {
  if (!Enabled()) return;
  for (const Ref<DraggableTwins>& copy : std::vector(clones)) {
    if (!copy) continue;
    if (const Ref<Socket> socket = copy->socketHandlerBase->CurrentSocket())
      Instantiate(*copy, &socket->GetTransform());
    else
      Log::Info("{} can not reinstantiate clone {}!", Path(), copy->Name());
  }
}

void DraggablePairFinder::Describe(TypeBuilder<DraggablePairFinder>& type) {
  type.Base<Behaviour>()
      .Field("triggeringSocketTags", &DraggablePairFinder::triggeringSocketTags)
      .Field("searchedSocketTags", &DraggablePairFinder::searchedSocketTags)
      .Field("identifierKeyTag", &DraggablePairFinder::identifierKeyTag)
      .Field("PairFound", &DraggablePairFinder::PairFound)
      .Field("PairLost", &DraggablePairFinder::PairLost)
      .Field("foundPair", &DraggablePairFinder::foundPair)
      .Method("HasTriggeringTag", &DraggablePairFinder::HasTriggeringTag)
      .Method("HasSearchedTag", &DraggablePairFinder::HasSearchedTag)
      .Method("GetFirstDraggableParent", &DraggablePairFinder::GetFirstDraggableParent)
      .Method("SearchForPair", &DraggablePairFinder::SearchForPair)
      .Method("OtherPairFoundUs", &DraggablePairFinder::OtherPairFoundUs)
      .Method("OtherPairLostUs", &DraggablePairFinder::OtherPairLostUs)
      .Method("DispatchFoundEvents", &DraggablePairFinder::DispatchFoundEvents)
      .Method("DispatchLostEvents", &DraggablePairFinder::DispatchLostEvents);
}

// Throws without a handler, where the other components only log. A reception starts a search only
// if a draggable lies above this object and the socket has a triggering tag.
void DraggablePairFinder::OnCreate() {
  draggableSocketHandler = GetComponent<DraggableSocketHandler>();
  if (!draggableSocketHandler) {
    throw std::logic_error(
        fmt::format("DraggablePairFinder needs to be put next to a DraggableSocketHandler to function on {}!", Name()));
  }
  draggableSocketHandler->onReceivedBySocket.Subscribe(this, [this](Socket& socket) {
    const Ref<Draggable> holder = GetFirstDraggableParent();
    if (holder && HasTriggeringTag(socket)) SearchForPair(GetSearchingSocketsInParent(*holder));
  });
  draggableSocketHandler->onRemovedFromSocket.Subscribe(this, [this](Socket& socket) {
    // Kept in a local because OtherPairLostUs clears `foundPair`, and the partner must still be
    // told afterwards.
    const Ref<DraggablePairFinder> partner = foundPair;
    if (!partner || !HasTriggeringTag(socket)) return;
    OtherPairLostUs();
    // Handlers of the first event may have destroyed the partner or paired it anew, so it is told
    // only if it still points here.
    if (partner && partner->foundPair == this) partner->OtherPairLostUs();
  });
}

// The search starts at the parent, so that a Draggable on this same object isn't taken for the
// holder.
Ref<Draggable> DraggablePairFinder::GetFirstDraggableParent() const {
  const Ref<Transform> parent = GetTransform().Parent();
  return parent ? parent->GetComponentInParent<Draggable>() : nullptr;
}

// Drops the socket that holds this item as well as those without the searched tag, so a pair
// always spans two sockets.
std::vector<Ref<Socket>> DraggablePairFinder::GetSearchingSocketsInParent(const Draggable& draggableParent) const {
  std::vector<Ref<Socket>> sockets = draggableParent.GetComponentsInChildren<Socket>();
  std::erase_if(sockets, [this](Ref<Socket> socket) {
    return !HasSearchedTag(socket) || socket->HasElement(draggableSocketHandler);
  });
  return sockets;
}

void DraggablePairFinder::SearchForPair(const std::vector<Ref<Socket>>& sockets) {
  for (const Ref<Socket>& socket : sockets) {
    if (!socket) continue;
    for (const Ref<DraggablePairFinder>& other : socket->GetComponentsInChildren<DraggablePairFinder>()) {
      if (other == this || !KeyTag::Same(other->identifierKeyTag, identifierKeyTag)) continue;
      OtherPairFoundUs(other);
      // Checked again, because handlers of the first event may have destroyed the other one.
      if (other) other->OtherPairFoundUs(this);
      // Ends the search in this socket only. If two sockets each hold a match, both are announced
      // and `foundPair` ends up as the later one.
      break;
    }
  }
}

// The partner is stored before the events, so that handlers can already read it.
void DraggablePairFinder::OtherPairFoundUs(Ref<DraggablePairFinder> otherPair) {
  foundPair = otherPair;
  DispatchFoundEvents();
}

// The reverse order: the partner is forgotten only after the events, so that handlers can still
// see who was lost.
void DraggablePairFinder::OtherPairLostUs() {
  DispatchLostEvents();
  foundPair = nullptr;
}

}  // namespace Framework::Extensions
