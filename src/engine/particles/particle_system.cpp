/*
 * Simulates and draws flat particle effects. While enabled, a system has Advance called in the
 * particle phase of a frame: it moves the living particles, lets the emitter add new ones and
 * carries out the stop action when the effect is over. Timed emission and outside calls both go
 * through Emit, which caps the count and spawns each particle with a start and heading from the
 * shape. Particles live either in the emitter's frame or in the world's, and moving, killing and
 * drawing convert accordingly.
 */
#include "engine/particles/particle_system.h"

#include "engine/physics/collider.h"

namespace Engine {

REGISTER_TYPE(ParticleSystem, "ParticleSystem");
REGISTER_ENUM(ParticleSystem::Shape, "ParticleSystem+Shape", Sphere, Circle, Cone, Donut, Box, Edge);
REGISTER_ENUM(ParticleSystem::Space, "ParticleSystem+Space", Local, World);
REGISTER_ENUM(ParticleSystem::Scaling, "ParticleSystem+Scaling", Hierarchy, Local, Shape);
REGISTER_ENUM(ParticleSystem::StopAction, "ParticleSystem+StopAction", None, Disable, Destroy);
REGISTER_ENUM(ParticleSystem::RenderMode, "ParticleSystem+RenderMode", Flat, Stretched);

namespace {

constexpr Vec2 WorldGravity{0, -9.81f};
// With a duration of zero, a looping RunEmitter would use up no time in a pass and never end.
constexpr float ShortestDuration = 0.01f;
constexpr float SwaysPerSecond = 0.8f;

Vec2 Heading(float degrees) { return Rotated({1, 0}, degrees); }

/// How much a frame enlarges things.
float ScaleOf(const Affine& frame) { return std::sqrt(glm::length(frame.x) * glm::length(frame.y)); }

Color Blended(std::span<const Color> colors, float progress) {
  // Spreads the colours evenly over the life: with three, a progress of 0.75 gives place 1.5, half
  // way from the second to the third. The span must not be empty, or size() - 1 wraps around.
  const float place = Clamp01(progress) * static_cast<float>(colors.size() - 1);
  const auto from = static_cast<size_t>(place);
  return Lerp(colors[from], colors[std::min(from + 1, colors.size() - 1)], place - static_cast<float>(from));
}

template <class T>
T Pick(const std::vector<T>& choices, T none, RandomGenerator& random) {
  // An empty list costs no draw, so filling one changes the random numbers that follow.
  return choices.empty() ? none : choices[random.Range(0, static_cast<int>(choices.size()))];
}

/// Where a particle starts, and its heading.
std::pair<Vec2, Vec2> Launch(const ParticleSystem& system, RandomGenerator& random) {
  using enum ParticleSystem::Shape;
  const auto either = [&](float reach) { return random.Range(-reach, reach); };
  if (system.shape == Cone || system.shape == Box || system.shape == Edge) {
    // Shared by position and heading, so that a cone's particles lean towards the side they start
    // on. With direction 90, angle 30 and a draw of 1, the start lies at 180 degrees and the
    // heading is 120.
    const float across = either(1);
    const Vec2 position = system.shape == Box ? Vec2(across * system.box.x, either(system.box.y)) / 2.0f
                                              : Heading(system.direction + 90) * across * system.radius;
    // A cone fans out; the others scatter.
    return {position, Heading(system.direction + (system.shape == Cone ? across : either(1)) * system.angle)};
  }

  const Vec2 outwards = Heading(system.direction + either(system.arc / 2));
  // The square root spreads particles evenly by area, as outer rings have more room. With inner at
  // 0, a draw of 0.25 lands at half the radius.
  const auto evenWithin = [&](float inner) { return std::sqrt(random.Range(inner * inner, 1.0f)); };
  // A thickness of 1 fills the whole disc, and 0 leaves only the rim.
  const float inner = 1 - Clamp01(system.radiusThickness);
  if (system.shape == Donut) {
    const Vec2 offRing = Heading(either(180)) * system.donutRadius;
    return {outwards * system.radius + offRing * evenWithin(inner), outwards};
  }
  // A sphere is seen from the front: what flies towards the viewer seems slower and nearer the middle.
  const float depth = system.shape == Sphere ? either(1) : 0;
  // A depth of 0.6 leaves a heading of length 0.8. Spawn multiplies the speed by it, so the
  // particle is slower as well as nearer the middle.
  const Vec2 heading = outwards * std::sqrt(1 - depth * depth);
  return {heading * system.radius * evenWithin(inner), heading};
}

}  // namespace

template <class T>
void Between<T>::Describe(TypeBuilder<Between>& type) {
  type.Field("min", &Between::min)
      .Field("max", &Between::max)
      .Parse([](Between& range, const Node& node, ContentReader& reader) {
        // Only a list of exactly two items gives the ends separately; anything else, other lists
        // included, is read as one T.
        if (node.IsList() && node.Items().size() == 2) {
          range = {reader.Read<T>(node.Items()[0]), reader.Read<T>(node.Items()[1])};
        } else {
          range = reader.Read<T>(node);
        }
      });
}
// The template's body is in this source file, so the types used elsewhere must be instantiated
// here.
template struct Between<float>;
template struct Between<Color>;

void ParticleSystem::Burst::Describe(TypeBuilder<Burst>& type) {
  type.Field("time", &Burst::time)
      .Field("count", &Burst::count)
      .Parse([](Burst& burst, const Node& node, ContentReader& reader) {
        // A bare number is the count alone and leaves the time as it was.
        if (node.IsScalar()) return reader.Read(node, burst.count);
        reader.ReadFields(node, burst);
      });
}

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
  using Self = ParticleSystem;
  // Play, Stop and Clear are wrapped in lambdas below because a member pointer carries no default
  // argument.
  type.Base<Renderer>()
      .Field("duration", &Self::duration)
      .Field("delay", &Self::delay)
      .Field("loop", &Self::loop)
      .Field("playOnStart", &Self::playOnStart)
      .Field("simulationSpeed", &Self::simulationSpeed)
      .Field("space", &Self::space)
      .Field("scaling", &Self::scaling)
      .Field("stopAction", &Self::stopAction)
      .Field("maxParticles", &Self::maxParticles)
      .Field("emission", &Self::emission)
      .Field("rate", &Self::rate)
      .Field("bursts", &Self::bursts)
      .Field("shape", &Self::shape)
      .Field("radius", &Self::radius)
      .Field("radiusThickness", &Self::radiusThickness)
      .Field("donutRadius", &Self::donutRadius)
      .Field("arc", &Self::arc)
      .Field("direction", &Self::direction)
      .Field("angle", &Self::angle)
      .Field("box", &Self::box)
      .Field("lifetime", &Self::lifetime)
      .Field("speed", &Self::speed)
      .Field("rotation", &Self::rotation)
      .Field("spin", &Self::spin)
      .Field("size", &Self::size)
      .Field("gravity", &Self::gravity)
      .Field("color", &Self::color)
      .Field("palette", &Self::palette)
      .Field("pictures", &Self::pictures)
      .Field("drag", &Self::drag)
      .Field("sway", &Self::sway)
      .Field("tumble", &Self::tumble)
      .Field("sizeOverLife", &Self::sizeOverLife)
      .Field("alphaOverLife", &Self::alphaOverLife)
      .Field("colorOverLife", &Self::colorOverLife)
      .Field("killZone", &Self::killZone)
      .Field("renderMode", &Self::renderMode)
      .Field("lengthScale", &Self::lengthScale)
      .Field("velocityScale", &Self::velocityScale)
      .Field("blend", &Self::blend)
      .Property("IsPlaying", &Self::IsPlaying)
      .Property("IsEmitting", &Self::IsEmitting)
      .Property("ParticleCount", &Self::ParticleCount)
      .Method("Play", [](Self& self) { self.Play(); })
      .Method("Stop", [](Self& self) { self.Stop(); })
      .Method("Clear", [](Self& self) { self.Clear(); })
      .Method("Emit", &Self::Emit);
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  Runtime::Current().On(Phase::Particles).Subscribe(this, &ParticleSystem::Advance);
  // Only this system: a child follows its own playOnStart when it is enabled.
  if (playOnStart) Play(false);
}

void ParticleSystem::OnDisable() {
  Runtime::Current().On(Phase::Particles).UnsubscribeAll(this);
  _particles.clear();
  // The stop action is forgotten too, or a system switched off in mid-effect could carry it out
  // after being enabled again.
  _running = _emitting = _paused = _stopActionDue = false;
  Renderer::OnDisable();
}

void ParticleSystem::ForSystems(bool withChildren, void (*action)(ParticleSystem&)) {
  if (!withChildren) return action(*this);
  for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) action(*system);
}

void ParticleSystem::Play(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& system) {
    // Lifting the pause is enough to resume, as time and particles were kept. A system that is
    // still emitting isn't restarted.
    if (std::exchange(system._paused, false) || system._emitting) return;
    // A sub-system that has yet to be enabled, in the same activation as its parent, must start too.
    if (!system.Enabled() || !system.GetGameObject().ActiveInHierarchy()) return;
    system._running = system._emitting = true;
    // Negative time is the delay: RunEmitter emits nothing until it passes zero.
    system._time = -system.delay;
    system._owed = 0;
  });
}

void ParticleSystem::Stop(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& system) {
    // Particles already out live on, and the pause is lifted so that they can run out.
    system._emitting = system._paused = false;
    system._running = !system._particles.empty();
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& system) { system._paused = system._running; });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSystems(withChildren, [](ParticleSystem& system) {
    system._particles.clear();
    // Emission goes on if it was on; a system that only waited for its last particles ends here.
    system._running = system._emitting;
    system._paused = system._paused && system._running;
  });
}

bool ParticleSystem::IsLive(bool withChildren) const {
  if (_running || !withChildren) return _running;
  return std::ranges::any_of(GetComponentsInChildren<ParticleSystem>(),
                             [](ParticleSystem* system) { return system->_running; });
}

Affine ParticleSystem::EmitterFrame() const {
  const Transform& transform = GetTransform();
  const Affine world = Affine::Of(transform.Matrix());
  if (scaling == Scaling::Hierarchy) return world;
  // Both other modes strip the world axes to their directions. Local puts back the object's own
  // scale, without its parents'; Shape puts back none, and Spawn scales the start position
  // instead.
  const Vec2 scale = scaling == Scaling::Local ? glm::abs(Vec2(transform.LocalScale())) : Vec2(1);
  return {Normalized(world.x) * scale.x, Normalized(world.y) * scale.y, world.origin};
}

void ParticleSystem::Emit(int count) {
  if (!IsActiveAndEnabled()) return;
  // One draw from the game's generator, so that effects don't change what else it decides.
  if (!std::exchange(_seeded, true)) _random = RandomGenerator(Random::Generator().Next());
  if (pictures.empty() && !_dot) _dot = Assets::Load<Picture>("fx/particles/dot");

  const Affine emitter = EmitterFrame();
  // With maxParticles at 100 and 98 alive, a burst of 10 spawns 2. A full system gives zero or
  // less, and the loop doesn't run.
  for (count = std::min(count, maxParticles - ParticleCount()); count > 0; --count) Spawn(emitter);
  // A stopped system can be told to emit, and must then run until those particles are gone.
  _running = _running || !_particles.empty();
}

void ParticleSystem::Spawn(const Affine& emitter) {
  const auto [position, heading] = Launch(*this, _random);
  // Braced initialisers are evaluated in the order written, so moving a line that draws changes
  // what the same seed produces.
  Particle particle{
      .position = scaling == Scaling::Shape ? position * glm::abs(Vec2(GetTransform().LossyScale())) : position,
      .velocity = heading * speed.Draw(_random),
      .age = 0,
      .lifetime = lifetime.Draw(_random),
      .size = size.Draw(_random),
      .rotation = rotation.Draw(_random),
      .spin = spin.Draw(_random),
      .luck = _random.Value(),
      .color = color.Draw(_random),
      .picture = Pick(pictures, _dot, _random)};
  particle.color = particle.color * Pick(palette, Color::White(), _random);
  // World particles are converted once, at birth, and no longer follow the emitter. Local ones
  // stay in its frame until they are drawn.
  if (space == Space::World) {
    particle.position = emitter * particle.position;
    particle.velocity = emitter.Direction(particle.velocity);
    particle.size *= ScaleOf(emitter);
  }
  // DrawParticles divides by the lifetime, so it must be above zero.
  if (particle.lifetime > 0) _particles.push_back(particle);
}

void ParticleSystem::Advance() {
  if (IsPlaying()) {
    const float seconds = Time::Delta() * std::max(simulationSpeed, 0.0f);
    // Moving comes before emitting, so new particles are first drawn at their start, with age 0.
    Move(seconds);
    if (_emitting) RunEmitter(seconds);
    _running = _emitting || !_particles.empty();
    _stopActionDue = stopAction != StopAction::None;
  }
  FinishIfDone();
}

void ParticleSystem::Move(float seconds) {
  // Gravity and sway keep their directions in the world, and are scaled along with the effect.
  const Affine emitter = EmitterFrame();
  const Vec2 xAxis = Normalized(emitter.x), yAxis = Normalized(emitter.y);
  // Turns a world vector into the space of the particles. In an emitter turned by 90 degrees, (0,
  // -1) becomes (-1, 0). The local result is left unscaled, because the frame adds the scale on
  // drawing.
  const auto simulated = [&](Vec2 world) {
    return space == Space::World ? world * ScaleOf(emitter) : Vec2(glm::dot(world, xAxis), glm::dot(world, yAxis));
  };
  const Vec2 fall = simulated(WorldGravity) * seconds, drift = simulated({sway, 0}) * seconds;
  // Exponential decay doesn't depend on how time is cut: two half steps keep as much speed as one
  // whole step.
  const float kept = std::exp(-drag * seconds);

  for (Particle& particle : _particles) {
    particle.age += seconds;
    // Luck is drawn once, so a particle keeps its own gravity between min and max for life. It
    // also shifts the phase of sway and tumble, so that particles don't swing together.
    particle.velocity = particle.velocity * kept + fall * Lerp(gravity.min, gravity.max, particle.luck);
    particle.position += particle.velocity * seconds;
    if (sway != 0) particle.position += drift * std::sin(2 * Pi * (particle.age * SwaysPerSecond + particle.luck));
    particle.rotation += particle.spin * seconds;
  }

  const bool kills = killZone && killZone->IsActiveAndEnabled();
  std::erase_if(_particles, [&](const Particle& particle) {
    // The zone is tested in world space, so local particles are converted first.
    return particle.age >= particle.lifetime ||
           (kills && killZone->OverlapPoint(space == Space::World ? particle.position : emitter * particle.position));
  });
}

void ParticleSystem::RunEmitter(float seconds) {
  const float length = std::max(duration, ShortestDuration);
  // Cuts the step at the end of each cycle. With a duration of 1, a time of 0.9 and a step of 0.3,
  // the first pass covers 0.9 to 1 and, if looping, the second covers 0 to 0.2.
  while (seconds > 0 && _emitting) {
    const bool reachesEnd = _time + seconds >= length;
    const float from = _time, to = reachesEnd ? length : _time + seconds;
    // The time may lie past the end if the duration was shortened during play; the max keeps that
    // from adding seconds.
    seconds = reachesEnd ? seconds - std::max(length - from, 0.0f) : 0;
    _time = reachesEnd ? 0 : to;
    _emitting = loop || !reachesEnd;
    // The cycle's time has moved on by now, even during the delay or with emission off.
    if (!emission || to <= 0) continue;

    // Only time after the delay counts, and the fraction is carried over. A rate of 10 earns about
    // 0.167 in a frame of 1/60 s, so a particle comes out about every sixth frame.
    _owed += std::max(rate.Draw(_random), 0.0f) * std::max(to - std::max(from, 0.0f), 0.0f);
    const int earned = FloorToInt(_owed);
    _owed -= static_cast<float>(earned);
    if (earned > 0) Emit(earned);
    for (const Burst& burst : bursts) {
      // The half-open range fires a burst on the border of two passes once. One at time 0 fires as
      // each cycle starts, and one at or past the cycle's end never does.
      if (burst.time >= from && burst.time < to) Emit(burst.count);
    }
  }
}

void ParticleSystem::FinishIfDone() {
  if (!_stopActionDue || IsLive()) return;
  // Cleared before acting, so that the action happens once per play.
  _stopActionDue = false;
  if (stopAction == StopAction::Destroy) Destroy(GetGameObject());
  if (stopAction == StopAction::Disable) GetGameObject().SetActive(false);
}

void ParticleSystem::DrawParticles(Painter& painter, float z, Color fade) const {
  // World particles are already where they belong, so their frame is the identity.
  const Affine toWorld = space == Space::World ? Affine() : EmitterFrame();
  const float scale = ScaleOf(toWorld);
  for (const Particle& particle : _particles) {
    if (!particle.picture) continue;
    const float progress = particle.age / particle.lifetime;
    Color tint = colorOverLife.empty() ? particle.color : particle.color * Blended(colorOverLife, progress);
    if (alphaOverLife) tint.a *= Clamp01(alphaOverLife->Evaluate(progress));

    Mount mount{toWorld * particle.position, particle.rotation,
                Vec2(particle.size * scale * (sizeOverLife ? sizeOverLife->Evaluate(progress) : 1))};
    if (renderMode == RenderMode::Stretched) {
      const Vec2 velocity = toWorld.Direction(particle.velocity);
      mount.rotation = Affine{velocity}.Degrees();
      // Only the length along the flight is stretched. With size 1, lengthScale 2, velocityScale
      // 0.1 and speed 10 it is 2 + 1 = 3, while the width stays 1.
      mount.scale.x = mount.scale.x * lengthScale + glm::length(velocity) * velocityScale;
    }
    // The cosine squashes the height through zero and turns it negative, which looks like a card
    // flipping over.
    if (tumble != 0) mount.scale.y *= std::cos(2 * Pi * (particle.age * tumble + particle.luck));
    const Vec2 pictureSize = particle.picture->Size();
    // Makes the particle's size that of the picture's longer side: at size 3, a 2 by 1 picture is
    // drawn 3 by 1.5.
    mount.scale /= std::max(pictureSize.x, pictureSize.y);
    Mat4 matrix = mount.ToAffine().ToMatrix();
    matrix[3].z = z;
    painter.Draw(*particle.picture, matrix, tint * fade, blend);
  }
}

void ParticleSystem::Draw(Painter& painter) {
  // A system claimed by an image is painted through DrawParticles in the canvas, and drawing it
  // here too would show it twice.
  if (!_drawnBy) DrawParticles(painter, GetTransform().Position().z, Color::White());
}

}  // namespace Engine
