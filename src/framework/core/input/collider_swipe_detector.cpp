/*
 * Watches one touch from where it begins on the target collider to its end, and reports at most
 * one direction for it. Each frame goes through the touches, closing the watch for a touch that is
 * over before opening one for a touch that begins. The way is measured in screen pixels; only the
 * test against the collider uses world space.
 */
#include "framework/core/input/collider_swipe_detector.h"

#include "engine/platform/screen.h"

namespace Framework::Core {

using namespace Engine;

REGISTER_TYPE(ColliderSwipeDetector, "Framework.Core.ColliderSwipeDetector");
REGISTER_ENUM(ColliderSwipeDetector::Direction, "Framework.Core.ColliderSwipeDetector+Direction", Left, Right, Up,
              Down);

void ColliderSwipeDetector::Describe(TypeBuilder<ColliderSwipeDetector>& type) {
  using Self = ColliderSwipeDetector;
  type.Base<Behaviour>()
      .Field("swipeThreshold", &Self::swipeThreshold)
      .Field("timeThreshold", &Self::timeThreshold)
      .Field("minTimeThreshold", &Self::minTimeThreshold)
      .Field("_checkForSwipesByDefault", &Self::_checkForSwipesByDefault)
      .Field("_camera", &Self::_camera)
      .Field("targetCollider", &Self::targetCollider)
      .Field("printDebugs", &Self::printDebugs)
      .Field("SwipeLeft", &Self::SwipeLeft)
      .Field("SwipeRight", &Self::SwipeRight)
      .Field("SwipeUp", &Self::SwipeUp)
      .Field("SwipeDown", &Self::SwipeDown)
      .Property("CheckForSwipes", &Self::CheckForSwipes, &Self::SetCheckForSwipes);
}

void ColliderSwipeDetector::OnFirstFrame() {
  // A camera set in content is kept. If there is no main camera now either, none is looked for
  // later and OnFrame does nothing.
  if (!_camera) _camera = Camera::Main();
  _checkForSwipes = _checkForSwipesByDefault;
}

void ColliderSwipeDetector::OnFrame() {
  if (!_camera || !_checkForSwipes) return;
  for (const Touch& touch : Service<Input>().Touches()) {
    const bool began = touch.phase == Touch::Phase::Began;
    // Finger ids are reused, so a new touch also ends a watch whose own end was missed.
    if (_watched && _watched->fingerId == touch.fingerId && (began || touch.IsOver())) {
      const Start start = *std::exchange(_watched, std::nullopt);
      // Only a touch that ended is judged; a watch closed in any other way is dropped without a
      // report.
      if (touch.phase == Touch::Phase::Ended) CheckSwipe(start, touch.position);
    }
    if (!began) continue;
    if (!IsOnTarget(touch.position)) return;
    // There is one watch, so a second finger that begins on the target takes it over from the
    // first.
    _watched = Start{touch.fingerId, touch.position, DateTime::UtcNow()};
  }
}

bool ColliderSwipeDetector::IsOnTarget(Vec2 screenPosition) const {
  if (!Rect::FromMinMax({}, Service<Screen>().Size()).Contains(screenPosition)) return false;
  if (!targetCollider) {
    // Asked only for a touch that begins, so this is logged per touch and not per frame.
    Log::Warning("{} Missing required field target collider from {}", GetType().Name(), Name());
    return false;
  }
  return targetCollider->OverlapPoint(_camera->ScreenToWorld(screenPosition));
}

void ColliderSwipeDetector::CheckSwipe(const Start& start, Vec2 end) {
  const double seconds = (DateTime::UtcNow() - start.time).TotalSeconds();
  // Both limits themselves still count. With the defaults, 0.2 seconds passes, while 0.02 and 0.5
  // do not.
  if (seconds > timeThreshold || seconds < minTimeThreshold) return;

  const Vec2 way = end - start.screenPosition;
  // Sideways wins over up and down, whichever is longer: with a threshold of 50, (60, 200) is
  // Right and (40, 200) is Up.
  if (way.x > swipeThreshold) {
    Announce(Direction::Right, SwipeRight, "Right");
  } else if (way.x < -swipeThreshold) {
    Announce(Direction::Left, SwipeLeft, "Left");
  } else if (way.y > swipeThreshold) {
    Announce(Direction::Up, SwipeUp, "Up");
  } else if (way.y < -swipeThreshold) {
    Announce(Direction::Down, SwipeDown, "Down");
  }
}

void ColliderSwipeDetector::Announce(Direction direction, const WiredEvent<>& event, std::string_view name) {
  event.Raise();
  OnSwipe.Raise(direction);
  if (printDebugs) Log::Info("{}", name);
}

}  // namespace Framework::Core
