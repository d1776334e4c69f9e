#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"

namespace Game {

/// A wall calendar whose sheet corner lifts now and then.
class CalendarAnimation : public Engine::Behaviour {
 public:
  static constexpr std::string_view Sheet_Corner_Animation_Trigger_Name = "TriggerSheetCornerAnimation";

  static void Describe(Engine::TypeBuilder<CalendarAnimation>& type);

  void TriggerSheetCornerAnimation();
  float GetRandomDelay() const;

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;

  Engine::Ref<Engine::Animator> _calendarAnimator;
  /// The state that lifts the corner; its length counts towards the pause.
  std::string _calendarAnimationClip;
  Engine::Vec2 _randomDelayInterval{0, 5};
};

/// A television that shows its programme for as long as it is there.
class Television : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<Television>& type);

  void PlayTVAnimation();

 private:
  void OnFirstFrame() override { PlayTVAnimation(); }

  Engine::Ref<Engine::Skeleton> _skeleton;
  Engine::AnimationReference _TVOnAnimation;
};

}  // namespace Game
