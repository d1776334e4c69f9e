/*
 * Celebrates a pet's new level and then offers its reward. A level event sets the reward aside and
 * starts the celebration if the pet is in the catch area and on the floor; otherwise the catch
 * collider's event starts it. The celebration forces the experience bar to show, schedules a
 * change of form if one is due, and raises a text with shine and sound. When the text is done, the
 * reward goes to the bubble, which ends the forced bar and the shine as it hides.
 */
#include "game/actors/growth/actor_level_up.h"

#include "engine/tween/tweens.h"
#include "game/actors/actor.h"
#include "game/actors/growth/actor_currency_rewards_handler.h"
#include "game/actors/growth/actor_experience.h"
#include "game/actors/growth/actor_show_experience.h"
#include "game/actors/record/actor_data_holder.h"
#include "game/collections/cosmetics_behaviour.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(ActorLevelUp, "ActorLevelUp");

void ActorLevelUp::Describe(TypeBuilder<ActorLevelUp>& type) {
  type.Base<Behaviour>()
      .Field("_actor", &ActorLevelUp::_actor, FromSelf | Required)
      .Field("_actorDataHolder", &ActorLevelUp::_actorDataHolder, FromSelf)
      .Field("_cosmeticsBehaviour", &ActorLevelUp::_cosmeticsBehaviour, FromSelf)
      .Field("_levelUpTextTransform", &ActorLevelUp::_levelUpTextTransform, Required)
      .Field("_actorCurrencyRewardsBubble", &ActorLevelUp::_actorCurrencyRewardsBubble, Required)
      .Field("_levelUpSound", &ActorLevelUp::_levelUpSound)
      .Field("_audioMixerGroup", &ActorLevelUp::_audioMixerGroup)
      .Field("coinsCurrency", &ActorLevelUp::coinsCurrency, Required)
      .Field("fuelCurrency", &ActorLevelUp::fuelCurrency, Required)
      .Field("ticketsCurrency", &ActorLevelUp::ticketsCurrency, Required)
      .Field("_spiralPS", &ActorLevelUp::_spiralPS, Required)
      .Field("_buddyPassUnlocked", &ActorLevelUp::_buddyPassUnlocked)
      .Property("IsPlayingLevelUpAnimation", &ActorLevelUp::IsPlayingLevelUpAnimation)
      .Method("PlayShineAnimations", &ActorLevelUp::PlayShineAnimations)
      .Method("StopShineAnimations", &ActorLevelUp::StopShineAnimations);
}

void ActorLevelUp::OnCreate() {
  ActorExperience& experience = *_actor->GetActorExperience();
  experience.OnLevelUp.Subscribe(this, [this] {
    KeepReward();
    // A level that cannot be celebrated here stays uncelebrated in `_currentLevel` until the
    // collider's event calls `LevelUp`.
    if (_actor->InCatch() && _actor->IsOnFloor()) LevelUp();
  });
  _actor->OnTriggerEnterCatchCollider.Subscribe(this, &ActorLevelUp::LevelUp);
  if (_actorDataHolder) _actorDataHolder->OnLoaded.Subscribe(this, &ActorLevelUp::ReequipCosmetics);
  _levelUpTextTransform->GetGameObject().SetActive(false);
  // Starting from the level of the saved points keeps levels reached in earlier runs from being
  // celebrated again.
  _currentLevel = experience.GetExperienceLevel();
}

void ActorLevelUp::LevelUp() {
  const int level = _actor->GetActorExperience()->Level();
  // The collider's event also comes when no level was gained, and stops here. A pet that went from
  // 3 to 5 in the meantime passes once, with 5.
  if (std::exchange(_currentLevel, level) == level) return;
  _actor->GetActorShowExperience()->EnableForceShow();
  UpdateEvolutionForm();
  // A level reached while the text is up still updates the bar and the form, but does not start a
  // second text or sound.
  if (std::exchange(_isPlaying, true)) return;

  _actor->DisableWalkingDraggingAndStates();
  RaiseText();
  PlayShineAnimations();
  if (_levelUpSound) _levelUpSound->Play(GetTransform(), _audioMixerGroup);
}

void ActorLevelUp::RaiseText() {
  Transform& text = *_levelUpTextTransform;
  text.SetPosition(_actor->GetActorShowExperience()->PercentageBarTransform().Position());
  text.GetGameObject().SetActive(true);
  Tweens::Scale(text, 0.0f, LEVELUP_TEXT_ANIMATION_DURATION).From();
  // The target is measured from where the text was just placed at the bar, so the position must be
  // set before this.
  Tweens::LocalMoveY(text, text.LocalPosition().y + LEVELUP_TEXT_ANIMATION_Y_OFFSET, LEVELUP_TEXT_ANIMATION_DURATION)
      .OnComplete(this, [this] {
        CallLater("FinishLevelUpTextAnimation", LEVELUP_TEXT_ANIMATION_FINISH_DELAY,
                  &ActorLevelUp::FinishLevelUpTextAnimation);
      });
}

void ActorLevelUp::FinishLevelUpTextAnimation() {
  _isPlaying = false;
  _levelUpTextTransform->GetGameObject().SetActive(false);
  // Clearing the flag lets the next level keep a reward of its own.
  if (std::exchange(_rewardKept, false)) return _actorCurrencyRewardsBubble->ShowKept(0);
  _actorCurrencyRewardsBubble->ShowRewards(Reward(), 0);
}

CurrencyRewards ActorLevelUp::Reward() const {
  CurrencyRewards rewards{{coinsCurrency, LevelUpCurrencyRewardsValue}, {fuelCurrency, LevelUpCurrencyRewardsValue}};
  // The tickets make a third line, so the bubble needs a layout for two rewards and one for three.
  if (_buddyPassUnlocked && _buddyPassUnlocked->Value())
    rewards.push_back({ticketsCurrency, LevelUpCurrencyRewardsValue});
  return rewards;
}

// The level is in the values, written at once, and its reward used to reach the room only when the bubble showed it
// and the room was written: a kill before then, during the celebration or while the pet waited to land, lost the
// reward for good. It is kept with the pet as the level is reached, before the level is written (`AddExperience`
// holds the values), and the celebration then shows what was kept. The levels reached until then share it, as they
// share one celebration.
void ActorLevelUp::KeepReward() {
  if (std::exchange(_rewardKept, true)) return;
  _actorCurrencyRewardsBubble->Keep(Reward());
}

void ActorLevelUp::StopActorExperienceForceShow() {
  _actor->GetActorShowExperience()->DisableForceShow();
  StopShineAnimations();
}

void ActorLevelUp::UpdateEvolutionForm() {
  const int form = _actor->Info->actorExperienceInfo->GetEvolutionFormIndex();
  if (std::exchange(_currentEvolutionFormIndex, form) == form) return;
  // Only one change stays pending, and it reads the form index when it runs, so it applies the
  // latest form.
  CancelCalls("EvolveActorForm");
  CallLater("EvolveActorForm", EVOLVE_FORM_DELAY, &ActorLevelUp::EvolveActorForm);
}

void ActorLevelUp::EvolveActorForm() {
  _actor->Info->EvolutionDataArray.at(_currentEvolutionFormIndex).SetActorEvolution(*_actor);
  // The new form replaced the skeleton's data and skin, so the cosmetics are loaded again before
  // the subscribers hear of it.
  ReequipCosmetics();
  OnEvolved.Raise(_currentEvolutionFormIndex);
}

void ActorLevelUp::ReequipCosmetics() {
  if (_cosmeticsBehaviour) _cosmeticsBehaviour->LoadCosmeticsData(_cosmeticsBehaviour->GetCosmeticsData());
}

}  // namespace Game
