#pragma once

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/collections/pass/pass_rewards.h"

namespace Engine {
class TweenAnimation;
}

namespace Game {

class BuddyPassClickedRewardsManager;
class BuddyPassLevelUpBehaviour;
class DailyManager;
class UIShine;

/// A reward cell of a column: locked as built, claimable once its star lights, then claimed for good.
class BuddyPassBaseType : public Engine::Behaviour {
 public:
  static constexpr float ScaleTweenToValue = 0.9f, ScaleTweenDuration = 0.8f, NormalTweenToValue = 0.5f;

  static void Describe(Engine::TypeBuilder<BuddyPassBaseType>& type);

  Engine::Ref<BuddyPassScriptableReward> Reward;

  std::string GetPrefsKey() const;
  bool IsClaimed() const;
  virtual void RewardButton_OnClick();
  virtual void UnlockAvailable();
  void AnimateButtonToNormalState();
  void GiveReward();
  void AnimateButtonScaling();
  bool IsClaimable() const { return _claimable; }
  /// Claimed by a tap, and not yet paid.
  bool IsPending() const { return _pending; }
  Engine::Image& Icon() const { return *rewardIcon; }
  Engine::AudioSource& Audio() const { return *audioSource; }
  Engine::Text& AmountText() const { return *rewardAmountText; }

 protected:
  void OnFirstFrame() override;
  void OnDisable() override;
  void Pay();
  Engine::Tween ScaleObject(Engine::Transform& target, float scale, float duration, Engine::Ease ease, int loops,
                            Engine::LoopType loopType);
  void KillTweens();

  Engine::Ref<Engine::Image> rewardIcon, rewardFrame, glowFrame, glowEffect;
  Engine::Ref<Engine::Button> rewardButton;
  Engine::Ref<Engine::GameObject> rewardUnlocked;
  Engine::Ref<UIShine> shine;
  Engine::Ref<Engine::AudioSource> audioSource;
  Engine::Ref<Engine::Text> rewardAmountText;
  Engine::Ref<BuddyPassClickedRewardsManager> _buddyPassClickedRewardsManager;
  std::vector<Engine::Tween> _tweens;

 private:
  bool _claimable = false, _pending = false, _listening = false;
};

class BuddyPassFreeType : public BuddyPassBaseType {
 public:
  static void Describe(Engine::TypeBuilder<BuddyPassFreeType>& type);
};

/// Opens for holders of the VIP pass only, with a lock that springs open first.
class BuddyPassVIPType : public BuddyPassBaseType {
 public:
  static constexpr float SCALE_IN_DURATION = 1, SCALE_OUT_DURATION = 1;

  static void Describe(Engine::TypeBuilder<BuddyPassVIPType>& type);

  void RewardButton_OnClick() override;
  void UnlockAvailable() override;
  void StartLockAnimation(bool playAudio);
  Engine::TweenAnimation& Effect() const { return *rewardEffect; }

  bool vipBought = false;
  bool rewardLockIsUnlocked = false;

 private:
  void OnDestroy() override;
  Engine::Routine LockRoutine(bool playAudio);
  Engine::Routine UnlockRoutine();

  Engine::Ref<Engine::TweenAnimation> rewardEffect, rewardLockAnimation;
  Engine::Ref<Engine::AudioClip> lockClip, itemUnlockedClip;
};

class BuddyPassSpecialType : public BuddyPassBaseType {
 public:
  static void Describe(Engine::TypeBuilder<BuddyPassSpecialType>& type);

  void RewardButton_OnClick() override;
  Engine::TweenAnimation& Effect() const { return *rewardEffect; }

 private:
  Engine::Routine SpecialRoutine();

  Engine::Ref<Engine::TweenAnimation> rewardEffect;
};

/// The star of a column and its stretch of the progress bar; lit halfway along, it opens the column's cells.
class BuddyPassStar : public Engine::Behaviour {
 public:
  static constexpr float PunchScaleTweenSize = 1.05f, PunchscaleTweenDuration = 0.3f, PunchscaleTweenElasticity = 0.5f;
  static constexpr int PunchscaleTweenVibrations = 4;
  static constexpr float RaysScaleInDuration = 0.3f, RaysScaleOutDuration = 2, RaysRotateDuration = 2,
                         RaysZRotationAmount = 360, EndLevelVisualFadeDuration = 0.5f;

  static void Describe(Engine::TypeBuilder<BuddyPassStar>& type);

  /// Not for special columns.
  static Engine::Event<>& OnLevelUp();

  int StarIndex = 0;

  void SetStarNumber(int number);
  /// True only for the call that lit the star.
  bool SetProgress(float value);
  void AnimateStar();
  bool IsLit() const;
  float Progress() const { return starPercentageSlider->GetValue(); }
  Engine::Ref<BuddyPassVIPType> VipSide() const { return vipSide; }
  Engine::Ref<BuddyPassFreeType> FreeSide() const { return freeSide; }
  Engine::Ref<BuddyPassSpecialType> SpecialSide() const { return specialSide; }

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  void HandleEndProgress();

  Engine::Ref<Engine::Slider> starPercentageSlider;
  Engine::Ref<Engine::Image> starImage;
  Engine::Ref<Engine::Picture> coloredStar;
  Engine::Ref<BuddyPassVIPType> vipSide;
  Engine::Ref<BuddyPassFreeType> freeSide;
  Engine::Ref<BuddyPassSpecialType> specialSide;
  Engine::Ref<Engine::Text> starText;
  Engine::Color unlockedTextColor{1, 1, 1, 1};
  Engine::Ref<Engine::ParticleSystem> progressPS;
  Engine::Ref<Engine::Image> progressEndVisual;
  Engine::Ref<Engine::Transform> rays;
};

/// Builds the track from the database and keeps the banner and the daily gift away while the pass is open.
class BuddyPassManager : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<BuddyPassManager>& type);
  void CreateLevels();

 private:
  void OnCreate() override;
  void OnDestroy() override;

  Engine::Ref<Engine::Transform> buddyPassSpawnLocation;
  Engine::Ref<BuddyPassRewardsDatabase> buddyPassRewardsDatabase;
  Engine::Ref<BuddyPassLevelUpBehaviour> buddyPassLevelUpBehaviour;
  Engine::Ref<DailyManager> _dailyManager;
};

/// Keeps the last lit star in view.
class BuddyPassScrollRectPosition : public Engine::Behaviour {
 public:
  static constexpr float AutoScrollDuration = 0.5f;
  static void Describe(Engine::TypeBuilder<BuddyPassScrollRectPosition>& type);

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  Engine::Routine Place();
  float Ratio() const;
  void HandleLevelUp();

  Engine::Ref<Engine::ScrollView> scrollRect;
  Engine::Ref<BuddyPassLevelUpBehaviour> buddyPassLevelUpBehaviour;
  Engine::Tween _scroll;
};

/// Opens the VIP row for a holder of the VIP pass, also when it is won while the pass is open.
class BuddyPassVIPBoughtBehaviour : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<BuddyPassVIPBoughtBehaviour>& type);
  void ApplyVipStatus();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  void HandleUnlockedStarAdded(BuddyPassStar& star, bool playAudio);

  Engine::Ref<BuddyPassLevelUpBehaviour> buddyPassLevelUpBehaviour;
  Engine::Ref<Engine::GameObject> vipState;
  Engine::Ref<Framework::SavableBoolValue> vipUnlocked;
  Engine::Ref<Engine::AudioSource> audioSource;
};

class BuddyPassRewardCollectedPopUp;

/// The layer of "collected" cards; it shows while any card is on it.
class BuddyPassClickedRewardsManager : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<BuddyPassClickedRewardsManager>& type);

  Engine::Event<BuddyPassRewardCollectedPopUp&> OnCollectedReward;
  Engine::Event<Engine::Ref<Engine::Picture>, Engine::Ref<Engine::Picture>> SpawnRewardPopup;

  void HideMyself(BuddyPassRewardCollectedPopUp& card);
  int Cards() const { return static_cast<int>(spawnedCollectedPopups.size()); }

 private:
  void OnCreate() override;
  void Spawn(Engine::Ref<Engine::Picture> frame, Engine::Ref<Engine::Picture> icon);

  Engine::Ref<BuddyPassRewardCollectedPopUp> rewardTemplate;
  std::vector<Engine::Ref<BuddyPassRewardCollectedPopUp>> spawnedCollectedPopups;
  Engine::Ref<Engine::AudioClip> itemUnlockedClip;
};

/// A card that slides in to show a collected reward, and goes when tapped.
class BuddyPassRewardCollectedPopUp : public Engine::Behaviour {
 public:
  static constexpr float ANIMATE_IN_FROM_VALUE = -1400, ANIMATE_IN_DURATION = 0.2f, ANIMATE_OUT_END_VALUE_FIRST = 1.2f,
                         ANIMATE_OUT_DURATION_FIRST = 0.2f, ANIMATE_OUT_END_VALUE_SECOND = 0,
                         ANIMATE_OUT_DURATION_SECOND = 0.5f;

  static void Describe(Engine::TypeBuilder<BuddyPassRewardCollectedPopUp>& type);

  void Initialize(Engine::Ref<Engine::Picture> frame, Engine::Ref<Engine::Picture> icon,
                  Engine::Ref<Engine::AudioClip> clip);
  void RewardCollected();
  void AnimateIn();
  void ClosePopup();

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;

  Engine::Ref<Engine::Image> rewardFrame, rewardIcon;
  Engine::Ref<Engine::Button> rewardButton;
  Engine::Ref<Engine::AudioSource> audioSource;
  Engine::Ref<BuddyPassClickedRewardsManager> _buddyPassClickedRewardsManager;
  bool _collecting = false;
};

/// Breathes the pass's button in and out.
class BuddyPassButtonPulseEffect : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<BuddyPassButtonPulseEffect>& type);

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  Engine::Ref<Engine::GameObject> buddyPassButton;
  Engine::Tween _pulse;
};

/// A button of the pass's scenes.
class ButtonBase : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<ButtonBase>& type);
  virtual void Button_OnClick() = 0;

 protected:
  void OnFirstFrame() override;
  Engine::Ref<Engine::Button> button;
};

/// Opens a scene behind the fade.
class LoadScene : public ButtonBase {
 public:
  static void Describe(Engine::TypeBuilder<LoadScene>& type);
  void Button_OnClick() override { LoadSceneAsync(); }
  void LoadSceneAsync();

 private:
  std::string sceneName;
};

/// Shows a popup by its name, when there is one of that name.
class ShowPopUp : public ButtonBase {
 public:
  static void Describe(Engine::TypeBuilder<ShowPopUp>& type);
  void Button_OnClick() override;

 private:
  std::string popUpName = "Fortune wheel";
};

/// Closes a scene behind the fade; the pass's own close button, and the device's back while the pass is open.
class UnloadScene : public ButtonBase {
 public:
  static void Describe(Engine::TypeBuilder<UnloadScene>& type);
  void Button_OnClick() override { UnloadSceneAsync(); }
  void UnloadSceneAsync();

 private:
  std::string sceneName = "BuddyPass";
  bool _closing = false;
};

}  // namespace Game
