/*
 * Runs the visible parts of the fishing game: the fish, the countdown with its time bar, the
 * ripples, the prize and the bucket. They do not call each other; each subscribes to events of
 * FishingMiniGame on its first frame and drops them when destroyed. The fish and the timer also
 * report back, the one when it is tapped and the other when the bar is empty. Tweens do nearly all
 * the motion, so each part kills its old ones before it starts new ones on the same object.
 */
#include "game/minigames/fishing/fishing_extras.h"

#include "engine/tween/tweens.h"

namespace Game {

using namespace Engine;
using States = FishingMiniGame::States;

namespace {

/// Between two showings of the fish, after the first.
constexpr float NextShowingDelay = 0.1f;
// Subtracted from the y of the catch, so the rings lie a little under the fish.
constexpr float RingsBelowFish = 0.2f;
constexpr float PrizeRiseSeconds = 0.3f, PrizeFadeSeconds = 0.5f;
constexpr float BucketFullScale = 1.3f, BucketSettleSeconds = 0.5f, BucketPunch = 10, BucketPunchSeconds = 0.3f;

}  // namespace

REGISTER_TYPE(FishingFish, "FishingFish");
REGISTER_TYPE(FishingTimer, "FishingTimer");
REGISTER_TYPE(FishingWater, "FishingWater");
REGISTER_TYPE(FishingPrize, "FishingPrize");
REGISTER_TYPE(FishingBucket, "FishingBucket");

void FishingFish::Describe(TypeBuilder<FishingFish>& type) {
  using Self = FishingFish;
  type.Base<Behaviour>()
      .Field("_sprite", &Self::_sprite, FromChildren | Required)
      .Field("_fade", &Self::_fade)
      .Field("_timer", &Self::_timer)
      .Field("_delay", &Self::_delay)
      .Field("_hint", &Self::_hint)
      .Property("IsShown", &Self::IsShown);
}

void FishingFish::OnFirstFrame() {
  if (FishingMiniGame::Instance)
    FishingMiniGame::Instance->OnStatesChanged.Subscribe(this, &FishingFish::StatesChanged);
  // Comes after the subscription. The hidden fish must still receive state changes and delayed
  // calls, as FishSwim is what turns its object on again.
  Hide();
}

void FishingFish::OnDestroy() {
  CancelFishSwim();
  Tweens::Kill(*_sprite);
  if (const auto game = FishingMiniGame::Instance) game->OnStatesChanged.UnsubscribeAll(this);
}

void FishingFish::Hide() {
  CancelFishSwim();
  // FishSwim repeats from the end of a fade, so cancelling the delayed call alone would not stop
  // the fish from coming back.
  Tweens::Kill(*_sprite);
  GetGameObject().SetActive(false);
  if (_hint) _hint->Hide();
}

// The name has to be the one given to CallLater in StatesChanged, or the pending call is not
// found.
void FishingFish::CancelFishSwim() { CancelCalls("FishSwim"); }

void FishingFish::StatesChanged(States state) {
  // Done for every state, so a swim still waiting from an earlier state cannot start in the new
  // one.
  CancelFishSwim();
  if (state == States::ReadyToCatch) {
    // _fishes counts the times the game became ready, not the fish hooked. The first time it is 0
    // and the wait is _delay, 3 seconds by default; afterwards it is 0.1.
    CallLater("FishSwim", _fishes > 0 ? NextShowingDelay : _delay, &FishingFish::FishSwim);
    ++_fishes;
  } else if (state == States::EndTheGame) {
    Hide();
  }
}

// One showing at a random grid point, which starts the next one when it ends. With _fade 0.5 and
// _timer 2 the fish is fully visible at 0.5 s, begins to fade at 1.5 s and is gone at 2 s. _timer
// should stay at least twice _fade, or the two fades overlap.
void FishingFish::FishSwim() {
  Tweens::Kill(*_sprite);
  GetGameObject().SetActive(true);
  GetTransform().SetPosition(Vec3(FishingMiniGame::Instance->GetRandomGridPointPosition(), 0));
  _sprite->SetColor(Color(1, 1, 1, 0));
  Tweens::Fade(*_sprite, 1, _fade);
  Tweens::Fade(*_sprite, 0, _fade).SetDelay(_timer - _fade).OnComplete(this, &FishingFish::FishSwim);
  if (_hint) _hint->Show();
}

void FishingFish::OnPointerDown(PointerEvent&) {
  // A fish may still be on screen in another state, and a tap then must not count.
  if (FishingMiniGame::Instance->CurrentState() != States::ReadyToCatch) return;
  FishingMiniGame::Instance->FishClicked();
  if (_hint) _hint->Finish();
  // Hiding also kills the fades, and with them the next showing.
  Hide();
}

void FishingTimer::Describe(TypeBuilder<FishingTimer>& type) {
  using Self = FishingTimer;
  type.Base<Behaviour>()
      .Field("_timeSeconds", &Self::_timeSeconds)
      .Field("_goText", &Self::_goText, Required)
      .Field("timerBar", &Self::timerBar, Required)
      .Field("_goColors", &Self::_goColors)
      .Field("_goSound", &Self::_goSound)
      .Field("_endGameSound", &Self::_endGameSound)
      .Field("_audioMixerGroup", &Self::_audioMixerGroup)
      .Property("BarRunning", &Self::BarRunning)
      .Property("BarScale", [](Self& self) { return self.timerBar->LocalScale().x; });
}

void FishingTimer::OnFirstFrame() {
  timerBar->GetGameObject().SetActive(false);
  if (FishingMiniGame::Instance)
    FishingMiniGame::Instance->OnStatesChanged.Subscribe(this, &FishingTimer::StatesChanged);
  // Three seconds of waiting and four countdown steps of one second each put the start of the bar
  // about 7 seconds after the first frame.
  CallLater("StartTimerAnimations", SecondsBeforeGameStart, &FishingTimer::StartTimerAnimations);
}

void FishingTimer::OnDestroy() {
  _pulseScaleTween.Kill();
  _timeBarScaleTween.Kill();
  if (const auto game = FishingMiniGame::Instance) game->OnStatesChanged.UnsubscribeAll(this);
}

void FishingTimer::StartTimerAnimations() {
  GetGameObject().SetActive(true);
  _goText->GetGameObject().SetActive(true);
  StartRoutine(IE_DoTimerCountdownAnimation(), "IE_DoTimerCountdownAnimation");
}

// Shows 3, 2, 1 and GO for a second each, then starts the time bar.
Routine FishingTimer::IE_DoTimerCountdownAnimation() {
  if (!_goText->GetGameObject().ActiveSelf() && !_barStarted) _goText->GetGameObject().SetActive(true);
  for (int n = 3; n >= 0; --n) {
    const std::string text = n == 0 ? "GO" : std::to_string(n);
    // A label that already reads the right text gets no pulse, colour or sound for that step.
    if (_goText->GetText() != text) {
      _goText->SetText(text);
      // Colours are indexed by the number itself: GO takes entry 0 and "3" takes entry 3. With a
      // shorter list the label keeps the colour it had.
      if (n < static_cast<int>(_goColors.size())) _goText->SetColor(_goColors[n]);
      PulseOnce(_goText->GetTransform());
      if (_goSound) _goSound->Play(GetTransform(), _audioMixerGroup);
    }
    co_await Seconds(1);
  }
  StartTimeBarAnimation();
}

void FishingTimer::PulseOnce(Transform& object) {
  // An unfinished pulse would go on writing the scale that is set next.
  _pulseScaleTween.Kill();
  object.SetLocalScale(Vec3(PulseTweenMaxScale));
  _pulseScaleTween = Tweens::Scale(object, 1.0f, PulseTweenDuration);
}

void FishingTimer::StartTimeBarAnimation() {
  _barStarted = true;
  timerBar->GetGameObject().SetActive(true);
  _goText->GetGameObject().SetActive(false);
  // Linear, so that the length of the bar is a true measure of the time left: a bar that starts at
  // scale 1 stands at 0.5 after 15 of 30 seconds.
  _timeBarScaleTween = Tweens::ScaleX(*timerBar, 0.0f, _timeSeconds)
                           .SetEase(Ease::Linear)
                           .OnComplete(this, &FishingTimer::TimeBarScaleTween_OnComplete);
  // The countdown goes on through a pause or behind the end popup of a quit, but the bar must not run down then.
  const States state = FishingMiniGame::Instance->CurrentState();
  if (state == States::Paused || FishingMiniGame::Instance->GamePaused()) _timeBarScaleTween.Pause();
}

void FishingTimer::TimeBarScaleTween_OnComplete() {
  _timeBarScaleTween.ClearOnComplete();
  FishingMiniGame::Instance->SetToEndGame();
  if (_endGameSound) _endGameSound->Play(GetTransform(), _audioMixerGroup);
}

// A pause during the countdown comes before the bar's tween has been made, which is why
// StartTimeBarAnimation checks for a pause itself. Resumed then sets the held bar running.
void FishingTimer::StatesChanged(States state) {
  if (state == States::Paused) {
    _timeBarScaleTween.Pause();
  } else if (state == States::Resumed) {
    _timeBarScaleTween.Play();
  } else if (state == States::EndTheGame) {
    GetGameObject().SetActive(false);
  }
}

void FishingWater::Describe(TypeBuilder<FishingWater>& type) {
  using Self = FishingWater;
  type.Base<Behaviour>()
      .Field("_ringLight", &Self::_ringLight, Required)
      .Field("_ringDark", &Self::_ringDark, Required)
      .Field("_ringTimer", &Self::_ringTimer)
      .Field("_trailPS", &Self::_trailPS, Required);
}

void FishingWater::OnFirstFrame() {
  if (const auto game = FishingMiniGame::Instance) {
    game->OnFishCaught.Subscribe(this, &FishingWater::FishCought);
    game->OnStatesChanged.Subscribe(this, &FishingWater::StatesChanged);
  }
  // Only the alpha is cleared; the rings stay in the scene, unseen until a catch.
  for (Sprite* ring : {_ringLight.Get(), _ringDark.Get()}) ring->SetColor(ring->GetColor().WithAlpha(0));
}

void FishingWater::OnDestroy() {
  KillTweens();
  if (const auto game = FishingMiniGame::Instance) {
    game->OnFishCaught.UnsubscribeAll(this);
    game->OnStatesChanged.UnsubscribeAll(this);
  }
}

void FishingWater::KillTweens() {
  _scaleTween.Kill();
  _fadeLightTween.Kill();
  _fadeDarkTween.Kill();
}

// Plays the trail and one ripple at the given place. _ringTimer is both a start scale and a time:
// at 0.5 the light ring grows from 0.5 to 1 over one second, while both rings hold for 0.5 s and
// fade during the next 0.5, so growth and fade end together. From 1 upwards the ring would no
// longer grow.
void FishingWater::FishCought(Vec3 position) {
  _trailPS->Play();
  Transform& light = _ringLight->GetTransform();
  light.SetPosition({position.x, position.y - RingsBelowFish, position.z});
  // Old fades must end before the alphas are set to 1, or they would pull the new ripple back out
  // of sight.
  KillTweens();
  light.SetLocalScale(Vec3(_ringTimer));
  _scaleTween = Tweens::Scale(light, 1.0f, 2 * _ringTimer);
  _ringLight->SetColor(Color(1, 1, 1, 1));
  _ringDark->SetColor(Color(1, 1, 1, 1));
  _fadeLightTween = Tweens::Fade(*_ringLight, 0, _ringTimer).SetDelay(_ringTimer);
  _fadeDarkTween = Tweens::Fade(*_ringDark, 0, _ringTimer).SetDelay(_ringTimer);
}

void FishingWater::StatesChanged(States state) {
  // The trail started by a catch runs on until the next round is prepared.
  if (state == States::PrepareGO) _trailPS->Stop();
}

void FishingPrize::Describe(TypeBuilder<FishingPrize>& type) {
  using Self = FishingPrize;
  type.Base<Behaviour>()
      .Field("_prizeSprite", &Self::_prizeSprite, Required)
      .Field("_prizeAmount", &Self::_prizeAmount, Required)
      .Field("_fuelSprite", &Self::_fuelSprite, Required)
      .Field("_prizePopHeight", &Self::_prizePopHeight)
      .Field("_holdPrize", &Self::_holdPrize)
      .Field("_dropFishIntoBucketSound", &Self::_dropFishIntoBucketSound)
      .Field("_audioMixerGroup", &Self::_audioMixerGroup);
}

void FishingPrize::OnFirstFrame() {
  _prizeSprite->GetGameObject().SetActive(false);
  if (FishingMiniGame::Instance) FishingMiniGame::Instance->OnGettingPrize.Subscribe(this, &FishingPrize::AddPrize);
}

void FishingPrize::OnDestroy() {
  // Transform, sprite and text are separate tween targets, so each needs its own kill.
  Tweens::Kill(_prizeSprite->GetTransform());
  Tweens::Kill(*_prizeSprite);
  Tweens::Kill(*_prizeAmount);
  if (const auto game = FishingMiniGame::Instance) game->OnGettingPrize.UnsubscribeAll(this);
}

void FishingPrize::AddPrize() {
  // This amount is for display; nothing here adds fuel to the game.
  Show(_fuelSprite, FuelRewardedPerFishCaught, FuelSpriteScale);
  if (_dropFishIntoBucketSound) _dropFishIntoBucketSound->Play(GetTransform(), _audioMixerGroup);
}

void FishingPrize::Show(Ref<Picture> picture, int amount, float scale) {
  _prizeSprite->SetPicture(picture);
  _prizeAmount->SetText("+" + std::to_string(amount));
  Transform& sprite = _prizeSprite->GetTransform();
  // A fade left from the last prize would, on completing, switch the sprite off in the middle of
  // this showing.
  Tweens::Kill(sprite);
  Tweens::Kill(*_prizeSprite);
  Tweens::Kill(*_prizeAmount);
  _prizeSprite->GetGameObject().SetActive(true);
  sprite.SetLocalScale(Vec3(scale));
  // Cancels the sprite's scale for a text carried by it: at scale 2 the text gets 0.5. The scale
  // must therefore not be 0.
  _prizeAmount->GetTransform().SetLocalScale(Vec3(1 / scale));
  _prizeSprite->SetColor(Color(1, 1, 1, 1));
  _prizeAmount->SetColor(_prizeAmount->GetColor().WithAlpha(1));
  sprite.SetLocalPosition(Vec3(0));
  Tweens::LocalMoveY(sprite, _prizePopHeight, PrizeRiseSeconds).SetEase(Ease::OutQuint);
  // Only schedules the fade, so the prize stays up for now.
  Hide();
}

void FishingPrize::Hide() {
  Tweens::Fade(*_prizeAmount, 0, PrizeFadeSeconds).SetDelay(_holdPrize);
  Tweens::Fade(*_prizeSprite, 0, PrizeFadeSeconds).SetDelay(_holdPrize).OnComplete(this, [this] {
    _prizeSprite->GetGameObject().SetActive(false);
  });
}

void FishingBucket::Describe(TypeBuilder<FishingBucket>& type) {
  using Self = FishingBucket;
  type.Base<Behaviour>()
      .Field("_bucketEmpty", &Self::_bucketEmpty, Required)
      .Field("_bucketFull", &Self::_bucketFull, Required)
      .Property("IsFull", [](Self& self) { return self._bucketFull->ActiveSelf(); });
}

void FishingBucket::OnFirstFrame() {
  SetEmpty();
  if (const auto game = FishingMiniGame::Instance) {
    // A reset empties the bucket again, and the next prize fills it.
    game->OnResetAll.Subscribe(this, &FishingBucket::SetEmpty);
    game->OnGettingPrize.Subscribe(this, &FishingBucket::SetFull);
  }
}

void FishingBucket::OnDestroy() {
  _scaleTween.Kill();
  _punchScaleTween.Kill();
  if (const auto game = FishingMiniGame::Instance) {
    game->OnResetAll.UnsubscribeAll(this);
    game->OnGettingPrize.UnsubscribeAll(this);
  }
}

void FishingBucket::SetEmpty() {
  _bucketEmpty->SetActive(true);
  _bucketFull->SetActive(false);
}

// Runs at every prize, not just the first, so a full bucket swells to 1.3 and settles again within
// half a second.
void FishingBucket::SetFull() {
  _bucketEmpty->SetActive(false);
  _bucketFull->SetActive(true);
  Transform& full = _bucketFull->GetTransform();
  // Prizes can follow each other before the last settling is over, and two tweens would then fight
  // over one scale.
  _scaleTween.Kill();
  _punchScaleTween.Kill();
  full.SetLocalScale(Vec3(BucketFullScale));
  _scaleTween = Tweens::Scale(full, 1.0f, BucketSettleSeconds);
  _punchScaleTween = Tweens::PunchRotation(full, {0, 0, BucketPunch}, BucketPunchSeconds, 10, 1);
}

}  // namespace Game
