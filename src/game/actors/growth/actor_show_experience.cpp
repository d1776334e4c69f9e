/*
 * Shows the experience bar with a delayed pop-up and an animated retreat, and plays the effects
 * for gained experience and new levels. On each frame OnFrame chooses between Show and Hide from
 * the force flag and from whether the pet is held outside a socket. _shown stays true from Show
 * until FinishHiding, so a request made during the retreat waits for it to end. Experience events
 * can raise the force flag, and they schedule its fall under the name in Release.
 */
#include "game/actors/growth/actor_show_experience.h"

#include "engine/tween/tweens.h"
#include "game/actors/actor.h"
#include "game/actors/animation/actor_animator.h"
#include "game/actors/growth/actor_currency_rewards_handler.h"
#include "game/actors/growth/actor_experience.h"
#include "game/actors/growth/actor_level_up.h"
#include "game/actors/needs/actor_states.h"
#include "game/ui/widgets/percentage_bar.h"

namespace Game {

using namespace Engine;

namespace {

constexpr std::string_view Release = "DisableForceShow";
constexpr float PopSeconds = 0.3f;
constexpr EaseShape Springy{5};

/// For a second, it turns while it swells and shrinks.
void Twirl(Transform& part, float degrees, float swollen, float last) {
  // FastBeyond360 keeps the full turn; by the shortest way, 360 degrees would be no turn at all.
  Tweens::LocalRotate(part, {0, 0, degrees}, 1, RotateMode::FastBeyond360);
  Sequence(part).Append(Tweens::Scale(part, swollen, 0.5f)).Append(Tweens::Scale(part, last, 0.5f));
}

}  // namespace

REGISTER_TYPE(ActorShowExperience, "ActorShowExperience");

void ActorShowExperience::Describe(TypeBuilder<ActorShowExperience>& type) {
  type.Base<Behaviour>()
      .Field("_actorExperience", &ActorShowExperience::_actorExperience, FromSelf | Required)
      .Field("_percentageBar", &ActorShowExperience::_percentageBar, Required)
      .Field("_actor", &ActorShowExperience::_actor, FromSelf | Required)
      .Field("_levelText", &ActorShowExperience::_levelText, Required)
      .Field("_psExperience", &ActorShowExperience::_psExperience, Required)
      .Field("_psLevelUp", &ActorShowExperience::_psLevelUp, Required)
      .Field("_raysLevelUp", &ActorShowExperience::_raysLevelUp, Required)
      .Field("_starLevelUp", &ActorShowExperience::_starLevelUp, Required)
      .Field("_numberLevelUp", &ActorShowExperience::_numberLevelUp, Required)
      .Field("_experienceBarYOffset", &ActorShowExperience::_experienceBarYOffset, Required)
      .Field("_showDelay", &ActorShowExperience::_showDelay)
      .Field("__forceShowDuration", &ActorShowExperience::_forceShowDuration);
}

void ActorShowExperience::OnCreate() {
  _actorExperience->OnGainExperience.Subscribe(this, &ActorShowExperience::HandleGain);
  _actorExperience->OnLevelUp.Subscribe(this, &ActorShowExperience::HandleLevelUp);
}

void ActorShowExperience::OnFirstFrame() {
  _percentageBar->GetGameObject().SetActive(false);
  // The bar hangs above the hat bone, which a new form may hold elsewhere, so it is placed again
  // after each evolution.
  if (const auto levelUp = _actor->GetActorLevelUp())
    levelUp->OnEvolved.Subscribe(this, &ActorShowExperience::PlaceBar);
  PlaceBar();
}

void ActorShowExperience::OnFrame() {
  if (_forceShow || (_actor->InHand() && !_actor->InSocket())) {
    Show();
  } else if (_shown) {
    Hide();
    // A release left over from this showing would cut a later forced one short.
    CancelCalls(Release);
  }
}

Transform& ActorShowExperience::PercentageBarTransform() const { return _percentageBar->GetTransform(); }

void ActorShowExperience::EnableForceShow() {
  // With the pending release gone, the bar stays until DisableForceShow is called or a later gain
  // schedules a new release.
  CancelCalls(Release);
  _forceShow = true;
}

void ActorShowExperience::PlaceBar() {
  _actor->GetActorAnimator()->GetActorBones()->PlaceAboveHat(PercentageBarTransform(), _experienceBarYOffset->Value());
}

void ActorShowExperience::RefreshBar() {
  _percentageBar->SetValue(static_cast<float>(_actorExperience->GetExperienceCapValue()),
                           static_cast<float>(_actorExperience->GetExperienceValue()), false);
}

void ActorShowExperience::WriteLevel() { _levelText->SetText(std::to_string(_actorExperience->GetExperienceLevel())); }

void ActorShowExperience::Show() {
  if (_shown) return;
  RefreshBar();
  // Set before the routine starts, because PopUp reads it after its delay.
  _shown = true;
  StopAllRoutines();
  StartRoutine(PopUp());
}

Routine ActorShowExperience::PopUp() {
  co_await Seconds(_showDelay);
  // The pet may have been let go during the delay. Hide has then begun or even finished, and the
  // bar must not pop up.
  if (!_shown || _hidingInTransition) co_return;
  Transform& bar = PercentageBarTransform();
  Tweens::Kill(bar);
  bar.GetGameObject().SetActive(true);
  bar.SetLocalScale(Vec3(0.8f, 0.3f, 1));
  Tweens::Scale(bar, 1.0f, PopSeconds).SetEase(Ease::OutBack, Springy);
  WriteLevel();
  _actor->GetActorStates()->StopSwitchingStates();
  // Rest pose between level-ups: star upright at full size, rays at zero, which is also where
  // Twirl leaves them.
  _starLevelUp->SetLocalAngle(0);
  _starLevelUp->SetLocalScale(1);
  _raysLevelUp->SetLocalScale(0);
}

void ActorShowExperience::Hide() {
  // OnFrame calls this on every frame of the retreat; the exchange lets only the first call start
  // the tween.
  if (std::exchange(_hidingInTransition, true)) return;
  RefreshBar();
  Transform& bar = PercentageBarTransform();
  Tweens::Kill(bar);
  bar.SetLocalScale(1);
  Tweens::Scale(bar, Vec3(0.8f, 0.5f, 1), PopSeconds)
      .SetEase(Ease::InBack, Springy)
      .OnComplete(this, &ActorShowExperience::FinishHiding);
}

void ActorShowExperience::FinishHiding() {
  _percentageBar->GetGameObject().SetActive(false);
  _shown = _hidingInTransition = false;

  // Popping up froze the needs. A pet that was on the floor by then has no landing to come that would revive them.
  ActorStates& states = *_actor->GetActorStates();
  const auto bubble = _actor->ActorCurrencyRewardsBubble;
  // An icon on show, a pending switch or rewards still in the bubble each keep the needs frozen
  // here.
  if (_actor->IsOnFloor() && !states.IsIconShown() && !states.IsSwitchPending() && !(bubble && bubble->HasRewards())) {
    states.ResumeSwitchingStates();
  }
}

void ActorShowExperience::ForceForAWhile() {
  // If a carried pet already shows the bar, the flag stays down and no release is scheduled: the
  // bar goes when the pet is let go. Otherwise the release comes after _forceShowDuration, 4
  // seconds by default.
  if (!_shown) EnableForceShow();
  if (_forceShow) CallLater(Release, _forceShowDuration, &ActorShowExperience::DisableForceShow);
}

void ActorShowExperience::HandleGain() {
  _psExperience->Play();
  ForceForAWhile();
}

void ActorShowExperience::HandleLevelUp() {
  _psLevelUp->Play();
  // The number keeps its size of 1 and only turns, the star swells to 1.3 and returns to 1, and
  // the rays grow to 0.7 and vanish.
  Twirl(*_numberLevelUp, -360, 1, 1);
  Twirl(*_starLevelUp, 360, 1.3f, 1);
  Twirl(*_raysLevelUp, 180, 0.7f, 0);
  WriteLevel();
  ForceForAWhile();
}

}  // namespace Game
