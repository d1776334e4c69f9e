/*
 * Passes a view element's busy state to the parts that show it, runs small timed animations,
 * spaces out loads, and sizes rectangles to their children or parent. `WorkingBehaviour` raises an
 * event on a change, and a `WorkReaction` hands the flag to its subclass's `Apply`. `TimeSlicer`
 * stands apart and gives each wait a slot of its own. The functions for layout groups measure
 * through `UpdateSize`, which rebuilds the layout before it looks at the children, since their
 * places are only current then.
 */
#include "crosspromo/work.h"

#include "engine/core/random.h"
#include "engine/ui/canvas.h"

namespace CrossPromo {

void WorkingBehaviour::Describe(Engine::TypeBuilder<WorkingBehaviour>& type) {
  type.Base<Engine::Behaviour>().Property("IsWorking", &WorkingBehaviour::IsWorking);
}
REGISTER_TYPE(WorkingBehaviour, "CrossPromo.WorkingBehaviour");

void WorkingBehaviour::SetIsWorking(bool working) {
  if (working == _isWorking) return;
  _isWorking = working;
  StateChanged.Raise(*this, working);
}

void WorkReaction::Describe(Engine::TypeBuilder<WorkReaction>& type) {
  type.Base<Engine::Behaviour>().Field("_workingBehaviour", &WorkReaction::_workingBehaviour);
}

void WorkReaction::OnFirstFrame() {
  if (!_workingBehaviour) return;
  _workingBehaviour->StateChanged.Subscribe(this, [this](WorkingBehaviour&, bool working) { Apply(working); });
  // The event tells only of changes, so the current state is applied once by hand.
  Apply(_workingBehaviour->IsWorking());
}

void AnimateWork::Describe(Engine::TypeBuilder<AnimateWork>& type) {
  type.Base<WorkReaction>()
      .Field("_loadingAnimator", &AnimateWork::_loadingAnimator)
      .Field("_isWorkingAnimatorKey", &AnimateWork::_isWorkingAnimatorKey);
}
REGISTER_TYPE(AnimateWork, "CrossPromo.AnimateWork");

void AnimateWork::Apply(bool working) {
  if (_loadingAnimator) _loadingAnimator->SetBool(_isWorkingAnimatorKey, working);
}

void SceneObjectEnabledWork::ActiveState::Describe(Engine::TypeBuilder<ActiveState>& type) {
  type.Field("Target", &ActiveState::Target).Field("State", &ActiveState::State);
}

void SceneObjectEnabledWork::ActiveState::SetState() const {
  if (Target) Target->SetActive(State);
}

void SceneObjectEnabledWork::Describe(Engine::TypeBuilder<SceneObjectEnabledWork>& type) {
  type.Base<WorkReaction>()
      .Field("_working", &SceneObjectEnabledWork::_working)
      .Field("_notWorking", &SceneObjectEnabledWork::_notWorking);
}
REGISTER_TYPE(SceneObjectEnabledWork, "CrossPromo.SceneObjectEnabledWork");

void SceneObjectEnabledWork::Apply(bool working) {
  // Only the list for the new state is applied, and nothing undoes the other. An object meant to
  // show only while working needs an entry in both: on in `_working`, off in `_notWorking`.
  for (const ActiveState& state : working ? _working : _notWorking) state.SetState();
}

void AnimationChainEnableElements::Describe(Engine::TypeBuilder<AnimationChainEnableElements>& type) {
  type.Base<Engine::Behaviour>()
      .Field("objectsToEnable", &AnimationChainEnableElements::objectsToEnable)
      .Field("elementsPerSecond", &AnimationChainEnableElements::elementsPerSecond);
}
REGISTER_TYPE(AnimationChainEnableElements, "CrossPromo.AnimationChainEnableElements");

void AnimationChainEnableElements::OnEnable() {
  for (const auto& object : objectsToEnable) {
    if (object) object->SetActive(false);
  }
  StartRoutine(Chain(), "Chain");
}

void AnimationChainEnableElements::OnDisable() { StopRoutines("Chain"); }

Engine::Routine AnimationChainEnableElements::Chain() {
  for (const auto& object : objectsToEnable) {
    if (object) object->SetActive(true);
    // At 10 per second the objects come on at 0, 0.1, 0.2 seconds and so on. A missing object
    // still takes up its turn.
    co_await Engine::Seconds(1 / elementsPerSecond);
  }
}

void AnimationController::Describe(Engine::TypeBuilder<AnimationController>& type) {
  type.Base<Engine::Behaviour>()
      .Field("idleAnimations", &AnimationController::idleAnimations)
      .Field("animationInterval", &AnimationController::animationInterval)
      .Field("randomIntervalValue", &AnimationController::randomIntervalValue)
      .Field("useSoftIntervalRandomiser", &AnimationController::useSoftIntervalRandomiser)
      .Method("ChooseRandomAnimation", &AnimationController::ChooseRandomAnimation);
}
REGISTER_TYPE(AnimationController, "CrossPromo.AnimationController");

void AnimationController::OnFirstFrame() {
  anim = GetComponent<Engine::Animator>();
  // Drawn once, so the rhythm then stays the same: an interval of 2 with a random value of 0.5 is
  // fixed somewhere from 1.5 to 2.5. It is sure to be positive only while the random value is
  // below the interval.
  const float offset =
      useSoftIntervalRandomiser ? Engine::Random::Range(-randomIntervalValue, randomIntervalValue) : 0.0f;
  if (!anim) {
    Engine::Log::Error("No Animator Found!");
    return;
  }
  if (idleAnimations.empty()) return;
  const float interval = animationInterval + offset;
  // The method is called by the name that `Describe` registers, so the two must change together.
  CallRepeating("ChooseRandomAnimation", interval, interval);
}

void AnimationController::ChooseRandomAnimation() {
  if (idleAnimations.empty()) return;
  ChooseSpecificAnimation(idleAnimations[Engine::Random::Range(0, static_cast<int>(idleAnimations.size()))]);
}

void AnimationController::ChooseSpecificAnimation(const std::string& trigger) {
  if (anim) anim->SetTrigger(trigger);
}

TimeSlicer::TimeSlicer(int milliseconds) : _milliseconds(milliseconds), _start(Engine::Time::PreciseUnscaledNow()) {}

std::int64_t TimeSlicer::ElapsedMilliseconds() const {
  return static_cast<std::int64_t>((Engine::Time::PreciseUnscaledNow() - _start) * 1000);
}

void TimeSlicer::Reset() {
  const std::scoped_lock lock(_lock);
  _topStack = 0;
}

// Slots line up behind one another but don't start in the past. With slots of 100 and 20 elapsed,
// three calls get 100, 200 and 300; a call at 1000 gets 1000 and ends at once, and the next gets
// 1100. The lock keeps two callers from taking the same slot.
std::int64_t TimeSlicer::Reserve() {
  const std::scoped_lock lock(_lock);
  _topStack = std::max(_topStack + _milliseconds, ElapsedMilliseconds());
  return _topStack;
}

// Sleeps the remainder in one go, such as 80 for a slot ending at 100 when 20 have elapsed. A
// cancelled wait doesn't give its slot back.
Engine::Task<> TimeSlicer::WaitDrifting(Engine::CancellationToken token) {
  const std::int64_t delay = Reserve() - ElapsedMilliseconds();
  if (delay >= 1) co_await Engine::Milliseconds(delay, token);
  token.ThrowIfCancelled();
}

// Asks the clock again in each frame, so it can't end before its slot unless cancelled, and it
// notices a cancel at the next frame.
Engine::Task<> TimeSlicer::WaitPerfect(Engine::CancellationToken token) {
  const std::int64_t end = Reserve();
  while (ElapsedMilliseconds() < end) {
    token.ThrowIfCancelled();
    co_await Engine::NextFrame();
  }
  token.ThrowIfCancelled();
}

void UpdateSize(Engine::RectTransform* rect, float bonusWidth, float bonusHeight, bool width, bool height) {
  if (!rect) throw Engine::ArgumentNull("rect");
  Engine::Service<Engine::Layouts>().Rebuild(*rect);
  if (rect->GetTransform().ChildCount() == 0) {
    if (width) rect->SetSize(Engine::AxisX, 0);
    if (height) rect->SetSize(Engine::AxisY, 0);
    return;
  }
  // The children are measured in the rectangle's own units, which are the canvas's. World units would need the
  // canvas's scale, and still be off while an ancestor is scaled, as a screen is while it pops up.
  const Engine::Transform& own = rect->GetTransform();
  std::optional<Engine::Vec2> low, high;
  for (const auto& child : own.Children()) {
    const auto childRect = child->GetGameObject().GetComponent<Engine::RectTransform>();
    if (!childRect) continue;
    // All corners count, because a turned child may reach furthest with any of them.
    for (const Engine::Vec3& corner : childRect->WorldCorners()) {
      const Engine::Vec2 local(own.InverseTransformPoint(corner));
      low = glm::min(low.value_or(local), local);
      high = glm::max(high.value_or(local), local);
    }
  }
  // Children that aren't laid out give nothing to measure: the size stays.
  if (!low) return;
  if (width) rect->SetSize(Engine::AxisX, high->x - low->x + bonusWidth);
  if (height) rect->SetSize(Engine::AxisY, high->y - low->y + bonusHeight);
}

namespace {

void UpdateGroupSize(Engine::LayoutGroup& group, bool width, bool height) {
  const Engine::Edges& padding = group.Padding();
  UpdateSize(&group.GetRectTransform(), padding.left + padding.right, padding.top + padding.bottom, width, height);
}

}  // namespace

void UpdateLayoutOnce(Engine::LayoutGroup* layoutGroup, bool width, bool height) {
  if (!layoutGroup) throw Engine::ArgumentNull("layoutGroup");
  layoutGroup->SetEnabled(true);
  UpdateGroupSize(*layoutGroup, width, height);
  layoutGroup->SetEnabled(false);
}

void UpdateNestedLayoutOnce(Engine::RectTransform* rect, bool width, bool height) {
  if (!rect) throw Engine::ArgumentNull("rect");
  const auto groups = rect->GetComponentsInChildren<Engine::LayoutGroup>();
  for (const auto& group : groups) group->SetEnabled(true);
  // Goes from the back, as the list has parents before their children: an outer group then
  // measures inner ones at their final size. All stay on until the last is sized, since each
  // sizing rebuilds the layout.
  for (auto group = groups.rbegin(); group != groups.rend(); ++group) UpdateGroupSize(**group, width, height);
  for (const auto& group : groups) group->SetEnabled(false);
}

Engine::Vec2 SizeToParent(Engine::Image& image, float padding) {
  const Engine::Ref<Engine::Transform> parent = image.GetTransform().Parent();
  if (!parent) return {};
  Engine::RectTransform& rect = image.GetRectTransform();
  const auto picture = image.GetPicture();
  const Engine::Texture* texture = picture ? picture->GetTexture() : nullptr;
  const auto parentRect = parent->GetGameObject().GetComponent<Engine::RectTransform>();
  if (texture && !parentRect) return rect.Size();
  // Without a picture, or with one of no height, the size stays zero and the image collapses.
  Engine::Vec2 size{};
  if (texture && texture->Height() > 0) {
    Engine::Vec2 room = parentRect->Size();
    const long degrees = std::lround(image.GetTransform().LocalAngle());
    // The double remainder also brings negative angles into range: -90 and 270 both give 90. Sizes
    // run along the image's own axes, so after a quarter turn the parent's width limits its
    // height.
    if ((degrees % 180 + 180) % 180 == 90) std::swap(room.x, room.y);
    const float ratio = static_cast<float>(texture->Width()) / static_cast<float>(texture->Height());
    const float free = 1 - padding;
    // Fits the height first, then the width if that came out too wide. A 200 by 100 picture in a
    // 300 by 300 parent with padding 0.1 gets 540 by 270; 540 is over 270, so it becomes 270 by
    // 135.
    size = {ratio * free * room.y, free * room.y};
    if (size.x > free * room.x) size = {free * room.x, free * room.x / ratio};
  }
  rect.SetSize(Engine::AxisX, size.x);
  rect.SetSize(Engine::AxisY, size.y);
  return size;
}

bool WorldSpaceOverlaps(const Engine::RectTransform& overlapping, const Engine::RectTransform& overlapped) {
  // Corners 0 and 2 are opposite ones. Taking their minimum and maximum keeps the box valid when
  // the rectangle is mirrored or turned upside down.
  const auto onScreen = [](const Engine::RectTransform& rect) {
    const auto corners = rect.WorldCorners();
    const Engine::Vec2 a(corners[0]), b(corners[2]);
    return Engine::Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
  };
  return onScreen(overlapping).Overlaps(onScreen(overlapped));
}

}  // namespace CrossPromo
