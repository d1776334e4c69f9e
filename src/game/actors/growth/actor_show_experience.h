#pragma once

#include "engine/particles/particle_system.h"
#include "engine/text/world_text.h"
#include "framework/utility/values/scriptable_value.h"

namespace Game {

class Actor;
class ActorExperience;
class PercentageBar;

/// The experience bar over a pet: shown while the pet is carried, and for a while after it has earned something.
class ActorShowExperience : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<ActorShowExperience>& type);

  void EnableForceShow();
  void DisableForceShow() { _forceShow = false; }
  Engine::Transform& PercentageBarTransform() const;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void PlaceBar();
  void RefreshBar();
  void Show();
  Engine::Routine PopUp();
  void Hide();
  void FinishHiding();
  void ForceForAWhile();
  void HandleGain();
  void HandleLevelUp();
  void WriteLevel();

  Engine::Ref<ActorExperience> _actorExperience;
  Engine::Ref<PercentageBar> _percentageBar;
  Engine::Ref<Actor> _actor;
  Engine::Ref<Engine::WorldText> _levelText;
  Engine::Ref<Engine::ParticleSystem> _psExperience, _psLevelUp;
  Engine::Ref<Engine::Transform> _raysLevelUp, _starLevelUp, _numberLevelUp;
  /// Above the hat bone.
  Engine::Ref<Framework::Utility::ScriptableValue<float>> _experienceBarYOffset;
  /// In seconds.
  float _showDelay = 0.2f, _forceShowDuration = 4;
  bool _shown = false, _hidingInTransition = false, _forceShow = false;
};

}  // namespace Game
