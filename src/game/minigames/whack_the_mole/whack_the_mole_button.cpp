/*
 * Runs one hole as a timed routine, with taps coming in beside it. Show marks the hole as taken
 * and starts PopUp, which waits, swaps the top if needed, may arm a bomb, raises the pet, sinks it
 * and reports it hidden. A tap raises OnHit first and then either sprays dirt or knocks the pet
 * out; a knocked out pet still stays until PopUp's time is over. The rules and the mode are read
 * from WhackTheMoleMain::Instance, so that has to be set before a pet comes up.
 */
#include "game/minigames/whack_the_mole/whack_the_mole_button.h"

#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "game/actors/animation/actor_animation_info.h"
#include "game/minigames/whack_the_mole/whack_the_mole_audio.h"
#include "game/minigames/whack_the_mole/whack_the_mole_main.h"

namespace Game {

using namespace Engine;

namespace {

// Anchored heights of the button's rect, 55 units apart. PopUp tweens between them and InstantHide
// jumps to the lower one.
constexpr float HiddenPositionY = 75, ShownPositionY = 130;
constexpr float ShakeSeconds = 2, ShakeDegrees = 15;
/// The top dips out of sight to be swapped.
constexpr float TopDip = -30, TopMoveSeconds = 0.1f;

// Both are looked up again at each call, so a change of mode already counts for the next tap on a
// pet that is up.
const WhackTheMoleInfo& Rules() { return *WhackTheMoleMain::Instance->Info; }
WhackTheMoleMode Mode() { return WhackTheMoleMain::Instance->CurrentGameMode(); }

}  // namespace

REGISTER_TYPE(WhackTheMoleButton, "Pelkar.Vostrel.WhackTheMole.WhackTheMoleButton");

void WhackTheMoleButton::Describe(TypeBuilder<WhackTheMoleButton>& type) {
  using Self = WhackTheMoleButton;
  type.Base<Behaviour>()
      .Field("button", &Self::button, FromChildren | Required)
      .Field("_topImageTransform", &Self::_topImageTransform, Required)
      .Field("topImageVegetable", &Self::topImageVegetable, Required)
      .Field("topImageHelmet", &Self::topImageHelmet, Required)
      .Field("_actorSkeleton", &Self::_actorSkeleton, Required)
      .Field("_starsParticleSystem", &Self::_starsParticleSystem, Required)
      .Field("_dirtParticleSystem", &Self::_dirtParticleSystem, Required)
      .Field("_bombTransform", &Self::_bombTransform, Required)
      .Field("_bombFireParticleSystem", &Self::_bombFireParticleSystem, Required)
      .Field("_bombExplosionParticleSystem", &Self::_bombExplosionParticleSystem, Required)
      .Field("popAnimationDuration", &Self::popAnimationDuration)
      .Field("_topOriginalYOffset", &Self::_topOriginalYOffset)
      .Field("_topAnimationDuration", &Self::_topAnimationDuration)
      .Property("BombActive", &Self::BombActive)
      .Property("IsSafeToTap", [](Self& self) { return self.TakesTaps() && !self.BombActive(); })
      .Method("InstantHide", &Self::InstantHide);
}

void WhackTheMoleButton::OnCreate() {
  button->OnButtonClickDownEvent.Subscribe(this, &WhackTheMoleButton::Button_OnClick);
  // The resting height is kept once, and later moves of the top aim at it or at an offset from it,
  // so repeated moves cannot make it drift.
  _topOriginalY = _topImageTransform->LocalPosition().y;
  _rectTransform = RectTransform::Of(button->GetGameObject());
  _bombExplosionParticleSystem->SetActive(false);
  WearHelmet(false);
  SetInteractable(false);
  PutAway();
}

// The pet and the flag are set before the delay runs, so the game counts this hole as filled and
// sees which pet it holds while that pet is still waiting.
void WhackTheMoleButton::Show(Ref<ActorInfo> actorInfo, float delay) {
  if (_isShown) return;
  _actorInfo = actorInfo;
  _isShown = true;
  _tapsOnCurrentMole = 0;
  StartRoutine(PopUp(delay));
}

Routine WhackTheMoleButton::PopUp(float delay) {
  const auto playing = [this] { return !_paused; };
  if (delay > 0) co_await Seconds(delay);
  WhackTheMoleAudio::Instance->PlayActorMockSound();
  Form().ApplyTo(*_actorSkeleton);
  SetIdleAnimation();
  // A pause that began during the delay holds the pet back here, before the top moves.
  co_await Until(playing);
  // The helmet goes by the mode at this moment and stays on for this pet, even if the mode changes
  // while it is up.
  co_await ChangeTop(Mode() == WhackTheMoleMode::Helmet);

  // If a pause came during the top's move, the button stays off here and Unpause turns it on.
  if (!_paused) SetInteractable(true);
  // The draw runs from 0 to 99, so a chance of 30 is met by the 30 values 0 to 29.
  if (static_cast<float>(Random::Range(0, 100)) < Rules().ChanceOfBombAppearing) {
    _bombTransform->SetActive(true);
    _bombActive = true;
    _bombFireParticleSystem->Play();
  }
  _actorSkeleton->GetGameObject().SetActive(true);
  Tweens::AnchoredMoveY(*_rectTransform, ShownPositionY, popAnimationDuration).SetEase(Ease::OutBack);
  // The time counts from the start of the rise. With a draw of 2 seconds and a pop of 0.1, the pet
  // rests at the top for about 1.9. The wait after it keeps a pet whose time ran out during a
  // pause from sinking until the hole is unpaused.
  co_await Seconds(Rules().GetShowMoleAnimationDuration());
  co_await Until(playing);

  Tweens::AnchoredMoveY(*_rectTransform, HiddenPositionY, popAnimationDuration).SetEase(Ease::InBack);
  co_await Seconds(popAnimationDuration);
  // Taps still count while the pet sinks; they end here.
  SetInteractable(false);
  co_await ChangeTop(false);
  // The hole has to be free before the event, because the game's handler looks for free holes at
  // once and may pick this one again.
  PutAway();
  OnHiddenMole.Raise(*this);
}

// Takes no time if the top is already right, otherwise two moves of 0.1 seconds with the swap at
// the lowest point.
Routine WhackTheMoleButton::ChangeTop(bool helmet) {
  if (helmet == _helmetEquiped) co_return;
  Tweens::LocalMoveY(*_topImageTransform, _topOriginalY + TopDip, TopMoveSeconds).SetEase(Ease::Linear);
  co_await Seconds(TopMoveSeconds);
  WearHelmet(helmet);
  Tweens::LocalMoveY(*_topImageTransform, _topOriginalY, TopMoveSeconds).SetEase(Ease::Linear);
  co_await Seconds(TopMoveSeconds);
}

void WhackTheMoleButton::WearHelmet(bool helmet) {
  _helmetEquiped = helmet;
  topImageHelmet->GetGameObject().SetActive(helmet);
  topImageVegetable->GetGameObject().SetActive(!helmet);
}

// Clears the state of the last pet, but not the top's position or a knockout animation that is
// still running.
void WhackTheMoleButton::PutAway() {
  _isShown = _knockedOut = false;
  SetBombInactive();
  _bombTransform->SetActive(false);
  _actorSkeleton->GetGameObject().SetActive(false);
}

void WhackTheMoleButton::InstantHide() {
  // PopUp has to stop first, or it would go on to raise the pet again or report it hidden later.
  StopAllRoutines();
  PutAway();
  SetInteractable(false);
  _topImageTransform->GetGameObject().SetActive(false);
  // A tween still running would overwrite the position set next.
  Tweens::Kill(_rectTransform);
  _rectTransform->SetAnchoredPosition({_rectTransform->AnchoredPosition().x, HiddenPositionY});
}

void WhackTheMoleButton::Button_OnClick() {
  // Further taps on a pet that is already out are dropped without a sound and without a second
  // knockout.
  if (_knockedOut) return;
  // A resumed game lets every hole be tapped, also one whose pet is still to come.
  if (!TakesTaps()) return WhackTheMoleAudio::Instance->PlayHitMissSound();
  ++_tapsOnCurrentMole;
  WhackTheMoleAudio::Instance->PlayHitActorSound();
  // The listener may put the bomb out or set it off here, and the knockout event below is judged
  // by what it left behind.
  OnHit.Raise(*this);
  // With 2 taps required, the first gives 1 < 2 and sprays dirt, and the second gives 2 < 2, which
  // is false, and knocks the pet out.
  if (_tapsOnCurrentMole < Rules().GetTapsRequiredToKnockMoleDown(Mode())) return _dirtParticleSystem->Play();
  _knockedOut = true;
  PlayMoleKnockedOutAnimations();
  OnKnockedMoleOut.Raise(*this);
}

void WhackTheMoleButton::PlayMoleKnockedOutAnimations() {
  // While this is set, the game does not give the hole a new pet, as the top is still in the air.
  _isPlayingMoleKnockedAnimation = true;
  if (const auto* hit = Form().EvolutionAnimationInfo->GetHitAnimationModule()) {
    _actorSkeleton->Play(0, hit->Asset, false);
    // An idle call left from an earlier hit would cut this hit animation short.
    CancelCalls("SetIdleAnimation");
    CallLater("SetIdleAnimation", _actorSkeleton->Duration(hit->Asset), &WhackTheMoleButton::SetIdleAnimation);
  }
  _starsParticleSystem->Play();
  // Ends a shake left from an earlier knockout, so that two do not turn the top together.
  _topShake.Complete();
  _topShake = Tweens::ShakeRotation(*_topImageTransform, {0, 0, ShakeDegrees}, ShakeSeconds).SetEase(Ease::OutCubic);
  Tweens::LocalMoveY(*_topImageTransform, _topOriginalY + _topOriginalYOffset, _topAnimationDuration)
      .SetEase(Ease::OutCubic)
      .OnComplete(this, [this] {
        _topImageTransform->SetLocalAngle(0);
        _isPlayingMoleKnockedAnimation = false;
        Tweens::LocalMoveY(*_topImageTransform, _topOriginalY, TopMoveSeconds).SetEase(Ease::InCubic);
      });
}

void WhackTheMoleButton::SetIdleAnimation() {
  _actorSkeleton->Play(0, Form().EvolutionAnimationInfo->GetAnimationAsset(ActorAnimationType::Idle), true);
}

// Also brings back a top that InstantHide took away.
void WhackTheMoleButton::SetTopVegetableSprite(Ref<Picture> sprite) {
  topImageVegetable->SetPicture(sprite);
  _topImageTransform->GetGameObject().SetActive(true);
}

void WhackTheMoleButton::SetBombInactive() {
  _bombActive = false;
  _bombFireParticleSystem->Stop();
}

void WhackTheMoleButton::SetInteractable(bool interactable) {
  button->SetEnabled(interactable);
  button->SetInteractable(interactable);
}

// The flag holds PopUp at its waits, while the button is switched at once, whether or not a pet is
// up.
void WhackTheMoleButton::SetPaused(bool paused) {
  _paused = paused;
  SetInteractable(!paused);
}

}  // namespace Game
