/*
 * Runs the onboarding steps that point a hand at something: each waits for its moment, such as an
 * item unlocked, a gift box opened or a timer started, then shows the hand and hides it once the
 * player has acted or the moment has passed. TutorialStep holds the common route, from IsWanted
 * through Begin to Finish, and several steps replace its first part with event handlers of their
 * own. Shared values such as `shouldShowTutorial` let one step set off another. Subscriptions are
 * keyed by `this`, so whatever a step subscribes it has to drop with the same key. The last class
 * is no step: it shows and hides the hands of the eggs by their distance.
 */
#include "game/flow/tutorials/onboarding_steps.h"

#include "engine/platform/device.h"
#include "engine/scene/scene.h"
#include "framework/core/drag/draggable.h"
#include "game/actors/actor.h"
#include "game/actors/actor_info.h"
#include "game/actors/actor_manager.h"
#include "game/actors/hatching/actor_hatch.h"
#include "game/actors/needs/actor_states.h"
#include "game/actors/unlocking/rename_actor.h"
#include "game/actors/unlocking/unlock_actor.h"
#include "game/actors/walking/walking_controller.h"
#include "game/economy/unlockable_item.h"
#include "game/flow/shopping/shopping_area_shop.h"
#include "game/minigames/go_to_car_fuel_button.h"
#include "game/stations/bed.h"
#include "game/stations/interactable.h"
#include "game/ui/widgets/clock.h"

namespace Game {

using namespace Engine;
using Framework::Core::Clickable;
using ButtonType = UIButtonsHandler::ButtonType;

namespace {

// While this is false, the two hatch timer steps show no hand.
bool Online() { return Service<Device>().IsReachable(); }

/// The clickable of the gift box an item has just put out, if it has one.
Ref<Clickable> GiftBoxClickable(UnlockableItem& item) {
  // Null if the item has no box or the box no clickable, so callers test the result. Inactive
  // children are searched too, as a new box may not have switched its parts on yet.
  const Ref<GameObject> box = item.InstantiatedGiftBox();
  return box ? box->GetTransform().GetComponentInChildren<Clickable>(Inactive::Include) : nullptr;
}

// The same search for the part that reports OnOpened, for steps that wait until the box is open
// and not merely tapped.
Ref<UnlockableGiftBoxBase> GiftBox(UnlockableItem& item) {
  const Ref<GameObject> box = item.InstantiatedGiftBox();
  return box ? box->GetTransform().GetComponentInChildren<UnlockableGiftBoxBase>(Inactive::Include) : nullptr;
}

}  // namespace

REGISTER_TYPE(TutorialStep, "TutorialStep");
REGISTER_TYPE(TutorialAtGiftBoxItem, "TutorialAtGiftBoxItem");
REGISTER_TYPE(TutorialBookShelf, "TutorialBookShelf");
REGISTER_TYPE(TutorialDresser, "TutorialDresser");
REGISTER_TYPE(TutorialShopBuilding, "TutorialShopBuilding");
REGISTER_TYPE(TutorialGiftBoxUnwrapped, "TutorialGiftBoxUnwrapped");
REGISTER_TYPE(TutorialCatEgg, "TutorialCatEgg");
REGISTER_TYPE(TutorialSofaGiftBox, "TutorialSofaGiftBox");
REGISTER_TYPE(TutorialSofaPutToSleep, "TutorialSofaPutToSleep");
REGISTER_TYPE(TutorialSpeedUpHatchTimer, "TutorialSpeedUpHatchTimer");
REGISTER_TYPE(TutorialSpeedUpHatchTimerPopup, "TutorialSpeedUpHatchTimerPopup");
REGISTER_TYPE(TutorialPressButton, "TutorialPressButton");
REGISTER_TYPE(TutorialFakeGiftButton, "TutorialFakeGiftButton");
REGISTER_TYPE(TutorialTryMiniGame, "TutorialTryMiniGame");
REGISTER_TYPE(TutorialFuelIndicator, "TutorialFuelIndicator");
REGISTER_TYPE(TutorialConveyourBeltEgg, "TutorialConveyourBeltEgg");
REGISTER_TYPE(TutorialCheckDistanceToEgg, "TutorialCheckDistanceToEgg");

// The shared part.

void TutorialStep::Describe(TypeBuilder<TutorialStep>& type) {
  type.Base<TutorialWithHand>()
      .Field("shouldShowTutorial", &TutorialStep::shouldShowTutorial)
      .Property("IsWanted", &TutorialStep::IsWanted);
}

// Begin is reached from here, so a step that overrides this method has to check for itself whether
// it is done or wanted, as TutorialBookShelf and TutorialFuelIndicator do.
void TutorialStep::OnFirstFrame() {
  if (IsWanted()) Begin();
}

// Ends the step for good. It often runs inside the very event that it unsubscribes from, and it
// relies on the subclass's Unsubscribe to drop everything the step has subscribed to.
void TutorialStep::Finish() {
  Hide();
  SetDone();
  Unsubscribe();
}

// The town.

void TutorialAtGiftBoxItem::Describe(TypeBuilder<TutorialAtGiftBoxItem>& type) {
  type.Base<TutorialStep>()
      .Field("_giftBoxClickable", &TutorialAtGiftBoxItem::_giftBoxClickable)
      .Field("_delay", &TutorialAtGiftBoxItem::_delay);
}

// Runs when the item unlocks, and drops that subscription first so that the box is looked up once.
// Two events then lead to HandleOpened: a tap on the box, and the class-wide OnItemOpened, which
// is the only one left if the box has no clickable.
void TutorialAtGiftBoxItem::WatchGiftBox(UnlockableItem& item) {
  item.OnItemUnlocked.UnsubscribeAll(this);
  _giftBoxClickable = GiftBoxClickable(item);
  if (_giftBoxClickable) _giftBoxClickable->onPointerTap.Subscribe(this, &TutorialAtGiftBoxItem::HandleOpened);
  UnlockableItem::OnItemOpened().Subscribe(this, &TutorialAtGiftBoxItem::HandleOpened);
}

void TutorialAtGiftBoxItem::StopWatching() {
  if (_giftBoxClickable) _giftBoxClickable->onPointerTap.UnsubscribeAll(this);
  UnlockableItem::OnItemOpened().UnsubscribeAll(this);
}

// Whichever event came first, both are dropped before anything is shown, so one opening can't ask
// for the hand twice.
void TutorialAtGiftBoxItem::HandleOpened() {
  StopWatching();
  if (ShowsAfterOpening()) ShowHere(_delay);
}

void TutorialBookShelf::Describe(TypeBuilder<TutorialBookShelf>& type) {
  type.Base<TutorialAtGiftBoxItem>()
      .Field("bookshelf", &TutorialBookShelf::bookshelf)
      .Field("bookshelfClickable", &TutorialBookShelf::bookshelfClickable, Required);
}

// Serves two setups. With a `bookshelf` item, its unlocking leads through WatchGiftBox and
// HandleOpened to the hand; without one, a change of `shouldShowTutorial` does. In both, a tap on
// the shelf finishes the step, whether or not the hand has been shown yet.
void TutorialBookShelf::OnFirstFrame() {
  if (IsDone()) return;
  if (bookshelf) {
    // Drops itself on the first change, so the flag is set once, however often the unlocked value
    // changes afterwards.
    bookshelf->unlockedStatus->ValueChanged.Subscribe(this, [this] {
      bookshelf->unlockedStatus->ValueChanged.UnsubscribeAll(this);
      if (shouldShowTutorial) shouldShowTutorial->SetValue(true);
    });
    bookshelf->OnItemUnlocked.Subscribe(this, &TutorialBookShelf::WatchGiftBox);
  }
  bookshelfClickable->onPointerTap.Subscribe(this, &TutorialBookShelf::Finish);
  if (ShouldShowTutorial()) {
    ShowHere(_delay);
  } else if (shouldShowTutorial && !bookshelf) {
    // A shelf that is always there waits for the step before it instead of for its gift box.
    shouldShowTutorial->ValueChanged.Subscribe(this, [this] {
      // The event comes for a change to false as well, so the value itself is tested.
      if (shouldShowTutorial->Value() && !IsDone()) ShowHere(_delay);
    });
  }
}

// The shelf sits high on its wall, where the buttons along the top cover it at the screen's edges. A hand pointing at
// it there shows the child a spot that a tap can't reach, so once the view has come to rest with the hand under a
// button, it glides to put the shelf in the middle, clear of them.
void TutorialBookShelf::OnLateFrame() {
  // The fingertip that is tested is this step's own position, while the x brought to the middle is
  // the shelf's, since the two can stand apart.
  _clearOfButtons.Update(*this, GetTransform().Position(), bookshelfClickable->GetTransform().Position().x);
}

// Includes StopWatching because the shelf can be tapped while its gift box is still being watched.
// Without it, a later opening would still reach HandleOpened on a finished step.
void TutorialBookShelf::Unsubscribe() {
  if (bookshelf) {
    bookshelf->unlockedStatus->ValueChanged.UnsubscribeAll(this);
    bookshelf->OnItemUnlocked.UnsubscribeAll(this);
  }
  bookshelfClickable->onPointerTap.UnsubscribeAll(this);
  if (shouldShowTutorial) shouldShowTutorial->ValueChanged.UnsubscribeAll(this);
  StopWatching();
}

void TutorialDresser::Describe(TypeBuilder<TutorialDresser>& type) {
  type.Base<TutorialAtGiftBoxItem>()
      .Field("dresser", &TutorialDresser::dresser, Required)
      .Field("dresserClickable", &TutorialDresser::dresserClickable, Required);
}

void TutorialDresser::OnCreate() {
  if (IsDone()) return;
  dresser->OnItemUnlocked.Subscribe(this, &TutorialDresser::WatchGiftBox);
  dresserClickable->onPointerTap.Subscribe(this, &TutorialDresser::Finish);
}

// Covers a dresser that was unlocked before this step existed: OnCreate subscribed too late to
// hear of it, so the hand is shown without waiting for a gift box.
void TutorialDresser::OnFirstFrame() {
  if (!IsDone() && dresser->unlockedStatus->Value()) ShowHere(_delay);
}

// The wardrobe stands as low on its wall as the sofa, where the buttons down the screen's right edge cover it once the
// view is slid that way; its hand is glided clear of them as the sofa's is.
void TutorialDresser::OnLateFrame() {
  _clearOfButtons.Update(*this, GetTransform().Position(), GetTransform().Position().x);
}

void TutorialDresser::Unsubscribe() {
  dresser->OnItemUnlocked.UnsubscribeAll(this);
  dresserClickable->onPointerTap.UnsubscribeAll(this);
  StopWatching();
}

void TutorialShopBuilding::Describe(TypeBuilder<TutorialShopBuilding>& type) {
  type.Base<TutorialStep>()
      .Field("buildingClickables", &TutorialShopBuilding::buildingClickables, Required)
      .Field("_delay", &TutorialShopBuilding::_delay);
}

// One tap on any of the buildings finishes the step, and Unsubscribe then lets go of the others.
// Empty entries in the list are skipped in both places.
void TutorialShopBuilding::Begin() {
  ShowHere(_delay);
  for (const auto& building : buildingClickables) {
    if (building) building->onPointerTap.Subscribe(this, &TutorialShopBuilding::Finish);
  }
}

void TutorialShopBuilding::Unsubscribe() {
  for (const auto& building : buildingClickables) {
    if (building) building->onPointerTap.UnsubscribeAll(this);
  }
}

void TutorialGiftBoxUnwrapped::Describe(TypeBuilder<TutorialGiftBoxUnwrapped>& type) {
  type.Base<TutorialStep>()
      .Field("_unlockable", &TutorialGiftBoxUnwrapped::_unlockable, Required)
      .Field("_unwrapped", &TutorialGiftBoxUnwrapped::_unwrapped, Required)
      .Field("_clickable", &TutorialGiftBoxUnwrapped::_clickable, Required);
}

// Handles a chain in which each event subscribes to the next: the item unlocks, its box opens, the
// thing inside is tapped. An item already unlocked has passed the start of that chain, so the step
// switches itself off.
void TutorialGiftBoxUnwrapped::OnCreate() {
  if (_unlockable->unlockedStatus->Value()) {
    SetEnabled(false);
    return;
  }
  _unlockable->OnItemUnlocked.Subscribe(this, &TutorialGiftBoxUnwrapped::HandleUnlocked);
}

void TutorialGiftBoxUnwrapped::HandleUnlocked(UnlockableItem& item) {
  item.OnItemUnlocked.UnsubscribeAll(this);
  _giftBox = GiftBox(item);
  if (_giftBox) _giftBox->OnOpened.Subscribe(this, &TutorialGiftBoxUnwrapped::HandleOpened);
}

void TutorialGiftBoxUnwrapped::HandleOpened() {
  _giftBox->OnOpened.UnsubscribeAll(this);
  ShowHere(ShowDelay);
  // Set when the box opens, not when the player follows the hand, so it is true even if the tap
  // never comes.
  _unwrapped->SetValue(true);
  _clickable->onPointerTap.Subscribe(this, &TutorialGiftBoxUnwrapped::HandleTap);
}

void TutorialGiftBoxUnwrapped::HandleTap() {
  _clickable->onPointerTap.UnsubscribeAll(this);
  Hide();
}

// The hand is asked for with ShowDelay, so it may still be pending when the step is disabled;
// CancelShow is there for that case.
void TutorialGiftBoxUnwrapped::OnDisable() {
  _unlockable->OnItemUnlocked.UnsubscribeAll(this);
  _clickable->onPointerTap.UnsubscribeAll(this);
  CancelShow();
}

void TutorialCatEgg::Describe(TypeBuilder<TutorialCatEgg>& type) {
  type.Base<TutorialStep>()
      .Field("_catHatch", &TutorialCatEgg::_catHatch, Required)
      .Field("_cat", &TutorialCatEgg::_cat, Required);
}

void TutorialCatEgg::OnFirstFrame() {
  if (_cat->Value()) {
    GetGameObject().SetActive(false);
    return;
  }
  if (const auto buttons = UIButtonsHandler::Instance())
    buttons->OnClick.Subscribe(this, &TutorialCatEgg::HandleFirstClick);
  // It is switched off and on by this flag, so the subscription outlives the disabling.
  _cat->ValueChanged.Subscribe(this, &TutorialCatEgg::HandleCatChanged);
  // From here on the hand follows the egg: away while it waits to be fed, back without delay when
  // it is ready to level up.
  _catHatch->OnSetToWaitForFeedState.Subscribe(this, &TutorialCatEgg::Hide);
  _catHatch->OnPreparedToLevelUp.Subscribe(this, [this] { ShowHere(0); });
  Hide();
}

// Only the first button click counts, so the subscription goes before the button is looked at. If
// that click is Start and the egg is waiting for taps or ready to level up, the hand appears at
// once. After any other first click, it comes only through OnPreparedToLevelUp.
void TutorialCatEgg::HandleFirstClick(ButtonType button) {
  if (const auto buttons = UIButtonsHandler::Instance()) buttons->OnClick.UnsubscribeAll(this);
  if (button != ButtonType::Start) return;
  if (_catHatch->GetState() == ActorHatch::State::WaitingForTaps || _catHatch->ReadyToLevelUp()) ShowHere(0);
}

void TutorialCatEgg::HandleCatChanged() { GetGameObject().SetActive(!_cat->Value()); }

void TutorialCatEgg::OnDisable() {
  Hide();
  if (const auto buttons = UIButtonsHandler::Instance()) buttons->OnClick.UnsubscribeAll(this);
  _catHatch->OnSetToWaitForFeedState.UnsubscribeAll(this);
  _catHatch->OnPreparedToLevelUp.UnsubscribeAll(this);
}

void TutorialSofaGiftBox::Describe(TypeBuilder<TutorialSofaGiftBox>& type) {
  type.Base<TutorialStep>()
      .Field("_unlockable", &TutorialSofaGiftBox::_unlockable, Required)
      .Field("_interactables", &TutorialSofaGiftBox::_interactables)
      .Field("_dogUnlockable", &TutorialSofaGiftBox::_dogUnlockable)
      .Field("_sofaUnwrapped", &TutorialSofaGiftBox::_sofaUnwrapped, Required)
      .Field("_actorSleepyState", &TutorialSofaGiftBox::_actorSleepyState);
}

// Two strands run side by side. Unlocking the item leads to a hand above its gift box, then to the
// tap that unwraps the sofa, then to waiting for an actor to be received, which switches the step
// off. Separately, a change of `_dogUnlockable` makes an actor sleepy, but only once the sofa is
// unwrapped.
void TutorialSofaGiftBox::OnCreate() {
  if (_unlockable->unlockedStatus->Value()) {
    SetEnabled(false);
    return;
  }
  _unlockable->OnItemUnlocked.Subscribe(this, &TutorialSofaGiftBox::HandleUnlocked);
  if (_dogUnlockable) _dogUnlockable->ValueChanged.Subscribe(this, &TutorialSofaGiftBox::HandleDogChanged);
}

void TutorialSofaGiftBox::HandleUnlocked(UnlockableItem& item) {
  item.OnItemUnlocked.UnsubscribeAll(this);
  // Delayed so that a rename popup has time to appear; the hand then waits until that popup is
  // gone. The name is what HandleBoxTapped cancels the call by.
  CallLater("FindRenamePop", FindRenamePopDelay, &TutorialSofaGiftBox::FindRenamePop);
  _giftBoxClickable = GiftBoxClickable(item);
  if (_giftBoxClickable) _giftBoxClickable->onPointerTap.Subscribe(this, &TutorialSofaGiftBox::HandleBoxTapped);
}

void TutorialSofaGiftBox::FindRenamePop() {
  const auto popup = Scenes::FindComponent<PopupRenameActor>();
  if (!popup) {
    ShowAboveBox();
    return;
  }
  // The event comes from the popup's own destruction, so the captured reference is tested before
  // it is used.
  popup->OnDestroyPopup.Subscribe(this, [this, popup] {
    if (popup) popup->OnDestroyPopup.UnsubscribeAll(this);
    ShowAboveBox();
  });
}

void TutorialSofaGiftBox::ShowAboveBox() {
  Show(GetTransform().Position() + Vec3(ShowTutorialXOffset, ShowTutorialYOffset, 0), 0);
}

void TutorialSofaGiftBox::HandleBoxTapped() {
  if (_giftBoxClickable) _giftBoxClickable->onPointerTap.UnsubscribeAll(this);
  Hide();
  // The box can be tapped before the search for the popup has run. Left pending, that call would
  // put the hand above a box that has already been opened.
  CancelCalls("FindRenamePop");
  _sofaUnwrapped->SetValue(true);
  for (const auto& interactable : _interactables) {
    if (interactable) interactable->OnActorReceived.Subscribe(this, &TutorialSofaGiftBox::HandleActorReceived);
  }
}

// The first interactable to receive an actor is enough; the rest are let go before the step
// switches itself off.
void TutorialSofaGiftBox::HandleActorReceived() {
  for (const auto& interactable : _interactables) {
    if (interactable) interactable->OnActorReceived.UnsubscribeAll(this);
  }
  SetEnabled(false);
}

// A change before the sofa is unwrapped is dropped and not made up for later. The subscription
// stays, so the next change after unwrapping still counts.
void TutorialSofaGiftBox::HandleDogChanged() {
  if (_sofaUnwrapped->Value())
    CallLater("ShowActorToSofaAnimation", ShowActorToSofaDelay, &TutorialSofaGiftBox::ShowActorToSofaAnimation);
}

// Unsubscribes first, so once this has run no further change schedules it again. The actor and its
// states are looked up on the first run and kept, and a missing manager, actor or state ends the
// call quietly.
void TutorialSofaGiftBox::ShowActorToSofaAnimation() {
  if (_dogUnlockable) _dogUnlockable->ValueChanged.UnsubscribeAll(this);
  const auto actors = ActorManager::Instance();
  if (!actors) return;
  if (!_triggerByActor) _triggerByActor = actors->GetActorByID(TriggerByActorId);
  if (!_triggerByActor) return;
  if (!_triggerByActorStates) _triggerByActorStates = _triggerByActor->GetActorStates();
  if (_triggerByActorStates && _actorSleepyState) _triggerByActorStates->ForceSwitchToState(_actorSleepyState);
}

// A step disabled before its creation has subscribed to nothing, so there is nothing to undo.
void TutorialSofaGiftBox::OnDisable() {
  if (!IsCreated()) return;
  _unlockable->OnItemUnlocked.UnsubscribeAll(this);
  if (_dogUnlockable) _dogUnlockable->ValueChanged.UnsubscribeAll(this);
  if (_giftBoxClickable) _giftBoxClickable->onPointerTap.UnsubscribeAll(this);
  for (const auto& interactable : _interactables) {
    if (interactable) interactable->OnActorReceived.UnsubscribeAll(this);
  }
  CancelCalls("ShowActorToSofaAnimation");
}

void TutorialSofaPutToSleep::Describe(TypeBuilder<TutorialSofaPutToSleep>& type) {
  type.Base<TutorialStep>()
      .Field("_destination", &TutorialSofaPutToSleep::_destination)
      .Field("_unlockable", &TutorialSofaPutToSleep::_unlockable, Required)
      .Field("_actor", &TutorialSofaPutToSleep::_actor, Required)
      .Field("_sofa", &TutorialSofaPutToSleep::_sofa, Required)
      .Field("_actorSleepyState", &TutorialSofaPutToSleep::_actorSleepyState, Required);
}

// The route is unlock, box opened, sleepy actor, walk, and a hand on arrival. The sofa's own event
// is subscribed alongside from the start, because an actor can be put on the sofa at any point of
// that route.
void TutorialSofaPutToSleep::OnCreate() {
  if (IsDone()) return;
  _walkingController = _actor->ActorAI;
  _actorDraggable = _actor->GetDraggable();
  _actorStates = _actor->GetActorStates();
  _sofa->OnReceivedActor.Subscribe(this, &TutorialSofaPutToSleep::HandleSofaReceived);
  _unlockable->OnItemUnlocked.Subscribe(this, &TutorialSofaPutToSleep::HandleUnlocked);
}

void TutorialSofaPutToSleep::HandleUnlocked(UnlockableItem& item) {
  _giftbox = GiftBox(item);
  if (_giftbox) _giftbox->OnOpened.Subscribe(this, &TutorialSofaPutToSleep::HandleOpened);
}

void TutorialSofaPutToSleep::HandleOpened() {
  _giftbox->OnOpened.UnsubscribeAll(this);
  // Done meanwhile, by a pet that found the sofa by itself.
  if (IsDone()) return;
  _actorStates->ForceSwitchToState(_actorSleepyState);
  CallLater("DelayedWalkTowardsSofa", WalkToSofaDelay, &TutorialSofaPutToSleep::DelayedWalkTowardsSofa);
  // The walk keeps on through whatever interrupts it, so a pet taken up before or on its way ends it too.
  _actorDraggable->onPointerMoved.Subscribe(this, &TutorialSofaPutToSleep::Stop);
  if (const auto buttons = UIButtonsHandler::Instance())
    buttons->OnClick.Subscribe(this, &TutorialSofaPutToSleep::HandleClick);
}

void TutorialSofaPutToSleep::DelayedWalkTowardsSofa() {
  // A pet that the player has put somewhere, or holds, stays where it is.
  if (IsDone() || _actor->InSocket() || _actorDraggable->IsInHand()) return;
  // `_destination` is an offset from this step's object, not a place in the world: with the object
  // at (12, 3) and an offset of (-2, 1), the actor is sent to (10, 4).
  _walkingController->CancelAllMovementAndGoToSpecificDestination(Vec2(GetTransform().Position()) + _destination);
  _walkingController->OnReachedSpecificDestination.Subscribe(this, &TutorialSofaPutToSleep::HandleReached);
}

void TutorialSofaPutToSleep::HandleReached() {
  _walkingController->OnReachedSpecificDestination.UnsubscribeAll(this);
  // Forced a second time, as the actor's state may have changed since HandleOpened set it before
  // the walk.
  _actorStates->ForceSwitchToState(_actorSleepyState);
  ShowHere(0);
}

// The sofa stands at the room's end, where the buttons down the screen's right edge cover it once the view is slid
// that way: a tap where the hand points opened the shop, and a pet carried there took the view along the edge and
// was let go rooms away. So, as for the book shelf, once the view rests with the hand under a button, it glides the
// place the hand points at to the middle.
void TutorialSofaPutToSleep::OnLateFrame() {
  _clearOfButtons.Update(*this, GetTransform().Position(), GetTransform().Position().x);
}

void TutorialSofaPutToSleep::HandleSofaReceived() {
  SetDone();
  // Stop leaves these two subscriptions alone, since a run that was broken off can still end with
  // an actor on the sofa. They are dropped here, where the step is done.
  _sofa->OnReceivedActor.UnsubscribeAll(this);
  _unlockable->OnItemUnlocked.UnsubscribeAll(this);
  Stop();
}

void TutorialSofaPutToSleep::HandleClick(ButtonType button) {
  if (button == ButtonType::ActorMenu) Stop();
}

// Ends this run's watching; only the sofa taking a pet makes it done.
void TutorialSofaPutToSleep::Stop() {
  Hide();
  if (_walkingController) {
    _walkingController->EndWalkingToSpecificDestination();
    _walkingController->OnReachedSpecificDestination.UnsubscribeAll(this);
  }
  // For a Stop that comes within WalkToSofaDelay, when the walk is scheduled but hasn't begun.
  CancelCalls("DelayedWalkTowardsSofa");
  if (_actorDraggable) _actorDraggable->onPointerMoved.UnsubscribeAll(this);
  if (const auto buttons = UIButtonsHandler::Instance()) buttons->OnClick.UnsubscribeAll(this);
}

void TutorialSpeedUpHatchTimer::Describe(TypeBuilder<TutorialSpeedUpHatchTimer>& type) {
  type.Base<TutorialStep>()
      .Field("_unlockActor", &TutorialSpeedUpHatchTimer::_unlockActor, Required)
      .Field("_clock", &TutorialSpeedUpHatchTimer::_clock, Required)
      .Method("ShowTutorial", &TutorialSpeedUpHatchTimer::ShowTutorial)
      .Method("CancelTutorial", &TutorialSpeedUpHatchTimer::CancelTutorial);
}

void TutorialSpeedUpHatchTimer::OnCreate() {
  if (IsDone()) return;
  // The handlers of this step don't mark it done themselves; it watches the value and takes
  // everything down when that is set elsewhere.
  _done->ValueChanged.Subscribe(this, [this] {
    if (IsDone()) ResetTutorial();
  });
  _unlockActor->Info().unlockHatchSavableBoolValue->ValueChanged.Subscribe(this, [this] {
    if (!IsDone()) ShowTutorial();
  });
  if (_clock->Clickable) _clock->Clickable->onPointerTap.Subscribe(this, &TutorialSpeedUpHatchTimer::HandleTap);
  _clock->OnTimeFinished.Subscribe(this, &TutorialSpeedUpHatchTimer::HandleTimeFinished);
}

// Does nothing while a hand is already up or the device is offline. The hand points at the clock's
// clickable if it has one, otherwise at the clock itself. Any older timeout is cancelled before
// the new one is set, so a hand isn't cut short by the timeout of the one before.
void TutorialSpeedUpHatchTimer::ShowTutorial() {
  if (_showingTutorial || !Online()) return;
  _showingTutorial = true;
  const Ref<Transform> at =
      _clock->Clickable ? Ref<Transform>(_clock->Clickable->GetTransform()) : _clock->GetTransform();
  Show(at->Position(), 0);
  CancelCalls("CancelTutorial");
  CallLater("CancelTutorial", CancelTutorialDelay, &TutorialSpeedUpHatchTimer::CancelTutorial);
}

// Also the timeout of a shown hand, which gives the player two chances. The first timeout finds
// `_shownTutorialTwice` false, so it hides the hand, shows it again and sets the flag; the second
// finds it true and only hides. `_showingTutorial` has to be cleared before the repeat, or
// ShowTutorial would return at once.
void TutorialSpeedUpHatchTimer::CancelTutorial() {
  Hide();
  _showingTutorial = false;
  if (!_shownTutorialTwice) {
    ShowTutorial();
    _shownTutorialTwice = true;
  }
}

// Stops the timeout as well as the hand, for otherwise CancelTutorial would later bring the hand
// back for a player who has already tapped the clock.
void TutorialSpeedUpHatchTimer::HandleTap() {
  CancelCalls("CancelTutorial");
  CancelCalls("ShowTutorial");
  Hide();
  _showingTutorial = false;
}

void TutorialSpeedUpHatchTimer::HandleTimeFinished() {
  _showingTutorial = false;
  // Set before the call below, so that CancelTutorial only hides the hand and doesn't show it
  // again for a timer that has run out.
  _shownTutorialTwice = true;
  CancelTutorial();
  CancelCalls("CancelTutorial");
  CancelCalls("ShowTutorial");
}

void TutorialSpeedUpHatchTimer::ResetTutorial() {
  Hide();
  CancelCalls("ShowTutorial");
  _showingTutorial = false;
  if (!_clock) return;
  if (_clock->Clickable) _clock->Clickable->onPointerTap.UnsubscribeAll(this);
  _clock->OnTimeFinished.UnsubscribeAll(this);
  if (_unlockActor) _unlockActor->Info().unlockHatchSavableBoolValue->ValueChanged.UnsubscribeAll(this);
}

void TutorialSpeedUpHatchTimerPopup::Describe(TypeBuilder<TutorialSpeedUpHatchTimerPopup>& type) {
  type.Base<TutorialStep>().Field("_watchAdButton", &TutorialSpeedUpHatchTimerPopup::_watchAdButton, Required);
}

// Offline, `_started` stays false, so OnDestroy doesn't mark the step done and it can be tried
// again another time.
void TutorialSpeedUpHatchTimerPopup::Begin() {
  if (!Online()) return;
  _started = true;
  ListenOnce(_watchAdButton, [this] { Hide(); });
  Show({}, 0);
}

void TutorialSpeedUpHatchTimerPopup::OnDestroy() {
  // Reaching the end of the popup is enough, whether or not the ad button was pressed, provided
  // that the hand was started and the device is still online.
  if (_started && Online()) SetDone();
}

void TutorialPressButton::Describe(TypeBuilder<TutorialPressButton>& type) {
  type.Base<TutorialStep>()
      .Field("_button", &TutorialPressButton::_button, Required)
      .Field("_delay", &TutorialPressButton::_delay);
}

// The button is listened to from the start and not only once the hand is up, so a press within
// `_delay` finishes the step too.
void TutorialPressButton::Begin() {
  Show({}, _delay);
  ListenOnce(_button, [this] { Finish(); });
}

void TutorialFakeGiftButton::Describe(TypeBuilder<TutorialFakeGiftButton>& type) { type.Base<TutorialPressButton>(); }

void TutorialTryMiniGame::Describe(TypeBuilder<TutorialTryMiniGame>& type) { type.Base<TutorialPressButton>(); }

void TutorialFuelIndicator::Describe(TypeBuilder<TutorialFuelIndicator>& type) {
  type.Base<TutorialStep>()
      .Field("fuelButton", &TutorialFuelIndicator::fuelButton, Required)
      .Field("fuelIndicator", &TutorialFuelIndicator::fuelIndicator, Required)
      .Field("_delay", &TutorialFuelIndicator::_delay);
}

// The fuel button finishes the step even if the hand was never shown. Whether the step is wanted
// is asked only when there is enough fuel, as the answer may have changed since the first frame.
void TutorialFuelIndicator::OnFirstFrame() {
  if (IsDone()) return;
  ListenOnce(fuelButton, [this] { Finish(); });
  fuelIndicator->OnEnoughFuel.Subscribe(this, &TutorialFuelIndicator::HandleEnoughFuel);
}

void TutorialFuelIndicator::HandleEnoughFuel() {
  if (IsWanted()) Show({}, _delay);
}

void TutorialFuelIndicator::Unsubscribe() {
  fuelButton->onClick.UnsubscribeAll(this);
  fuelIndicator->OnEnoughFuel.UnsubscribeAll(this);
}

void TutorialConveyourBeltEgg::Describe(TypeBuilder<TutorialConveyourBeltEgg>& type) {
  type.Base<TutorialStep>().Field("eggClickable", &TutorialConveyourBeltEgg::eggClickable, Required);
}

// Sets up only the tap that finishes the step. The hand itself is shown and hidden by
// TutorialCheckDistanceToEgg as the egg comes near and moves away.
void TutorialConveyourBeltEgg::OnFirstFrame() {
  if (IsDone()) {
    Hide();
    return;
  }
  if (ShouldShowTutorial())
    eggClickable->onPointerTap.Subscribe(this, [this] {
      eggClickable->onPointerTap.UnsubscribeAll(this);
      Finish();
    });
}

void TutorialConveyourBeltEgg::ShowTutorial() {
  if (!IsDone()) ShowHere(0);
}

void TutorialCheckDistanceToEgg::Describe(TypeBuilder<TutorialCheckDistanceToEgg>& type) {
  type.Base<Behaviour>()
      .Field("shouldShowTutorial", &TutorialCheckDistanceToEgg::shouldShowTutorial, Required)
      .Field("eggsDone", &TutorialCheckDistanceToEgg::eggsDone, Required)
      .Field("buildingsDone", &TutorialCheckDistanceToEgg::buildingsDone, Required)
      .Field("conveyorBelt", &TutorialCheckDistanceToEgg::conveyorBelt, Required)
      .Field("closeButton", &TutorialCheckDistanceToEgg::closeButton, Required);
}

bool TutorialCheckDistanceToEgg::IsWanted() const { return !eggsDone->Value() && shouldShowTutorial->Value(); }

// If the hands aren't wanted at creation, nothing is subscribed: `_eggsArray` then stays empty,
// and OnFrame has no eggs to go through even if the flags change later.
void TutorialCheckDistanceToEgg::OnCreate() {
  if (!IsWanted()) return;
  conveyorBelt->OnEggsCreated.Subscribe(this, &TutorialCheckDistanceToEgg::HandleEggsCreated);
  closeButton->onClick.Subscribe(this, [this] {
    // Closing before the buildings step is done keeps the subscription, so a later press can still
    // mark the eggs as done.
    if (!buildingsDone->Value()) return;
    closeButton->onClick.UnsubscribeAll(this);
    eggsDone->SetValue(true);
  });
}

// Each new batch of eggs replaces the last. An egg without a tutorial component is still listed,
// and OnFrame passes over it.
void TutorialCheckDistanceToEgg::HandleEggsCreated(const std::vector<Ref<ShoppingAreaShopViewClickableEgg>>& eggs) {
  _eggsArray.clear();
  for (const auto& egg : eggs) {
    if (!egg) continue;
    _eggsArray.push_back({.giftOrigin = egg->GiftOriginPositionTransform,
                          .tutorial = egg->GetComponentInChildren<TutorialConveyourBeltEgg>(Inactive::Include)});
  }
}

void TutorialCheckDistanceToEgg::OnFrame() {
  if (!IsWanted()) return;
  const Vec3 here = GetTransform().Position();
  for (const auto& [giftOrigin, tutorial] : _eggsArray) {
    if (!giftOrigin || !tutorial) continue;
    // The eggs share one done flag: once one is tapped, the hands still riding on the others go too.
    const bool near = !tutorial->IsDone() && glm::distance(giftOrigin->Position(), here) < checkingDistance;
    if (near && !tutorial->IsHandVisible()) {
      tutorial->ShowTutorial();
    } else if (!near && tutorial->IsHandVisible()) {
      tutorial->Hide();
    }
  }
}

}  // namespace Game
