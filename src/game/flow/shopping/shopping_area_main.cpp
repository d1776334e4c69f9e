/*
 * Runs a shopping trip from the car's arrival to the payment of its fuel. A tap on a shop in the
 * street sends one hopping picture per rider towards it, and the last arrival raises an event that
 * makes the scene fade to black and swap the street for the shop view. There the granted gifts are
 * counted, and that count decides what closing still has to grant and whether the trip costs fuel.
 * The settling is done as the scene is destroyed, so it covers each way of leaving except the
 * shutdown of the game.
 */
#include "game/flow/shopping/shopping_area_main.h"

#include "engine/tween/tweens.h"
#include "framework/core/input/input_manager.h"
#include "game/actors/actor.h"
#include "game/collections/stickers/popup_stickers_system.h"
#include "game/economy/gifts/gift_popups.h"
#include "game/flow/shopping/frontyard_vehicle_handler.h"
#include "game/flow/shopping/shopping_area_shop.h"
#include "game/ui/banner_ads_manager.h"
#include "game/ui/popups_manager.h"
#include "game/ui/unload_zoomed_in_scene.h"
#include "services/analytics/event_helpers.h"
#include "services/analytics/generic_event.h"

namespace Game {

using namespace Engine;
using namespace Framework::Core;
using Managers::FindManager;

namespace {
constexpr std::string_view CloseCall = "CloseScene";
}

REGISTER_TYPE(ShoppingAreaTownViewActor, "ShoppingAreaTownViewActor");
REGISTER_TYPE(ShoppingAreaTownView, "ShoppingAreaTownView");
REGISTER_TYPE(ShoppingAreaMain, "ShoppingAreaMain");

// A hopping rider.

void ShoppingAreaTownViewActor::Describe(TypeBuilder<ShoppingAreaTownViewActor>& type) {
  using Self = ShoppingAreaTownViewActor;
  type.Base<Behaviour>()
      .Field("_spriteRenderer", &Self::_spriteRenderer, FromSelf | Required)
      .Field("_actorWaypointsAnimationDurationMultiplier", &Self::_actorWaypointsAnimationDurationMultiplier)
      .Field("_waypointsXOffsetLimits", &Self::_waypointsXOffsetLimits)
      .Field("_minActorWaypoints", &Self::_minActorWaypoints)
      .Field("_maxActorWaypoints", &Self::_maxActorWaypoints)
      .Field("_actorXMoveAnimationCurve", &Self::_actorXMoveAnimationCurve)
      .Field("_actorPositiveYMoveEase", &Self::_actorPositiveYMoveEase)
      .Field("_actorNegativeYMoveEase", &Self::_actorNegativeYMoveEase)
      .Field("_yMoveEaseOvershootBase", &Self::_yMoveEaseOvershootBase)
      .Field("_xAnimationScaleMultiplier", &Self::_xAnimationScaleMultiplier)
      .Field("_yAnimationScaleMultiplier", &Self::_yAnimationScaleMultiplier)
      .Field("_actorXScaleAnimationCurve", &Self::_actorXScaleAnimationCurve)
      .Field("_actorYScaleAnimationCurve", &Self::_actorYScaleAnimationCurve)
      .Field("_actorJumpFromCarSound", &Self::_actorJumpFromCarSound)
      .Field("_actorJumpSound", &Self::_actorJumpSound)
      .Field("_audioMixerGroup", &Self::_audioMixerGroup)
      .Method("PlayActorJumpSound", &Self::PlayActorJumpSound);
}

// Has to come before PlayWaypointsAnimationToDestination, whose routine reads the delay and the
// scale stored here.
void ShoppingAreaTownViewActor::Initialize(const ActorInfo& info, float animationDelay) {
  _animationDelay = animationDelay;
  _spriteRenderer->SetPicture(info.CurrentForm().ThumbnailSprite);
  // Hidden until the delay is over, so that riders waiting for their turn aren't seen standing
  // around the car.
  _spriteRenderer->SetEnabled(false);
  _initialActorLocalScale = GetTransform().LocalScale();
}

// Grows in step with the straight distance, so a shop twice as far takes twice as long. It reads
// the start and the destination that PlayWaypointsAnimationToDestination stores, and leaves out
// the sideways jitter of the route.
float ShoppingAreaTownViewActor::WaypointsAnimationDuration() const {
  return glm::distance(_initialActorPosition, _finalDestination) * AnimationMultiplierBaseDistance *
         _actorWaypointsAnimationDurationMultiplier;
}

// Starts from where the object stands now, so it must be placed first. The route is a straight
// line cut into equal shares, with a random sideways shift at each stop.
void ShoppingAreaTownViewActor::PlayWaypointsAnimationToDestination(Vec3 destination) {
  _initialActorPosition = GetTransform().Position();
  _finalDestination = destination;
  // At least one stop is kept: without any, the rider would be reported as arrived without having
  // moved.
  _waypointsCount = std::max(Random::Range(_minActorWaypoints, _maxActorWaypoints + 1), 1);
  _actorWaypoints.clear();
  const Vec2 from = _initialActorPosition;
  for (int k = 1; k <= _waypointsCount; ++k) {
    // With 4 waypoints the shares are 0.25, 0.5, 0.75 and 1, so the last one lies at the
    // destination's height.
    const float share = static_cast<float>(k) / static_cast<float>(_waypointsCount);
    // The last waypoint is shifted too, so a rider may land beside the destination by up to the
    // limit. Only x is shifted, which keeps the steps in height equal.
    const float jitter = Random::Range(-_waypointsXOffsetLimits, _waypointsXOffsetLimits);
    _actorWaypoints.push_back(
        {from.x + jitter + (_finalDestination.x - from.x) * share, from.y + (_finalDestination.y - from.y) * share});
  }
  // A second call while a routine runs only replaces the waypoints. The running routine takes them
  // up if it is still in its delay, and otherwise finishes the route it has copied.
  if (!_routine.IsRunning()) _routine = StartRoutine(Hop());
}

// Waits for its turn, makes one hop per waypoint, then reports the arrival and destroys its own
// object. Each hop is awaited for as long as its tweens last, so two hops don't overlap.
Routine ShoppingAreaTownViewActor::Hop() {
  co_await Seconds(_animationDelay);
  _spriteRenderer->SetEnabled(true);
  if (_actorJumpFromCarSound) _actorJumpFromCarSound->Play(GetTransform(), _audioMixerGroup);
  const float segment = SegmentDuration();
  // Walks over a copy, because the routine is suspended inside the loop and a new destination
  // meanwhile clears and refills the member, which would invalidate the iteration.
  for (const Vec2& waypoint : std::vector<Vec2>(_actorWaypoints)) {
    // HopTo multiplies the scale it finds. Without this reset a multiplier of 1.2 could grow to
    // 1.44 by the second hop.
    GetTransform().SetLocalScale(_initialActorLocalScale);
    // The threshold is the smallest normal float, so in effect only a waypoint at the current
    // position is skipped, and it takes no time.
    if (glm::distance(waypoint, Vec2(GetTransform().Position())) > std::numeric_limits<float>::min()) {
      HopTo(waypoint, segment);
      co_await Seconds(segment);
    }
  }
  _spriteRenderer->SetEnabled(false);
  // The last hop's landing sound is due at the very moment the wait ends, so it may still be
  // pending when the object goes.
  CancelCalls("PlayActorJumpSound");
  // Raised before the object is destroyed, so that the street counts the arrival while its sender
  // still exists.
  OnActorReachedDestination.Raise();
  Destroy(GetGameObject());
}

// Moves x and y with separate tweens of the same length, which lets each axis have its own easing
// and bends the path into a hop. The stretch of the scale runs alongside.
void ShoppingAreaTownViewActor::HopTo(Vec2 waypoint, float seconds) {
  Transform& t = GetTransform();
  const float y = t.Position().y;
  Tweens::MoveX(t, waypoint.x, seconds).SetEase(_actorXMoveAnimationCurve);
  const float rise = std::abs(y - waypoint.y);
  // The strength is inverse to the height of the hop: half the rise gives twice the strength,
  // which keeps the overshoot about equally high on short and long hops. A level hop would divide
  // by zero and takes the base strength as it is.
  const float overshoot =
      rise > 0 ? _yMoveEaseOvershootBase * (AnimationYDistanceBase / rise) : _yMoveEaseOvershootBase;
  // Upward hops have their own ease. A level one counts as downward, because the comparison is
  // strict.
  Tweens::MoveY(t, waypoint.y, seconds)
      .SetEase(waypoint.y > y ? _actorPositiveYMoveEase : _actorNegativeYMoveEase, {.strength = overshoot});
  // Timed for the landing. The name has to match the method registered in Describe.
  CallLater("PlayActorJumpSound", seconds);
  const Vec3 scale = t.LocalScale();
  Tweens::ScaleX(t, scale.x * _xAnimationScaleMultiplier, seconds).SetEase(_actorXScaleAnimationCurve);
  Tweens::ScaleY(t, scale.y * _yAnimationScaleMultiplier, seconds).SetEase(_actorYScaleAnimationCurve);
}

void ShoppingAreaTownViewActor::PlayActorJumpSound() {
  if (_actorJumpSound) _actorJumpSound->Play(GetTransform(), _audioMixerGroup);
}

// The street.

void ShoppingAreaTownView::Describe(TypeBuilder<ShoppingAreaTownView>& type) {
  using Self = ShoppingAreaTownView;
  type.Base<Behaviour>()
      .Field("_clickableShopsList", &Self::_clickableShopsList, Required)
      .Field("_vehicleHolderTransform", &Self::_vehicleHolderTransform, Required)
      .Field("_vehicleAnimationDuration", &Self::_vehicleAnimationDuration)
      .Field("_vehicleAnimationCurve", &Self::_vehicleAnimationCurve)
      .Field("_vehicleStartPosition", &Self::_vehicleStartPosition)
      .Field("_vehicleEndPosition", &Self::_vehicleEndPosition)
      .Field("_vehicleParticleSystem", &Self::_vehicleParticleSystem)
      .Field("_actorTemplate", &Self::_actorTemplate, Required)
      .Field("_actorsHolder", &Self::_actorsHolder, Required)
      .Field("_actorsAnimationDelay", &Self::_actorsAnimationDelay)
      .Field("_actorInitialPositionOffsets", &Self::_actorInitialPositionOffsets)
      .Property("IsPlayingAnimation", &Self::IsPlayingAnimation)
      .Method("PlayVehicleSmokeParticleSystem", &Self::PlayVehicleSmokeParticleSystem)
      .Method("StopVehicleSmokeParticleSystem", &Self::StopVehicleSmokeParticleSystem)
      .Method("PlayActorsJumpOutOfCarAnimation", &Self::PlayActorsJumpOutOfCarAnimation);
}

void ShoppingAreaTownView::OnCreate() {
  for (const Ref<ShoppingAreaShop>& shop : _clickableShopsList) {
    if (shop) shop->OnShopClicked.Subscribe(this, &ShoppingAreaTownView::HandleShopClicked);
  }
}

void ShoppingAreaTownView::OnEnable() {
  if (const auto banners = BannerAdsManager::Instance()) banners->HideBannerAds();
}

void ShoppingAreaTownView::OnDisable() {
  // At shutdown the banners are left alone, as there is no town to show them over.
  if (Runtime::Current().IsStopping()) return;
  if (const auto banners = BannerAdsManager::Instance()) banners->TryShowBannerAds();
}

// Both ends of the drive are offsets from this view's own position, so the street can be placed
// elsewhere without changing them. An earlier drive is stopped first, or two tweens would pull at
// the car.
void ShoppingAreaTownView::PlayAnimation() {
  Transform& car = *_vehicleHolderTransform;
  Tweens::Kill(car);
  const Vec2 here = GetTransform().Position();
  // Only x and y change: the car keeps its own z, and with it its depth in the scene.
  car.SetPosition(Vec3(here + _vehicleStartPosition, car.Position().z));
  PlayVehicleSmokeParticleSystem();
  Tweens::Move(car, here + _vehicleEndPosition, _vehicleAnimationDuration)
      .SetEase(_vehicleAnimationCurve)
      .OnComplete(this, &ShoppingAreaTownView::StopVehicleSmokeParticleSystem);
}

void ShoppingAreaTownView::PlayVehicleSmokeParticleSystem() {
  if (_vehicleParticleSystem) _vehicleParticleSystem->Play();
}

void ShoppingAreaTownView::StopVehicleSmokeParticleSystem() {
  if (_vehicleParticleSystem) _vehicleParticleSystem->Stop();
}

// Remembers the shop for the scene to open, then creates one hopper for each usable rider. The
// street stays busy until HandleActorArrived has counted them all in.
void ShoppingAreaTownView::HandleShopClicked(ShoppingAreaShop& shop) {
  // A tap during the hops would change the chosen shop under the riders and send a second set of
  // them.
  if (_playingAnimation) return;
  _clickedShop = &shop;
  int index = 0;
  for (const Ref<Actor>& rider : _actorsGoneShopping) {
    if (!rider || !rider->Info) continue;
    _playingAnimation = true;
    const Ref<ShoppingAreaTownViewActor> hopper = Instantiate(*_actorTemplate, {.parent = _actorsHolder.Get()});
    // The index advances only for riders that are really shown. With a delay of 0.2 they start at
    // 0, 0.2 and 0.4 seconds, and one that is passed over leaves no gap.
    hopper->Initialize(*rider->Info, _actorsAnimationDelay * static_cast<float>(index++));
    const Vec2 o = _actorInitialPositionOffsets;
    // Scatters the riders around the holder. It must precede the call that builds the route, which
    // takes the current position as its start.
    hopper->GetTransform().SetLocalPosition({Random::Range(-o.x, o.x), Random::Range(-o.y, o.y), 0});
    // Counted before its hop begins, so that its arrival always has an entry to take off.
    ++_waitingforActorsCount;
    hopper->OnActorReachedDestination.Subscribe(this, &ShoppingAreaTownView::HandleActorArrived);
    hopper->PlayWaypointsAnimationToDestination(Vec3(shop.GetRandomReceiveActorPosition(), 0));
  }
}

void ShoppingAreaTownView::HandleActorArrived() {
  // With three riders the count goes 2, 1, 0, and only the third arrival gets past this line.
  if (--_waitingforActorsCount > 0) return;
  _waitingforActorsCount = 0;
  // The flag is still set while the listeners run, so a shop can't be chosen again in the middle
  // of the event.
  OnFinishedTownViewAnimations.Raise();
  _playingAnimation = false;
}

// The scene.

void ShoppingAreaMain::Describe(TypeBuilder<ShoppingAreaMain>& type) {
  using Self = ShoppingAreaMain;
  type.Base<Behaviour>()
      .Field("_giftsToGrantPerTrip", &Self::_giftsToGrantPerTrip)
      .Field("_fuelCurrency", &Self::_fuelCurrency, Required)
      .Field("_fuelCostPerTripScriptable", &Self::_fuelCostPerTripScriptable, Required)
      .Field("_camera", &Self::_camera, Required)
      .Field("_closeButton", &Self::_closeButton, Required)
      .Field("_unloadZoomedInScene", &Self::_unloadZoomedInScene, FromSelf | Required)
      .Field("_shoppingAreaTownView", &Self::_shoppingAreaTownView, Required)
      .Field("_shoppingAreaShopView", &Self::_shoppingAreaShopView, Required)
      .Field("_blackScreenImage", &Self::_blackScreenImage, Required)
      .Field("currencyChangedAnalytics", &Self::currencyChangedAnalytics)
      .Field("_linearAnimationCurve", &Self::_linearAnimationCurve)
      .Property("GiftsGranted", &Self::GiftsGranted)
      .Property("InShopView", &Self::InShopView)
      .Property("RidersCount", &Self::RidersCount);
}

Ref<ShoppingAreaShop> ShoppingAreaMain::CurrentShop() const { return _shoppingAreaTownView->ClickedShop(); }

bool ShoppingAreaMain::IsShowingFortuneWheelPopup() {
  // A wheel that the town's popups were put away with as the car left waits for the town, and must not hold the trip's
  // end back.
  const Ref<PopupStickersSystem> wheel = PopupStickersSystem::Instance();
  const Ref<Popup> popup = wheel ? wheel->GetPopup() : nullptr;
  const Ref<PopupsManager> queue = PopupsManager::Instance();
  // Without a queue, a popup that exists and isn't closing counts as showing.
  return popup && !popup->IsClosing() && !(queue && queue->IsPutAway(*popup));
}

void ShoppingAreaMain::OnFirstFrame() {
  _closeButton->onClick.Subscribe(this, &ShoppingAreaMain::Close);
  _shoppingAreaTownView->OnFinishedTownViewAnimations.Subscribe(this, &ShoppingAreaMain::HandleTownViewFinished);
  _shoppingAreaShopView->OnGrantedGift.Subscribe(this, [this] { ++_giftsGranted; });
  if (const auto popups = GiftsPopupsHandler::Instance()) {
    popups->OnShowGiftPopup.Subscribe(this, &ShoppingAreaMain::HandleGiftShown);
    popups->OnHideGiftPopup.Subscribe(this, &ShoppingAreaMain::HandleGiftHidden);
    popups->OnShowMultipleGiftsPopup.Subscribe(this, &ShoppingAreaMain::HandleGiftsShown);
    popups->OnHideMultipleGiftsPopup.Subscribe(this, &ShoppingAreaMain::HandleGiftsHidden);
  }
  _blackScreenImage->GetGameObject().SetActive(false);
  UnloadZoomedInScene::SetTownCameraEnabled(false);
  // The second argument keeps the camera that the input used until now, which OnDestroy hands
  // back.
  if (const auto input = FindManager<Managers::InputManager>()) input->SwitchCamera(_camera, _previusCamera);
  _shoppingAreaTownView->GetGameObject().SetActive(true);
  _shoppingAreaShopView->GetGameObject().SetActive(false);
  _inShopView = false;
  _actorsGoneShopping = FrontyardVehicleHandler::GetDepartedActors();
  // Both views get the same riders, before the car drives in and before a tap can need them.
  _shoppingAreaTownView->Initialize(_actorsGoneShopping);
  _shoppingAreaShopView->Initialize(_actorsGoneShopping, _camera);
  _shoppingAreaTownView->PlayAnimation();
  _giftsGranted = 0;
  BackButtonHandler::Handler().AddHandler(this, BackButtonHandler::ScenesOrder);
}

void ShoppingAreaMain::HandleTownViewFinished() {
  // The shop can be dereferenced because this event follows only from a tap, which stored it. The
  // eggs are set up before the fade, so the shop is ready by the time it is seen.
  _shoppingAreaShopView->DoEggsSetup(*CurrentShop());
  Image& black = *_blackScreenImage;
  black.GetGameObject().SetActive(true);
  black.SetAlpha(0);
  Tweens::Kill(black);
  // The views are swapped once the black is complete, which hides the change.
  Tweens::Fade(black, 1, BlackScreenFadeDuration)
      .SetEase(_linearAnimationCurve)
      .OnComplete(this, &ShoppingAreaMain::SwitchToShopView);
}

void ShoppingAreaMain::SwitchToShopView() {
  _shoppingAreaTownView->GetGameObject().SetActive(false);
  _shoppingAreaShopView->GetGameObject().SetActive(true);
  _inShopView = true;
  Image& black = *_blackScreenImage;
  Tweens::Fade(black, 0, BlackScreenFadeDuration).SetEase(_linearAnimationCurve).OnComplete(this, [this] {
    // The image is switched off only after it has faded out, so the shop isn't cut in abruptly and
    // nothing is left lying over it.
    _blackScreenImage->GetGameObject().SetActive(false);
  });
}

void ShoppingAreaMain::HandleGiftShown(GiftPopup& popup) {
  popup.OnFakeButtonClicked.Subscribe(this, [this](GiftPopup& shown, GiftPopupFakeButton&) {
    // Unsubscribed first, so that one popup asks for the close only once.
    shown.OnFakeButtonClicked.UnsubscribeAll(this);
    HandleFakeButtonClicked();
  });
}

void ShoppingAreaMain::HandleGiftsShown(MultipleGiftsPopup& popup) {
  popup.OnFakeButtonClicked.Subscribe(this, [this](MultipleGiftsPopup& shown, GiftPopupFakeButton&) {
    shown.OnFakeButtonClicked.UnsubscribeAll(this);
    HandleFakeButtonClicked();
  });
  // A pack tapped there ends the trip, and the town's return would close a wheel opened over the shop: it waits with
  // the town's popups and comes up there, its pack still to open.
  popup.OnShowStickerSystemPopup.Subscribe(this, [this](MultipleGiftsPopup& shown, PopupBase& wheel) {
    shown.OnShowStickerSystemPopup.UnsubscribeAll(this);
    const auto queue = PopupsManager::Instance();
    if (const Ref<Popup> shown = wheel.GetPopup(); queue && shown) queue->PutAway(*shown);
  });
}

void ShoppingAreaMain::HandleFakeButtonClicked() { CloseScene(); }

void ShoppingAreaMain::HandleGiftHidden(GiftPopup&) {
  // With three gifts per trip, closing the first two popups does nothing here, and closing the
  // third brings up the summary.
  if (_giftsGranted >= _giftsToGrantPerTrip) _shoppingAreaShopView->ShowReceivedGiftsInOneScreen();
}

void ShoppingAreaMain::HandleGiftsHidden(MultipleGiftsPopup&) {
  if (!IsShowingFortuneWheelPopup()) return CloseScene();
  // The scene stays for the wheel over it, but the X that the summary greyed comes back: nothing else would close the
  // shop once the child is done with the wheel.
  if (!_leaving) _closeButton->SetInteractable(true);
}

// Leaving from the shop view first hands out what is left of the trip's gifts, and the scene then
// closes when their summary is hidden. Leaving from the street closes at once and grants nothing.
void ShoppingAreaMain::Close() {
  // Greyed before anything else, because a second press could ask for the gifts or the close
  // again.
  _closeButton->SetInteractable(false);
  // With 3 gifts per trip and 1 granted, 2 remain. The clamp keeps the number from going below
  // zero if more were granted than planned.
  const int remaining = Clamp(_giftsToGrantPerTrip - _giftsGranted, 0, _giftsToGrantPerTrip);
  if (remaining > 0 && _inShopView) {
    _shoppingAreaShopView->GrantRemainingGiftsWithoutShowing(remaining);
    _shoppingAreaShopView->ShowReceivedGiftsInOneScreen();
    // Brings the count up to the full trip, so OnDestroy charges the fuel and doesn't grant these
    // gifts a second time.
    _giftsGranted += remaining;
    return;
  }
  CloseScene();
}

void ShoppingAreaMain::CloseScene() {
  // The X is greyed by now, and the close may come from a popup that is gone: one asked while another fade runs,
  // which would drop it, waits for that fade instead.
  _leaving = true;
  // The X, a popup's button and the hidden summary can each lead here, so only the first request
  // that finds the fade free unloads the scene. The flag is set after this check, or the retry
  // would be turned away as a repeat.
  if (_closing || !UnloadZoomedInScene::FadeIsFreeElseRetry(*this, CloseCall, &ShoppingAreaMain::CloseScene)) return;
  _closing = true;
  _unloadZoomedInScene->UnloadScene(std::string(ShoppingAreaSceneName));
}

// Settles the trip. No gift granted means no charge, a trip broken off partway gets the rest of
// its gifts, and a full count is paid for.
void ShoppingAreaMain::OnDestroy() {
  if (_blackScreenImage) Tweens::Kill(*_blackScreenImage);
  // The game is shutting down: nothing is granted or charged, and the camera and the back button
  // aren't handed back.
  if (Runtime::Current().IsStopping()) return;
  // With 1 gift of 3 granted, the other 2 are given now. This comes before the charge below, which
  // the raised count then lets through.
  if (_giftsGranted > 0 && _giftsGranted < _giftsToGrantPerTrip) {
    const int remaining = _giftsToGrantPerTrip - _giftsGranted;
    _shoppingAreaShopView->GrantRemainingGiftsWithoutShowing(remaining);
    _giftsGranted += remaining;
  }
  if (_giftsGranted >= _giftsToGrantPerTrip) {
    // The fuel is taken only here, once per scene: 25 with a cost of 10 becomes 15.
    _fuelCurrency->SetValue(_fuelCurrency->Value() - FuelCostPerTrip());
    if (currencyChangedAnalytics) {
      using Currency = CurrencyChangedAnalyticsEventHelper;
      // The amount is negative because the fuel was spent.
      currencyChangedAnalytics->SendEvent(Currency::CurrencyType::Fuel,
                                          Currency::CurrencyEarnedSourceType::ShoppingArea, "", "ShoppingAreaMain",
                                          -FuelCostPerTrip());
    }
  }
  // Only receives the camera being replaced, which isn't needed any more.
  Ref<Camera> own;
  if (const auto input = FindManager<Managers::InputManager>()) input->SwitchCamera(_previusCamera, own);
  // Undoes the registration of the first frame, so the back button doesn't reach an object that is
  // gone.
  BackButtonHandler::Handler().RemoveHandler(this);
}

}  // namespace Game
