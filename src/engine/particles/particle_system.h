#pragma once

#include <optional>
#include <vector>

#include "engine/core/affine.h"
#include "engine/core/random.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"
#include "engine/tween/curve.h"

namespace Engine {

class Collider;

/// A value that each particle draws from between two bounds. In content: `2` or `[1, 3]`; `"#fff"` or two colours.
template <class T>
struct Between {
  static void Describe(TypeBuilder<Between>& type);

  Between(T constant = {}) : min(constant), max(constant) {}
  Between(T min, T max) : min(min), max(max) {}

  T min, max;

  bool IsConstant() const { return min == max; }
  T Draw(RandomGenerator& random) const { return IsConstant() ? min : Lerp(min, max, random.Value()); }
  bool operator==(const Between&) const = default;
};

/// Emits, moves and draws small pictures. Its settings may be changed at any time. The systems on the objects below
/// it are its sub-systems. Times are in seconds, angles in degrees; see docs/particles.md.
class ParticleSystem : public Renderer {
 public:
  enum class Shape { Sphere, Circle, Cone, Donut, Box, Edge };
  enum class Space { Local, World };
  /// Which scale the effect takes on: that in the world, its object's own, or that in the world for its shape only.
  enum class Scaling { Hierarchy, Local, Shape };
  enum class StopAction { None, Disable, Destroy };
  enum class RenderMode { Flat, Stretched };

  struct Burst {
    static void Describe(TypeBuilder<Burst>& type);

    float time = 0;
    int count = 0;
  };

  struct Particle {
    Vec2 position, velocity;  ///< In the simulation's space.
    float age, lifetime, size, rotation, spin;
    float luck;  ///< From 0 to 1: its share of the gravity range, and where its sway begins.
    Color color;
    Ref<Picture> picture;
  };

  static void Describe(TypeBuilder<ParticleSystem>& type);

  float duration = 1;
  float delay = 0;
  bool loop = true;
  bool playOnStart = true;  ///< Whenever it is enabled.
  float simulationSpeed = 1;
  Space space = Space::Local;
  Scaling scaling = Scaling::Hierarchy;
  StopAction stopAction = StopAction::None;
  int maxParticles = 1000;

  bool emission = true;
  Between<float> rate = 0;  ///< Particles a second.
  std::vector<Burst> bursts;

  Shape shape = Shape::Sphere;
  float radius = 0;
  float radiusThickness = 1;  ///< The outer part of the radius that emits.
  float donutRadius = 0.2f;
  float arc = 360;       ///< Of a round shape, centred on `direction`.
  float direction = 90;  ///< In which a cone, box or edge emits: up.
  float angle = 0;       ///< How far to either side of that they spread.
  Vec2 box{1, 1};

  Between<float> lifetime = 1, speed = 1, rotation = 0, spin = 0;
  Between<float> size = 0.3f;  ///< Of the picture's longer side.
  Between<float> gravity = 0;  ///< 1 is the world's. Also acts on particles that already live.
  Between<Color> color;
  std::vector<Color> palette;          ///< If there is one, each particle is also tinted with one of these.
  std::vector<Ref<Picture>> pictures;  ///< Each particle takes one; a round dot if there are none.

  float drag = 0;    ///< The rate, per second, at which speed dies away.
  float sway = 0;    ///< The top speed of a drift from side to side.
  float tumble = 0;  ///< Turns a second about the picture's x axis, like falling paper.
  std::optional<Curve> sizeOverLife, alphaOverLife;
  std::vector<Color> colorOverLife;  ///< Evenly spaced tints.
  Ref<Collider> killZone;            ///< While it is active and enabled, particles inside it vanish.

  RenderMode renderMode = RenderMode::Flat;
  /// Stretched, a picture's x axis points along its movement, and its length is size × lengthScale + speed ×
  /// velocityScale.
  float lengthScale = 1, velocityScale = 0;
  Blend blend = Blend::Normal;

  /// Starts emitting from the beginning, unless it is emitting already or only paused. Living particles stay.
  void Play(bool withChildren = true);
  /// Stops emitting; particles live out their time.
  void Stop(bool withChildren = true);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  /// Adds particles at once, playing or not.
  void Emit(int count);

  /// From `Play` until the last particle has gone, but not while paused.
  bool IsPlaying() const { return _running && !_paused; }
  bool IsEmitting() const { return _emitting && !_paused; }
  bool IsPaused() const { return _paused; }
  bool IsStopped() const { return !_running; }
  /// Whether it has particles or will make more.
  bool IsLive(bool withChildren = true) const;
  int ParticleCount() const { return static_cast<int>(_particles.size()); }
  std::span<const Particle> Particles() const { return _particles; }

  /// Oldest first, at depth `z` in the world.
  void DrawParticles(Painter& painter, float z, Color fade) const;
  /// Leaves the drawing to another component, for as long as that exists.
  void DrawThrough(Ref<Component> other) { _drawnBy = other; }
  void Draw(Painter& painter) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void ForSystems(bool withChildren, void (*action)(ParticleSystem&));
  void Advance();
  void Move(float seconds);
  void RunEmitter(float seconds);
  void Spawn(const Affine& emitter);
  void FinishIfDone();
  /// From the space in which the settings are given to the world.
  Affine EmitterFrame() const;

  std::vector<Particle> _particles;
  RandomGenerator _random{0};
  bool _seeded = false;
  bool _running = false, _emitting = false, _paused = false;
  bool _stopActionDue = false;
  float _time = 0;  ///< Within the duration; negative during the delay.
  float _owed = 0;  ///< The part of a particle that the rate has earned.
  Ref<Picture> _dot;
  Ref<Component> _drawnBy;
};

}  // namespace Engine
