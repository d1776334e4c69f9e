/*
 * Plays the short life of one water bucket as a single routine: grow, tip, pour, linger, shrink,
 * destroy. Initialize has to set the count before the pouring step takes one off it.
 */
#include "game/minigames/whack_the_mole/whack_the_mole_water_bucket.h"

#include "engine/tween/tweens.h"

namespace Game {

using namespace Engine;

namespace {

// Together with both the growing and the shrinking these add up to 1.5 seconds, and the length of
// the water clip comes on top.
constexpr float ShowHideSeconds = 0.3f, TipDegrees = 180, TipSeconds = 0.4f, LingerSeconds = 0.5f;

}  // namespace

REGISTER_TYPE(WhackTheMoleWaterBucket, "WhackTheMoleWaterBucket");

void WhackTheMoleWaterBucket::Describe(TypeBuilder<WhackTheMoleWaterBucket>& type) {
  using Self = WhackTheMoleWaterBucket;
  type.Base<Behaviour>()
      .Field("_content", &Self::_content, Required)
      .Field("_bucketTransform", &Self::_bucketTransform, Required)
      .Field("_waterAnimator", &Self::_waterAnimator, Required)
      .Field("_waterAnimationClip", &Self::_waterAnimationClip, Required)
      .Field("_bucketsCountLabel", &Self::_bucketsCountLabel, Required)
      .Field("_showBucketAnimationCurve", &Self::_showBucketAnimationCurve)
      .Field("_hideBucketAnimationCurve", &Self::_hideBucketAnimationCurve)
      .Method("Initialize", &Self::Initialize);
}

void WhackTheMoleWaterBucket::SetCount(int count) {
  _count = count;
  _bucketsCountLabel->SetText(std::to_string(count));
}

Routine WhackTheMoleWaterBucket::Pour() {
  GameObject& water = _waterAnimator->GetGameObject();
  // The water stays hidden until the bucket has tipped over.
  water.SetActive(false);
  _content->SetLocalScale(0.0f);
  co_await Tweens::Scale(*_content, _bucketTransform->LocalScale(), ShowHideSeconds)
      .SetEase(_showBucketAnimationCurve)
      .Finished();
  // The half turn is added to the bucket's present rotation, so a tilt set in the scene is kept as
  // the start.
  co_await Tweens::LocalRotate(*_bucketTransform, {0, 0, TipDegrees}, TipSeconds, RotateMode::LocalAxisAdd).Finished();

  water.SetActive(true);
  _waterAnimator->SetTrigger("WaterTrigger");
  // Initialize stored one more than are left, so the label drops to the true number as the water
  // falls.
  SetCount(_count - 1);
  co_await Seconds(_waterAnimator->ClipLength(_waterAnimationClip));
  water.SetActive(false);

  co_await Seconds(LingerSeconds);
  co_await Tweens::Scale(*_content, 0.0f, ShowHideSeconds).SetEase(_hideBucketAnimationCurve).Finished();
  // Has to stay last, since the routine belongs to the object it destroys.
  Destroy(GetGameObject());
}

}  // namespace Game
