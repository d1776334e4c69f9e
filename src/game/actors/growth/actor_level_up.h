#pragma once

#include "engine/audio/sound_group.h"
#include "engine/particles/particle_system.h"
#include "framework/utility/values/savable_value.h"
#include "game/actors/growth/currency_reward.h"

namespace Game {

class Actor;
class ActorCurrencyRewardsHandler;
class ActorDataHolder;
class CosmeticsBehaviour;

/// Celebrates a new level once the pet is on the floor, hands out its reward, and gives the pet the form it has earned.
class ActorLevelUp : public Engine::Behaviour {
 public:
  static constexpr float LEVELUP_TEXT_ANIMATION_DURATION = 0.5f, LEVELUP_TEXT_ANIMATION_FINISH_DELAY = 0.2f;
  static constexpr float LEVELUP_TEXT_ANIMATION_Y_OFFSET = 1;
  static constexpr float EVOLVE_FORM_DELAY = 0.5f;
  static constexpr int LevelUpCurrencyRewardsValue = 30;

  static void Describe(Engine::TypeBuilder<ActorLevelUp>& type);

  /// Gets the index of the new form.
  Engine::Event<int> OnEvolved;

  bool IsPlayingLevelUpAnimation() const { return _isPlaying; }

  /// Does nothing unless the level has changed since it last ran.
  void LevelUp();
  void StopActorExperienceForceShow();
  void PlayShineAnimations() { _spiralPS->Play(); }
  void StopShineAnimations() { _spiralPS->Stop(); }

 private:
  void OnCreate() override;
  void OnFirstFrame() override { UpdateEvolutionForm(); }

  void KeepReward();
  CurrencyRewards Reward() const;
  void RaiseText();
  void FinishLevelUpTextAnimation();
  void UpdateEvolutionForm();
  void EvolveActorForm();
  void ReequipCosmetics();

  Engine::Ref<Actor> _actor;
  Engine::Ref<ActorDataHolder> _actorDataHolder;
  Engine::Ref<CosmeticsBehaviour> _cosmeticsBehaviour;
  Engine::Ref<Engine::Transform> _levelUpTextTransform;
  Engine::Ref<ActorCurrencyRewardsHandler> _actorCurrencyRewardsBubble;
  Engine::Ref<Engine::SoundGroup> _levelUpSound;
  Engine::Ref<Engine::MixerGroup> _audioMixerGroup;
  Engine::Ref<Framework::SavableIntValue> coinsCurrency, fuelCurrency, ticketsCurrency;
  Engine::Ref<Engine::ParticleSystem> _spiralPS;
  Engine::Ref<Framework::SavableBoolValue> _buddyPassUnlocked;

  bool _isPlaying = false;
  /// A reward is kept with the bubble for the celebration to come.
  bool _rewardKept = false;
  int _currentEvolutionFormIndex = 0;
  int _currentLevel = 0;
};

}  // namespace Game
