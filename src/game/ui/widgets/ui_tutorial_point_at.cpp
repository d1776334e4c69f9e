/*
 * Runs one routine for each pointer, which hides it, waits, moves it to its target and back, and
 * repeats until the pointer is stopped or destroyed. The static calls work through a single
 * instance, which owns the routines and the list of pointers in use. Starting records the
 * pointer's place and picture, and stopping puts both back.
 */
#include "game/ui/widgets/ui_tutorial_point_at.h"

#include "engine/render/picture.h"
#include "engine/tween/tweens.h"

namespace Game {

using namespace Engine;

namespace {

using Options = UITutorialPointAt::Options;

// Tells whether there was something to jiggle, so that the routine waits only for a jiggle that
// really began.
bool Jiggle(const Options& options) {
  if (!options.JigglingObject) return false;
  Jiggler::JiggleTransformRotation(&options.JigglingObject->GetTransform(), options.JiggleOptions);
  return true;
}

bool Rescale(const Options& options) {
  if (!options.RescalingObject) return false;
  Tweens::Scale(options.RescalingObject->GetTransform(), options.RescalingObjectScale, options.RescalingObjectDuration)
      .SetEase(options.RescalingObjectAnimationCurve);
  return true;
}

/// Belongs to the rectangle in either space, so that killing the rectangle's tweens stops it.
Tween MoveToTarget(RectTransform& pointer, const Options& options) {
  const float seconds = options.DepartAnimationDuration;
  // Anchored positions are used as they are: a target at (100, 50) with an offset of (10, -20)
  // sends the pointer to (110, 30). This fits only when both rectangles measure from the same
  // parent and anchors.
  if (const Ref<RectTransform> target = options.TargetObjectRectTransform) {
    return Tweens::AnchoredMove(pointer, target->AnchoredPosition() + Vec2(options.Offset), seconds);
  }
  const Vec3 place = options.TargetObjectTransform ? options.TargetObjectTransform->Position() : options.TargetPosition;
  return Tweens::Property(
      pointer, [](RectTransform& rect) { return rect.GetTransform().Position(); },
      [](RectTransform& rect, Vec2 position) { rect.GetTransform().SetPosition(position); },
      Vec2(place + options.Offset), seconds);
}

void Arrive(RectTransform& pointer, const Options& options) {
  if (options.Image && options.ReachedTargetSprite) options.Image->SetPicture(options.ReachedTargetSprite);
  if (options.DoJiggle < 0) Jiggle(options);
  if (options.DoScaleTween < 0) Rescale(options);
  if (options.Sound) options.Sound->Play(pointer.GetTransform(), options.AudioMixerGroup);
}

}  // namespace

REGISTER_TYPE(UITutorialPointAt, "UITutorialPointAt");

void UITutorialPointAt::Data::RestoreSprite() const {
  const Ref<Image> image = OriginalOptions.Image;
  if (image && image->GetPicture() && OriginalSprite) image->SetPicture(OriginalSprite);
}

void UITutorialPointAt::OnCreate() {
  // The first instance created keeps the role; later ones don't replace it.
  if (!_instance) _instance = this;
}

bool UITutorialPointAt::RequireInstance() {
  if (!_instance) Log::Error("You need to have an instance of the UITutorialPointAt in order to use it.");
  return _instance != nullptr;
}

auto UITutorialPointAt::Find(Ref<RectTransform> pointer) -> std::vector<Data>::iterator {
  // Entries of destroyed pointers go first, so a null pointer is never found. This also
  // invalidates iterators from an earlier `Find`.
  std::erase_if(_tutorials, [](const Data& data) { return !data.pointer; });
  return std::ranges::find_if(_tutorials, [&](const Data& data) { return data.pointer == pointer; });
}

void UITutorialPointAt::ObjectPointAt(Ref<RectTransform> pointer, std::optional<Options> options) {
  if (!RequireInstance() || !pointer) return;
  if (const auto found = _instance->Find(pointer); found != _instance->_tutorials.end()) return;
  Data data{.pointer = pointer, .ObjectToMoveInitialAnchorPosition = pointer->AnchoredPosition()};
  if (options) data.OriginalOptions = std::move(*options);
  if (data.OriginalOptions.Image) data.OriginalSprite = data.OriginalOptions.Image->GetPicture();
  // The routine gets its own copy of the data, because the list entry can move or be erased while
  // the routine waits. Only the entry in the list then receives the handle.
  data.Routine = _instance->StartRoutine(Point(data));
  _instance->_tutorials.push_back(std::move(data));
}

void UITutorialPointAt::ObjectStopPointing(Ref<RectTransform> pointer) {
  if (!RequireInstance()) return;
  const auto found = _instance->Find(pointer);
  if (found == _instance->_tutorials.end()) return;
  // Taken out of the list before the erase, since the handle, the place and the picture are still
  // needed below.
  const Data data = std::move(*found);
  _instance->_tutorials.erase(found);
  // The routine stops before the tweens are killed, and the place is set last: a tween still
  // running would overwrite it.
  data.Routine.Stop();
  Tweens::Kill(pointer);
  pointer->SetAnchoredPosition(data.ObjectToMoveInitialAnchorPosition);
  data.RestoreSprite();
}

// The pointer may be destroyed during any wait, along with its scene.
Routine UITutorialPointAt::Point(Data data) {
  const Ref<RectTransform> pointer = data.pointer;
  Options& options = data.OriginalOptions;
  while (pointer) {
    pointer->GetGameObject().SetActive(false);
    // The start delay is used up by the first cycle: with a delay of 3 and an interval of 1 the
    // waits are 3, 1, 1 and so on. Only the routine's own copy changes.
    const float delay = std::exchange(options.StartDelay, 0);
    co_await Seconds(delay != 0 ? delay : options.AnimationRepetionInterval);
    if (options.DoJiggle > 0 && Jiggle(options)) co_await Seconds(options.JiggleOptions.DurationScale);
    if (options.DoScaleTween > 0 && Rescale(options)) co_await Seconds(options.RescalingObjectDuration);
    // Checked after each wait and before the pointer is used, as the loop's condition is tested
    // only between cycles.
    if (!pointer) co_return;

    pointer->GetGameObject().SetActive(true);
    for (int moves = 0; options.RepeatPointingTimes == -1 || moves < options.RepeatPointingTimes; ++moves) {
      // A way back without duration is finished, which puts the pointer at its start; a longer one
      // is dropped where it is, and the next move sets off from there.
      Tweens::Kill(pointer, options.ReturnAnimationDuration <= 0);
      MoveToTarget(*pointer, options).SetEase(options.DepartAnimationCurve);
      co_await Seconds(options.DepartAnimationDuration);
      if (!pointer) co_return;
      Arrive(*pointer, options);
      co_await Seconds(options.WaitAtTargetTime);
      if (!pointer) co_return;
      if (options.ReachedTargetSprite) data.RestoreSprite();
      Tweens::AnchoredMove(*pointer, data.ObjectToMoveInitialAnchorPosition, options.ReturnAnimationDuration)
          .SetEase(options.ReturnAnimationCurve);
      // Without this wait the next move, or the end of the cycle, cuts into the way back.
      if (!options.ReturnToStartPointInstantly) co_await Seconds(options.ReturnAnimationDuration);
      if (!pointer) co_return;
    }
    // The next cycle starts from the same place, however far the way back has got.
    Tweens::Kill(pointer, true);
  }
}

}  // namespace Game
