#pragma once

#include "engine/tween/curve.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Game {

/// The title's intro: the logo grows and fades in, clouds part level by level, and a panel slides into place.
class GenericHollekSkyAnimation : public Engine::Behaviour {
 public:
  struct CloudClass {
    static void Describe(Engine::TypeBuilder<CloudClass>& type);

    void PlayCloudAnimations() const;
    void Stop() const;

    Engine::Ref<Engine::Image> CloudImage;
    Engine::Ref<Engine::RectTransform> TargetAnchorPosition;
    float AnimationDuration = 0;
    float StartAlpha = 1, TargetAlpha = 1;
    Engine::Curve MovementAnimationCurve, FadeAnimationCurve;
  };

  struct CloudLevels {
    static void Describe(Engine::TypeBuilder<CloudLevels>& type);

    std::vector<CloudClass> CloudsList;
    float CloudLevelAnimationDelay = 0.8f;
  };

  static void Describe(Engine::TypeBuilder<GenericHollekSkyAnimation>& type);

  /// "Finished" comes when the last clouds have been set going.
  Engine::Event<> OnAnimationStartedPlaying, OnAnimationFinishedPlaying;
  /// "Started" comes before the pause.
  Engine::Event<> OnStartedMovingMoveableContent, OnFinishedMovingMoveableContent;

  std::vector<CloudLevels> CloudLevelList;
  Engine::Ref<Engine::RectTransform> MoveableContent, MoveableContentStartPosition;
  float MoveableContentAnimationDuration = 3;
  Engine::Ref<Engine::Image> HollekLogo;
  float HollekLogoAnimationDuration = 2;
  float HollekStartAlpha = 0;
  /// A factor on the designed scale.
  float HollekStartScale = 0.75f;
  /// Between the end of the logo's fade and the panel's move.
  float HollekLogoPause = 1;

  /// Once, before playing: remembers the designed look and puts everything at its start.
  void DoSetup();
  void PlayAnimation();

 private:
  void OnDestroy() override;
  Engine::Routine Intro();
  void MoveContent();

  Engine::Vec2 _moveableContentInitialAnchorPosition;
  Engine::Vec3 _hollekLogoInitialScale{1, 1, 1};
  Engine::Color _hollekLogoInitialColor;
};

}  // namespace Game
