/*
 * Fades a pointing hand in and out, and switches its object on and off around the fades. A show
 * request passes through an optional delay to `ShowDelayed`, and a hide ends in `HideComplete`
 * once the fade-out is over. `IsShowing` and the one tween handle are shared by all of these steps
 * and tell a fade-in from a fade-out. The world and canvas hands supply just the placing, the
 * alpha and the fade. The tap counter works apart from this: it listens to the trigger's event and
 * fades its own list of sprites.
 */
#include "game/flow/tutorials/tutorial_hand.h"

#include <limits>
#include <utility>

#include "engine/tween/tweens.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(TutorialHandBase, "TutorialHandBase");
REGISTER_TYPE(TutorialHand, "TutorialHand");
REGISTER_TYPE(TutorialHandUI, "TutorialHandUI");
REGISTER_TYPE(TutorialHandAnimationTrigger, "TutorialHandAnimationTrigger");
REGISTER_TYPE(TutorialHandAnimationCounter, "TutorialHandAnimationCounter");
REGISTER_TYPE(TutorialWithHand, "TutorialWithHand");

void TutorialHandBase::Describe(TypeBuilder<TutorialHandBase>& type) {
  type.Base<Behaviour>().Property("IsShowing", &TutorialHandBase::Showing).Method("Hide", &TutorialHandBase::Hide);
}

void TutorialHandBase::Show(float delay) {
  IsShowing = true;
  // At most one delayed show is pending, so the newest request wins: a delay of 2 followed a
  // second later by a delay of 0 shows at once, and nothing more comes at the second second.
  CancelShow();
  // `min()` is the smallest positive normal float, not the most negative one, so zero and negative
  // delays take the immediate branch.
  if (delay > std::numeric_limits<float>::min()) {
    CallLater("ShowDelayed", delay, &TutorialHandBase::ShowDelayed);
  } else {
    ShowDelayed();
  }
}

void TutorialHandBase::ShowDelayed() {
  Place();
  // The hand is placed before it is switched on, so it isn't seen at its old spot. `IsShowing` is
  // already true here, which keeps `OnEnable` from hiding it again after a fade-out that was cut
  // short.
  GetGameObject().SetActive(true);
  // A show in the middle of a fade-out starts again from nothing.
  _tweener.Kill();
  SetAlpha(0);
  _tweener = FadeTo(1);
}

void TutorialHandBase::Hide() {
  CancelShow();
  if (!IsActiveAndEnabled()) return;
  // Asked again while it fades out, as the belt eggs' check does every frame, a fresh fade would start each time
  // and the hand would never go.
  if (!IsShowing && _tweener.IsAlive()) return;
  // Cleared before the fade starts, because `OnDisable` knows a fade-out by a live tween with this
  // flag down.
  IsShowing = false;
  _tweener.Kill();
  _tweener = FadeTo(0).OnComplete(this, &TutorialHandBase::HideComplete);
}

void TutorialHandBase::HideComplete() {
  Unplace();
  GetGameObject().SetActive(false);
}

// What holds the hand may be switched off while the hand fades out, as the fuel gauge is when it has slid away. The
// fade dies with it, and the hand would come back with it half seen, and never fade again.
void TutorialHandBase::OnDisable() {
  // Must be read before `Stop`, which kills the tween that it asks about.
  _cutShort = !IsShowing && _tweener.IsAlive();
  Stop();
}

void TutorialHandBase::OnEnable() {
  // The exchange clears the mark on every enable, so a cut-short fade is settled once and a new
  // show request overrides it.
  if (!std::exchange(_cutShort, false) || IsShowing) return;
  SetAlpha(0);
  HideComplete();
}

void TutorialHandBase::Stop() {
  _tweener.Kill();
  CancelShow();
}

void TutorialHand::Describe(TypeBuilder<TutorialHand>& type) {
  type.Base<TutorialHandBase>()
      .Field("_renderer", &TutorialHand::_renderer, FromSelf | FromChildren | Required)
      .Field("_position", &TutorialHand::_position);
}

// The whole colour is written, so a tint set on the sprite gives way to white.
void TutorialHand::SetAlpha(float alpha) { _renderer->SetColor(Color(1, 1, 1, alpha)); }

Tween TutorialHand::FadeTo(float alpha) { return Tweens::Fade(*_renderer, alpha, FadeDuration); }

void TutorialHandUI::Describe(TypeBuilder<TutorialHandUI>& type) {
  type.Base<TutorialHandBase>()
      .Field("_rectTransform", &TutorialHandUI::_rectTransform, FromSelf | Required)
      .Field("_image", &TutorialHandUI::_image, FromSelf | FromChildren | Required)
      .Field("_anchoredPosition", &TutorialHandUI::_anchoredPosition);
}

void TutorialHandUI::SetAlpha(float alpha) { _image->SetColor(Color(1, 1, 1, alpha)); }

Tween TutorialHandUI::FadeTo(float alpha) { return Tweens::Fade(*_image, alpha, FadeDuration); }

void TutorialHandAnimationTrigger::Describe(TypeBuilder<TutorialHandAnimationTrigger>& type) {
  type.Base<Behaviour>()
      .Field("_tapAudio", &TutorialHandAnimationTrigger::_tapAudio)
      .Field("_audioMixerGroup", &TutorialHandAnimationTrigger::_audioMixerGroup)
      .Field("rangeMaxDistance", &TutorialHandAnimationTrigger::rangeMaxDistance)
      .Method("PlayHandTapSound", &TutorialHandAnimationTrigger::PlayHandTapSound);
}

void TutorialHandAnimationTrigger::PlayHandTapSound() {
  if (_tapAudio) {
    if (const Ref<SoundController> playing = _tapAudio->Play(GetTransform(), _audioMixerGroup))
      playing->SetMaxDistance(rangeMaxDistance);
  }
  // Raised even when there is no sound to play, since the counter counts taps by this event.
  OnHandSoundTriggered.Raise();
}

void TutorialHandAnimationCounter::Describe(TypeBuilder<TutorialHandAnimationCounter>& type) {
  type.Base<Behaviour>()
      .Field("_hide", &TutorialHandAnimationCounter::_hide, Required)
      .Property("AnimationsTriggered", &TutorialHandAnimationCounter::AnimationsTriggered);
}

void TutorialHandAnimationCounter::OnFirstFrame() {
  // Inactive sprites are taken too. The list is made once, so a sprite added later isn't faded.
  _renderers = _hide->GetTransform().GetComponentsInChildren<Sprite>(Inactive::Include);
  _animationTriggerer = GetComponentInChildren<TutorialHandAnimationTrigger>(Inactive::Include);
  if (_animationTriggerer)
    _animationTriggerer->OnHandSoundTriggered.Subscribe(this, &TutorialHandAnimationCounter::CountTap);
}

void TutorialHandAnimationCounter::CountTap() {
  if (++_animationsTriggered == NUMBER_OF_TRIGGERS) StopThisTutorial();
}

void TutorialHandAnimationCounter::StopThisTutorial() {
  for (std::size_t i = 0; i < _renderers.size(); ++i) {
    if (!_renderers[i]) continue;
    Tweens::Kill(*_renderers[i]);
    const Tween fade = Tweens::Fade(*_renderers[i], 0, FadeOutDuration);
    if (i == 0) fade.OnComplete(this, &TutorialHandAnimationCounter::CompleteStopping);
  }
  // No later tap is counted, so `AnimationsTriggered` rests at 3.
  if (_animationTriggerer) _animationTriggerer->OnHandSoundTriggered.UnsubscribeAll(this);
}

void TutorialHandAnimationCounter::CompleteStopping() {
  if (_hide) _hide->SetActive(false);
}

void TutorialHandAnimationCounter::OnDestroy() {
  for (const auto& renderer : _renderers) {
    if (renderer) Tweens::Kill(*renderer);
  }
}

void TutorialWithHand::Describe(TypeBuilder<TutorialWithHand>& type) {
  type.Base<Behaviour>()
      .Field("_hand", &TutorialWithHand::_hand, Required)
      .Field("_done", &TutorialWithHand::_done, Required)
      .Property("IsDone", &TutorialWithHand::IsDone)
      .Property("IsHandShowing", &TutorialWithHand::IsHandShowing);
}

void TutorialWithHand::Show(Vec3 position, float delay) {
  if (!_hand) return;
  if (const Ref<TutorialHand> world = _hand.As<TutorialHand>()) {
    // The position goes in with the request, because a delay of 0 places the hand within this very
    // call.
    world->Show(position, delay);
  } else {
    _hand->Show(delay);
  }
}

void TutorialWithHand::CancelShow() {
  if (_hand) _hand->CancelShow();
}

void TutorialWithHand::Hide() {
  if (_hand) _hand->Hide();
}

void TutorialWithHand::SetDone() {
  if (_done) _done->SetValue(true);
}

}  // namespace Game
