#pragma once

#include "engine/audio/mixer.h"
#include "engine/audio/sound_group.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/widgets/jiggler.h"

namespace Game {

/// Moves pointers, such as a hand, to what the player should touch, again and again until told to stop.
class UITutorialPointAt : public Engine::Behaviour {
 public:
  struct Options {
    // Where to: the rectangle's anchored position, else the transform's world position, else the fixed one.
    Engine::Ref<Engine::Transform> TargetObjectTransform;
    Engine::Ref<Engine::RectTransform> TargetObjectRectTransform;
    Engine::Vec3 TargetPosition{-1, -1, -1};
    Engine::Vec3 Offset;

    /// Replaces the interval before the first cycle, unless it is 0.
    float StartDelay = 0;
    float AnimationRepetionInterval = 1;
    float DepartAnimationDuration = 1;
    Engine::Curve DepartAnimationCurve;
    float WaitAtTargetTime = 0;
    Engine::Ref<Engine::Image> Image;
    Engine::Ref<Engine::Picture> ReachedTargetSprite;
    /// Whether the next move starts without waiting for the way back.
    bool ReturnToStartPointInstantly = true;
    float ReturnAnimationDuration = 0;
    Engine::Curve ReturnAnimationCurve;

    /// Above 0: once before a cycle's moves. Below 0: at every arrival.
    int DoJiggle = 0;
    Engine::Ref<Engine::RectTransform> JigglingObject;
    Jiggler::Options JiggleOptions;
    /// Its sign counts as that of `DoJiggle`.
    int DoScaleTween = 0;
    Engine::Ref<Engine::RectTransform> RescalingObject;
    Engine::Vec3 RescalingObjectScale{1.5f, 1.5f, 1.5f};
    float RescalingObjectDuration = 1;
    Engine::Curve RescalingObjectAnimationCurve;

    /// Moves to a cycle; -1 for no end.
    int RepeatPointingTimes = 1;
    Engine::Ref<Engine::SoundGroup> Sound;
    Engine::Ref<Engine::MixerGroup> AudioMixerGroup;
  };

  static Engine::Ref<UITutorialPointAt> Instance() { return _instance; }
  /// Ignored if it is pointing already.
  static void ObjectPointAt(Engine::Ref<Engine::RectTransform> pointer, std::optional<Options> options = std::nullopt);
  /// Puts it back where it started, with its own picture, and leaves it active or not.
  static void ObjectStopPointing(Engine::Ref<Engine::RectTransform> pointer);

 private:
  struct Data {
    Engine::Ref<Engine::RectTransform> pointer;
    Options OriginalOptions;
    Engine::RoutineHandle Routine;
    Engine::Vec2 ObjectToMoveInitialAnchorPosition;
    Engine::Ref<Engine::Picture> OriginalSprite;

    void RestoreSprite() const;
  };

  static bool RequireInstance();
  static Engine::Routine Point(Data data);
  void OnCreate() override;
  std::vector<Data>::iterator Find(Engine::Ref<Engine::RectTransform> pointer);

  static inline Engine::Ref<UITutorialPointAt> _instance;

  std::vector<Data> _tutorials;
};

}  // namespace Game
