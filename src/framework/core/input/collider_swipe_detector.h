#pragma once

#include "engine/core/date_time.h"
#include "engine/physics/collider.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"

namespace Framework::Core {

/// Reports a quick swipe that starts on a collider. It reads the raw touches, so nothing in front hides it.
class ColliderSwipeDetector : public Engine::Behaviour {
 public:
  enum class Direction { Left = 0, Right = 1, Up = 2, Down = 3 };

  static void Describe(Engine::TypeBuilder<ColliderSwipeDetector>& type);

  /// Screen pixels.
  float swipeThreshold = 50;
  /// The longest and the shortest swipe, in seconds.
  float timeThreshold = 0.3f, minTimeThreshold = 0.05f;
  Engine::Ref<Engine::Collider> targetCollider;
  bool printDebugs = false;

  Engine::WiredEvent<> SwipeLeft, SwipeRight, SwipeUp, SwipeDown;
  Engine::Event<Direction> OnSwipe;

  bool CheckForSwipes() const { return _checkForSwipes; }
  /// The first frame overwrites it with the default from content.
  void SetCheckForSwipes(bool check) { _checkForSwipes = check; }

 private:
  struct Start {
    int fingerId;
    Engine::Vec2 screenPosition;
    Engine::DateTime time;
  };

  void OnFirstFrame() override;
  void OnFrame() override;
  bool IsOnTarget(Engine::Vec2 screenPosition) const;
  void CheckSwipe(const Start& start, Engine::Vec2 end);
  void Announce(Direction direction, const Engine::WiredEvent<>& event, std::string_view name);

  bool _checkForSwipesByDefault = true;
  Engine::Ref<Engine::Camera> _camera;
  bool _checkForSwipes = true;
  std::optional<Start> _watched;
};

}  // namespace Framework::Core
