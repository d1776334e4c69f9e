#pragma once

#include "engine/engine.h"

namespace Framework::Core {
class Clickable;
class Draggable;
}  // namespace Framework::Core

namespace Game {

class Actor;

/// Notices taps that come in quick succession.
class SpamDetector : public Engine::Behaviour {
 public:
  /// The longest gap in a run of taps, in seconds.
  static constexpr float TAP_TIME_THRESHOLD = 1;

  /// Gets the number of taps that have followed the run's first.
  Engine::Event<int> OnPointerTapSpam;

 protected:
  void CountTap(int threshold);

 private:
  float _lastTapTime = 0;
  int _tapsCount = 0;
};

class SpamDetectorDraggable : public SpamDetector {
 public:
  static constexpr int TAPS_COUNT_THRESHOLD = 2;

  static void Describe(Engine::TypeBuilder<SpamDetectorDraggable>& type);

 private:
  void OnFirstFrame() override;

  Engine::Ref<Framework::Core::Draggable> _draggable;
};

class SpamDetectorClickable : public SpamDetector {
 public:
  static constexpr int TAPS_COUNT_THRESHOLD = 3;

  static void Describe(Engine::TypeBuilder<SpamDetectorClickable>& type);

 private:
  void OnFirstFrame() override;

  Engine::Ref<Framework::Core::Clickable> _clickable;
};

/// Puffs a pet up when it is tapped again and again.
class ActorSpamTapAnimationHandler : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<ActorSpamTapAnimationHandler>& type);

 private:
  void OnFirstFrame() override;
  void Bloat();
  void ResumeWalking();

  Engine::Ref<Actor> _actor;
  bool _canInteractPreviousValue = false;
};

}  // namespace Game
