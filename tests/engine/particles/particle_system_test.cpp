/*
 * Checks particle emission, start shapes, play states, gravity, kill zones and drawing. Effects
 * are built from a line of YAML settings, then stepped or told to emit by hand. Results are read
 * either from the particle data or from pixels of a screenshot. The pixel tests first load a
 * camera, and effects loaded afterwards join it in the picture.
 */
#include "engine/particles/particle_system.h"

#include "engine/render/graphics.h"
#include "support/game_test.h"
#include "support/pixels.h"

namespace Engine {
namespace {

class ParticleSystemTest : public Testing::GameTest {
 protected:
  // Doubled braces are literal braces for fmt. Both texts are pasted in unchecked, so rest may
  // close the effect's map and begin another object, as the gravity test does. The counter gives
  // every scene its own name, since one test may load several.
  ParticleSystem& Effect(std::string_view settings, std::string_view rest = "position: [0, 0]") {
    return *Load(fmt::format("- {{name: Effect, ParticleSystem: {{{}}}, {}}}", settings, rest),
                 fmt::format("Scene{}", ++_scenes))
                ->FindComponent<ParticleSystem>();
  }

  // Offsets are in pixels from the centre of a 1280 by 720 picture. Cutting to seven characters
  // keeps #rrggbb and drops anything after it.
  static std::string Pixel(Vec2 fromCentre) {
    return Testing::PixelAt(Service<Graphics>().Screenshot(), Vec2(640, 360) + fromCentre).substr(0, 7);
  }

 private:
  int _scenes = 0;
};

TEST_F(ParticleSystemTest, EmitsByRateAndBursts) {
  // The loop lasts one second by default. That gives 4.2 * 2.5 = 10 whole particles when looping,
  // 4 from a single pass and 6 after a delay of one second. Bursts of 5 at 0, 1 and 2 seconds make
  // 15. The timed pair makes two full rounds of 11 plus the 1 due at 2.25, so 23.
  const std::pair<std::string_view, int> afterTwoAndAHalfSeconds[] = {
      {"rate: 4.2", 10},
      {"rate: 4.2, loop: false", 4},
      {"rate: 4.2, delay: 1", 6},
      {"rate: 4.2, simulationSpeed: 2", 21},
      {"rate: 4.2, playOnStart: false", 0},
      {"rate: 4.2, emission: false", 0},
      {"rate: 1000, maxParticles: 7", 7},
      {"bursts: 5", 15},
      {"bursts: 5, duration: 0, loop: false", 5},
      {"bursts: [{time: 0.25, count: 1}, {time: 0.75, count: 10}]", 23},
  };
  for (const auto& [settings, count] : afterTwoAndAHalfSeconds) {
    // The long lifetime keeps particles from dying, so the count equals the number emitted.
    const ParticleSystem& effect = Effect(fmt::format("lifetime: 99, {}", settings));
    // 150 frames are 2.5 seconds. The extra frame carries the double-speed case, due its 21st
    // particle at exactly that moment, over the edge.
    Step(151);
    EXPECT_EQ(effect.ParticleCount(), count) << settings;
  }
}

TEST_F(ParticleSystemTest, ShapesBoundWhereParticlesStartAndHead) {
  using Particle = ParticleSystem::Particle;
  // The predicates capture nothing, so they convert to plain function pointers. In the first case
  // particles start on the rim at radius 2 and head outwards at speed 1, so position equals twice
  // the velocity.
  const std::pair<std::string_view, bool (*)(const Particle&)> cases[] = {
      {"shape: Circle, radius: 2, radiusThickness: 0",
       [](const Particle& p) { return glm::distance(p.position, 2.0f * p.velocity) < 1e-4f; }},
      {"shape: Circle, radius: 2, arc: 180, direction: 0", [](const Particle& p) { return p.position.x >= 0; }},
      {"shape: Donut, radius: 2, donutRadius: 0.5",
       [](const Particle& p) { return std::abs(glm::length(p.position) - 2) <= 0.5f; }},
      {"shape: Cone, angle: 45", [](const Particle& p) { return p.velocity.y >= std::abs(p.velocity.x); }},
      {"shape: Box, box: [4, 1]",
       [](const Particle& p) {
         return Rect{-2, -0.5f, 4, 1}.Contains(p.position);
       }},
      {"size: [1, 2], color: ['#000000', '#ff0000']",
       [](const Particle& p) { return p.size >= 1 && p.size <= 2 && p.color.g == 0; }},
  };
  for (const auto& [settings, holds] : cases) {
    ParticleSystem& effect = Effect(settings);
    effect.Emit(200);
    const auto particles = effect.Particles();
    EXPECT_EQ(std::ranges::count_if(particles, holds), 200) << settings;
    // A shape that put its particles all in one place with one heading would pass the predicates.
    // The sum differs if either the start or the heading varies.
    EXPECT_NE(particles[0].position + particles[0].velocity, particles[1].position + particles[1].velocity) << settings;
  }
}

TEST_F(ParticleSystemTest, StopLetsParticlesLiveAndPauseFreezesThem) {
  ParticleSystem& effect = Effect("rate: 60", "children: [{name: Sub, ParticleSystem: {rate: 60, lifetime: 2}}]");
  const ParticleSystem& sub = Get<ParticleSystem>("Sub");
  Wait(0.5f);
  effect.Pause();
  // The count is taken from the child, so it also shows that Pause, Stop and Clear reach
  // sub-systems.
  const int count = sub.ParticleCount();
  Wait(3);
  EXPECT_EQ(sub.ParticleCount(), count);
  EXPECT_FALSE(effect.IsPlaying());

  effect.Play();
  effect.Stop();
  Wait(0.2f);
  EXPECT_TRUE(effect.IsPlaying());
  EXPECT_FALSE(effect.IsEmitting());
  // The parent's particles have died by now. The child's oldest has lived about 0.5 + 1.2 = 1.7 of
  // its 2 seconds, so its count is unchanged and the whole effect is still live.
  Wait(1);
  EXPECT_TRUE(effect.IsStopped());
  EXPECT_TRUE(effect.IsLive());
  // Passing false clears the parent alone and leaves the child's particles.
  effect.Clear(false);
  EXPECT_EQ(sub.ParticleCount(), count);
  effect.Clear();
  EXPECT_FALSE(effect.IsLive());
}

TEST_F(ParticleSystemTest, DestroysItselfOnlyAfterPlayingAndAfterItsSubSystems) {
  const Ref<ParticleSystem> effect =
      Effect("playOnStart: false, loop: false, duration: 0.1, bursts: 1, stopAction: Destroy",
             "children: [{name: Sub, ParticleSystem: {playOnStart: false, loop: false, bursts: 1, lifetime: 2}}]");
  // Stopping a system that has never played must not trigger its stop action.
  effect->Stop();
  Wait(3);
  ASSERT_TRUE(effect);
  effect->Play();
  // The parent is finished long before this, but the child's particle lives 2 seconds. The object
  // is therefore still there at 1.9 and gone at 2.2.
  Wait(1.9f);
  EXPECT_TRUE(effect);
  Wait(0.3f);
  EXPECT_FALSE(effect);
}

TEST_F(ParticleSystemTest, GravityReachesLivingParticlesAndAZoneKillsThem) {
  // The second text closes the effect's map and opens Floor, whose last brace comes from the
  // format in Effect. The emitter is turned by 180 degrees to show that gravity still pulls down
  // in the world.
  ParticleSystem& effect = Effect("speed: 0, lifetime: 99, killZone: /Floor", R"(rotation: 180}
- {name: Floor, position: [0, -3], BoxCollider: {size: [2, 2]})");
  effect.Emit(1);
  Wait(1);
  effect.gravity = 0.3f;
  Wait(1);
  // An assertion rather than an expectation, because the next line reads the first particle.
  ASSERT_EQ(effect.ParticleCount(), 1);
  // One second of fall at 0.3 gravity covers 0.5 * 9.81 * 0.3 = 1.47. The particle's position is
  // local to the emitter, so it is transformed first.
  EXPECT_NEAR(effect.GetTransform().TransformPoint(ToVec3(effect.Particles()[0].position)).y, -1.47f, 0.05f);
  // After 1.5 seconds the fall would reach 3.3, and the floor's box spans -4 to -2, so the
  // particle has entered the zone.
  Wait(0.5f);
  EXPECT_EQ(effect.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, LocalParticlesMoveWithTheEmitterAndWorldOnesStay) {
  // Size 3.6 is half the visible height, so 720 pixels show 7.2 units and one unit is 100 pixels.
  Load("- {name: Camera, position: [0, 0, -10], Camera: {size: 3.6}}");
  for (const auto settings :
       {"space: Local, color: '#ff0000'", "space: World, colorOverLife: ['#00ff00', '#00ff00']"}) {
    ParticleSystem& effect = Effect(fmt::format("speed: 0, size: 0.5, {}", settings), "scale: 2");
    effect.Emit(1);
    // Moving the emitter after emitting separates the two spaces. The local particle goes along to
    // 300 pixels, while the world one stays at the centre. Size 0.5 at scale 2 gives a radius of
    // 50 pixels, so 40 is inside and 60 outside.
    effect.GetTransform().SetPosition(Vec2(3, 0));
  }
  EXPECT_EQ(Pixel({340, 0}), "#ff0000");
  EXPECT_EQ(Pixel({40, 0}), "#00ff00");
  EXPECT_EQ(Pixel({60, 0}), "#000000");
}

TEST_F(ParticleSystemTest, StretchesAlongTheMovement) {
  Load("- {name: Camera, position: [0, 0, -10], Camera: {size: 3.6}}");
  Effect("shape: Cone, speed: 2, size: 0.5, renderMode: Stretched, velocityScale: 1").Emit(1);
  // An unstretched particle would end 25 pixels from the centre. Reaching 110 along the movement
  // but not 35 across it shows that just the length grew.
  EXPECT_EQ(Pixel({0, 110}), "#ffffff");
  EXPECT_EQ(Pixel({35, 0}), "#000000");
}

TEST_F(ParticleSystemTest, TakesItsPlaceAmongTheWidgetsOfACanvas) {
  Load(R"(
- {name: Camera, Camera: {}}
- name: Canvas
  Canvas: {mode: Overlay}
  children:
    - {name: Effect, scale: 100, ParticleImage: {}, ParticleSystem: {bursts: 1, speed: 0, size: 3}}
    - {name: Cover, RectTransform: {size: [50, 50]}, Image: {picture: fx/particles/dot, color: "#0000ff"}}
)");
  Step(2);
  // Cover comes after the effect among its siblings, so it is drawn on top, but it reaches just 25
  // pixels from the centre. At 100 pixels the particle, 300 wide, shows.
  EXPECT_EQ(Pixel({0, 0}), "#0000ff");
  EXPECT_EQ(Pixel({100, 0}), "#ffffff");
}

}  // namespace
}  // namespace Engine
