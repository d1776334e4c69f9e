#pragma once

#include "engine/tween/tweens.h"
#include "game/economy/shop/button_buy_possession.h"

namespace Game {

/// The buy button of something that is owned once. Owned, it shows nothing, or for an ad's unlock the time left.
class ButtonAcquirePossession : public ButtonBuyPossession {
 public:
  /// One hand of the countdown's clock, which turns a step and rests.
  class ClockHandAnimationClass {
   public:
    static void Describe(Engine::TypeBuilder<ClockHandAnimationClass>& type);

    Engine::Ref<Engine::Image> HandImage;
    Engine::Vec3 RotateTo{};
    /// Before the very first turn; later ones wait `LoopInterval`.
    float AnimationDelay = 0;
    float AnimationDuration = 0.5f;
    Engine::Curve Ease{Engine::Ease::OutQuad};
    Engine::RotateMode RotateMode = Engine::RotateMode::WorldAxisAdd;
    /// Turns after the first: -1 for ever, and 0 doesn't turn at all.
    int Loops = -1;
    float LoopInterval = 3;

    bool IsLoop() const { return Loops < 0 || Loops > 1; }
    /// `owner` holds this record.
    void Play(const Engine::Tracked& owner);
    void Stop() const { Engine::Tweens::Kill(HandImage->GetTransform()); }

   private:
    int _loopsDone = 0;
  };

  static void Describe(Engine::TypeBuilder<ButtonAcquirePossession>& type);
  /// The pattern for `TimeSpan::ToString`, in the largest whole unit: "1d", "5h", "05m" or "42s".
  static std::string_view GetDefaultTimeFormat(Engine::TimeSpan span);

  /// A tap while the player holds it, also the tap that finds it expired.
  Engine::Event<> OnClickedButton_PossessionAvailable;

  float ButtonAppearDisappearAnimationYPositionOffset = -10, ButtonAppearDisappearAnimationDuration = 0.3f;
  float ButtonSwitchAnimationXPositionOffset = 20, ButtonSwitchAnimationDuration = 0.3f;

  Engine::TimeSpan RemainingTime() const;
  /// It stays at zero once the time is up.
  std::string GetRemainingTimeString() const;
  void ShowTimer();
  void HideTimer();
  void PlayClockHandsAnimations();
  void StopClockHandsAnimation();

  // With a positive or zero `direction`, a button enters from the right and leaves to the left.
  Engine::Tween ShowButtonWithAppearAnimation() { return Animate(AppearSlide(), true); }
  Engine::Tween ShowButtonWithSwitchAnimation(int direction) { return Animate(SwitchSlide(direction, 1), true); }
  void DestroyButtonWithDisappearAnimation() { Leave(AppearSlide()); }
  void DestroyButtonWithSwitchAnimation(int direction) { Leave(SwitchSlide(direction, -1)); }
  void DestroyButton();

  void InstantiateInfoGraphics() override {}
  void BuyButton_OnClick() override;
  void UnlockAndBuyCurrentItem() override;
  void ShowBuyElementButton() override;
  void ShowWatchAdButton() override;
  void ShowNoInternetButton() override;
  void HideAllButtons() override;

 private:
  struct Slide {
    Engine::Vec3 offset;
    float seconds;
    const Engine::Curve& curve;
  };

  void OnCreate() override { _initialPosition = GetTransform().LocalPosition(); }
  void OnFirstFrame() override;
  void HandleAcquired();
  bool IsHeldByAd() const;
  /// Also refreshes `_purchaseDateTime`.
  bool HasExpired();
  Engine::Routine UpdateTimer();
  Slide AppearSlide() const;
  Slide SwitchSlide(int direction, float side) const;
  void Leave(const Slide& slide);
  Engine::Tween Animate(const Slide& slide, bool entering);

  /// Its parent is the countdown element.
  Engine::Ref<Engine::Text> _timerText;
  Engine::Ref<Engine::CanvasGroup> _canvasGroup;
  Engine::Curve _buttonAppearDisappearAnimationCurve, _buttonSwitchAnimationCurve;
  std::vector<ClockHandAnimationClass> _clockHandsAnimationsList;
  Engine::DateTime _purchaseDateTime;
  Engine::Vec3 _initialPosition{};
};

}  // namespace Game
