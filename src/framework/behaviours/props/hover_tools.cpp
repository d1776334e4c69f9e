/*
 * Gives draggables their behaviour while held over something. One component scans a circle for
 * targets on each hold, and starts or reverts a set of effects: snap, rotation, particles, sound
 * and events. Another listens to its socket handler and aims the picture at sockets whose tag data
 * says hover only. The third puts a copy of the draggable, or of a chosen object, into a socket on
 * entry and removes it on exit. Each does its work only after its setup has found the draggable
 * parts it relies on, and each pairs a start with a stop that puts things back.
 */
#include "framework/behaviours/props/hover_tools.h"

#include "engine/physics/physics.h"
#include "framework/utility/scene/transform_extensions.h"

namespace Framework::Extensions {

using namespace Engine;
using namespace Core;

REGISTER_TYPE(DraggableInteractionsCustomizerDisabler, "Framework.Extensions.DraggableInteractionsCustomizerDisabler");
REGISTER_TYPE(DraggableInteractionsCustomizer, "Framework.Extensions.DraggableInteractionsCustomizer");
REGISTER_TYPE(DraggableLookAt, "Framework.Extensions.DraggableLookAt");
REGISTER_TYPE(DraggablePreview, "Framework.Extensions.DraggablePreview");
REGISTER_ENUM(DraggablePreview::PreviewType, "Framework.Extensions.DraggablePreview+PreviewType", Clone, Custom);
REGISTER_ENUM(DraggablePreview::SelectParent, "Framework.Extensions.DraggablePreview+SelectParent", SocketParent,
              NthParent, Unique);

void DraggableInteractionsCustomizer::Describe(TypeBuilder<DraggableInteractionsCustomizer>& type) {
  type.Base<Behaviour>()
      .Field("raycastOffset", &DraggableInteractionsCustomizer::raycastOffset)
      .Field("raycastSize", &DraggableInteractionsCustomizer::raycastSize)
      .Field("layerMask", &DraggableInteractionsCustomizer::layerMask)
      .Field("searchForDisabler", &DraggableInteractionsCustomizer::searchForDisabler)
      .Field("rawConditions", &DraggableInteractionsCustomizer::rawConditions)
      .Field("useSnapModule", &DraggableInteractionsCustomizer::useSnapModule)
      .Field("snapModule", &DraggableInteractionsCustomizer::snapModule)
      .Field("useTransformModule", &DraggableInteractionsCustomizer::useTransformModule)
      .Field("rotationModule", &DraggableInteractionsCustomizer::rotationModule)
      .Field("particleSystemEntity", &DraggableInteractionsCustomizer::particleSystemEntity)
      .Field("sound", &DraggableInteractionsCustomizer::sound)
      .Field("soundIs3D", &DraggableInteractionsCustomizer::soundIs3D)
      .Field("soundLoop", &DraggableInteractionsCustomizer::soundLoop)
      .Field("rotationModuleDuration", &DraggableInteractionsCustomizer::rotationModuleDuration)
      .Field("rotationModuleDelay", &DraggableInteractionsCustomizer::rotationModuleDelay)
      .Field("particleAndSoundDelay", &DraggableInteractionsCustomizer::particleAndSoundDelay)
      .Field("executeDurationLimit", &DraggableInteractionsCustomizer::executeDurationLimit)
      .Field("ended", &DraggableInteractionsCustomizer::ended)
      .Field("started", &DraggableInteractionsCustomizer::started)
      .Field("rotationEnded", &DraggableInteractionsCustomizer::rotationEnded)
      .Method("ExecuteModules", &DraggableInteractionsCustomizer::ExecuteModules)
      .Method("RevertModules", &DraggableInteractionsCustomizer::RevertModules)
      .Method("DispatchStartEvents", &DraggableInteractionsCustomizer::DispatchStartEvents)
      .Method("DispatchEndEvents", &DraggableInteractionsCustomizer::DispatchEndEvents);
}

void DraggableInteractionsCustomizer::OnCreate() {
  const Ref<Draggable> draggable = GetComponent<Draggable>();
  // Both early returns come before the subscriptions below, so without a draggable or a picture no
  // pointer event reaches HandleHold or Release.
  if (!draggable)
    return Log::Warning("{} no draggable component detected on <b>{}</b>. No actions will be applied!",
                        GetType().Name(), Name());
  _spritesChild = VisualRoot(*this);
  if (!_spritesChild)
    return Log::Warning("{} draggable has no Sprites transform child! <b>{}</b>", GetType().Name(), Name());
  if (sound) _audioController = OwnSound(sound, GetTransform(), soundLoop, soundIs3D);
  draggable->onPointerHold.Subscribe(this, &DraggableInteractionsCustomizer::HandleHold);
  draggable->onPointerUp.Subscribe(this, &DraggableInteractionsCustomizer::Release);
  draggable->onZoneExit.Subscribe(this, &DraggableInteractionsCustomizer::Release);
  rotationModule.OnExecuteEnd.Subscribe(this, [this] {
    // The flag is read when the rotation ends, not when this is subscribed, so switching
    // useTransformModule off in between silences the event.
    if (useTransformModule) Announce(rotationEnded, OnRotationEnd, _currentHitTarget);
  });
}

// Runs for each hold event. The first hit that meets the conditions becomes the target and starts
// the modules; later events find _started set and only keep the snap up to date, until Release
// clears it.
void DraggableInteractionsCustomizer::HandleHold() {
  if (!Enabled()) return;
  const auto hits = Physics::OverlapCircle(GetTransform().Position() + raycastOffset, raycastSize, layerMask);
  // Ends the run both when the circle is empty and when the target vanished after the start. In
  // the second case other hits may still be there, but they have to wait for the next event.
  if (hits.empty() || (_started && !_currentHitTarget)) return Release();
  // One enabled disabler among the hits blocks them all, not just its own object. It only prevents
  // a start: a run already going carries on.
  const bool blocked = searchForDisabler && std::ranges::any_of(hits, [](const Collider* hit) {
                         const auto disabler = hit->GetComponent<DraggableInteractionsCustomizerDisabler>();
                         return disabler && disabler->Enabled();
                       });
  for (const Ref<Collider>& hit : hits) {
    // Testing _started inside the loop keeps it to one target: with three matching hits, the first
    // sets the flag and the other two are skipped.
    if (blocked || _started || !hit || !rawConditions.Check(GetGameObject(), hit->GetGameObject())) continue;
    _currentHitTarget = hit->GetTransform();
    _started = true;
    ExecuteModules();
  }
  if (useSnapModule && _started) snapModule.Update();
}

// Clears _started, which RevertModules by itself leaves alone. That is what allows the next hold
// to start again, also after the time limit has already reverted the modules.
void DraggableInteractionsCustomizer::Release() {
  _started = false;
  RevertModules();
}

void DraggableInteractionsCustomizer::ExecuteModules() {
  if (!Enabled() || !_spritesChild) return;
  _running = true;
  // ExecuteModules can also be called from outside the hold logic, when there may be no target
  // yet. The snap is then left out and the other effects still run.
  if (useSnapModule && _currentHitTarget) snapModule.Lock(*_spritesChild, *_currentHitTarget);
  if (useTransformModule) rotationModule.Execute(_spritesChild, rotationModuleDuration, rotationModuleDelay);
  if (particleSystemEntity)
    _particleSystemController.Execute(particleSystemEntity->GeneratedParticleSystem()->GetTransform(), 0,
                                      particleAndSoundDelay);
  if (_audioController && !_audioController->IsBusy()) _audioController->Play(particleAndSoundDelay);
  DispatchStartEvents();
  // The string has to match the one given to CancelCalls in RevertModules, or an early release
  // could not call this off.
  if (executeDurationLimit != -1) CallLater("RevertModules", executeDurationLimit);
}

void DraggableInteractionsCustomizer::RevertModules() {
  // Holds over nothing call this every frame; only the first after a start reverts and announces the end.
  if (!Enabled() || !std::exchange(_running, false)) return;
  // Drops the pending time limit. With a limit of 2, a release at 1.5 seconds and a new hold at
  // 1.8, the old call would otherwise end the new run after 0.2 seconds.
  CancelCalls("RevertModules");
  if (useSnapModule) snapModule.Unlock();
  if (useTransformModule) rotationModule.Revert(_spritesChild, rotationModuleDuration, 0);
  if (particleSystemEntity)
    _particleSystemController.Revert(particleSystemEntity->GeneratedParticleSystem()->GetTransform(), 0, 0);
  if (_audioController) _audioController->Stop();
  // The target is still stored at this point, since reverting doesn't clear it, so the end event
  // can name the object that the start event named.
  DispatchEndEvents();
}

void DraggableLookAt::Describe(TypeBuilder<DraggableLookAt>& type) {
  type.Base<Behaviour>()
      .Field("sprites", &DraggableLookAt::sprites)
      .Field("sound", &DraggableLookAt::sound)
      .Field("particleEntity", &DraggableLookAt::particleEntity)
      .Field("clampMinDegrees", &DraggableLookAt::clampMinDegrees)
      .Field("clampMaxDegrees", &DraggableLookAt::clampMaxDegrees)
      .Field("animateSpeed", &DraggableLookAt::animateSpeed)
      .Method("ExecuteModules", &DraggableLookAt::ExecuteModules)
      .Method("StopModules", &DraggableLookAt::StopModules)
      .Method("PlaySound", &DraggableLookAt::PlaySound)
      .Method("StopSound", &DraggableLookAt::StopSound)
      .Method("StartParticles", &DraggableLookAt::StartParticles)
      .Method("StopParticles", &DraggableLookAt::StopParticles)
      .Method("ToggleEvents", &DraggableLookAt::ToggleEvents);
}

void DraggableLookAt::OnFirstFrame() {
  draggableSocketHandler = GetComponent<DraggableSocketHandler>();
  if (!sprites) sprites = VisualRoot(*this);
  // Picks the first missing piece in this order, or null if all are there. On a warning nothing
  // gets subscribed, so the component stays idle.
  const char* missing = !GetComponent<Draggable>() ? "a draggable component"
                        : !draggableSocketHandler  ? "a draggable socket handler component"
                        : !sprites                 ? "Sprites GO"
                                                   : nullptr;
  if (missing) return Log::Warning("{} could not find {} on {}", GetType().Name(), missing, Name());
  // Left in the pool: others may play the same sound on it while it is silent.
  if (const auto sounds = Managers::SoundManager::GetSoundManager(); sound && sounds)
    _audioController = sounds->Allocate(sound, false, true, GetTransform());
  // Copied once, here: changing the field later doesn't reach the module.
  lookAtModule.animateSpeed = animateSpeed;
  ToggleEvents(true);
}

void DraggableLookAt::ToggleEvents(bool add) {
  if (!draggableSocketHandler) return;
  // Removing first makes the call repeatable. Two calls with true still leave one subscription
  // each, so a drag event isn't handled twice.
  draggableSocketHandler->onOverSocketDrag.UnsubscribeAll(this);
  draggableSocketHandler->onOverSocketExit.UnsubscribeAll(this);
  if (!add) return;
  draggableSocketHandler->onOverSocketDrag.Subscribe(this, &DraggableLookAt::DraggableSocketHandler_OnOverSocketDrag);
  draggableSocketHandler->onOverSocketExit.Subscribe(this, &DraggableLookAt::Draggable_OnOverSocketExit);
}

// Needs draggableSocketHandler to be set. The handlers that call it are subscribed to that same
// object, so it exists by the time they run. A socket without matching tag data counts as not
// hover only.
bool DraggableLookAt::OnlyHoversOver(const Socket& socket) const {
  const SocketHandlerTagData* data = draggableSocketHandler->HasTag(socket.tags);
  return data && data->hoverOnly;
}

void DraggableLookAt::DraggableSocketHandler_OnOverSocketDrag(Socket& socket, const ZoneEventData&,
                                                              const DraggableEventData&) {
  if (OnlyHoversOver(socket)) ExecuteModules(socket);
}

// Applies the same test as the drag handler, so leaving a socket that never started the effects
// doesn't stop them either.
void DraggableLookAt::Draggable_OnOverSocketExit(Socket& socket, const ZoneEventData&, const DraggableEventData&) {
  if (OnlyHoversOver(socket)) StopModules();
}

// Safe to repeat on every drag event, because the sound and the particles start only if they
// aren't running, while the aim is renewed each time. Without a target the effects play but the
// picture isn't turned.
void DraggableLookAt::ExecuteModules(Ref<Component> lookTarget) {
  PlaySound();
  StartParticles();
  if (sprites && lookTarget) lookAtModule.LookAt(*lookTarget, *sprites, {clampMinDegrees, clampMaxDegrees});
}

void DraggableLookAt::StopModules() {
  StopSound();
  StopParticles();
  lookAtModule.StopLookAt();
}

void DraggableLookAt::PlaySound() {
  if (_audioController && !_audioController->IsPlaying()) _audioController->Play();
}

void DraggableLookAt::StopSound() {
  if (_audioController) _audioController->Stop();
}

void DraggableLookAt::StartParticles() {
  if (particleEntity && !particleEntity->IsEmitting())
    _particleSystemController.Execute(particleEntity->GetTransform(), 0, 0);
}

// Mirrors StartParticles: the controller is asked to revert only while the entity emits, so a
// second stop does nothing.
void DraggableLookAt::StopParticles() {
  if (particleEntity && particleEntity->IsEmitting())
    _particleSystemController.Revert(particleEntity->GetTransform(), 0, 0);
}

void DraggablePreview::Describe(TypeBuilder<DraggablePreview>& type) {
  // CreatePreviews goes through a lambda because a member pointer doesn't carry default arguments.
  // Called by name, it takes just the socket.
  type.Base<DraggableEventSubscriber>()
      .Field("previewType", &DraggablePreview::previewType)
      .Field("customClone", &DraggablePreview::customClone)
      .Field("selectParent", &DraggablePreview::selectParent)
      .Field("nth", &DraggablePreview::nth)
      .Field("socketTags", &DraggablePreview::socketTags)
      .Field("dynamic", &DraggablePreview::dynamic)
      .Field("instantSnap", &DraggablePreview::instantSnap)
      .Field("hideOthers", &DraggablePreview::hideOthers)
      .Field("active", &DraggablePreview::active)
      .Method("DestroyPreviews", &DraggablePreview::DestroyPreviews)
      .Method("CreateGameObjectPreview", &DraggablePreview::CreateGameObjectPreview)
      .Method("PreviewSetup", &DraggablePreview::PreviewSetup)
      .Method("GetOriginParent", &DraggablePreview::GetOriginParent)
      .Method("CreatePreviews", [](DraggablePreview& self, Ref<Socket> socket) { self.CreatePreviews(*socket); });
}

// Sockets that aren't a full Socket give null, whatever their tags. With socketTags filled in, the
// socket must also match them.
Socket* DraggablePreview::Previewed(SocketBase& socket) const {
  Socket* full = dynamic_cast<Socket*>(&socket);
  return full && (socketTags.empty() || full->HasTag(socketTags)) ? full : nullptr;
}

// Requires a real drag, so a draggable that merely starts out or is placed in a socket's area
// shows no preview.
void DraggablePreview::OnSocketEnter(SocketBase& socket, const ZoneEventData& zone, const DraggableEventData& drag) {
  if (active && Owner()->WasDragged() && Previewed(socket)) CreatePreviews(*Previewed(socket), &zone, &drag);
}

// Leaving a previewed socket also rearms `active`, which OnSocketReceived switches off for dynamic
// previews. Sockets that Previewed rejects do neither.
void DraggablePreview::OnSocketExit(SocketBase& socket, const ZoneEventData&, const DraggableEventData&) {
  if (!Previewed(socket)) return;
  DestroyPreviews();
  active = true;
}

void DraggablePreview::CreatePreviews(Socket& socket, const ZoneEventData* zone, const DraggableEventData* drag,
                                      Ref<SocketHandlerBase> socketHandler) {
  if (!Enabled() || !previewGOs.empty()) return;
  const bool custom = previewType == PreviewType::Custom && customClone;
  // A handler passed in wins. Otherwise Custom with a clone set uses the clone's own handler, and
  // if it has none the clone is copied as a plain object. Custom without a clone falls back to
  // this draggable's handler, just like Clone.
  if (!socketHandler) socketHandler = custom ? customClone->GetComponent<DraggableSocketHandler>() : Handler();
  const Ref<Transform> preview = socketHandler ? CreateDraggablePreview(socket, zone, drag, *socketHandler)
                                 : custom      ? CreateGameObjectPreview(socket.GetTransform(), customClone)
                                               : nullptr;
  // This is the only place that records a preview. A copy made by calling one of the two functions
  // below directly isn't found by DestroyPreviews, so its caller has to remove it.
  if (preview) previewGOs.push_back(preview);
}

Ref<Transform> DraggablePreview::CreateGameObjectPreview(Ref<Transform> parent, Ref<Transform> original) {
  const Ref<GameObject> copy = Instantiate(original->GetGameObject(), parent.Get());
  PreviewSetup(copy);
  copy->GetTransform().SetLocalPosition(Vec2(0));
  copy->GetTransform().SetLocalEulerAngles({});
  return copy->GetTransform();
}

Ref<Transform> DraggablePreview::CreateDraggablePreview(Socket& socket, const ZoneEventData* zone,
                                                        const DraggableEventData* drag,
                                                        SocketHandlerBase& socketHandler) {
  // Asks before copying, so a refusal leaves no stray object behind. A refused draggable isn't
  // replaced by a plain copy.
  if (!socketHandler.GetTagData(socket) || !socket.CanReceive(socketHandler, zone, drag)) return nullptr;
  const Transform& original = socketHandler.GetTransform();
  // The copy starts at the original's position and rotation, so without instantSnap it moves into
  // the socket from where the original is.
  const Ref<SocketHandlerBase> copy =
      Instantiate(socketHandler, {GetOriginParent(socket.GetTransform()), original.Position(), original.Rotation()});
  PreviewSetup(copy->GetGameObject());
  ReceivingSetting setting = ReceivingSetting::IgnoreMaxLimit();
  // Takes over only the tween duration, so the setting keeps ignoring the socket's limit.
  if (instantSnap) setting.overrideTweenDuration = ReceivingSetting::SkipFrame().overrideTweenDuration;
  socket.TryToReceive(*copy, zone, drag, setting);
  copy->GetTransform().SetLocalScale(1.0f);
  // Remembered so that DestroyPreviews can bring back what hideOthers hides on the next line.
  _previewedIn = socket;
  if (hideOthers) socket.DeactivateAllElements({copy});
  return copy->GetTransform();
}

void DraggablePreview::PreviewSetup(Ref<GameObject> clone) const {
  constexpr std::string_view mark = "(Clone)";
  std::string name = clone->Name();
  // Replaces the last mark only. "Cup(Clone)" becomes "Cup(Preview)", or
  // "Cup(Preview)(HideOthers)" with hideOthers; "Cup(Clone)(Clone)" keeps its first mark. A name
  // without one stays as it is.
  if (const auto at = name.rfind(mark); at != std::string::npos) name.replace(at, mark.size(), "(Preview)");
  clone->SetName(hideOthers ? name + "(HideOthers)" : name);
  clone->SetDoNotSave(true);
  // Keeps the copy from falling or pushing things while it is only shown.
  if (const auto body = clone->GetComponentInChildren<Rigidbody>()) body->SetSimulated(false);
  // The copied object may be an inactive template, and its copy would be inactive too.
  clone->SetActive(true);
}

// NthParent climbs `nth` levels from the socket, SocketParent always climbs one, and Unique
// returns the socket itself.
Ref<Transform> DraggablePreview::GetOriginParent(Ref<Transform> socket) const {
  if (selectParent == SelectParent::Unique) return socket;
  return TransformExtensions::GetNthParent(*socket, selectParent == SelectParent::NthParent ? nth : 1);
}

void DraggablePreview::DestroyPreviews() {
  // The list is emptied before anything is removed, so code that runs during the removal and comes
  // back here finds nothing to remove twice.
  for (const Ref<Transform>& preview : std::exchange(previewGOs, {})) {
    if (!preview) continue;
    if (const auto handler = preview->GetComponent<SocketHandlerBase>()) {
      // One that the socket refused has hidden the elements all the same.
      if (hideOthers && _previewedIn) _previewedIn->ActivateAllElements();
      handler->DiscardFromCurrentSocket(false);
    }
    // Checked again because discarding from the socket may already have destroyed the object.
    if (preview) Destroy(preview->GetGameObject());
  }
}

}  // namespace Framework::Extensions
