#pragma once

#include "engine/engine.h"

namespace Framework::Extensions {

/// Gives an object's loose parts inertia: they trail when it moves, and settle when it stops. Angles are degrees in the
/// world.
class Limbs : public Engine::Behaviour {
 public:
  /// Whose mirroring counts.
  enum class FlipConsidering { Parent, Self, None };

  struct Module {
    static void Describe(Engine::TypeBuilder<Module>& type);

    // These tell whether the part was turned. The first heads for its rest angle.
    bool Rotate(float speed, bool relativeInertia, bool flipped) {
      return Rotate(speed, defaultRotation, relativeInertia, flipped);
    }
    bool Rotate(float speed, float angle, bool relativeInertia, bool flipped);
    float SafeAngle(float angle, bool flipped) const;

    bool active = true;
    Engine::Ref<Engine::Transform> transform;
    float defaultRotation = 0, capturedRotation = 0;
    float lowerLimit = -45, upperLimit = 45;
    /// Skips turns of less than a tenth of a degree.
    bool discreetUpdate = true;
    float rotationSpeed = 1;
    /// The side that it hangs on, and flies up to in a fall: from -1 to 1.
    float horizontalBalance = 0;
    bool mirrorInertia = false;
    float offset = 0;
    /// If there is one, the part points at it instead.
    Engine::Ref<Engine::Transform> lookAtTransform;
    float lastAngle = 0;
  };

  static void Describe(Engine::TypeBuilder<Limbs>& type);

  std::vector<Module> limbs;

  bool Frozen() const { return _frozen; }
  void SetFreeze(bool freeze) { _frozen = freeze; }
  bool IsFlipped() const;
  bool IsModuleGlobalyFlipped(const Module& module) const;
  void SetToDefaults(bool capturePose);
  void CapturePose();
  void SetFromCapture();

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  /// Units a frame: from where it counts as moving, and where the swing is at its fastest.
  float minSpeedFactor = 0.1f, maxSpeedFactor = 3;
  FlipConsidering considerFlip = FlipConsidering::Parent;
  bool _isSaved = false, _frozen = false;
  Engine::Vec2 _lastPosition{};
};

}  // namespace Framework::Extensions
