#include "hand.h"

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "sight.h"

namespace Drive {

using namespace Engine;

namespace {

constexpr int Finger = 0;

Vec2 ScreenSize() { return Service<Screen>().Size(); }

/// Of the active objects that the path names, the one nearest to the middle of the screen.
Ref<GameObject> Nearest(const std::string& path) {
  std::vector<Ref<GameObject>> objects = FindObjects(path);
  if (objects.empty()) throw Failure(fmt::format("there is no object '{}'", path));
  std::erase_if(objects, [](const GameObject* object) { return !object->ActiveInHierarchy(); });
  if (objects.empty()) throw Failure(fmt::format("'{}' is not active", path));
  return std::ranges::min(objects, {}, [](const GameObject* object) {
    return glm::distance(ScreenArea(*object).Center(), ScreenSize() / 2.0f);
  });
}

Vec2 PointOn(const std::string& path) {
  for (const GameObject* object : FindObjects(path)) {
    if (const std::optional<Vec2> point = TouchPoint(*object)) return *point;
  }
  const Vec2 center = ScreenArea(*Nearest(path)).Center();
  if (!IsOnScreen(center))
    throw Failure(fmt::format("'{}' is off the screen, at {:.0f} {:.0f}", path, center.x, center.y));
  const Ref<GameObject> cover = Receiver(center);
  throw Failure(cover ? fmt::format("'{}' is covered by '{}'", path, cover->Path())
                      : fmt::format("'{}' takes no touches", path));
}

/// A bare spot on the side from which a slide in `direction` has the most room.
Vec2 BareSpot(float direction) {
  for (float x = 0.2f; x < 0.7f; x += 0.07f) {
    for (float y = 0.8f; y > 0.05f; y -= 0.08f) {
      const Vec2 point = ScreenSize() * Vec2(direction > 0 ? x : 1 - x, y);
      if (!Receiver(point)) return point;
    }
  }
  throw Failure("there is no bare background to slide on");
}

}  // namespace

void Hand::Press(Vec2 position) {
  _position = position;
  Service<Input>().Press(Finger, position);
  _play.Step(2);
}

void Hand::MoveTo(Vec2 position, int frames) {
  const Vec2 from = _position;
  for (int frame = 1; frame <= frames; ++frame) {
    _position = Lerp(from, position, static_cast<float>(frame) / static_cast<float>(frames));
    Service<Input>().Move(Finger, _position);
    _play.Step();
  }
}

void Hand::Drop() {
  Service<Input>().Release(Finger);
  _play.Step(2);
}

void Hand::Tap(const std::string& path) {
  Grab(path);
  Drop();
}

void Hand::Grab(const std::string& path) { Press(PointOn(path)); }

void Hand::Carry(const std::string& path) {
  const Ref<GameObject> target = Nearest(path);
  // Something that takes the carried object early may be gone by the time the finger arrives.
  const auto goal = [&] { return target ? ScreenArea(*target).Center() : _position; };
  const auto offset = [&] { return goal().x / ScreenSize().x - 0.5f; };
  if (std::abs(offset()) > 0.5f) {
    const float side = Sign(offset());
    MoveTo(ScreenSize() * Vec2(0.5f + side * 0.48f, 0.5f), 20);
    for (float last = INFINITY; side * offset() > 0.3f && side * offset() < last; _play.Step(6)) last = side * offset();
  }
  if (!IsOnScreen(goal())) throw Failure(fmt::format("'{}' did not come into view", path));
  // Twice more, because the camera or the target may have moved meanwhile. Near an edge the view slides on under the
  // finger, on a narrow screen even over the target: the finger stays on it until it is still, as a child's would.
  // Then at rest, so that it isn't a throw.
  for (const int frames : {20, 4, 2}) MoveTo(goal(), frames);
  for (int round = 0; round < 60; ++round) {
    const Vec2 before = goal();
    _play.Step(4);
    if (glm::distance(goal(), before) < 1) break;
    MoveTo(goal(), 4);
  }
  _play.Step(8);
}

void Hand::Rub(const std::string& path, double seconds) {
  constexpr int FramesPerStroke = 12;
  const Ref<GameObject> target = Nearest(path);
  for (int stroke = 0; stroke * FramesPerStroke < seconds * Time::FramesPerSecond && target; ++stroke) {
    const Rect area = ScreenArea(*target);
    const Vec2 share(stroke % 2 ? 0.25f : 0.75f, 0.25f + 0.25f * static_cast<float>(stroke % 3));
    MoveTo(area.Min() + area.Size() * share, FramesPerStroke);
  }
}

void Hand::Reveal(const std::string& path) {
  const Ref<GameObject> target = Nearest(path);
  const auto offset = [&] { return ScreenSize().x / 2 - ScreenArea(*target).Center().x; };
  for (int slides = 0; slides < 60 && std::abs(offset()) > ScreenSize().x * 0.15f; ++slides) {
    const float before = offset();
    Press(BareSpot(before));
    MoveTo({Clamp(_position.x + before, 1, ScreenSize().x - 1), _position.y}, 12);
    // At rest before letting go, so that the camera doesn't glide on.
    _play.Step(12);
    Drop();
    if (std::abs(offset() - before) < 1) break;
  }
  if (!IsOnScreen(ScreenArea(*target).Center())) throw Failure(fmt::format("'{}' did not come into view", path));
}

}  // namespace Drive
