#pragma once

#include "engine/physics/joints.h"
#include "engine/render/line_renderer.h"
#include "framework/core/input/clickable.h"
#include "game/stations/interactable.h"

namespace Game {

/// A slingshot that launches its pet into the air. The pet sits in a bag that a spring holds between the fork's two
/// strings; the player pulls the bag, at most `MaxDistance` away, and lets go, and the pet flies off towards the rest
/// point as hard as the bag was pulled. A pet that nobody pulls climbs out after a while.
class Slingshot : public Interactable {
 public:
  static constexpr float DefaultDiscardTime = 5, MaxDistance = 5, BagForce = 150;
  static constexpr float ResetBagSpriteRotationSpeed = 2, SetSimulatedRigidbodyDelay = 1;
  static constexpr float SparklesParticleSystemDuration = 0.3f;

  static void Describe(Engine::TypeBuilder<Slingshot>& type);

  /// Where the spring holds the bag.
  Engine::Vec2 RestPoint() const { return Engine::Vec2(GetTransform().Position()) + _slingshotOffset; }
  /// The bag's place for a pull of `offset` from the rest point: at most `MaxDistance` long, and between the heights.
  Engine::Vec2 GetNewPosition(Engine::Vec2 offset) const;
  /// A share of `force` as large as the pull's of the longest one.
  float GetForce(float force) const;
  /// How far the bag is from its rest point.
  float Pull() const { return glm::distance(BagPosition(), RestPoint()); }
  /// The force of the last launch.
  float LaunchForce() const { return _launchForce; }
  void DiscardActor() { ThrowActorOutFromInteractable(); }

 private:
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnDestroy() override;
  void OnActorReceivedHandler(Actor& actor) override;
  void OnActorRemovedHandler(Actor& actor) override;

  void OnPointerDown(const Framework::Core::DownInputData& data);
  void OnPointerHold(const Framework::Core::HoldInputData& data);
  void OnPointerUp();
  void CatapultActor(Actor& actor);
  void SetStringsLinePoints() const;
  void SetStringsLineWidth() const;
  void SetShadowPosition() const;
  void SetRigidbodySimulated() const { _bagRigidBody->SetSimulated(true); }
  void EnableClickableCollider(bool enabled) const { _clickable->clickableCollider->SetEnabled(enabled); }
  Engine::Vec2 BagPosition() const { return _bagBodyTransform->Position(); }

  float SlinghotMaxForce = 1500;
  Engine::Ref<Framework::Core::Clickable> _clickable;
  Engine::Ref<Engine::Transform> _bagBodyTransform, _bagSpriteTransform;
  Engine::Ref<Engine::Rigidbody> _bagRigidBody;
  Engine::Ref<Engine::SpringJoint> _springJoint;
  Engine::Vec2 _slingshotOffset{0, 2.75f};
  Engine::Vec3 _backPointOffsetPosition0{-0.492f, 2.748f, 0}, _frontPointOffsetPosition0{0.516f, 2.68f, 0};
  Engine::Ref<Engine::SoundGroup> _slingshotStretch;
  Engine::Ref<Engine::LineRenderer> _backLine, _frontLine;
  Engine::Ref<Engine::Transform> _backPoint1, _frontPoint1;
  float _lowerYLimit = -0.4f, _upperYLimit = 2;

  float _initialStringLineWidth = 0.8f;
  Engine::Vec2 _pointerOffset;
  float _launchForce = 0;
};

}  // namespace Game
