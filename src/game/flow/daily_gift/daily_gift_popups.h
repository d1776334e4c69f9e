#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/sound_group.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/curve.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "framework/core/popups/popup_base.h"

namespace Game {

class DailyGiftInfo;

/// The gacha machine of the daily gift: cards shuffle, fly off, the machine spins, and a ball rolls out and opens on
/// the prize, which has been given before the reveal begins.
class DailyGiftPopUpBase : public Framework::Core::PopupBase {
 public:
  // Seconds, unless they say otherwise.
  static constexpr float XMoveDuration = 3, XScaleDuration = 0.55f, XScaleDelayMultiplier = 0.7f,
                         CloseButtonShowDelay = 3, RectTransformAnimationResize = 50, PrizeDelay = 0.5f,
                         PrizeShakeDuration = 9, PrizeShakeStrength = 5, GroupGatchaAnchorPosYEndValue = 10,
                         GroupGatchaDoScale = 0.7f, GroupGatchaSetEaseOverShoot = 3, RewardElementDoScaleValue = 1.2f;
  /// In steps of `XScaleDuration` * `XScaleDelayMultiplier` before the first repeated flip, and of `XScaleDuration`
  /// between them.
  static constexpr int FirstRepeatSteps = 6, RepeatSteps = 2;

  static void Describe(Engine::TypeBuilder<DailyGiftPopUpBase>& type);

  /// Draws, gives and reveals a prize; nothing without one.
  void AddReward();
  Engine::Ref<DailyGiftInfo> GetReward() const;
  void ActivateCloseButton();
  void ShakePrize();
  bool IsPlayingAnimation() const { return isPlayingAnimation; }
  int LastPositionCalled() const { return _lastPositionCalled; }
  /// The asset of the prize last given, or empty.
  const std::string& LastRewardName() const { return _lastRewardName; }

  virtual void CardsAnimationStart();
  virtual void CardsRepeatAnimationSwipe();
  virtual void CardsAnimationLastSequence();
  virtual void StopCardsParticleSystem();
  virtual void Setup();
  virtual Engine::Routine AnimationSequence(Engine::Ref<DailyGiftInfo> reward);

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;
  void StopReveal();
  void KillActiveTweens();
  Engine::Tween Keep(Engine::Tween tween) {
    _activeTweens.push_back(tween);
    return tween;
  }

  Engine::Ref<Engine::CanvasGroup> _groupGatcha, _groupReward;
  Engine::Ref<Engine::Transform> _rewardElement, _buttonsGatcha;
  Engine::Ref<Engine::Button> _buttonOK, _buttonClose;
  Engine::Ref<Engine::Animator> _animator;
  Engine::Ref<Engine::GameObject> _bulbs, _rainbow, _rays;
  Engine::Ref<Engine::Transform> _knob;
  Engine::Ref<Engine::Image> _prizeImage;
  Engine::Ref<Engine::Transform> _prizeParent, _prizeZoomed;
  float _elementPunchDuration = 0.3f, _animationDuration = 0.3f;
  float _animationScaleStart = 0.55f, _animationScaleEnd = 0.45f;
  Engine::Ref<Engine::Image> _rewardImage;
  Engine::Ref<Engine::Text> _rewardAmount;
  std::vector<Engine::Ref<DailyGiftInfo>> _rewards;
  Engine::Ref<Engine::SoundGroup> _ballsSpinningSound, _receiveAwardSound;
  Engine::Ref<Engine::MixerGroup> _audioMixerGroup;
  std::vector<Engine::Ref<Engine::GameObject>> ListOfCards;
  Engine::Curve _cardsXAnimationCurve, _cardsYAnimationCurve;
  Engine::Ref<Engine::GameObject> _cardsTarget;
  std::vector<Engine::Ref<Engine::ParticleSystem>> _cardParticles;

  Engine::Vec2 _prizePositionInParent{};
  Engine::Ref<Engine::SoundController> _ballsSpinningSoundController;
  std::vector<Engine::Tween> _activeTweens;
  bool isPlayingAnimation = false;
  Engine::RoutineHandle _reveal;
  int _lastPositionCalled = 0;
  float _maxDelayCardsCalled = 0;
  std::string _lastRewardName;
};

/// "Daily Gift": the free prize of the day. Its button sends the cards off; the content gives the prize when they have
/// gone.
class DailyGiftPopUp : public DailyGiftPopUpBase {
 public:
  static constexpr std::string_view DailyGiftPopUpName = "Daily Gift", DailyGiftWatchAdsPopUpName = "PopupDailysPaid";

  static void Describe(Engine::TypeBuilder<DailyGiftPopUp>& type);

  /// When the cards have flown off, for the content to give the prize then.
  Engine::WiredEvent<> OnCardsFlown;

  void ButtonReward_OnClick();
  void ButtonOk_OnClick();
  void ButtonClose_OnClick() { ClosePopUp(); }
  void ClosePopUp();
  void HandleBackButton() override { ClosePopUp(); }
  Engine::Routine AnimationSequence(Engine::Ref<DailyGiftInfo> reward) override;

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;

  Engine::Ref<Engine::Button> _buttonReward;
  bool _paidOffered = false;
};

/// "PopupDailysPaid", as a layout where the ad plays as soon as its button is pressed; the prize follows a watched ad.
class DailyGiftWatchAds : public DailyGiftPopUpBase {
 public:
  static void Describe(Engine::TypeBuilder<DailyGiftWatchAds>& type);

  virtual void ButtonWatchAd_OnClick() { WatchAd(); }
  void ButtonClose_OnClick();
  void WatchAd();
  void ShowAd();
  void CompletedWatchingAd();
  bool IsWatchingAd() const { return _isWatchingAd; }

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;
  virtual std::string SourceName() const { return "DailyGiftWatchAds"; }

  Engine::Ref<Engine::Button> _buttonWatchAd;
  bool _isWatchingAd = false;

 private:
  Engine::Task<> RunAd();
};

/// The other layout of "PopupDailysPaid": its button sends the cards off first, and the ad follows.
class DailyGiftWatchAdsNewVersion : public DailyGiftWatchAds {
 public:
  static void Describe(Engine::TypeBuilder<DailyGiftWatchAdsNewVersion>& type);

  void ButtonWatchAd_OnClick() override;
  void CardsAnimationLastSequence() override;

 protected:
  void OnDestroy() override;
  std::string SourceName() const override { return "DailyGiftWatchAdsNewVersion"; }
};

}  // namespace Game
