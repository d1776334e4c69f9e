/*
 * Moves a cursor through a row of states in a routine and has the subclass show the state it lands
 * on. Execute and Revert set the direction and start a run; `Run` waits, steps and shows until the
 * cursor leaves the row, and `HandleAnimationComplete` then stops, loops or turns round. Listeners
 * may start or stop runs from inside any event, so each run carries a number, and a run whose
 * number is out of date must do nothing more. `animationCycleEnded` links one run to the next: it
 * lets the first step after an end go without a wait.
 */
#include "framework/behaviours/actions/action_animators.h"

#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "framework/core/drag/draggable.h"
#include "framework/core/input/clickable.h"

namespace Framework::Actions {

using namespace Engine;
using Animator = ActionBaseAnimator;
using ObjectAnimator = ActionGameObjectAnimator;

namespace {

// An item of another kind casts to null and is dropped.
template <class T>
void Push(std::vector<Ref<T>>& states, Ref<Object> item) {
  if (const Ref<T> state = item.As<T>()) states.push_back(state);
}

// Takes the state added last, or gives null when there is none.
template <class T>
Ref<Object> Pop(std::vector<Ref<T>>& states) {
  if (states.empty()) return nullptr;
  const Ref<T> last = states.back();
  states.pop_back();
  return last;
}

}  // namespace

REGISTER_TYPE(Animator, "Framework.Actions.ActionBaseAnimator");
REGISTER_ENUM(Animator::AnimCompleteActions, "Framework.Actions.ActionBaseAnimator+AnimCompleteActions", Stop, Loop,
              PingPong);
REGISTER_ENUM(Animator::LastCommand, "Framework.Actions.ActionBaseAnimator+LastCommand", None, Execute, Revert);
REGISTER_TYPE(ObjectAnimator, "Framework.Actions.ActionGameObjectAnimator");
REGISTER_TYPE(ActionSpriteAnimator, "Framework.Actions.ActionSpriteAnimator");

void Animator::Describe(TypeBuilder<Animator>& type) {
  type.Base<ActionBase>()
      .Field("changeInterval", &Animator::changeInterval)
      .Field("endBehaviour", &Animator::endBehaviour)
      .Field("rewindOnStart", &Animator::rewindOnStart)
      .Field("stepByStep", &Animator::stepByStep)
      .Field("random", &Animator::random)
      .Field("updateColliders", &Animator::updateColliders)
      .Field("dispatchEvents", &Animator::dispatchEvents)
      .Field("lastCommand", &Animator::lastCommand)
      .Field("_currentIndex", &Animator::_currentIndex)
      .Field("direction", &Animator::direction)
      .Field("animationStart", &Animator::animationStart)
      .Field("animationEnd", &Animator::animationEnd)
      .Field("animationPause", &Animator::animationPause)
      .Field("animationChange", &Animator::animationChange)
      .Field("animationExecute", &Animator::animationExecute)
      .Field("animationExecuteEnd", &Animator::animationExecuteEnd)
      .Field("animationRevert", &Animator::animationRevert)
      .Field("animationRevertEnd", &Animator::animationRevertEnd)
      .Property("currentIndex", &Animator::currentIndex)
      .Property("AnimationStatesCount", &Animator::AnimationStatesCount)
      .Method("ResetAnimation", &Animator::ResetAnimation)
      .Method("Toggle", &Animator::Toggle)
      .Method("Pause", &Animator::Pause)
      .Method("Resume", &Animator::Resume)
      .Method("SwitchDirection", &Animator::SwitchDirection)
      .Method("SetDirection", &Animator::SetDirection)
      .Method("Display", &Animator::Display)
      .Method("Init", &Animator::Init)
      .Method("PushItem", &Animator::PushItem)
      .Method("PopItem", &Animator::PopItem)
      .Method("UpdateColliders", &Animator::UpdateColliders);
}

void Animator::OnFirstFrame() {
  _currentIndex = Clamp(_currentIndex, 0, AnimationStatesCount() - 1);
  // Init shows the saved state before the saved command starts to move on from it.
  Init();
  if (lastCommand == LastCommand::Execute)
    Execute();
  else if (lastCommand == LastCommand::Revert)
    Revert();
}

void Animator::Execute() {
  if (!Enabled()) return;
  // One before the first state, so that the first step lands on 0.
  if (rewindOnStart) _currentIndex = -1;
  SetIsOn(true);
  Dispatch(OnAnimationExecute, animationExecute);
  // A single step isn't remembered, so it isn't repeated at the first frame and
  // `HandleAnimationComplete` sends no command end for it.
  lastCommand = stepByStep ? LastCommand::None : LastCommand::Execute;
  // A run under way goes on as it was; the command has changed the state and sent its event, but
  // starts no second routine.
  if (IsRunning()) return;
  // PingPong keeps its direction, since `HandleAnimationComplete` has just turned it before
  // calling here.
  if (endBehaviour != AnimCompleteActions::PingPong) direction = 1;
  StartRun();
}

void Animator::Revert() {
  if (!Enabled()) return;
  // Going back from the first state wraps to the end: with 4 states, 0 becomes 4 and the first
  // step shows 3.
  if (_currentIndex == 0) _currentIndex = AnimationStatesCount();
  if (rewindOnStart) _currentIndex = AnimationStatesCount() - 1;
  SetIsOn(false);
  direction = -1;
  Dispatch(OnAnimationRevert, animationRevert);
  lastCommand = stepByStep ? LastCommand::None : LastCommand::Revert;
  if (!IsRunning()) StartRun();
}

void Animator::ExecuteRevert() {
  if (direction > 0)
    Execute();
  else if (direction < 0)
    Revert();
}

void Animator::StartRun() {
  if (!IsActiveAndEnabled() || AnimationStatesCount() == 0) return;
  // The number and `_running` must be set before the routine starts, because its first part
  // already reads the number and may clear the flag.
  const int run = ++_runs;
  _running = true;
  const RoutineHandle started = StartRoutine(Run(direction < 0 ? -1 : 1));
  // Its first part may have completed it and started another.
  if (run == _runs) runningRoutine = started;
}

void Animator::StopRun() {
  _running = false;
  // Makes the number of the current run out of date, which ends its loop even when this is called
  // from one of its own events.
  ++_runs;
  runningRoutine.Stop();
}

Routine Animator::Run(int step) {
  const int run = _runs;
  const bool forward = step > 0;
  const auto isOutside = [&] { return forward ? _currentIndex >= AnimationStatesCount() : _currentIndex < 0; };
  const auto isOnLast = [&] { return _currentIndex == (forward ? AnimationStatesCount() - 1 : 0); };
  Dispatch(OnAnimationStart, animationStart);
  // After a backward run has stopped, the cursor is -1, and the loop would be skipped without any
  // end events. Lifted to 0, it steps straight out again and completes.
  if (!forward) _currentIndex = std::max(_currentIndex, 0);

  while (run == _runs && !isOutside()) {
    // Where the cursor stays, or a loop has one state, nothing else would ever wait.
    const bool mustPace = random || (AnimationStatesCount() == 1 && endBehaviour != AnimCompleteActions::Stop);
    // With 3 states from a fresh cursor of 0, this waits, shows 1, waits, shows 2 and completes
    // without another wait. At random the cursor says nothing about being last, so only a step
    // right after an end skips the wait.
    if (!(animationCycleEnded || isOnLast()) || (mustPace && !(random && animationCycleEnded))) {
      co_await Seconds(changeInterval);
    }
    if (!random) _currentIndex += step;
    // The cursor has left the row, so the run is complete. At random it never moves and this isn't
    // reached by stepping.
    if (isOutside()) co_return HandleAnimationComplete();
    SetDisplayedItem();
    if (!stepByStep) continue;
    _running = false;
    DispatchCommandEnd(forward);
    // A single step that lands on the last state reports the end at once, though the cursor is
    // still inside the row.
    if (isOnLast()) DispatchOnAnimationEnd();
    co_return;
  }
  // Still the current run, but the cursor was outside before a step could be made. It ends without
  // end events.
  if (run == _runs) _running = false;
}

void Animator::HandleAnimationComplete() {
  // Must come first: Execute and Revert below start nothing while a run counts as running.
  StopRun();
  if (updateColliders) UpdateColliders();
  // None after a resumed run or a single step, which then sends no command end here.
  if (lastCommand != LastCommand::None) DispatchCommandEnd(lastCommand == LastCommand::Execute);

  const int count = AnimationStatesCount();
  // Stop turns round too, so that `ExecuteRevert` next plays the other way.
  if (endBehaviour != AnimCompleteActions::Loop) SwitchDirection();
  const bool backward = direction < 0;
  // One command must show one state, so the wrap shows the state at the other end directly instead
  // of starting a run. With 4 states, a step forward from 3 shows 0.
  if (endBehaviour == AnimCompleteActions::Loop && stepByStep) {
    Display(backward ? count - 1 : 0, backward ? -1 : 1);
  } else {
    // Leaves the cursor where the next run's first step enters the row. With 4 states, a forward
    // run that stops leaves 4, and Revert then shows 3.
    _currentIndex = backward ? count : endBehaviour == AnimCompleteActions::PingPong ? 0 : -1;
    if (endBehaviour == AnimCompleteActions::Stop)
      lastCommand = LastCommand::None;
    else if (backward)
      Revert();
    else
      Execute();
  }
  // Comes after the restart on purpose: the new run has already chosen its wait while
  // `animationCycleEnded` was false, so a loop holds its last state for an interval.
  DispatchOnAnimationEnd();
}

void Animator::ResetAnimation(bool updateVisualState) {
  // Set before the end event goes out, so its listeners see the cursor at 0.
  _currentIndex = 0;
  direction = 1;
  if (IsRunning()) {
    StopRun();
    DispatchOnAnimationEnd();
  }
  if (updateVisualState) Display(0, 1);
  if (updateColliders) UpdateColliders();
}

void Animator::Toggle() {
  if (!Enabled()) return;
  // Goes on in the current direction, without an execute or revert event.
  if (!IsRunning()) return StartRun();
  StopRun();
  SetIsOn(false);
  Dispatch(OnAnimationPause, animationPause);
  // A paused command isn't repeated at the first frame.
  lastCommand = LastCommand::None;
}

// Toggle would start a run that isn't there, hence the check here and its opposite in `Resume`.
void Animator::Pause() {
  if (IsRunning()) Toggle();
}

void Animator::Resume() {
  if (!IsRunning()) Toggle();
}

void Animator::Display(int newIndex, int newDirection) {
  if (newIndex != -1) _currentIndex = newIndex;
  if (newDirection != 0) direction = newDirection;
  // The cursor is stored before this check, so a bad index stays. A cursor left outside by a
  // finished run also ends in the warning.
  if (_currentIndex >= 0 && _currentIndex < AnimationStatesCount()) return SetDisplayedItem();
  Log::Warning("Incorrect Sprite index given to Display for {} on {}", GetType().ShortName(), Name());
}

void Animator::SetDisplayedItem() {
  animationCycleEnded = false;
  const int count = AnimationStatesCount();
  if (count > 0) Show(random ? Random::Range(0, count) : Clamp(_currentIndex, 0, count - 1));
  Dispatch(OnAnimationChange, animationChange);
  // Other runs fit the colliders once, when they complete.
  if (dispatchEvents && stepByStep && updateColliders) UpdateColliders();
}

void Animator::UpdateColliders() const {
  // A draggable takes precedence over a clickable on the same object; with neither, a warning is
  // logged.
  const auto clickable = GetComponent<Core::Clickable>();
  if (clickable && !GetComponent<Core::Draggable>())
    clickable->CalculateColliders();
  else
    UpdateDraggableColliders();
}

void Animator::Dispatch(const Delegate& forCode, const FrameworkEvent<>& wired) {
  if (!dispatchEvents) return;
  forCode.Raise(*this, _currentIndex, AnimationStatesCount());
  wired.Invoke();
}

void Animator::DispatchCommandEnd(bool forward) {
  SetIsOn(forward);
  Dispatch(forward ? OnAnimationExecuteEnd : OnAnimationRevertEnd, forward ? animationExecuteEnd : animationRevertEnd);
}

void Animator::DispatchOnAnimationEnd() {
  // Set before the listeners run, so that a run started by one of them takes its first step
  // without a wait.
  animationCycleEnded = true;
  Dispatch(OnAnimationEnd, animationEnd);
}

void ObjectAnimator::Describe(TypeBuilder<ObjectAnimator>& type) {
  type.Base<Animator>()
      .Field("gameObjects", &ObjectAnimator::gameObjects)
      .Field("additionalObjects", &ObjectAnimator::additionalObjects)
      .Field("additionalLoop", &ObjectAnimator::additionalLoop)
      .Field("crossFade", &ObjectAnimator::crossFade)
      .Field("crossFadeDuration", &ObjectAnimator::crossFadeDuration);
}

void ObjectAnimator::Init() {
  if (gameObjects.empty())
    Log::Info("{} No gameobjects set on <b>{}</b>", GetType().Name(), Name());
  else
    Display(-1, 0);
}

bool ObjectAnimator::IsInWindow(int position, int cursor) const {
  const int reach = std::abs(additionalObjects), count = AnimationStatesCount();
  int distance = additionalObjects > 0 ? position - cursor : cursor - position;
  // Wraps past the end: with 5 objects, 2 neighbours and the cursor on 4, position 0 is at -4 + 5
  // = 1 and shows, while position 2 is at 3 and doesn't.
  if (distance < 0 && additionalLoop && reach < count - 1) distance += count;
  return distance >= 0 && distance <= reach;
}

void ObjectAnimator::Show(int index) {
  // A copy, so that the loop and `index` hold even if switching an object changes the list.
  const std::vector<Ref<GameObject>> objects = gameObjects;
  // Random beats the window, and both beat the fade.
  const bool windowed = !random && additionalObjects != 0, fades = !random && !windowed && crossFade;
  for (int i = 0; i < std::ssize(objects); ++i) {
    if (!objects[i]) continue;
    // Without a window this switches off the current object too, and the last line switches it on
    // again after the others are off.
    if (!fades)
      objects[i]->SetActive(windowed && IsInWindow(i, index));
    else
      for (Sprite* sprite : objects[i]->GetComponentsInChildren<Sprite>())
        Tweens::Fade(*sprite, i == index ? 1 : 0, crossFadeDuration);
  }
  if (!fades && objects[index]) objects[index]->SetActive(true);
}

void ObjectAnimator::PushItem(Ref<Object> item) { Push(gameObjects, item); }
Ref<Object> ObjectAnimator::PopItem() { return Pop(gameObjects); }

void ActionSpriteAnimator::Describe(TypeBuilder<ActionSpriteAnimator>& type) {
  type.Base<Animator>().Field("sprites", &ActionSpriteAnimator::sprites);
}

void ActionSpriteAnimator::Init() {
  // Looked up afresh here. Elsewhere a sprite already found is kept, so after `SetTarget` the new
  // one is used once this has run.
  _targetSprite = target ? target->GetComponent<Sprite>() : nullptr;
  if (_targetSprite) return Display(-1, 0);
  Log::Error("{} {} on <b>{}</b>", GetType().Name(),
             target ? "SpriteRenderer is null, make sure Target has a SpriteRenderer component"
                    : "target is null, make sure animator has target",
             Name());
}

void ActionSpriteAnimator::Display(int newIndex, int newDirection) {
  // Init shows the current state itself when it finds the sprite. When it doesn't, it never calls
  // back here, so the two can't recurse without end.
  if (!_targetSprite) Init();
  if (_targetSprite) Animator::Display(newIndex, newDirection);
}

void ActionSpriteAnimator::Show(int index) {
  // Steps of a run come here without passing through `Display`, so the sprite may still have to be
  // found.
  if (!_targetSprite && target) _targetSprite = target->GetComponent<Sprite>();
  if (_targetSprite) _targetSprite->SetPicture(sprites[index]);
}

void ActionSpriteAnimator::PushItem(Ref<Object> item) { Push(sprites, item); }
Ref<Object> ActionSpriteAnimator::PopItem() { return Pop(sprites); }

}  // namespace Framework::Actions
