/*
 * Replaces an unlocked item by a gift box until the box is opened. The base class calls `Unlock`
 * when the flag changes; that hides the item's objects and places a box, or opens the item at once
 * when boxes are off. Opening the box, by hand or by the timer, goes through `Item->Open()`, which
 * shows the objects again. The two static events live in one shared service, so a listener hears
 * about all items without holding any of them.
 */
#include "game/economy/unlockable_item.h"

#include "services/analytics/generic_event.h"

namespace Game {

namespace {

struct UnlockEvents {
  Engine::Event<UnlockableItem&> unlocked, opened;
};

}  // namespace

REGISTER_TYPE(UnlockableGiftBoxBase, "UnlockableGiftBoxBase");

void UnlockableGiftBoxBase::Describe(Engine::TypeBuilder<UnlockableGiftBoxBase>& type) {
  type.Base<Engine::Behaviour>().Method("Open", &UnlockableGiftBoxBase::Open);
}

void UnlockableGiftBoxBase::Open() {
  // The item goes first, so its objects are already visible when the listeners of `OnOpened` run.
  Item->Open();
  OnOpened.Raise();
}

REGISTER_TYPE(UnlockableItem, "UnlockableItem");

void UnlockableItem::Describe(Engine::TypeBuilder<UnlockableItem>& type) {
  type.Base<UnlockableItemBase>()
      .Field("objectsRoot", &UnlockableItem::objectsRoot, Engine::Required)
      .Field("useGiftbox", &UnlockableItem::useGiftbox)
      .Field("UnlockAfterTimer", &UnlockableItem::UnlockAfterTimer)
      .Field("NoEvents", &UnlockableItem::NoEvents)
      .Field("giftBoxTemplate", &UnlockableItem::giftBoxTemplate)
      .Field("giftBoxScale", &UnlockableItem::giftBoxScale)
      .Field("giftBoxLocalPosition", &UnlockableItem::giftBoxLocalPosition)
      .Field("objectStateAnalytics", &UnlockableItem::objectStateAnalytics)
      .Method("Open", &UnlockableItem::Open)
      .Method("DelayedUnlock", &UnlockableItem::DelayedUnlock);
}

Engine::Event<UnlockableItem&>& UnlockableItem::OnUnlockedCall() { return Engine::Service<UnlockEvents>().unlocked; }

Engine::Event<UnlockableItem&>& UnlockableItem::OnItemOpened() { return Engine::Service<UnlockEvents>().opened; }

Engine::Ref<Engine::GameObject> UnlockableItem::InstantiatedGiftBox() const {
  return _giftBoxInstance ? &_giftBoxInstance->GetGameObject() : nullptr;
}

void UnlockableItem::OnFirstFrame() {
  // If the flag was set before the first frame, a box is already out while the flag reads true.
  // Showing the objects then would reveal them next to their box.
  if (unlockedStatus && !_giftBoxInstance) objectsRoot->SetActive(unlockedStatus->Value());
}

void UnlockableItem::Unlock() {
  if (!NoEvents) OnUnlockedCall().Raise(*this);
  objectsRoot->SetActive(false);
  if (!useGiftbox) return Open();
  if (!giftBoxTemplate) return Engine::Log::Error("Please add a gift box template reference to {}", Name());

  _giftBoxInstance = Engine::Instantiate(*giftBoxTemplate, &GetTransform());
  _giftBoxInstance->GetTransform().SetLocalPosition(Engine::ToVec3(giftBoxLocalPosition));
  _giftBoxInstance->GetTransform().SetLocalScale(giftBoxScale);
  // `Open` of the box dereferences `Item`, so this must be set before anything can open it.
  _giftBoxInstance->Item = this;
  if (objectStateAnalytics) objectStateAnalytics->SendEvent({}, "Earned", "Unlocked", Name());
  if (!NoEvents) OnItemUnlocked.Raise(*this);
  if (UnlockAfterTimer) CallLater("DelayedUnlock", UnlockTime);
}

void UnlockableItem::DelayedUnlock() {
  if (_giftBoxInstance) _giftBoxInstance->Open();
}

void UnlockableItem::Open() {
  if (!NoEvents) OnItemOpened().Raise(*this);
  // A box opened by hand within its one second still has the timed call pending, which would open
  // it a second time.
  CancelCalls("DelayedUnlock");
  objectsRoot->SetActive(true);
}

}  // namespace Game
