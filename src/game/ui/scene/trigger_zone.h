#pragma once

#include "engine/physics/contacts.h"
#include "framework/core/sockets/tags.h"
#include "framework/utility/events/framework_event.h"

namespace Game {

/// Kicks loose draggables out of its trigger.
class TriggerZone : public Engine::Behaviour, public Engine::ITriggerListener {
 public:
  enum class TriggerType { TriggerOnStay = 0, TriggerOnEnter = 1 };

  static void Describe(Engine::TypeBuilder<TriggerZone>& type);

  /// For whatever is inside, kicked or not. Only the one that the zone's type names is raised.
  Engine::Event<Engine::Transform&> OnZoneEnter, OnZoneStay;

  void SetXForce(float x) { forceX = x; }
  void SetYForce(float y) { forceY = y; }

  void OnTriggerEnter(Engine::Collider& other) override;
  void OnTriggerStay(Engine::Collider& other) override;

 private:
  void Kick(Engine::Collider& other) const;

  /// An impulse.
  float forceX = 5, forceY = 0;
  TriggerType triggerType = TriggerType::TriggerOnStay;
  std::vector<Engine::Ref<Framework::Core::KeyTag>> draggablesToIgnore;
  Framework::FrameworkEventTransform triggerEnter, triggerStay;
};

}  // namespace Game
