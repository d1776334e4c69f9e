#pragma once

#include "engine/animation/animator.h"
#include "engine/tween/curve.h"
#include "engine/ui/text.h"

namespace Game {

/// Appears over a doused bomb, tips over, counts itself off and destroys itself.
class WhackTheMoleWaterBucket : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<WhackTheMoleWaterBucket>& type);

  /// `count` is how many are left after this one.
  void Initialize(int count) { SetCount(count + 1); }

 private:
  void OnFirstFrame() override { StartRoutine(Pour()); }
  void SetCount(int count);
  Engine::Routine Pour();

  Engine::Ref<Engine::Transform> _content, _bucketTransform;
  Engine::Ref<Engine::Animator> _waterAnimator;
  /// The animator's state, whose length times the pouring.
  std::string _waterAnimationClip;
  Engine::Ref<Engine::Text> _bucketsCountLabel;
  Engine::Curve _showBucketAnimationCurve, _hideBucketAnimationCurve;
  int _count = 0;
};

}  // namespace Game
