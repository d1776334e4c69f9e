#pragma once

#include "engine/tween/curve.h"
#include "engine/ui/text.h"
#include "framework/utility/values/savable_value.h"
#include "game/ui/ui_buttons_handler.h"
#include "game/ui/widgets/ui_tutorial_point_at.h"

namespace Game {

class ActorInfo;
class UnlockActorButton;
class UnlockActorsUIHandler;
class WatchAdForCoins;

/// What the three pointing hands share: how they point, and at what.
class UITutorialPointer : public Engine::Behaviour {
 public:
  static constexpr float StartDelay = 0, DepartDuration = 0.7f, ReturnDuration = 1, RepetionInterval = 1;
  static constexpr float WaitAtTargetTime = 0.15f, RescalingDuration = 0.25f;
  static constexpr int PointingTimes = -1;

  static void Describe(Engine::TypeBuilder<UITutorialPointer>& type);

  bool IsPointing() const { return _handRectTransform && _handRectTransform->GetGameObject().ActiveSelf(); }

 protected:
  UITutorialPointAt::Options Options(Engine::Ref<Engine::RectTransform> target) const;
  void PointAt(Engine::Ref<Engine::RectTransform> target);
  void HideHand();
  void StopPointing();

  Engine::Ref<Engine::RectTransform> _handRectTransform;
  Engine::Ref<Engine::Image> _handImage;
  Engine::Ref<Engine::Picture> _handClickSprite;
  Engine::Curve _departAnimationCurve{Engine::Ease::Linear}, _returnAnimationCurve{Engine::Ease::Linear},
      _rescalingObjectAnimationCurve{Engine::Ease::Linear};
  Engine::Ref<Engine::SoundGroup> _hintSound;
  Engine::Ref<Engine::MixerGroup> _audioMixerGroup;
  Engine::Vec3 _targetObjectOffset;
  Engine::Vec3 _rescalingScale{0.9f, 0.9f, 0.9f};
};

/// Once the cat has hatched and been put to sleep, points at the actor-menu button when the coins reach the dog's
/// price, until the menu is opened.
class UITutorialPointAtActorMenu : public UITutorialPointer {
 public:
  static void Describe(Engine::TypeBuilder<UITutorialPointAtActorMenu>& type);

  void Subscribe();
  void Unsubscribe();
  void ShowTutorial();
  void MoveHand();
  void StopMovingHand();

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  void HandleClick(UIButtonsHandler::ButtonType button);

  Engine::Ref<Framework::SavableIntValue> _coins;
  Engine::Ref<Framework::SavableBoolValue> _showTutorial, _shownSleepTutorial;
  Engine::Ref<ActorInfo> _catActorInfo, _dogActorInfo;
  Engine::Ref<Engine::RectTransform> _actorMenuIconRectTransform;
};

/// Inside the actor menu: points at the dog's button under the same conditions, until the dog is bought.
class UITutorialPointAtSecondActor : public UITutorialPointer {
 public:
  static void Describe(Engine::TypeBuilder<UITutorialPointAtSecondActor>& type);
  static Engine::Event<>& OnActorMenuPopUpClosed();

  void OnCreatedButton(UnlockActorButton& actorButton, ActorInfo& actorInfo);
  void PointAtButton();
  void StopPointing();
  void DestroyObject();
  void OnActorUnlocked();

 private:
  void OnCreate() override;
  void OnDestroy() override;

  Engine::Ref<UnlockActorsUIHandler> _handler;
  Engine::Ref<Framework::SavableBoolValue> _showTutorial;
  Engine::Ref<Framework::SavableIntValue> _coins;
  Engine::Ref<ActorInfo> _catActorInfo, _dogActorInfo, _actorInfo;
  Engine::Ref<Engine::RectTransform> _tutorialHandHolderRectTransform, _actorButtonRectTransform;
  Engine::Vec3 _handPositionAfterReparenting{80, -145, 0};
};

/// Points at a popup's coins-for-an-ad button while it pays double.
class UITutorialPointAtDoubleCoinsAdButton : public UITutorialPointer {
 public:
  static void Describe(Engine::TypeBuilder<UITutorialPointAtDoubleCoinsAdButton>& type);

  void PointAtButton();
  void StopPointing();

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;

  Engine::Ref<WatchAdForCoins> _handler;
  Engine::Ref<Engine::RectTransform> _adButtonRectTransform;
};

/// A development overlay: the sorting group and path of each listed object, in yellow on a dark strip.
class DebugParentsAndSortingGroups : public Engine::Behaviour {
 public:
  static constexpr int TextureWidth = 600, TextureHeight = 1;

  static void Describe(Engine::TypeBuilder<DebugParentsAndSortingGroups>& type);

  /// The label of one object, as the overlay prints it.
  static std::string Label(const Engine::Transform& transform);
  static Engine::Ref<Engine::Picture> MakeTexture(int width, int height, Engine::Color colour);

 private:
  void OnCreate() override;
  void OnLateFrame() override;

  std::vector<Engine::Ref<Engine::Transform>> _transforms;
  Engine::Ref<Engine::Text> _label;
  Engine::Ref<Engine::Image> _background;
};

}  // namespace Game
