/*
 * Takes food from raw to cooked to burned on timers, and lets it be eaten bite by bite at a mouth.
 * Sockets drive it: an oven can start the cooking, a plate is remembered, and a mouth starts a
 * routine that repeats bites until the food is eaten or moved away. A bite only announces itself;
 * the picture moves on when the animator is run, and the end of the animation leads to removal.
 * The animator's state is shared by the bites, the fullness check and the placing of condiments. A
 * respawn cancels the timers and clears flags, tints and condiments.
 */
#include "framework/behaviours/kitchen/food_item.h"

#include "framework/behaviours/conditions/raw_conditions.h"

namespace Framework::Extensions {

using namespace Engine;
using namespace Core;

namespace {

// An unset tag matches no socket, so food without `_mouthTag` ignores mouths and food without
// `_ovenTag` isn't started by `StartCookingIn`.
bool HasTag(const SocketBase& socket, const SocketTag* tag) {
  return tag && std::ranges::any_of(socket.tags, [&](const SocketTag* own) { return SocketTag::Same(own, tag); });
}

// Nothing reads the array; its initialisers register the conditions during static initialisation.
// `food_condimented` needs a condiment that is shown, while `food_has_condiments` holds even if
// all are hidden.
[[maybe_unused]] const bool defined[] = {
    // Without it every condition that asks whether a thing is a food would be false, on a food or not.
    RawConditions::DefinePresence<FoodItem>("is_fooditem"),
    RawConditions::Define<FoodItem>("food_full", &FoodItem::IsFull),
    RawConditions::Define<FoodItem>("food_burned", [](FoodItem& food) { return food.isBurned; }),
    RawConditions::Define<FoodItem>("food_cooked", [](FoodItem& food) { return food.isCooked; }),
    RawConditions::Define<FoodItem>("food_plated", [](FoodItem& food) { return food.isPlated; }),
    RawConditions::Define<FoodItem>(
        "food_condimented",
        [](FoodItem& food) { return std::ranges::any_of(food.condiments, &FoodItem::Condiment::IsShown); }),
    RawConditions::Define<FoodItem>("food_has_condiments", [](FoodItem& food) { return !food.condiments.empty(); }),
};

}  // namespace

REGISTER_TYPE(FoodItem, "Framework.Extensions.FoodItem");
REGISTER_TYPE(FoodItem::Condiment, "Framework.Extensions.FoodItem+Condiment");
REGISTER_TYPE(FoodItem::CondimentTransformHandler, "Framework.Extensions.FoodItem+CondimentTransformHandler");

void FoodItem::CondimentTransformHandler::Describe(TypeBuilder<CondimentTransformHandler>& type) {
  type.Field("localPosition", &CondimentTransformHandler::localPosition)
      .Field("localScale", &CondimentTransformHandler::localScale);
}

void FoodItem::Condiment::Describe(TypeBuilder<Condiment>& type) {
  type.Field("keyTag", &Condiment::keyTag)
      .Field("spriteRenderer", &Condiment::spriteRenderer, Required)
      .Field("color", &Condiment::color)
      .Field("positionAndScale", &Condiment::positionAndScale)
      .Field("wasActivated", &Condiment::wasActivated);
}

// A state beyond the list leaves the condiment where it is. With three entries, states 0 to 2 move
// it, and the 3 that a bite in state 2 asks for does nothing.
void FoodItem::Condiment::Place(int foodItemState) const {
  if (!spriteRenderer || foodItemState < 0 || foodItemState >= std::ssize(positionAndScale)) return;
  spriteRenderer->GetTransform().SetLocalPosition(ToVec3(positionAndScale[foodItemState].localPosition));
  spriteRenderer->GetTransform().SetLocalScale(ToVec3(positionAndScale[foodItemState].localScale));
}

// `CallLater` gets only a name for `EndCooking`, `Overcook` and `DestroyDraggable`, so these must
// stay registered under the same names. `Consume` is overloaded, and the lambdas pick which one is
// meant: without an argument it starts the biting, with a bool it runs the animator once.
void FoodItem::Describe(TypeBuilder<FoodItem>& type) {
  type.Base<DraggableEventSubscriber>()
      .Field("isPlated", &FoodItem::isPlated)
      .Field("hoveringTime", &FoodItem::hoveringTime)
      .Field("respawnFull", &FoodItem::respawnFull)
      .Field("stopOnLastState", &FoodItem::stopOnLastState)
      .Field("recursiveCookColoring", &FoodItem::recursiveCookColoring)
      .Field("colorWhenCookedTransforms", &FoodItem::colorWhenCookedTransforms)
      .Field("condiments", &FoodItem::condiments)
      .Field("foodTintModule", &FoodItem::foodTintModule)
      .Field("eatPSEntity", &FoodItem::eatPSEntity)
      .Field("cookedPSEntity", &FoodItem::cookedPSEntity)
      .Field("overcookedPSEntity", &FoodItem::overcookedPSEntity)
      .Field("consumeSound", &FoodItem::consumeSound)
      .Field("customConsumeSound", &FoodItem::customConsumeSound)
      .Field("_plateTag", &FoodItem::_plateTag)
      .Field("_ovenTag", &FoodItem::_ovenTag)
      .Field("_mouthTag", &FoodItem::_mouthTag)
      .Field("cookTint", &FoodItem::cookTint)
      .Field("overcookTint", &FoodItem::overcookTint)
      .Field("cookingStarted", &FoodItem::cookingStarted)
      .Field("cookingEnded", &FoodItem::cookingEnded)
      .Field("consuming", &FoodItem::consuming)
      .Field("consumed", &FoodItem::consumed)
      .Field("overcooked", &FoodItem::overcooked)
      .Field("sendConsumeTarget", &FoodItem::sendConsumeTarget)
      .Field("isCooked", &FoodItem::isCooked)
      .Field("isBurned", &FoodItem::isBurned)
      .Property("IsFull", &FoodItem::IsFull)
      .Property("Bites", &FoodItem::Bites)
      .Method("StartCooking", &FoodItem::StartCooking)
      .Method("StartCookingIn", &FoodItem::StartCookingIn)
      .Method("StopCooking", &FoodItem::StopCooking)
      .Method("EndCooking", &FoodItem::EndCooking)
      .Method("Overcook", &FoodItem::Overcook)
      .Method("DispatchConsumingEvent", &FoodItem::DispatchConsumingEvent)
      .Method("DestroyDraggable", &FoodItem::DestroyDraggable)
      .Method("Discard", &FoodItem::Discard)
      .Method("PlaySound", &FoodItem::PlaySound)
      .Method("PlayEatingParticle", &FoodItem::PlayEatingParticle)
      .Method("PlayCookedParticle", &FoodItem::PlayCookedParticle)
      .Method("PlayOvercookedParticle", &FoodItem::PlayOvercookedParticle)
      .Method("EnableCondiment", &FoodItem::EnableCondiment)
      .Method("DisableCondiment", &FoodItem::DisableCondiment)
      .Method("EnableAllCondiments", &FoodItem::EnableAllCondiments)
      .Method("UpdateCondiments", &FoodItem::UpdateCondiments)
      .Method("Consume", [](FoodItem& self) { self.Consume(); })
      .Method("Consume", [](FoodItem& self, bool automatic) { self.Consume(automatic); });
}

void FoodItem::OnCreate() {
  DraggableEventSubscriber::OnCreate();
  if (!Handler()) return Log::Error("{} Requires DraggableSocketHandler! ({})", GetType().Name(), Path());
  _boxCollider = GetComponent<BoxCollider>();
  if (!_boxCollider) return Log::Error("{} Requires BoxCollider2D! ({})", GetType().Name(), Path());
  if (Owner()) {
    Owner()->onRespawned.Subscribe(this, &FoodItem::HandleRespawned);
    // Subscribed before `_animator` is looked up, and still subscribed if none is found, hence the
    // check inside.
    Owner()->onDestroyed.Subscribe(this, [this] {
      if (_animator) _animator->ResetAnimation(true);
    });
  }
  _animator = GetComponent<Actions::ActionSpriteAnimator>();
  if (!_animator) _animator = GetComponent<Actions::ActionGameObjectAnimator>();
  if (!_animator)
    return Log::Error("{} Requires ActionSpriteAnimator or ActionGameObjectAnimator! ({})", GetType().Name(), Path());
  // `_ate` is set in either case, which ends `Bite`. The exchange lets only the first end of the
  // animation schedule the removal, until a respawn clears the flag.
  _animator->OnAnimationEnd.Subscribe(this, [this] {
    if (!std::exchange(_ate, true) && !stopOnLastState) CallLater("DestroyDraggable", destroyDelay);
  });
  // Brings each renderer into line with its stored flag. `Show` places by the animator's state, so
  // the animator has to be found first.
  for (Condiment& condiment : condiments) Show(condiment, condiment.wasActivated);
}

void FoodItem::OnFirstFrame() {
  // Whether a condiment is seen rests on its renderer being enabled, not on its object being
  // active, so this reveals none that `Show` has switched off.
  for (const Condiment& condiment : condiments) {
    if (condiment.spriteRenderer) condiment.spriteRenderer->GetGameObject().SetActive(true);
  }
}

// Left in the oven, raw food is cooked after 4 seconds and burned after 8: `EndCooking` schedules
// the second half.
void FoodItem::StartCooking() {
  if (!Enabled()) return;
  _leftOven = false;
  // Cooked food that comes back skips the first half and starts the wait for burning at once.
  if (isCooked) return EndCooking();
  Announce(OnCookingStarted, cookingStarted);
  TintTo(cookTint);
  // A repeated start begins the wait anew; a call left over from the first would finish the
  // cooking too early.
  CancelCalls("EndCooking");
  CallLater("EndCooking", cookingTime);
}

void FoodItem::StartCookingIn(Ref<Socket> socket) {
  if (socket && HasTag(*socket, _ovenTag)) StartCooking();
}

// Listeners of the end of cooking run before `isCooked` is set. For food that was cooked already,
// only the effect is played again.
void FoodItem::EndCooking() {
  if (!Enabled()) return;
  if (!isCooked) Announce(OnCookingEnded, cookingEnded);
  PlayCookedParticle();
  isCooked = true;
  // Out of the oven it may still get done, but it never burns there.
  if (_leftOven) return;
  TintTo(overcookTint);
  CallLater("Overcook", cookingTime);
}

// Drops any other `Overcook` still waiting, since cooked food that is started twice schedules it
// twice.
void FoodItem::Overcook() {
  CancelCalls("Overcook");
  PlayOvercookedParticle();
  Announce(OnOvercooked, overcooked);
  isBurned = true;
}

// Stops progress but keeps `isCooked` and `isBurned`. Raw food that is started again needs the
// full cooking time once more.
void FoodItem::StopCooking() {
  CancelCalls("EndCooking");
  CancelCalls("Overcook");
  for (auto& [part, tint] : _tints) tint.Halt(false);
}

// Announces nothing and starts no timer. Burned wins over cooked for the colour, and a duration of
// 0 shows it without a fade.
void FoodItem::RestoreCooking(bool cooked, bool burned) {
  isCooked = cooked;
  isBurned = burned;
  if (cooked || burned) TintTo(burned ? overcookTint : cookTint, 0);
}

// A count that the animator has no state for is ignored. The condiments come second because they
// are placed by the state just displayed.
void FoodItem::RestoreBites(int bites) {
  if (!_animator || bites < 0 || bites >= _animator->AnimationStatesCount()) return;
  _animator->Display(bites, 0);
  UpdateCondiments();
}

void FoodItem::TintTo(Color color, float duration) {
  // The copies are made at the first tint, so later changes to `foodTintModule` or to the list of
  // parts don't reach them.
  if (_tints.empty()) {
    foodTintModule.recursive = recursiveCookColoring;
    if (recursiveCookColoring)
      _tints.emplace_back(&GetTransform(), foodTintModule);
    else
      for (const Ref<Transform>& part : colorWhenCookedTransforms) _tints.emplace_back(part, foodTintModule);
  }
  for (auto& [part, tint] : _tints) {
    tint.executeValue = color;
    if (part) tint.Execute(part, duration, 0);
  }
}

bool FoodItem::PlayEffect(ActionModules::ActionModuleParticleSystemControl& control, Ref<ParticleSystemEntity> entity) {
  if (entity) control.Execute(entity->GeneratedParticleSystem()->GetTransform(), cookingTime, 0);
  return entity != nullptr;
}

void FoodItem::OnSocketEnter(SocketBase& socket, const ZoneEventData&, const DraggableEventData&) {
  // Food marked as plated is eaten only once a plate socket has received it. `_isOverSocket` keeps
  // a second mouth socket from starting another countdown.
  if ((isPlated && !_plateSocket) || _ate || !HasTag(socket, _mouthTag) || _isOverSocket) return;
  PlayEatingParticle();
  _isOverSocket = true;
  Announce(sendConsumeTarget, OnSendConsumingTarget, socket.GetTransform());
  // The first bite of full food comes after half the time: 0.25 seconds with the default of 0.5.
  CallLater("Consume", IsFull() ? hoveringTime / 2 : hoveringTime, [this] { Consume(); });
}

// Leaving the mouth has to cancel both stages: the delayed `Consume` if no bite was taken yet, and
// the running routine if one was.
void FoodItem::OnSocketExit(SocketBase& socket, const ZoneEventData&, const DraggableEventData&) {
  if (!HasTag(socket, _mouthTag)) return;
  CancelCalls("Consume");
  sendConsumeTarget.Invoke(&socket.GetTransform());
  _biting.Stop();
  _isOverSocket = false;
}

// `_isOverSocket` is set before the routine starts because `Bite` loops only while it holds, and a
// caller may come here without any mouth socket.
void FoodItem::Consume() {
  if (_biting.IsRunning()) return;
  _isOverSocket = true;
  _biting = StartRoutine(Bite());
}

void FoodItem::Consume(bool) {
  if (_animator) _animator->Execute();
}

// The first bite is immediate, and each further one follows after `hoveringTime`. The conditions
// are checked only after the wait, so a flag changed during it takes effect then.
Routine FoodItem::Bite() {
  while (!_ate && _isOverSocket) {
    DispatchConsumingEvent();
    co_await Seconds(hoveringTime);
  }
}

void FoodItem::DispatchConsumingEvent() {
  if (!Enabled() || !_animator) return;
  UpdateCondiments();
  // With four states and `stopOnLastState`, state 3 gives 3 + 1 == 4: the food counts as eaten,
  // without a sound or an event, and its last picture stays.
  if (stopOnLastState && State() + 1 == _animator->AnimationStatesCount()) {
    _ate = true;
    return;
  }
  PlaySound();
  // Condiments are placed for the coming state before the event goes out, because its listeners
  // are what advances the animator.
  PlaceCondiments(State() + 1);
  Announce(OnConsuming, consuming);
  PlayEatingParticle();
}

void FoodItem::PlaySound() {
  // No controller is kept: it would be back in the pool, and perhaps another's, by the next bite.
  if (consumeSound == DefaultConsumeSounds::Custom)
    PlayAt(customConsumeSound, GetTransform());
  else if (const auto sounds = Managers::SoundManager::GetSoundManager())
    sounds->Play(consumeSound, {.volume = -1, .is3D = true, .target = GetTransform()});
}

// Listeners are told while the food is still there. `respawnFull` then returns the animator to
// state 0, the one that `IsFull` looks for.
void FoodItem::DestroyDraggable() {
  Announce(OnConsumed, consumed);
  if (Owner()) Owner()->DestroyMe(GetGameObject().DoNotSave());
  if (respawnFull && _animator) _animator->Display(0, 1);
}

// The timers go first, or a waiting `EndCooking` or `Overcook` would mark the fresh food as cooked
// or burned.
void FoodItem::HandleRespawned() {
  // A respawned food is raw again in what it is, not only in how it looks.
  StopCooking();
  isCooked = isBurned = _ate = _isOverSocket = false;
  if (_animator) _animator->UpdateColliders();
  for (auto& [part, tint] : _tints) {
    if (part) tint.Revert(part, 0, 0);
  }
  for (Condiment& condiment : condiments) Show(condiment, false);
}

// Any food remembers its plate, but only food marked as plated loses its draggable, which is what
// holds it there.
void FoodItem::OnSocketReceived(Socket& socket) {
  if (!HasTag(socket, _plateTag)) return;
  if (isPlated && Owner()) Owner()->SetEnabled(false);
  _plateSocket = socket;
}

// Food taken out at 1 second still gets cooked at 4, where `_leftOven` stops it from going on to
// burn. Taken out at 5, it is cooked already, so the `Overcook` due at 8 is cancelled.
void FoodItem::OnSocketRemove(Socket& socket) {
  _plateSocket = nullptr;
  if (!HasTag(socket, _ovenTag)) return;
  _leftOven = true;
  if (isCooked) StopCooking();
}

void FoodItem::Discard() {
  if (isPlated) return;
  if (_boxCollider) _boxCollider->SetEnabled(true);
  if (_plateSocket && Handler()) _plateSocket->TryToRemove(*Handler(), true, false);
}

void FoodItem::EnableAllCondiments() {
  for (Condiment& condiment : condiments) Show(condiment, true);
}

// Changes every condiment with a matching key, not just the first.
void FoodItem::SetCondiments(Ref<KeyTag> keyTag, bool shown) {
  for (Condiment& condiment : condiments) {
    if (KeyTag::Same(condiment.keyTag, keyTag)) Show(condiment, shown);
  }
}

// The flag is stored even if there is no renderer or nothing changes on screen, since
// `PlaceCondiments` goes by it.
void FoodItem::Show(Condiment& condiment, bool shown) {
  condiment.wasActivated = shown;
  if (!condiment.spriteRenderer || condiment.IsShown() == shown) return;
  // Hidden condiments aren't moved along with the bites, so one has to be placed before it
  // appears.
  if (shown) condiment.Place(State());
  condiment.spriteRenderer->SetColor(condiment.color);
  condiment.spriteRenderer->SetEnabled(shown);
}

void FoodItem::PlaceCondiments(int state) const {
  for (const Condiment& condiment : condiments) {
    if (condiment.wasActivated) condiment.Place(state);
  }
}

}  // namespace Framework::Extensions
