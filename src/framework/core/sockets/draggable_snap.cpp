/*
 * Eases parts of an object towards a socket while a lock is held, and lets them glide home
 * afterwards. Lock records the targets and the anchor, Update has to run each frame to move them,
 * and Unlock hands them to tweens that end at the local origin. The last positions run parallel to
 * the targets, so easing goes on from where each part was last put even if its parent moves.
 */
#include "framework/core/sockets/draggable_snap.h"

#include "engine/tween/tweens.h"
#include "framework/core/sockets/socket.h"

namespace Framework::Core {

using Engine::Vec2;
using Engine::Vec3;

REGISTER_TYPE(SnapModule, "Framework.Core.Sockets.DraggableSocketHandler+SnapModule");
REGISTER_TYPE(DraggableSnap, "Framework.Core.Sockets.DraggableSnap");

void SnapModule::Describe(Engine::TypeBuilder<SnapModule>& type) {
  type.Field("transform", &SnapModule::transform).Field("rate", &SnapModule::rate);
}

void DraggableSnap::Describe(Engine::TypeBuilder<DraggableSnap>& type) {
  type.Field("snapX", &DraggableSnap::snapX)
      .Field("snapY", &DraggableSnap::snapY)
      .Field("LockStarted", &DraggableSnap::LockStarted)
      .Field("LockEnded", &DraggableSnap::LockEnded)
      .Field("Unlocked", &DraggableSnap::Unlocked)
      .Field("tags", &DraggableSnap::tags)
      .Field("offset", &DraggableSnap::offset);
}

void DraggableSnap::Lock(const SnapModule& target, Socket& anchor, std::optional<SocketTags> newTags,
                         std::optional<Vec2> newOffset) {
  if (anchor.HasTag(newTags.value_or(tags))) Lock(Targets{target}, anchor.GetTransform(), newTags, newOffset);
}

void DraggableSnap::Lock(const Targets& targets, Engine::Transform& anchor, std::optional<SocketTags> newTags,
                         std::optional<Vec2> newOffset) {
  if (currentAnchor) return;
  firstFrame = true;
  if (newTags) tags = std::move(*newTags);
  offset = newOffset.value_or(offset);
  // A glide home left over from the last Unlock would pull against the new lock.
  for (const Engine::Tween& glide : std::exchange(tweeners, {})) glide.Kill();

  lastPosition.clear();
  for (const SnapModule& target : targets) {
    // A missing transform still takes a slot, so that indexes match those of the targets.
    lastPosition.push_back(target.transform ? target.transform->Position() : Vec3());
    if (target.transform) continue;
    Engine::Log::Warning(
        "{} Snap preview is checked but no transform is defined: you should either set snap modules to 0 or set "
        "specific transforms!",
        Engine::TypeOf<DraggableSnap>().Name());
  }
  if (targets.empty() || !targets.front().transform) return;
  const auto handler =
      targets.front().transform->GetComponentInParent<DraggableSocketHandler>(Engine::Inactive::Include);
  if (!handler) return;

  currentParent = handler->GetTransform();
  currentTarget = targets;
  currentAnchor = anchor;
  isAnchored = false;
  OnLockStart.Raise(targets, anchor);
  LockStarted.Invoke();
}

void DraggableSnap::Update() {
  for (std::size_t i = 0; i < currentTarget.size() && currentAnchor && currentParent; ++i) {
    // A copy, because a listener of LockEnd may call Unlock, which empties the list.
    const SnapModule target = currentTarget[i];
    if (!target.transform) continue;

    Vec3 position = currentParent->Position();
    // Rate scales the way from parent to goal: parent x 2, goal x 6 and rate 0.5 give 4. An axis
    // that doesn't snap stays with the parent.
    const Vec2 goal = Vec2(currentAnchor->Position()) - offset;
    if (snapX) position.x = Engine::Lerp(position.x, goal.x, target.rate);
    if (snapY) position.y = Engine::Lerp(position.y, goal.y, target.rate);

    if (!isAnchored) {
      // A frame of 0.02 s at speed 10 covers 0.2 of the remaining way; 1 covers it all.
      const float snapDelta = nextSnapIsInstant ? 1 : Engine::Time::Delta() * speedOn;
      position = Engine::ToVec3(Engine::Lerp(Vec2(lastPosition[i]), position, snapDelta));
      // Arrival is judged by the length of this step, so a long instant jump only counts once a
      // later step is short.
      isAnchored = glm::distance(lastPosition[i], position) < anchorSnapDistance;
      // A lock that begins at its goal is anchored without announcing an end.
      if (isAnchored && !firstFrame) LockEnd();
      // A listener may have ended the lock.
      if (i >= currentTarget.size() || !target.transform) break;
    }
    firstFrame = false;
    target.transform->SetPosition(position);
    lastPosition[i] = position;
  }
  // Kept while nothing is locked, so an instant snap can be asked for ahead of Lock.
  if (currentAnchor) nextSnapIsInstant = false;
}

void DraggableSnap::LockEnd() {
  OnLockEnd.Raise(Targets(currentTarget), currentAnchor);
  LockEnded.Invoke();
}

void DraggableSnap::Unlock() {
  if (currentTarget.empty()) return;
  // The lock is cleared and the glides are stored before the events, so a listener can lock again
  // at once and that stops the glides.
  const Targets targets = std::exchange(currentTarget, {});
  const auto anchor = std::exchange(currentAnchor, nullptr);
  isAnchored = false;
  for (const SnapModule& target : targets) {
    if (target.transform) tweeners.push_back(Engine::Tweens::LocalMove(*target.transform, Vec3(0), durationOff));
  }
  OnUnlock.Raise(targets, anchor);
  Unlocked.Invoke();
}

}  // namespace Framework::Core
