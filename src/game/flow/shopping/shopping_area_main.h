/*
 * Declares the street half of a shopping trip and the controller that joins it to the shop half.
 * The town view keeps the riders and the tapped shop, and offers an argument-free event for the
 * end of its animations, so a listener fetches the choice through ClickedShop. The controller
 * refers to both views, holds its own list of riders, and keeps the gift count and the flags for
 * the current view and for leaving. The back button is routed to Close.
 */
#pragma once

#include "engine/audio/sound_group.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/tween/curve.h"
#include "engine/tween/ease.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "framework/core/popups/back_button_handler.h"
#include "framework/utility/values/savable_value.h"

namespace CasualFirebase {
class GenericEvent;
}

namespace Game {

// Names are enough here: where these types are used below, it is behind a Ref or a reference. Code
// that calls into them needs their own headers.
class Actor;
class ActorInfo;
class GiftPopup;
class GiftPopupFakeButton;
class MultipleGiftsPopup;
class ShoppingAreaShop;
class ShoppingAreaShopView;
class UnloadZoomedInScene;

/// A rider hopping from the car to the chosen shop, drawn as its thumbnail.
class ShoppingAreaTownViewActor : public Engine::Behaviour {
 public:
  static constexpr float AnimationMultiplierBaseDistance = 10, AnimationYDistanceBase = 0.165f;

  static void Describe(Engine::TypeBuilder<ShoppingAreaTownViewActor>& type);

  // Carries no argument, so a listener learns that a rider has arrived but not which one.
  Engine::Event<> OnActorReachedDestination;

  void Initialize(const ActorInfo& info, float animationDelay);
  void PlayWaypointsAnimationToDestination(Engine::Vec3 destination);
  // Named delayed call.
  void PlayActorJumpSound();

 private:
  float WaypointsAnimationDuration() const;
  // Shares the whole duration equally among the waypoints: 1 second over 5 of them gives 0.2
  // seconds for one. The count starts at 1, which keeps the division defined before waypoints have
  // been chosen.
  float SegmentDuration() const { return WaypointsAnimationDuration() / static_cast<float>(_waypointsCount); }
  Engine::Routine Hop();
  void HopTo(Engine::Vec2 waypoint, float seconds);

  Engine::Ref<Engine::Sprite> _spriteRenderer;
  float _actorWaypointsAnimationDurationMultiplier = 0.04f;
  float _waypointsXOffsetLimits = 0;
  int _minActorWaypoints = 4, _maxActorWaypoints = 5;
  Engine::Curve _actorXMoveAnimationCurve;
  // Back easings leave the range between start and end: OutBack passes its target and settles onto
  // it, InBack first dips behind its start. A hop's height therefore need not stay between its two
  // waypoints.
  Engine::Ease _actorPositiveYMoveEase = Engine::Ease::OutBack, _actorNegativeYMoveEase = Engine::Ease::InBack;
  float _yMoveEaseOvershootBase = 15;
  float _xAnimationScaleMultiplier = 1.3f, _yAnimationScaleMultiplier = 1.3f;
  Engine::Curve _actorXScaleAnimationCurve, _actorYScaleAnimationCurve;
  Engine::Ref<Engine::SoundGroup> _actorJumpFromCarSound, _actorJumpSound;
  Engine::Ref<Engine::MixerGroup> _audioMixerGroup;

  Engine::Vec3 _initialActorLocalScale{1};
  Engine::Vec2 _initialActorPosition{};
  std::vector<Engine::Vec2> _actorWaypoints;
  int _waypointsCount = 1;
  Engine::Vec2 _finalDestination{};
  Engine::RoutineHandle _routine;
  float _animationDelay = 0;
};

/// The street: the car drives in, and the riders hop to the shop that the player taps.
class ShoppingAreaTownView : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<ShoppingAreaTownView>& type);

  Engine::Event<> OnFinishedTownViewAnimations;

  // Copies the list, so later changes to the caller's vector do not reach the street, though the
  // riders themselves are shared through their Refs.
  void Initialize(const std::vector<Engine::Ref<Actor>>& actors) { _actorsGoneShopping = actors; }
  void PlayAnimation();
  Engine::Ref<ShoppingAreaShop> ClickedShop() const { return _clickedShop; }
  bool IsPlayingAnimation() const { return _playingAnimation; }
  void PlayVehicleSmokeParticleSystem();
  void StopVehicleSmokeParticleSystem();
  // Stops the smoke and does nothing more: the hops are not started from here.
  void PlayActorsJumpOutOfCarAnimation() { StopVehicleSmokeParticleSystem(); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void HandleShopClicked(ShoppingAreaShop& shop);
  void HandleActorArrived();

  std::vector<Engine::Ref<ShoppingAreaShop>> _clickableShopsList;
  Engine::Ref<Engine::Transform> _vehicleHolderTransform;
  float _vehicleAnimationDuration = 1;
  Engine::Curve _vehicleAnimationCurve;
  Engine::Vec2 _vehicleStartPosition{}, _vehicleEndPosition{};
  Engine::Ref<Engine::ParticleSystem> _vehicleParticleSystem;
  Engine::Ref<ShoppingAreaTownViewActor> _actorTemplate;
  Engine::Ref<Engine::Transform> _actorsHolder;
  float _actorsAnimationDelay = 0.15f;
  Engine::Vec2 _actorInitialPositionOffsets{1, 1};

  Engine::Ref<ShoppingAreaShop> _clickedShop;
  std::vector<Engine::Ref<Actor>> _actorsGoneShopping;
  int _waitingforActorsCount = 0;
  bool _playingAnimation = false;
};

/// "ShoppingAreaScene": the street, then a shop, five gifts, and the trip's fuel taken when it closes.
class ShoppingAreaMain : public Engine::Behaviour, public Framework::Core::IHandleBackButton {
 public:
  static constexpr float BlackScreenFadeDuration = 0.3f;
  static constexpr std::string_view ShoppingAreaSceneName = "ShoppingAreaScene";

  static void Describe(Engine::TypeBuilder<ShoppingAreaMain>& type);

  Engine::Ref<ShoppingAreaShop> CurrentShop() const;
  static bool IsShowingFortuneWheelPopup();
  // Reads the value afresh on each call instead of keeping a copy; the reference must be set
  // before anyone asks.
  int FuelCostPerTrip() const { return _fuelCostPerTripScriptable->Value(); }
  int GiftsGranted() const { return _giftsGranted; }
  bool InShopView() const { return _inShopView; }
  int RidersCount() const { return static_cast<int>(_actorsGoneShopping.size()); }

  // Claims the back button whatever the state, so repeated presses reach Close again and Close has
  // to cope with more than one call.
  bool HandlesBack() const override { return true; }
  void HandleBackButton() override { Close(); }

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  void Close();
  void CloseScene();
  void HandleTownViewFinished();
  void HandleGiftShown(GiftPopup& popup);
  void HandleGiftHidden(GiftPopup& popup);
  void HandleGiftsShown(MultipleGiftsPopup& popup);
  void HandleGiftsHidden(MultipleGiftsPopup& popup);
  void HandleFakeButtonClicked();
  void SwitchToShopView();

  int _giftsToGrantPerTrip = 5;
  Engine::Ref<Framework::SavableIntValue> _fuelCurrency;
  Engine::Ref<Framework::Utility::ScriptableIntValue> _fuelCostPerTripScriptable;
  Engine::Ref<Engine::Camera> _camera;
  Engine::Ref<Engine::Button> _closeButton;
  Engine::Ref<UnloadZoomedInScene> _unloadZoomedInScene;
  Engine::Ref<ShoppingAreaTownView> _shoppingAreaTownView;
  Engine::Ref<ShoppingAreaShopView> _shoppingAreaShopView;
  Engine::Ref<Engine::Image> _blackScreenImage;
  Engine::Ref<CasualFirebase::GenericEvent> currencyChangedAnalytics;
  std::vector<Engine::Ref<Actor>> _actorsGoneShopping;
  Engine::Ref<Engine::Camera> _previusCamera;
  Engine::Curve _linearAnimationCurve;
  int _giftsGranted = 0;
  bool _inShopView = false;
  bool _closing = false;
  /// A close has been asked for, and happens as soon as the fade is free.
  bool _leaving = false;
};

}  // namespace Game
