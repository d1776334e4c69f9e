#pragma once

#include "engine/engine.h"
#include "engine/tween/curve.h"

namespace Game {

/// Wiggles any transform along the scene's shared curves, one wiggle to a transform at a time.
/// The curves give absolute local values, so wiggle a child that rests at position 0, angle 0 and scale 1.
class Jiggler : public Engine::Behaviour {
 public:
  enum class JiggleTarget {
    Auto = 0,
    TransformPosition = 1,
    TransformPositionX = 2,
    TransformPositionY = 3,
    TransformRotation = 4,
    TransformScale = 5,
  };

  struct Options {
    static void Describe(Engine::TypeBuilder<Options>& type);

    JiggleTarget Target = JiggleTarget::Auto;
    float Delay = 0;
    /// How many seconds it lasts.
    float DurationScale = 1;
    /// Multiplies the position and rotation curves.
    float AnimationScale = 1;
    Engine::Vec3 Offset;
  };

  static void Describe(Engine::TypeBuilder<Jiggler>& type);
  static Engine::Ref<Jiggler> Instance() { return _instance; }

  static void JiggleTransformPosition(Engine::Ref<Engine::Transform> t, bool doX = true, bool doY = true,
                                      float durationScale = 1);
  static void JiggleTransformPosition(Engine::Ref<Engine::Transform> t, const Options& options);
  static void JiggleTransformRotation(Engine::Ref<Engine::Transform> t, float durationScale = 1);
  static void JiggleTransformRotation(Engine::Ref<Engine::Transform> t, const Options& options);
  static void JiggleTransformScale(Engine::Ref<Engine::Transform> t, float durationScale = 1);
  static void JiggleTransformScale(Engine::Ref<Engine::Transform> t, const Options& options);

 private:
  struct Running {
    Engine::Ref<Engine::Transform> transform;
    Engine::RoutineHandle routine;
  };

  static void Start(Engine::Ref<Engine::Transform> t, Options options, JiggleTarget automatic);
  void OnCreate() override;
  Engine::Routine Jiggle(Engine::Ref<Engine::Transform> t, Options options);
  void Pose(Engine::Transform& t, const Options& options, float time) const;

  static inline Engine::Ref<Jiggler> _instance;

  Engine::Curve _jigglePositionX, _jigglePositionY, _jiggleRotation, _jiggleScaleX, _jiggleScaleY;
  std::vector<Running> _jiggles;
};

/// Lets wired events wiggle a transform.
class JigglerAgent : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<JigglerAgent>& type);

  void JiggleTransformPosition(float durationScale);
  void JiggleTransformPositionX(float durationScale);
  void JiggleTransformPositionY(float durationScale);
  void JiggleTransformRotation(float durationScale);
  void JiggleTransformScale(float durationScale);

 private:
  Engine::Ref<Engine::Transform> _target;
};

}  // namespace Game
