/*
 * Plays an intro as two chains that start together. One grows and fades the logo and, once the
 * fade completes, slides the panel; the other is a routine that waits out each cloud level's delay
 * and then sets that level's clouds going. DoSetup has to run before PlayAnimation, because it
 * records the end values the tweens head for and puts the logo and panel at their starts.
 */
#include "game/ui/widgets/generic_hollek_sky_animation.h"

#include "engine/tween/tweens.h"

namespace Game {

using namespace Engine;
using Sky = GenericHollekSkyAnimation;

REGISTER_TYPE(Sky, "GenericHollekSkyAnimation");

void Sky::CloudClass::Describe(TypeBuilder<CloudClass>& type) {
  type.Field("CloudImage", &CloudClass::CloudImage, Required)
      .Field("TargetAnchorPosition", &CloudClass::TargetAnchorPosition, Required)
      .Field("AnimationDuration", &CloudClass::AnimationDuration)
      .Field("StartAlpha", &CloudClass::StartAlpha)
      .Field("TargetAlpha", &CloudClass::TargetAlpha)
      .Field("MovementAnimationCurve", &CloudClass::MovementAnimationCurve)
      .Field("FadeAnimationCurve", &CloudClass::FadeAnimationCurve);
}

// Stops the cloud's earlier tweens first, so that a replay doesn't leave two of them pulling at
// one image.
void Sky::CloudClass::PlayCloudAnimations() const {
  Stop();
  Tweens::AnchoredMove(CloudImage->GetRectTransform(), TargetAnchorPosition->AnchoredPosition(), AnimationDuration)
      .SetEase(MovementAnimationCurve);
  CloudImage->SetAlpha(StartAlpha);
  Tweens::Fade(*CloudImage, TargetAlpha, AnimationDuration).SetEase(FadeAnimationCurve);
}

// The move runs on the rectangle and the fade on the image, so both have to be killed.
void Sky::CloudClass::Stop() const {
  if (!CloudImage) return;
  Tweens::Kill(CloudImage);
  Tweens::Kill(CloudImage->GetRectTransform());
}

void Sky::CloudLevels::Describe(TypeBuilder<CloudLevels>& type) {
  type.Field("CloudsList", &CloudLevels::CloudsList)
      .Field("CloudLevelAnimationDelay", &CloudLevels::CloudLevelAnimationDelay);
}

void Sky::Describe(TypeBuilder<Sky>& type) {
  type.Base<Behaviour>()
      .Field("CloudLevelList", &Sky::CloudLevelList)
      .Field("MoveableContent", &Sky::MoveableContent, Required)
      .Field("MoveableContentStartPosition", &Sky::MoveableContentStartPosition, Required)
      .Field("MoveableContentAnimationDuration", &Sky::MoveableContentAnimationDuration)
      .Field("HollekLogo", &Sky::HollekLogo, Required)
      .Field("HollekLogoAnimationDuration", &Sky::HollekLogoAnimationDuration)
      .Field("HollekStartAlpha", &Sky::HollekStartAlpha)
      .Field("HollekStartScale", &Sky::HollekStartScale)
      .Field("HollekLogoPause", &Sky::HollekLogoPause)
      .Method("DoSetup", &Sky::DoSetup)
      .Method("PlayAnimation", &Sky::PlayAnimation);
}

void Sky::DoSetup() {
  // Read before the next line overwrites it, as this is where MoveContent later brings the panel
  // back to.
  _moveableContentInitialAnchorPosition = MoveableContent->AnchoredPosition();
  MoveableContent->SetAnchoredPosition(MoveableContentStartPosition->AnchoredPosition());
  _hollekLogoInitialScale = HollekLogo->GetTransform().LocalScale();
  _hollekLogoInitialColor = HollekLogo->GetColor();
  // With the default factor of 0.75, a logo designed at scale 2 starts at 1.5.
  HollekLogo->GetTransform().SetLocalScale(_hollekLogoInitialScale * HollekStartScale);
  HollekLogo->SetAlpha(HollekStartAlpha);
}

void Sky::PlayAnimation() {
  // Ends an Intro still waiting between levels, which would otherwise go on launching clouds
  // beside the new one.
  StopAllRoutines();
  StartRoutine(Intro());
  OnAnimationStartedPlaying.Raise();
}

Routine Sky::Intro() {
  Tweens::Scale(HollekLogo->GetTransform(), _hollekLogoInitialScale, HollekLogoAnimationDuration);
  Tweens::Fade(*HollekLogo, _hollekLogoInitialColor.a, HollekLogoAnimationDuration).OnComplete(this, &Sky::MoveContent);
  for (const CloudLevels& level : CloudLevelList) {
    // The delays add up, and the first level waits too: three levels at the default 0.8 start at
    // about 0.8, 1.6 and 2.4 seconds.
    co_await Seconds(level.CloudLevelAnimationDelay);
    for (const CloudClass& cloud : level.CloudsList) cloud.PlayCloudAnimations();
  }
  OnAnimationFinishedPlaying.Raise();
}

void Sky::MoveContent() {
  Tweens::Kill(MoveableContent);
  // With the defaults the fade takes 2 seconds, the pause 1 and the move 3, so the panel arrives
  // about 6 seconds after the start.
  Tweens::AnchoredMove(*MoveableContent, _moveableContentInitialAnchorPosition, MoveableContentAnimationDuration)
      .SetDelay(HollekLogoPause)
      .OnComplete(this, [this] { OnFinishedMovingMoveableContent.Raise(); });
  OnStartedMovingMoveableContent.Raise();
}

void Sky::OnDestroy() {
  Tweens::Kill(MoveableContent);
  Tweens::Kill(HollekLogo);
  // The logo may already be gone by now, so it is checked before its transform is asked for; Stop
  // does the same for a cloud's image.
  if (HollekLogo) Tweens::Kill(HollekLogo->GetTransform());
  for (const CloudLevels& level : CloudLevelList) {
    for (const CloudClass& cloud : level.CloudsList) cloud.Stop();
  }
}

}  // namespace Game
