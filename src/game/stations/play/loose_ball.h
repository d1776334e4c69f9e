#pragma once

#include "engine/core/random.h"
#include "engine/physics/contacts.h"
#include "engine/render/gradient.h"

namespace Engine {
class Sprite;
class SortingGroup;
}  // namespace Engine

namespace Game {

/// A loose ball that lies in a station's basin. It belongs to the station until it is blown out over the rim; then it
/// lives a little longer on its own and fades away. It never counts as inside again.
class LooseBall : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<LooseBall>& type);

  /// After the inside flag has been applied. On leaving, a frame later, once the ball is free of its parent.
  Engine::Event<LooseBall&> OnInsideChanged;

  bool IsInside() const { return _isInside; }
  void SetInside(bool inside);
  Engine::Ref<Engine::Transform> Parent;

  void DestroyBall();

  /// For the looks and places of new balls. Balls come and go all the time, whether anyone plays or not, so they
  /// draw from a stream of their own and leave the town's other chances as they were.
  static Engine::RandomGenerator& Chance();

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

  /// Puts the shadow right under the ball, and draws the ball by its height.
  void FollowInside(float shadowOffset);

  Engine::Ref<Engine::Sprite> _spriteRenderer, _shadowRenderer;
  Engine::Ref<Engine::SortingGroup> _sortingGroup;
  Engine::Gradient _colors;
  float _outsideLongevity = 2, _fadeOutDuration = 0.5f;

 private:
  void Leave();

  bool _isInside = false;
};

/// The inside of a basin of loose balls: a ball whose body leaves it is out.
class LooseBallVolume : public Engine::Behaviour, public Engine::ITriggerListener {
 public:
  static void Describe(Engine::TypeBuilder<LooseBallVolume>& type);

 private:
  void OnTriggerExit(Engine::Collider& other) override;
};

}  // namespace Game
