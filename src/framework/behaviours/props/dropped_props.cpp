/*
 * Reacts to a draggable being carried, dropped, placed and put into sockets: one class breaks it,
 * one switches its parts by context, and one rolls it along. Breaking runs as a chain, from the
 * landing through the swap to pieces, a wait and a fade, to a finish that destroys the draggable.
 * Pointer, socket and ground events funnel into RefreshModules, which switches the targets and
 * falls back to a default. Sliding is a routine that moves the object each frame while isSliding
 * holds, with a second routine that turns the wheels.
 */
#include "framework/behaviours/props/dropped_props.h"

#include "engine/physics/area_effector.h"
#include "engine/physics/rigidbody.h"
#include "framework/core/drag/placement_collider.h"

namespace Framework::Extensions {

using namespace Engine;
using namespace Core;

namespace {

constexpr float FacingDistance = 0.1f;
constexpr float WheelDegreesPerUnit = 100;

// The array exists for its initialisers, which define the two conditions when the program loads;
// nothing reads its values.
[[maybe_unused]] const bool defined[] = {
    RawConditions::DefinePresence<DraggableBreaker>("is_breakable"),
    RawConditions::DefinePresence<DraggableContextualObject>("is_contextual", RawConditions::Search::SelfOrChildren),
};

}  // namespace

REGISTER_TYPE(DraggableBreaker, "Framework.Extensions.DraggableBreaker");
REGISTER_TYPE(DraggableContextualObject, "Framework.Extensions.DraggableContextualObject");
REGISTER_TYPE(DraggableContextualObject::Module, "Framework.Extensions.DraggableContextualObject+Module");
REGISTER_TYPE(DraggableSlideOnCollider, "Framework.Extensions.DraggableSlideOnCollider");
REGISTER_ENUM(DraggableContextualObject::Module::Type, "Framework.Extensions.DraggableContextualObject+Module+Type",
              Default, InHand, OverSocket, InSocket, OnFloor, OnNonFloor, InAir, Special);

// Break is registered twice because a member pointer does not carry default arguments; the last
// entry lets it be called with none.
void DraggableBreaker::Describe(TypeBuilder<DraggableBreaker>& type) {
  type.Base<DraggableEventSubscriber>()
      .Field("fadeModule", &DraggableBreaker::fadeModule)
      .Field("objectSwapModule", &DraggableBreaker::objectSwapModule)
      .Field("brokenDuration", &DraggableBreaker::brokenDuration)
      .Field("fadeDuration", &DraggableBreaker::fadeDuration)
      .Field("minBreakDistance", &DraggableBreaker::minBreakDistance)
      .Field("shouldDestroyChildren", &DraggableBreaker::shouldDestroyChildren)
      .Field("sound", &DraggableBreaker::sound)
      .Field("BreakStarted", &DraggableBreaker::BreakStarted)
      .Field("BreakEnded", &DraggableBreaker::BreakEnded)
      .Field("canBreak", &DraggableBreaker::canBreak)
      .Field("shouldBreak", &DraggableBreaker::shouldBreak)
      .Method("Break", &DraggableBreaker::Break)
      .Method("FadeOut", &DraggableBreaker::FadeOut)
      .Method("Break", [](DraggableBreaker& self) { self.Break(); });
}

Ref<Transform> DraggableBreaker::Pieces() const {
  return objectSwapModule.swapTargetGameObject ? &objectSwapModule.swapTargetGameObject->GetTransform() : nullptr;
}

// The registered field shouldBreak can already be true here; such an object is finished at once,
// without the wait or the fade.
void DraggableBreaker::OnFirstFrame() {
  MarkHeight();
  if (Pieces()) Pieces()->GetGameObject().SetActive(false);
  if (shouldBreak) FinishBreak();
}

void DraggableBreaker::OnBegunFall() {
  if (canBreak) MarkHeight();
}

// The flag is used up even when the fall proves too short, so the next landing does nothing until
// a pointer moves the object again.
void DraggableBreaker::OnGroundDropped(const Collision&) {
  if (std::exchange(canBreak, false)) Break();
}

void DraggableBreaker::Break(bool ignoreMinDistance, bool playSound, bool brokenByParent) {
  // Height lost since the last mark is what counts: with the default minimum of 1, a fall from y 3
  // to 2.5 does nothing and one to 1.5 breaks it. The shouldBreak test keeps a second call from
  // restarting a break under way.
  if (shouldBreak || (!ignoreMinDistance && _originalY - GetTransform().Position().y < minBreakDistance)) return;
  Announce(OnBreakStarted, BreakStarted);
  if (playSound) PlayAt(sound, GetTransform());
  objectSwapModule.Execute();
  if (Owner() && Owner()->GetRigidbody()) Owner()->GetRigidbody()->SetSimulated(false);
  CallLater("FadeOut", brokenDuration);
  shouldBreak = true;
  // The topmost breaker's search already reaches its descendants, inactive ones included, so a
  // child broken by it does not search again.
  if (brokenByParent) return;
  for (const Ref<DraggableBreaker>& carried : GetComponentsInChildren<DraggableBreaker>(Inactive::Include)) {
    if (carried && carried != this) carried->Break(true, true, true);
  }
}

void DraggableBreaker::FadeOut() {
  if (!Pieces()) return FinishBreak();
  fadeModule.OnExecuteEnd.Subscribe(this, &DraggableBreaker::FinishBreak);
  fadeModule.Execute(Pieces(), fadeDuration, 0);
}

// Undoes the swap and the tint so that the object is whole if it is brought back, and clears
// shouldBreak so that it can break again.
void DraggableBreaker::FinishBreak() {
  fadeModule.OnExecuteEnd.UnsubscribeAll(this);
  objectSwapModule.Revert();
  GetGameObject().SetActive(false);
  if (Pieces()) fadeModule.Revert(Pieces(), 0, 0);
  // Carried draggables each get their own DestroyMe rather than just vanishing with their parent.
  // The owner is passed over here because it goes last.
  for (const Ref<Draggable>& carried : GetComponentsInChildren<Draggable>(Inactive::Include)) {
    if (shouldDestroyChildren && carried && carried != Owner()) carried->DestroyMe();
  }
  if (Owner()) Owner()->DestroyMe();
  shouldBreak = false;
  Announce(OnBreakEnded, BreakEnded);
}

void DraggableContextualObject::Module::Describe(TypeBuilder<Module>& type) {
  type.Field("type", &Module::type)
      .Field("target", &Module::target)
      .Field("socketTags", &Module::socketTags)
      .Field("conditions", &Module::conditions)
      .Field("draggableCollider", &Module::draggableCollider)
      .Field("audio", &Module::audio)
      .Field("events", &Module::events);
}

void DraggableContextualObject::Describe(TypeBuilder<DraggableContextualObject>& type) {
  type.Base<DraggableEventSubscriber>()
      .Field("modules", &DraggableContextualObject::modules)
      .Field("currentModule", &DraggableContextualObject::currentModule)
      .Field("firstAct", &DraggableContextualObject::firstAct)
      .Method("SetContext", &DraggableContextualObject::SetContext)
      .Method("GetDefault", &DraggableContextualObject::GetDefault)
      .Method("RefreshModules", [](DraggableContextualObject& self) { self.RefreshModules(); })
      .Method("RefreshModules", [](DraggableContextualObject& self, Module::Type context, Ref<Socket> socket) {
        self.RefreshModules(context, socket);
      });
}

void DraggableContextualObject::OnFirstFrame() {
  if (!Owner()) return;
  Owner()->onRespawned.Subscribe(this, [this] {
    if (Handler() && Handler()->InSocket()) OnSocketReceived(*Handler()->CurrentSocket());
  });
}

// Only the first drag after a press refreshes; doing so on every move would overwrite the
// OverSocket context.
void DraggableContextualObject::OnPointerDrag(const DragInputData&) {
  if (!std::exchange(isDragged, true)) RefreshModules(Module::Type::InHand, nullptr);
}

void DraggableContextualObject::OnSocketEnter(SocketBase& socket, const ZoneEventData&, const DraggableEventData&) {
  RefreshModules(Module::Type::OverSocket, dynamic_cast<Socket*>(&socket));
}

// Shows the in-socket context ahead of the actual reception. When OnSocketReceived follows and
// picks the same module, Enter sees no change, so events and audio are not repeated.
void DraggableContextualObject::OnTryBeforeReceiving(Socket& socket) {
  if (!Handler()->InSocket()) OnSocketReceived(socket);
}

void DraggableContextualObject::OnGroundPlaced(PlacementCollider& placement) { Land(&placement); }

void DraggableContextualObject::Land(const Component* surface) {
  if (!surface) return;
  const int layer = surface->GetGameObject().Layer();
  if (layer == Layers::Find("FLOOR")) RefreshModules(Module::Type::OnFloor, nullptr);
  if (layer == Layers::Find("NON_FLOOR")) RefreshModules(Module::Type::OnNonFloor, nullptr);
}

void DraggableContextualObject::RefreshModules() {
  RefreshModules(Module::Type::Special, Handler() ? Handler()->CurrentSocket() : nullptr);
}

// Walks the modules in order and switches each one as a whole. Take an OnFloor module followed by
// an InAir module, both with part A as their only target: landing on the floor switches A on and
// claims it, then the second module is passed over and A stays on. If several modules with
// different targets apply, the last becomes current.
void DraggableContextualObject::RefreshModules(Module::Type currentType, Ref<Socket> socket) {
  // A later module that has only this target must not switch it off again.
  Ref<Component> claimed;
  for (int i = 0; i < std::ssize(modules); ++i) {
    const Module& module = modules[i];
    const auto entry =
        std::ranges::find_if(module.target, [&](const Ref<Component>& each) { return each && each != claimed; });
    // A module without a usable target is passed over even when its type matches, so it neither
    // fires events nor prevents the fallback.
    if (entry == module.target.end()) continue;
    const bool applies =
        module.type == currentType && (!socket || module.socketTags.empty() || socket->HasTag(module.socketTags));
    Switch(module, applies);
    if (!applies) continue;
    claimed = *entry;
    Enter(i);
  }
  // With nothing claimed, the loop has switched every usable module off, so the default is
  // switched on last; without a default they stay off.
  const int fallback = claimed ? -1 : GetDefault();
  if (fallback < 0) return;
  Switch(modules[fallback], true);
  Enter(fallback);
}

// The flag is cleared only after MakeCurrent, so the first context still fires its events but
// plays no audio.
void DraggableContextualObject::Enter(int index) {
  if (currentModule == index) return;
  MakeCurrent(index, false);
  firstAct = false;
}

int DraggableContextualObject::GetDefault() {
  const auto found =
      std::ranges::find(modules, IsInHand() ? Module::Type::InHand : Module::Type::Default, &Module::type);
  return found == modules.end() ? -1 : static_cast<int>(found - modules.begin());
}

void DraggableContextualObject::SetContext(int index, bool force) {
  if (index < 0 || index >= std::ssize(modules)) return Log::Warning("{} has no context {}", Path(), index);
  for (int i = 0; i < std::ssize(modules); ++i) Switch(modules[i], i == index);
  MakeCurrent(index, force);
}

void DraggableContextualObject::Switch(const Module& module, bool on) {
  for (const Ref<Component>& part : module.target) {
    if (const auto behaviour = part.As<Behaviour>())
      behaviour->SetEnabled(on);
    else if (part)
      part->GetGameObject().SetActive(on);
  }
  // Switching a module off does not take its collider back; it stays in use until another module
  // that names one is switched on.
  if (on && module.draggableCollider && Owner()) Owner()->SetCollider(module.draggableCollider);
}

// The index is stored before the events fire, so a handler that reads currentModule or refreshes
// again sees the new one.
void DraggableContextualObject::MakeCurrent(int index, bool force) {
  if (std::exchange(currentModule, index) == index && !force) return;
  modules[index].events.Invoke();
  if (!firstAct) PlayAt(modules[index].audio, GetTransform());
}

void DraggableSlideOnCollider::Describe(TypeBuilder<DraggableSlideOnCollider>& type) {
  type.Base<Behaviour>()
      .Field("slidingSound", &DraggableSlideOnCollider::slidingSound)
      .Field("wheels", &DraggableSlideOnCollider::wheels)
      .Field("speed", &DraggableSlideOnCollider::speed)
      .Field("detection", &DraggableSlideOnCollider::detection)
      .Field("mainScale", &DraggableSlideOnCollider::mainScale)
      .Field("SlideStarted", &DraggableSlideOnCollider::SlideStarted)
      .Field("SlideStopped", &DraggableSlideOnCollider::SlideStopped)
      .Field("goingLeft", &DraggableSlideOnCollider::goingLeft)
      .Property("isSliding", [](DraggableSlideOnCollider& self) { return self.isSliding; })
      .Method("StartSlide", &DraggableSlideOnCollider::StartSlide)
      .Method("StopSlide", &DraggableSlideOnCollider::StopSlide)
      .Method("ToggleSound", &DraggableSlideOnCollider::ToggleSound)
      .Method("FlipX", &DraggableSlideOnCollider::FlipX)
      .Method("ResetScale", &DraggableSlideOnCollider::ResetScale)
      .Method("StartWheelRotation", &DraggableSlideOnCollider::StartWheelRotation)
      .Method("StopWheelRotatation", &DraggableSlideOnCollider::StopWheelRotatation);
}

void DraggableSlideOnCollider::OnFirstFrame() {
  const Ref<Draggable> draggable = GetComponent<Draggable>();
  if (!draggable || !VisualRoot(*this)) return Log::Error("{} needs a draggable and a child with its picture", Path());
  if (slidingSound) audioController = OwnSound(slidingSound, GetTransform());
  previousPosition = GetTransform().Position();
  draggable->onPointerDrag.Subscribe(this, &DraggableSlideOnCollider::FlipX);
  draggable->onPointerDown.Subscribe(this, [this] {
    StopSlide();
    ResetScale();
  });
  draggable->OnPlacedOnGround.Subscribe(
      this, [this](PlacementCollider& placement) { Land(placement.EventCollider(), false); });
  draggable->OnFellDown.Subscribe(
      this, [this](const Collision& collision, DraggableBase&) { Land(collision.collider, true); });
}

// The previous position moves on only once the distance is reached, so slow drags add up: three
// steps of 0.04 in one direction make 0.12, and the third sets the facing.
void DraggableSlideOnCollider::FlipX() {
  const Vec2 position = GetTransform().Position();
  if (glm::distance(position, previousPosition) < FacingDistance) return;
  goingLeft = position.x < previousPosition.x;
  if (Transform* visual = VisualRoot(*this))
    visual->SetLocalScale(goingLeft ? mainScale : Vec3(-1, mainScale.y, mainScale.z));
  previousPosition = position;
}

void DraggableSlideOnCollider::ResetScale() {
  if (Transform* visual = VisualRoot(*this)) visual->SetLocalScale(mainScale);
}

void DraggableSlideOnCollider::Land(Ref<Collider> surface, bool fell) {
  _surface = surface;
  _fell = fell;
  if (surface && surface->GetGameObject().Layer() != Layers::Find("NON_FLOOR")) StartSlide();
}

void DraggableSlideOnCollider::StartSlide() {
  if (isSliding || !IsActiveAndEnabled()) return;
  isSliding = true;
  Announce(SlideStarted, OnSlideStarted);
  _sliding.Stop();
  _sliding = StartRoutine(Slide());
}

void DraggableSlideOnCollider::StopSlide() {
  // The routine's own end, a pointer, a trigger and disabling all lead here; the exchange lets
  // only the first through, so each slide is announced as stopped once.
  if (!std::exchange(isSliding, false)) return;
  _sliding.Stop();
  StopWheelRotatation();
  ToggleSound(false);
  Announce(SlideStopped, OnSlideStopped);
}

// Without a known surface the slide runs until something else stops it. A placed object lies
// within its surface, so the point must overlap it. A fallen one stands on top, so only the edge
// ahead counts: with bounds from 2 to 6, going left, x 2 is still on and 1.95 is off.
bool DraggableSlideOnCollider::IsOnSurface() const {
  if (!_surface) return true;
  const Vec2 probe = (detection ? *detection : GetTransform()).Position();
  if (!_fell) return _surface->OverlapPoint(probe);
  return goingLeft ? probe.x >= _surface->GetBounds().Min().x : probe.x <= _surface->GetBounds().Max().x;
}

Routine DraggableSlideOnCollider::Slide() {
  ToggleSound(true);
  StartWheelRotation();
  for (bool hasToMove = true; hasToMove && isSliding; co_await NextFrame()) {
    hasToMove = IsOnSurface();
    if (!hasToMove) ToggleSound(false);
    // The step is also taken in the pass that finds the surface ended, which carries the object a
    // little further over the edge. It is not scaled by frame time: 0.05 at 60 frames a second
    // makes 3 units a second.
    GetTransform().Translate(GetTransform().Right() * (goingLeft ? -speed : speed));
  }
  StopSlide();
}

void DraggableSlideOnCollider::StartWheelRotation() {
  _turning.Stop();
  _turning = StartRoutine(TurnWheels());
}

// Runs until its handle is stopped. Measuring at the end of the frame takes in the movement made
// during it, so the wheels turn by the distance really covered: 0.05 units give 5 degrees.
Routine DraggableSlideOnCollider::TurnWheels() {
  for (Vec3 last = GetTransform().Position();; co_await NextFrame()) {
    co_await EndOfFrame();
    const Vec3 position = GetTransform().Position();
    const float degrees = WheelDegreesPerUnit * glm::distance(std::exchange(last, position), position);
    for (Transform* wheel : wheels) {
      if (wheel) wheel->Rotate({0, 0, degrees});
    }
  }
}

void DraggableSlideOnCollider::ToggleSound(bool turnOn) {
  if (audioController) turnOn && !audioController->IsPlaying() ? audioController->Play() : audioController->Stop();
}

void DraggableSlideOnCollider::OnTriggerEnter(Collider& other) {
  if (isSliding && other.GetComponent<AreaEffector>()) StopSlide();
}

}  // namespace Framework::Extensions
