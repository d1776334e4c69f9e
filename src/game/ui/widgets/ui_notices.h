#pragma once

#include "engine/animation/skeleton_image.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "framework/utility/values/savable_value.h"
#include "game/ui/ui_buttons_handler.h"

#include "services/analytics/remote_module_data.h"

namespace Game {

class ActorInfo;

/// On the actor-menu button: once the coins reach the price of an egg not yet bought, a pulsing notice with that egg
/// shows for 10 s and hides for 10 s in turn, until the menu is opened.
class UINewBuyableEgg : public Engine::Behaviour {
 public:
  static constexpr float ScaleSize = 1.15f, ScaleDuration = 0.75f, NotificationDuration = 10;

  static void Describe(Engine::TypeBuilder<UINewBuyableEgg>& type);

  void FilterUnbuyableActors();
  bool HasEnoughCurrencyToBuyActor();
  void ShowNotification();
  void HideShowNotification();
  void CloseNotification();

 private:
  void OnCreate() override;
  void OnDisable() override { CloseNotification(); }
  void OnDestroy() override;
  void HandleCoinsChanged();
  void HandleClick(UIButtonsHandler::ButtonType button);

  Engine::Ref<Framework::SavableIntValue> _coins;
  Engine::Ref<Engine::Image> _image;
  Engine::Ref<Engine::GameObject> Notification;
  std::vector<Engine::Ref<Framework::SavableBoolValue>> _ignoreIfTrue;
  Engine::Ref<Engine::SkeletonImage> _skeltonGraphic;
  Engine::AnimationReference _referenceAsset;
  Engine::Ref<CasualFirebase::FirebaseRemoteDataHolderBase> firebaseRemoteDataHolder;

  Engine::Tween _scaleTween;
  std::vector<Engine::Ref<ActorInfo>> _actorInfos;
  Engine::Ref<Engine::Picture> _nextBuyableActorIcon;
};

/// On the mini-games button: a sign that shows 7 s and hides 10 s in turn after a mini-game unlocks, until the button
/// is pressed.
class UINewGameNotification : public Engine::Behaviour {
 public:
  static constexpr float ShowTime = 7, HideTime = 10;

  static void Describe(Engine::TypeBuilder<UINewGameNotification>& type);

  void Show();
  void Hide();
  virtual void CloseNotification();
  void ShowNotification() { Show(); }

 private:
  void OnCreate() override;
  void HandleClick(UIButtonsHandler::ButtonType button);

  Engine::Ref<Framework::SavableBoolValue> ShouldShowNotification;
  Engine::Ref<Engine::GameObject> NotificationSign;
  std::vector<Engine::Ref<Framework::SavableBoolValue>> unlockMiniGamesStatus;
};

/// Makes a sign pulse, and loops its animation.
class UINotificationAnimScalar : public Engine::Behaviour {
 public:
  static constexpr float StartDelay = 0.1f, ScaleSize = 1.15f, ScaleDuration = 0.75f;

  static void Describe(Engine::TypeBuilder<UINotificationAnimScalar>& type);

 private:
  void OnFirstFrame() override;
  void OnDestroy() override { action.Kill(); }

  Engine::Ref<Engine::SkeletonImage> SkeltonGraphic;
  Engine::AnimationReference ReferenceAsset;
  Engine::Ref<Engine::GameObject> NotificationSign;
  Engine::Tween action;
};

/// Switches an object on some seconds after it starts.
class UIDelayedComponentEnable : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<UIDelayedComponentEnable>& type);

  void EnableObject();

 private:
  void OnFirstFrame() override;

  Engine::Ref<Engine::GameObject> Object;
  float EnableDelay = 3;
};

/// Three dots that swell and shrink one after another while something loads.
class UILoadingDotsAnimator : public Engine::Behaviour {
 public:
  static constexpr float ScaleSize = 0.35f, ScaleDuration = 0.75f, SecondDotDelay = 0.35f, ThirdDotDelay = 0.7f;

  static void Describe(Engine::TypeBuilder<UILoadingDotsAnimator>& type);

 private:
  void OnCreate() override;
  void OnDestroy() override;

  Engine::Ref<Engine::Transform> _leftDot, _middleDot, _rightDot;
  Engine::Tween _leftTween, _middleTween, _rightTween;
};

}  // namespace Game
