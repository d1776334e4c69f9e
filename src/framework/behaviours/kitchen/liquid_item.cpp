/*
 * Keeps an amount of liquid in a vessel, displays it, and passes it to another vessel or a mouth
 * while the vessel is held. Entering a socket chooses between drinking and pouring; a pour snaps
 * into place, tilts, and then flows with each hold event until the source is empty, the target
 * takes no more, or it is stopped. `SetAmount` snaps the level to its limits, feeds both display
 * modules and announces full and empty. The particle stream is lent to the receiving vessel and
 * goes home after its last drops have had time to fall.
 */
#include "framework/behaviours/kitchen/liquid_item.h"

#include "framework/behaviours/conditions/raw_conditions.h"
#include "framework/core/sockets/socket.h"
#include "framework/rooms/room_manager.h"

namespace Framework::Extensions {

using namespace Engine;
using namespace Core;

namespace {

// An amount this close to zero or to `maxVolume` counts as having reached it, so rounding can't
// keep a vessel from getting empty or full.
constexpr float Tolerance = 0.001f;
constexpr float TiltSeconds = 0.3f;

// Inactive sprites are included, so that one switched on later already has the colour. The alpha
// is overwritten too.
void TintSprites(const Transform* root, Color color) {
  if (!root) return;
  for (Sprite* sprite : root->GetComponentsInChildren<Sprite>(Inactive::Include)) sprite->SetColor(color);
}

[[maybe_unused]] const bool defined[] = {
    RawConditions::DefinePresence<LiquidItem>("is_liquiditem"),
    RawConditions::Define<LiquidItem>("liquid_full", &LiquidItem::IsFull),
    RawConditions::Define<LiquidItem>("liquid_empty", &LiquidItem::IsEmpty),
    RawConditions::Define<LiquidItem>("liquid_percent", &LiquidItem::Percent),
};

}  // namespace

REGISTER_TYPE(ModuleLiquidLevels, "Framework.Extensions.ModuleLiquidLevels");
REGISTER_TYPE(ModuleLiquidTransform, "Framework.Extensions.ModuleLiquidTransform");
REGISTER_TYPE(LiquidItem, "Framework.Extensions.LiquidItem");
REGISTER_ENUM(LiquidItem::LiquidVolume, "Framework.Extensions.LiquidItem+LiquidVolume", Small, Medium, Large);

void ModuleLiquidLevels::Describe(TypeBuilder<ModuleLiquidLevels>& type) {
  type.Field("target", &ModuleLiquidLevels::target)
      .Field("amount", &ModuleLiquidLevels::amount)
      .Field("height", &ModuleLiquidLevels::height)
      .Field("orientation", &ModuleLiquidLevels::orientation);
}

// Shows the level by moving a tilted object through the camera's near plane, which cuts off what
// lies in front of it. Does nothing without a main camera.
void ModuleLiquidLevels::Update(float angle) {
  const Ref<Camera> camera = Camera::Main();
  if (!target || !camera) return;
  // `orientation` counts half turns: 0 tilts by -`TiltDegrees` about x only, 0.5 by the same about
  // y only. The caller passes the target's own angle, so its turn about z is kept.
  target->SetEulerAngles(
      {TiltDegrees * std::cos(orientation * Pi + Pi), TiltDegrees * std::sin(orientation * Pi - Pi), angle});
  const float nearPlane = camera->GetTransform().Position().z + camera->NearClipPlane();
  // Going through world space would let rounding, or a parent scaled to nothing, move it sideways.
  const Vec2 place = target->LocalPosition();
  // With a height of 2, an amount of 0 puts the centre 1 before the near plane, 0.5 exactly on it,
  // and 1 puts it 1 behind, where more of the object is seen.
  target->SetPosition(ToVec3(target->Position(), nearPlane + Lerp(-height / 2, height / 2, amount)));
  target->SetLocalPosition(place);
}

void ModuleLiquidLevels::Tint(Color color) const { TintSprites(target, color); }

void ModuleLiquidTransform::Describe(TypeBuilder<ModuleLiquidTransform>& type) {
  type.Field("target", &ModuleLiquidTransform::target)
      .Field("minPosition", &ModuleLiquidTransform::minPosition)
      .Field("maxPosition", &ModuleLiquidTransform::maxPosition)
      .Field("scale", &ModuleLiquidTransform::scale)
      .Field("alpha", &ModuleLiquidTransform::alpha)
      .Field("amount", &ModuleLiquidTransform::amount);
}

void ModuleLiquidTransform::Update() {
  if (!target) return;
  // The alphas are taken once, at the first update, as the full values. Reading them again each
  // frame would multiply the fade: 0.8 at a curve value of 0.5 must stay 0.4, not drop to 0.2
  // next.
  if (_sprites.empty()) {
    for (Sprite* sprite : target->GetComponentsInChildren<Sprite>()) _sprites.emplace_back(sprite, sprite->Alpha());
  }
  target->SetLocalScale(ToVec3(Vec2(scale.Evaluate(amount))));
  target->SetLocalPosition(ToVec3(Lerp(minPosition, maxPosition, amount)));
  for (const auto& [sprite, fullAlpha] : _sprites) {
    if (sprite) sprite->SetAlpha(fullAlpha * alpha.Evaluate(amount));
  }
}

void ModuleLiquidTransform::Tint(Color color) const { TintSprites(target, color); }

// Records where the stream belongs only if it isn't lent already; a second move would otherwise
// store the vessel as its home.
void LentStream::MoveInto(ParticleSystemEntity& stream, LiquidItem& vessel) {
  const Ref<SortingGroup> group = stream.GetComponent<SortingGroup>();
  if (!_stream) {
    _stream = stream.GetTransform();
    _parent = _stream->Parent();
    _position = _stream->LocalPosition();
    _rotation = _stream->LocalRotation();
    _scale = _stream->LocalScale();
    if (group) _order = group->SortingOrder();
  }
  _stream->SetParent(vessel.GetTransform());
  const Ref<Transform> level = vessel.liqduiModuleLevels.target;
  const Ref<Sprite> liquid = level ? level->GetComponentInChildren<Sprite>() : nullptr;
  // One below the liquid's order, so the stream is drawn behind it: 4 for a liquid at 5.
  if (group && liquid) group->SetSortingOrder(liquid->SortingOrder() - 1);
}

// Does nothing if no stream is out, so it may be called at any time. A given `order` replaces the
// remembered one.
void LentStream::PutBack(Transform& home, std::optional<int> order) {
  const Ref<Transform> stream = std::exchange(_stream, nullptr);
  if (!stream) return;
  // The stored place, turn and scale are local to the old parent, so it must be the parent again
  // before they are applied. Only then does the stream move on to `home`, if that is another.
  stream->SetParent(_parent.Get());
  stream->SetLocalPosition(_position);
  stream->SetLocalRotation(_rotation);
  stream->SetLocalScale(_scale);
  if (_parent != &home) stream->SetParent(home);
  if (const auto group = stream->GetComponent<SortingGroup>()) group->SetSortingOrder(order.value_or(_order));
}

// The lambdas register shorter forms beside the full ones, because a member pointer doesn't carry
// default arguments. `StopPouring` schedules `PutPsBackInSelf` by name, so that name must stay
// registered.
void LiquidItem::Describe(TypeBuilder<LiquidItem>& type) {
  type.Base<Behaviour>()
      .Field("PouringStart", &LiquidItem::PouringStart)
      .Field("PouringEnd", &LiquidItem::PouringEnd)
      .Field("DrinkingStart", &LiquidItem::DrinkingStart)
      .Field("DrinkingEnd", &LiquidItem::DrinkingEnd)
      .Field("BecameEmpty", &LiquidItem::BecameEmpty)
      .Field("BecameFull", &LiquidItem::BecameFull)
      .Field("contentVolume", &LiquidItem::contentVolume)
      .Field("maxVolume", &LiquidItem::maxVolume)
      .Field("amount", &LiquidItem::amount)
      .Field("pourSpeed", &LiquidItem::pourSpeed)
      .Field("rotation", &LiquidItem::rotation)
      .Field("currentColor", &LiquidItem::currentColor)
      .Field("originalColor", &LiquidItem::originalColor)
      .Field("pouringSocketTags", &LiquidItem::pouringSocketTags)
      .Field("pouringParticleEntity", &LiquidItem::pouringParticleEntity)
      .Field("liqduiModuleLevels", &LiquidItem::liqduiModuleLevels)
      .Field("liquidModuleTransform", &LiquidItem::liquidModuleTransform)
      .Field("topObject", &LiquidItem::topObject)
      .Field("splashObject", &LiquidItem::splashObject)
      .Field("tintEntity", &LiquidItem::tintEntity)
      .Field("tintLevels", &LiquidItem::tintLevels)
      .Field("tintTransf", &LiquidItem::tintTransf)
      .Field("respawnFull", &LiquidItem::respawnFull)
      .Field("constantColor", &LiquidItem::constantColor)
      .Field("snapPoint", &LiquidItem::snapPoint)
      .Field("pouringSound", &LiquidItem::pouringSound)
      .Field("drinkingSound", &LiquidItem::drinkingSound)
      .Field("isPouring", &LiquidItem::isPouring)
      .Field("isDrinking", &LiquidItem::isDrinking)
      .Field("_mouthTag", &LiquidItem::_mouthTag)
      .Field("shouldAutoChangeAmount", &LiquidItem::shouldAutoChangeAmount)
      .Field("autoChangeAmountBy", &LiquidItem::autoChangeAmountBy)
      .Property("Amount", &LiquidItem::Amount, &LiquidItem::SetAmount)
      .Property("Percent", &LiquidItem::Percent)
      .Property("Volume", &LiquidItem::Volume)
      .Method("GetColor", &LiquidItem::GetColor)
      .Method("ChangeColor", &LiquidItem::ChangeColor)
      .Method("AutoSetContentVolume", &LiquidItem::AutoSetContentVolume)
      .Method("AddAmount", &LiquidItem::AddAmount)
      .Method("StartAutoFill", &LiquidItem::StartAutoFill)
      .Method("StartAutoEmpty", &LiquidItem::StartAutoEmpty)
      .Method("StartAutoChange", &LiquidItem::StartAutoChange)
      .Method("StopAutoChange", &LiquidItem::StopAutoChange)
      .Method("StartDrinking", &LiquidItem::StartDrinking)
      .Method("StopDrinking", &LiquidItem::StopDrinking)
      .Method("Pour", &LiquidItem::Pour)
      .Method("StopPouring", &LiquidItem::StopPouring)
      .Method("PutPsBackInSelf", &LiquidItem::PutPsBackInSelf)
      .Method("AddAmount", [](LiquidItem& self, float change) { self.AddAmount(change); })
      .Method("ChangeAmount", [](LiquidItem& self, float rate) { self.ChangeAmount(rate); })
      .Method("ChangeAmount",
              [](LiquidItem& self, float rate, Color tint, bool force) { self.ChangeAmount(rate, tint, force); })
      .Method("StartDrinking", [](LiquidItem& self) { self.StartDrinking(); });
}

void LiquidItem::OnCreate() {
  // A `maxVolume` set in content wins; zero means that it is taken from `contentVolume`.
  if (maxVolume == 0) AutoSetContentVolume();
  const Ref<Draggable> draggable = GetComponent<Draggable>();
  // Snapping and tilting act on the visual root, not on the dragged object itself. A vessel
  // without a draggable uses its own transform and subscribes to no input, but another can still
  // pour into it.
  if (draggable) _firstChild = VisualRoot(*this);
  if (!_firstChild) _firstChild = GetTransform();
  if (!draggable) return;

  draggable->onPointerHold.Subscribe(this, &LiquidItem::HandleHold);
  draggable->onPointerTap.Subscribe(this, &LiquidItem::StopPouring);
  draggable->onBeforeRespawned.Subscribe(this, [this] {
    currentColor = originalColor;
    // `SetAmount` changes the level but shows neither the colour nor `topObject`, so the restored
    // `currentColor` isn't visible from this call alone.
    SetAmount(respawnFull ? maxVolume : 0);
    AddAmount(0, true);
  });
  const auto handler = GetComponent<DraggableSocketHandler>();
  if (!handler) return;
  handler->onOverSocketEnter.Subscribe(this, &LiquidItem::HandleSocketEnter);
  handler->onOverSocketExit.Subscribe(this, [this](Socket& socket, const ZoneEventData&, const DraggableEventData&) {
    // Leaving a mouth ends the drinking; leaving any other socket ends the pour. An unset mouth
    // tag makes every socket one of the latter.
    _mouthTag&& socket.HasTag(_mouthTag.Get()) ? StopDrinking() : StopPouring();
  });
}

void LiquidItem::OnFirstFrame() {
  if (const auto rooms = Managers::FindManager<Managers::RoomManager>())
    rooms->OnRoomBeforeSave.Subscribe(this, &LiquidItem::HandleBeforeSave);
  if (pouringSound || drinkingSound) _audioController = OwnSound(pouringSound, GetTransform());
  // The events chain the steps of a pour: the end of the lock starts the tilt, and the end of the
  // tilt runs `HandleTilted`, which lets the liquid flow. Unlocking tilts the vessel back.
  _snapModule.OnLockEnd.Subscribe(this, [this] {
    _rotateModule.rotation = rotation;
    _rotateModule.Execute(_firstChild, TiltSeconds, 0);
  });
  _snapModule.OnUnlock.Subscribe(this, [this] { _rotateModule.Revert(_firstChild, TiltSeconds, 0); });
  _rotateModule.OnExecuteEnd.Subscribe(this, &LiquidItem::HandleTilted);
  // An `originalColor` with no alpha counts as unset, and the starting colour becomes the one that
  // a respawn restores.
  if (Approximately(originalColor.a, 0)) originalColor = currentColor;
  AddAmount(0, true);
  if (pouringParticleEntity && !pouringParticleEntity->GetComponent<SortingGroup>())
    Log::Error("Please put a SortingGroup on your pouring psEntity in {}", Name());
}

void LiquidItem::OnFrame() {
  // No change means that the limit is reached, but only if time has passed: in a frame with a
  // delta of 0 the change is 0 at any level.
  if (shouldAutoChangeAmount && Approximately(ChangeAmount(autoChangeAmountBy), 0) && Time::Delta() > 0)
    StopAutoChange();
  if (splashObject) splashObject->GetTransform().SetLocalScale(Percent());
  if (liqduiModuleLevels.target) liqduiModuleLevels.Update(liqduiModuleLevels.target->Angle());
  liquidModuleTransform.Update();
}

void LiquidItem::AutoSetContentVolume() {
  switch (contentVolume) {
    case LiquidVolume::Small: maxVolume = SMALL_VOLUME_VALUE; return;
    case LiquidVolume::Medium: maxVolume = MEDIUM_VOLUME_VALUE; return;
    case LiquidVolume::Large: maxVolume = LARGE_VOLUME_VALUE; return;
  }
  // Reached only with a number outside the enum; `maxVolume` then stays as it was.
  Log::Warning("{} Volume value not defined for {}", GetType().Name(), static_cast<int>(contentVolume));
}

// The division is reached only if the amount lies between both limits, so `maxVolume` is above
// zero there. An empty vessel with a `maxVolume` of 0 gives 0.
float LiquidItem::Percent() const {
  return amount <= Tolerance ? 0 : amount >= maxVolume - Tolerance ? 1 : amount / maxVolume;
}

void LiquidItem::SetAmount(float value) {
  // Full is tested first and excludes empty, so one call announces at most one of them, even if
  // `maxVolume` is 0.
  const bool full = value >= maxVolume - Tolerance, empty = !full && value <= Tolerance;
  // Stored first, so that a listener sees the new level and may change it.
  const float old = std::exchange(amount, full ? maxVolume : empty ? 0 : value);
  liqduiModuleLevels.amount = liquidModuleTransform.amount = Percent();
  // Compared with the old amount, so only reaching the limit is announced. With a maximum of 10,
  // going from 9 to 9.9995 stores 10 and announces it; setting 10 again is silent.
  if (full && old < maxVolume) Announce(OnBecameFull, BecameFull, *this);
  if (empty && old > 0) Announce(OnBecameEmpty, BecameEmpty, *this);
}

// `rate` is per second: 4 in a frame of 0.02 seconds asks for 0.08. The result is what was really
// added or removed.
float LiquidItem::ChangeAmount(float rate, std::optional<Color> tint, bool force) {
  return ChangeAmountInternal(rate * Time::Delta(), tint, force);
}

float LiquidItem::ChangeAmountInternal(float change, std::optional<Color> tint, bool force) {
  // `amount` is also a described field and may have been set directly. This brings it within the
  // limits first, so that the bounds of the clamp below are in order.
  SetAmount(amount);
  if (!force && ((change > 0 && IsFull()) || (change < 0 && IsEmpty()))) return 0;
  // Only what fits is changed, and the caller gets that back: 9 of 10 with a change of 3 gives 1.
  change = Clamp(change, -amount, maxVolume - amount);
  // Kept in a local because a listener of `SetAmount` may change `amount` before the colour is
  // mixed.
  const float mixed = amount + change;
  SetAmount(mixed);
  if (!constantColor) {
    if (tint && maxVolume == 0) currentColor = *tint;
    // The tint weighs as much as its share of the new amount: 1 added to 3 moves the colour a
    // quarter of the way, and an empty vessel takes the tint entirely. A positive change means
    // `mixed` can't be zero.
    if (tint && change > 0) currentColor = Lerp(currentColor, *tint, change / mixed);
    ShowColor();
  }
  ShowTop();
  return change;
}

void LiquidItem::ChangeColor(Color newColor) {
  if (constantColor) return;
  currentColor = newColor;
  ShowColor();
}

void LiquidItem::ShowColor() {
  if (tintEntity && pouringParticleEntity) pouringParticleEntity->ChangeColor(currentColor);
  if (tintLevels) liqduiModuleLevels.Tint(currentColor);
  if (tintTransf) liquidModuleTransform.Tint(currentColor);
}

void LiquidItem::ShowTop() const {
  if (topObject) topObject->SetActive(IsFull());
}

// Only sets the state; `OnFrame` makes the changes. A rate of 0, or one towards a limit already
// reached, also ends a change that is running.
void LiquidItem::StartAutoChange(float rate) {
  shouldAutoChangeAmount = (rate > 0 && !IsFull()) || (rate < 0 && !IsEmpty());
  if (shouldAutoChangeAmount) autoChangeAmountBy = rate;
}

// `silent` leaves out just the sound; the event still goes out. The liquid goes down in
// `HandleHold`, while `isDrinking` is set.
void LiquidItem::StartDrinking(bool silent) {
  isDrinking = true;
  if (!silent && _audioController && drinkingSound) _audioController->Play(drinkingSound);
  Announce(OnDrinkStart, DrinkingStart, *this, Receiver());
}

void LiquidItem::StopDrinking() {
  isDrinking = false;
  if (_audioController) _audioController->Stop();
  Announce(OnDrinkEnd, DrinkingEnd, *this, Receiver());
}

void LiquidItem::HandleSocketEnter(Socket& socket, const ZoneEventData&, const DraggableEventData&) {
  if (IsEmpty()) return;
  if (_mouthTag && socket.HasTag(_mouthTag.Get())) return StartDrinking();
  const Ref<LiquidItem> target = socket.GetComponentInParent<LiquidItem>();
  // A pour keeps its first target until `StopPouring` clears it, so passing over a second vessel
  // doesn't redirect it. The vessel's own sockets and full targets are ignored.
  if (_targetLiquid || !target || target == this || target->IsFull()) return;
  _targetLiquid = target;
  _snapModule.Lock(*_firstChild, socket, pouringSocketTags, snapPoint);
  Announce(OnPourStart, PouringStart, *this, Receiver());
}

void LiquidItem::HandleHold() {
  if (isDrinking) {
    // Nothing left to take means that the vessel is empty, which ends the drinking even though it
    // is still at the mouth.
    if (Approximately(ChangeAmount(-DRINKING_SPEED), 0)) StopDrinking();
  } else if (_targetLiquid) {
    _snapModule.Update();
    // `Pour` also returns false while the vessel is still snapping or tilting. Without the other
    // two checks, that would end the pour before it began.
    if (!Pour() && _snapModule.isAnchored && isPouring) StopPouring();
  }
}

void LiquidItem::HandleTilted() {
  isPouring = true;
  if (pouringParticleEntity) {
    // A return still waiting from the last pour would pull the stream away in the middle of this
    // one, so it is cancelled and done now.
    CancelCalls("PutPsBackInSelf");
    PutPsBackInSelf();
    pouringParticleEntity->GeneratedParticleSystem()->Play();
    // The pour may have been stopped during the tilt, and then there is no vessel to lend the
    // stream to.
    if (_targetLiquid) _lent.MoveInto(*pouringParticleEntity, *_targetLiquid);
  }
  if (_audioController && pouringSound && !_audioController->IsPlaying()) _audioController->Play(pouringSound);
}

bool LiquidItem::Pour() {
  if (!_targetLiquid || !_snapModule.isAnchored || !isPouring) return false;
  // The target is filled first, and this vessel loses what it accepted: if 0.08 is offered and
  // only 0.05 fits, 0.05 is taken off here.
  const float poured = _targetLiquid->ChangeAmount(pourSpeed, currentColor);
  if (Approximately(poured, 0)) return false;
  SetAmount(amount - poured);
  ShowTop();
  // False when the last of it is gone, on which `HandleHold` ends the pour.
  return !IsEmpty();
}

// Also runs on a tap or on leaving a socket, with or without a pour, so each step has to work when
// nothing is flowing.
void LiquidItem::StopPouring() {
  isPouring = false;
  _snapModule.Unlock();
  if (pouringParticleEntity) {
    ParticleSystem& stream = *pouringParticleEntity->GeneratedParticleSystem();
    stream.Stop();
    // The drops that are still falling must end inside the other vessel.
    CallLater("PutPsBackInSelf", stream.simulationSpeed > 0 ? stream.lifetime.max / stream.simulationSpeed : 0);
  }
  if (_audioController) _audioController->Stop();
  Announce(OnPourEnd, PouringEnd, *this, Receiver());
  // Cleared last, so the target is still set while the end is announced.
  _targetLiquid = nullptr;
}

void LiquidItem::HandleBeforeSave() {
  // The game also saves when it is paused, and then goes on: so the pour is ended, not just undone.
  if (_targetLiquid) StopPouring();
  // Without a separate visual root, the reset below would move the vessel itself to its parent's
  // origin.
  if (_firstChild == &GetTransform()) return;
  // `StopPouring` only begins the way back, which takes time. The pose is reset and the stream
  // returned at once, so that the save doesn't catch them halfway.
  _firstChild->SetLocalEulerAngles({});
  _firstChild->SetLocalPosition(Vec3(0));
  PutPsBackInSelf();
}

}  // namespace Framework::Extensions
