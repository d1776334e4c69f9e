/*
 * Runs the inside of a shop, from the tap on the street to the gifts. The shop view has the belt
 * build a ring of eggs and listens to them; a tapped egg pauses the belt and cracks, and a delayed
 * call later leads to a gift being granted. Hiding that gift's popup resumes the belt and lets the
 * next egg be tapped, with _showingGift as the gate in between. Granted gifts collect in one list,
 * which the closing summary shows together, and once that summary is up the egg and popup handlers
 * stand back.
 */
#include "game/flow/shopping/shopping_area_shop.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "framework/core/managers/manager_runner.h"
#include "game/actors/actor.h"
#include "game/actors/animation/actor_animation_info.h"
#include "game/collections/cosmetics_behaviour.h"
#include "game/economy/gifts/gift_popups.h"
#include "game/ui/scene/renderer_visibility.h"
#include "game/ui/widgets/jiggler.h"

namespace Game {

using namespace Engine;
using namespace Framework::Core;

REGISTER_TYPE(ShoppingAreaShop, "ShoppingAreaShop");
REGISTER_TYPE(ShoppingAreaShopViewClickableEgg, "ShoppingAreaShopViewClickableEgg");
REGISTER_TYPE(ShoppingAreaShopViewConveyorBeltAnimator, "ShoppingAreaShopViewConveyorBeltAnimator");
REGISTER_TYPE(ShoppingAreaShopViewConveyorBelt, "ShoppingAreaShopViewConveyorBelt");
REGISTER_TYPE(ShoppingAreaShopViewActor, "ShoppingAreaShopViewActor");
REGISTER_TYPE(ShoppingAreaShopView, "ShoppingAreaShopView");

// The shop on the street.

void ShoppingAreaShop::Describe(TypeBuilder<ShoppingAreaShop>& type) {
  using Self = ShoppingAreaShop;
  // The jiggler is the one reference here without Required, which is why HandleTap tests it while
  // OnFirstFrame uses _clickable directly.
  type.Base<Behaviour>()
      .Field("_eggSkeletonData", &Self::_eggSkeletonData, Required)
      .Field("SkinsNamesList", &Self::SkinsNamesList)
      .Field("_clickable", &Self::_clickable, FromSelf | Required)
      .Field("_jigglerAgent", &Self::_jigglerAgent, FromSelf)
      .Field("_receiveActorPositionOffsets", &Self::_receiveActorPositionOffsets);
}

void ShoppingAreaShop::OnFirstFrame() {
  _clickable->onPointerTap.Subscribe(this, [this](const UpInputData&) { HandleTap(); });
}

// Compares names exactly against the skins in the egg's skeleton data, and reports an empty list
// because GetRandomEggSkinName would then hand out an empty name.
void ShoppingAreaShop::Check(Findings& findings) const {
  if (SkinsNamesList.empty()) findings.Report("a shop must sell at least one egg skin");
  const auto skins = GetEnumSkins();
  for (const std::string& skin : SkinsNamesList) {
    if (std::ranges::find(skins, skin) == skins.end()) findings.Report(fmt::format("the eggs have no skin '{}'", skin));
  }
}

// Keeps no state, so a second tap raises the event again; a listener that wants a single choice
// has to filter.
void ShoppingAreaShop::HandleTap() {
  OnShopClicked.Raise(*this);
  if (_jigglerAgent) _jigglerAgent->JiggleTransformScale(JiggleDurationScale);
}

// The offsets are half sizes of a box centred on the shop: offsets of (1, 0.5) spread the riders
// over 2 by 1 units. The shop's depth is dropped.
Vec2 ShoppingAreaShop::GetRandomReceiveActorPosition() const {
  const Vec2 o = _receiveActorPositionOffsets;
  return Vec2(GetTransform().Position()) + Vec2(GetRandom(-o.x, o.x), GetRandom(-o.y, o.y));
}

std::string ShoppingAreaShop::GetRandomEggSkinName() const {
  if (SkinsNamesList.empty()) return {};
  // Relies on Range leaving out its upper bound: three skins ask for Range(0, 3), and index 3
  // would lie past the end. A name listed twice fills two slots and so comes up more often.
  return SkinsNamesList[Random::Range(0, static_cast<int>(SkinsNamesList.size()))];
}

std::vector<std::string> ShoppingAreaShop::GetEnumSkins() const {
  return CosmeticsUtils::GetEnumSkins(_eggSkeletonData.Get());
}

// An egg.

void ShoppingAreaShopViewClickableEgg::Describe(TypeBuilder<ShoppingAreaShopViewClickableEgg>& type) {
  using Self = ShoppingAreaShopViewClickableEgg;
  // The two Method names are the strings that SetEggAsClicked hands to CallLater, so a rename has
  // to be made in both places.
  type.Base<Behaviour>()
      .Field("GiftOriginPositionTransform", &Self::GiftOriginPositionTransform, Required)
      .Field("_clickable", &Self::_clickable, FromChildren | Required)
      .Field("_rendererVisibility", &Self::_rendererVisibility, FromChildren | Required)
      .Field("_skeleton", &Self::_skeleton, FromChildren | Required)
      .Field("_crackEggAnimationReferenceAsset", &Self::_crackEggAnimationReferenceAsset, Required)
      .Field("_crackSound", &Self::_crackSound, Required)
      .Field("_rewardSound", &Self::_rewardSound)
      .Field("_audioMixerGroup", &Self::_audioMixerGroup)
      .Field("_tapSlop", &Self::_tapSlop)
      .Property("IsCracked", &Self::IsCracked)
      .Method("InvokeFinishEggCrackingAnimation", &Self::InvokeFinishEggCrackingAnimation)
      .Method("PlayEggRewardSound", &Self::PlayEggRewardSound);
}

void ShoppingAreaShopViewClickableEgg::OnCreate() {
  // The skeleton stays off until the renderer reports that it is visible, so eggs on the hidden
  // part of the belt do no skeleton work.
  _skeleton->SetEnabled(false);
  _rendererVisibility->OnRendererBecameVisible.Subscribe(this, [this] { _skeleton->SetEnabled(true); });
  _rendererVisibility->OnRendererBecameInvisible.Subscribe(this, [this] {
    // A cracked egg becomes whole once it is out of view, so the player does not see the change
    // and a limited number of eggs can keep coming round.
    if (_eggCracked) SetEggAsNotClicked();
    _skeleton->SetEnabled(false);
  });
  _clickable->onPointerDown.Subscribe(this, [this](const DownInputData& down) { _downAt = down.worldPosition; });
  _clickable->onPointerTap.Subscribe(this, [this](const UpInputData& up) { HandleTap(up.worldPosition); });
}

void ShoppingAreaShopViewClickableEgg::Initialize(Ref<SkeletonData> data, const std::string& skinName) {
  _skeleton->SetData(data, skinName);
  ShowWhole();
}

// Cutting the entry short holds the egg near that first frame; SetEggAsClicked later plays the
// same asset without the cut. Play may return no entry, hence the test.
void ShoppingAreaShopViewClickableEgg::ShowWhole() {
  // The crack's first frame is the whole egg.
  if (const auto entry = _skeleton->Play(0, _crackEggAnimationReferenceAsset, false))
    entry->end = FakeIdleAnimationEndTime;
}

void ShoppingAreaShopViewClickableEgg::HandleTap(Vec2 upAt) {
  // A quick swipe that starts on an egg is short enough to count as a tap, but it is meant for the belt: only a
  // finger that stayed on the egg cracks it.
  const std::optional<Vec2> downAt = std::exchange(_downAt, std::nullopt);
  // With a slop of 0.3, a finger that moved 0.2 still cracks the egg and one that moved 0.5 does
  // not. The press point is used up by the exchange above, and a tap with no recorded press skips
  // the distance test.
  if (downAt && glm::distance(*downAt, upAt) > _tapSlop) return;
  // Backs up the collider switch in SetEggAsClicked, which has no effect when the clickable
  // carries no Collider.
  if (_eggCracked) return;
  // The egg does not mark itself cracked here: the listener decides, and HandleEggClicked refuses
  // while another gift is being shown.
  OnEggClicked.Raise(*this);
}

void ShoppingAreaShopViewClickableEgg::SetEggAsClicked() {
  _eggCracked = true;
  // Out of the way of touches, so that a tap beside it finds the next egg.
  if (const auto touch = _clickable->GetComponent<Collider>()) touch->SetEnabled(false);
  _crackSound->Play(GetTransform(), _audioMixerGroup);
  // The reward sound waits for the length of the group's first clip. With no clips, or an empty
  // first entry, the wait is 0.
  const float crackLength =
      !_crackSound->clips.empty() && _crackSound->clips.front() ? _crackSound->clips.front()->Length() : 0;
  CallLater("PlayEggRewardSound", crackLength);
  _skeleton->Play(0, _crackEggAnimationReferenceAsset, false);
  // Drops a finish call still pending from an earlier crack, so that one crack reports its end
  // once.
  CancelCalls("InvokeFinishEggCrackingAnimation");
  // The constant is a plain factor despite its name: a factor of 0.8 on a 2 second animation would
  // finish after 1.6 seconds, before the animation has ended.
  CallLater("InvokeFinishEggCrackingAnimation",
            EggFinishCrackingTimePercentage * _skeleton->Duration(_crackEggAnimationReferenceAsset));
}

void ShoppingAreaShopViewClickableEgg::SetEggAsNotClicked() {
  _eggCracked = false;
  if (const auto touch = _clickable->GetComponent<Collider>()) touch->SetEnabled(true);
  ShowWhole();
}

void ShoppingAreaShopViewClickableEgg::PlayEggRewardSound() {
  if (_rewardSound) _rewardSound->Play(GetTransform(), _audioMixerGroup);
}

// The belt's motor.

void ShoppingAreaShopViewConveyorBeltAnimator::Describe(TypeBuilder<ShoppingAreaShopViewConveyorBeltAnimator>& type) {
  using Self = ShoppingAreaShopViewConveyorBeltAnimator;
  type.Base<Behaviour>()
      .Field("_conveyorBeltMotorTransform", &Self::_conveyorBeltMotorTransform, Required)
      .Field("_colliderSwipeDetector", &Self::_colliderSwipeDetector, Required)
      .Field("_conveyorAnimationDefaultSpeed", &Self::_conveyorAnimationDefaultSpeed)
      .Field("_conveyorAnimationDefaultDirection", &Self::_conveyorAnimationDefaultDirection)
      .Field("_conveyorAnimationChangeSpeedDuration", &Self::_conveyorAnimationChangeSpeedDuration)
      .Field("_conveyorAnimationPauseChangeSpeedDuration", &Self::_conveyorAnimationPauseChangeSpeedDuration)
      .Field("_conveyorAnimationSwipeImpulseDuration", &Self::_conveyorAnimationSwipeImpulseDuration)
      .Field("_conveyorAnimationSwipeImpulseSpeedMultiplier", &Self::_conveyorAnimationSwipeImpulseSpeedMultiplier)
      .Field("_conveyorBeltSound", &Self::_conveyorBeltSound)
      .Field("_audioMixerGroup", &Self::_audioMixerGroup)
      .Property("TargetSpeed", &Self::TargetSpeed)
      .Property("Speed", &Self::Speed)
      .Property("IsPaused", &Self::IsPaused)
      .Property("IsRunning", &Self::IsRunning)
      .Method("Swipe", &Self::Swipe);
}

void ShoppingAreaShopViewConveyorBeltAnimator::OnCreate() {
  _colliderSwipeDetector->OnSwipe.Subscribe(this, &ShoppingAreaShopViewConveyorBeltAnimator::HandleSwipe);
  _currentConveyorAnimationTargetSpeed = ClampSpeed(_conveyorAnimationDefaultSpeed);
  _currentConveyorAnimationDirection = _conveyorAnimationDefaultDirection;
  // The direction supplies the sign and the speed only the size: a speed of 20 with direction -1
  // gives a target of -20, subject to ClampSpeed.
  _currentConveyorAnimationTargetSpeed = ClampSpeed(std::abs(_currentConveyorAnimationTargetSpeed) *
                                                    static_cast<float>(_currentConveyorAnimationDirection));
  _currentConveyorAnimationSpeed = 0;
}

void ShoppingAreaShopViewConveyorBeltAnimator::PlayConveyorBeltAnimation() {
  // A second Turn routine would rotate the motor twice per frame.
  if (_routine.IsRunning() || !GetGameObject().ActiveInHierarchy()) return;
  _routine = StartRoutine(Turn(), "Turn");
  PlaySound();
}

// Leaves the speeds and the paused flag as they are, so a later PlayConveyorBeltAnimation carries
// on from them.
void ShoppingAreaShopViewConveyorBeltAnimator::StopConveyorBeltAnimation() {
  StopRoutines("Turn");
  _routine = {};
  StopSound();
}

void ShoppingAreaShopViewConveyorBeltAnimator::PlaySound() {
  // The controller doubles as the sign that the sound is playing, which keeps a second one from
  // being laid over it. StopSound empties it so that the sound can start again.
  if (!_conveyorBeltSound || _conveyorBeltSoundController) return;
  _conveyorBeltSoundController = _conveyorBeltSound->Play(GetTransform(), _audioMixerGroup);
}

void ShoppingAreaShopViewConveyorBeltAnimator::StopSound() {
  if (const auto sound = std::exchange(_conveyorBeltSoundController, nullptr)) sound->Stop();
}

Routine ShoppingAreaShopViewConveyorBeltAnimator::Turn() {
  while (true) {
    // Waiting comes first so that the continue below still yields a frame; otherwise a paused belt
    // would loop here without end.
    co_await EndOfFrame();
    const float dt = Time::Delta();
    // Both fields are used as speed change per second, not as times: at 40, a frame of 0.02
    // seconds changes the speed by 0.8, and a gap of 100 closes in 2.5 seconds.
    const float rate = _paused ? _conveyorAnimationPauseChangeSpeedDuration : _conveyorAnimationChangeSpeedDuration;
    const float gap = _currentConveyorAnimationTargetSpeed - _currentConveyorAnimationSpeed;
    if (std::abs(gap) > 1e-4f) {
      const float step = rate * dt;
      // Lands exactly on the target when the rest is smaller than one step, which prevents
      // swinging back and forth around it.
      _currentConveyorAnimationSpeed = std::abs(gap) <= step
                                           ? _currentConveyorAnimationTargetSpeed
                                           : _currentConveyorAnimationSpeed + (gap > 0 ? step : -step);
    }
    // A paused motor stands still at once, while the stored speed keeps easing towards 0. The
    // swipe timer stands still too.
    if (_paused) continue;
    Transform& motor = *_conveyorBeltMotorTransform;
    // The speed is in degrees per second: 30 over a frame of 0.02 seconds turns the motor by 0.6
    // degrees.
    motor.SetLocalEulerAngles(motor.LocalEulerAngles() + Vec3(0, 0, dt * _currentConveyorAnimationSpeed));
    _swipeTimePassed += dt;
    if (_applyingSwipe && _swipeTimePassed >= _conveyorAnimationSwipeImpulseDuration) {
      SetConveyorBeltSpeed(_speedBeforeSwipe);
      SetConveyorBeltDirection(_directionBeforeSwipe);
      _swipeTimePassed = 0;
      _applyingSwipe = false;
    }
  }
}

void ShoppingAreaShopViewConveyorBeltAnimator::HandleSwipe(ColliderSwipeDetector::Direction direction) {
  // Swipe does not look at the paused flag itself, so this test is what keeps a finger from
  // setting a new target during a pause.
  if (_paused) return;
  if (direction == ColliderSwipeDetector::Direction::Left) Swipe(-1);
  if (direction == ColliderSwipeDetector::Direction::Right) Swipe(1);
}

void ShoppingAreaShopViewConveyorBeltAnimator::SetConveyorBeltSpeed(float speed) {
  _currentConveyorAnimationTargetSpeed = ClampSpeed(speed);
}

// Keeps the size of the target and replaces its sign; Turn then eases the real speed through 0 on
// a reversal. A direction of 0 wipes the size, and a later direction alone cannot bring it back.
void ShoppingAreaShopViewConveyorBeltAnimator::SetConveyorBeltDirection(int direction) {
  _currentConveyorAnimationDirection = direction;
  _currentConveyorAnimationTargetSpeed =
      ClampSpeed(std::abs(_currentConveyorAnimationTargetSpeed) * static_cast<float>(direction));
}

void ShoppingAreaShopViewConveyorBeltAnimator::Swipe(int direction) {
  // Saves the state only for the first swipe of a chain. Saving again would store the boosted
  // speed, and the belt would not return to its earlier pace.
  if (!_applyingSwipe) {
    _speedBeforeSwipe = _currentConveyorAnimationTargetSpeed;
    _directionBeforeSwipe = _currentConveyorAnimationDirection;
  }
  _applyingSwipe = true;
  _swipeTimePassed = 0;
  // Swipes multiply up: with a target of 20 and a multiplier of 3, one swipe left gives -60 and a
  // second gives -180, unless ClampSpeed lowers them. The timer restarts on each swipe, so the
  // return to 20 counts from the last.
  SetConveyorBeltSpeed(_currentConveyorAnimationTargetSpeed * _conveyorAnimationSwipeImpulseSpeedMultiplier);
  SetConveyorBeltDirection(direction);
}

void ShoppingAreaShopViewConveyorBeltAnimator::PauseConveyorBeltAnimation() {
  _currentConveyorAnimationTargetSpeed = 0;
  _paused = true;
  // Forgets the swipe, so Turn does not put the saved speed back after the belt has resumed.
  _applyingSwipe = false;
  StopSound();
}

// Does not start the Turn routine, which lives on through a pause. After StopConveyorBeltAnimation
// the belt needs PlayConveyorBeltAnimation to move.
void ShoppingAreaShopViewConveyorBeltAnimator::ResumeConveyorBeltAnimation() {
  _paused = false;
  SetConveyorBeltSpeed(_conveyorAnimationDefaultSpeed);
  PlaySound();
}

// The belt.

void ShoppingAreaShopViewConveyorBelt::Describe(TypeBuilder<ShoppingAreaShopViewConveyorBelt>& type) {
  using Self = ShoppingAreaShopViewConveyorBelt;
  type.Base<Behaviour>()
      .Field("_lineTemplate", &Self::_lineTemplate, Required)
      .Field("_eggTemplate", &Self::_eggTemplate, Required)
      .Field("ConveyorBeltAnimator", &Self::ConveyorBeltAnimator, Required)
      .Field("_conveyorBeltLinesCount", &Self::_conveyorBeltLinesCount)
      .Field("_conveyorBeltLinesHolder", &Self::_conveyorBeltLinesHolder, Required)
      .Field("_eggsCount", &Self::_eggsCount)
      .Field("_eggsHolder", &Self::_eggsHolder, Required)
      .Property("LinesCount", &Self::LinesCount);
}

std::vector<Ref<ShoppingAreaShopViewClickableEgg>> ShoppingAreaShopViewConveyorBelt::CreateEggs(
    ShoppingAreaShop& shop) {
  _clickedShop = &shop;
  for (auto it = _eggsArray.rbegin(); it != _eggsArray.rend(); ++it) {
    if (*it) Destroy((*it)->GetGameObject());
  }
  _eggsArray.clear();
  for (int i = 0; i < _eggsCount; ++i) {
    const Ref<ShoppingAreaShopViewClickableEgg> egg = Instantiate(*_eggTemplate, {.parent = _eggsHolder.Get()});
    Transform& t = egg->GetTransform();
    const Vec3 angles = t.LocalEulerAngles();
    // Spaces the eggs evenly around the belt: with 8 eggs the step is 45 degrees and egg 3 sits at
    // 135. The template's tilt on the other two axes is kept. A count of 0 skips the loop and with
    // it the division.
    t.SetLocalEulerAngles({angles.x, angles.y, 360.0f / static_cast<float>(_eggsCount) * static_cast<float>(i)});
    egg->Initialize(shop.EggSkeletonData(), shop.GetRandomEggSkinName());
    _eggsArray.push_back(egg);
  }
  // Raised once the ring is complete, so listeners receive the full set. The eggs are new objects
  // after each call, so their events must be subscribed again, as DoEggsSetup does.
  OnEggsCreated.Raise(_eggsArray);
  return _eggsArray;
}

void ShoppingAreaShopViewConveyorBelt::CreateLines() {
  for (const Ref<Transform>& line : _conveyorBeltLinesArray) {
    if (line) Destroy(line->GetGameObject());
  }
  _conveyorBeltLinesArray.clear();
  for (int i = 0; i < _conveyorBeltLinesCount; ++i) {
    const Ref<GameObject> line = Instantiate(*_lineTemplate, {.parent = _conveyorBeltLinesHolder.Get()});
    // Same even spacing as the eggs, 30 degrees apart for 12 lines, but here the other two angles
    // are forced to 0.
    line->GetTransform().SetLocalEulerAngles(
        {0, 0, 360.0f / static_cast<float>(_conveyorBeltLinesCount) * static_cast<float>(i)});
    _conveyorBeltLinesArray.emplace_back(&line->GetTransform());
  }
}

// A rider in the shop.

void ShoppingAreaShopViewActor::Describe(TypeBuilder<ShoppingAreaShopViewActor>& type) {
  using Self = ShoppingAreaShopViewActor;
  // Both methods are scheduled by these names through CallLater and CancelCalls, so the strings
  // must stay in step.
  type.Base<Behaviour>()
      .Field("_skeleton", &Self::_skeleton, FromSelf | Required)
      .Field("_cosmeticsBehaviour", &Self::_cosmeticsBehaviour, FromSelf)
      .Method("PlayIdleAnimation", &Self::PlayIdleAnimation)
      .Method("PlayRandomCuteAnimation", &Self::PlayRandomCuteAnimation);
}

void ShoppingAreaShopViewActor::Initialize(Actor& actor) {
  _actor = &actor;
  _actorInfo = actor.Info;
  // Taken once, so a rider that evolves later keeps the old form's animations here until it is
  // initialized again.
  _evolutionFormIndex = _actorInfo->actorExperienceInfo->GetEvolutionFormIndex();
  _actorInfo->CurrentForm().ApplyTo(*_skeleton);
  // Cosmetics are copied when the rider has them and the figure has a component to wear them;
  // otherwise the figure appears without.
  if (const auto worn = actor.GetCosmeticsBehaviour(); worn && _cosmeticsBehaviour) {
    _cosmeticsBehaviour->SetEnabled(true);
    _cosmeticsBehaviour->LoadCosmeticsData(worn->GetCosmeticsIDs());
  }
  // The random wait keeps figures that are set up together from moving in step.
  CallLater("PlayIdleAnimation", RandomInvokeInterval());
}

void ShoppingAreaShopViewActor::PlayIdleAnimation() {
  // When called directly, this removes a pending call that would restart the idle animation later.
  CancelCalls("PlayIdleAnimation");
  if (!_actorInfo) return;
  const auto& animations = _actorInfo->EvolutionDataArray.at(_evolutionFormIndex).EvolutionAnimationInfo;
  if (animations) _skeleton->Play(0, animations->GetAnimationAsset(ActorAnimationType::Idle), true);
}

void ShoppingAreaShopViewActor::PlayRandomCuteAnimation() {
  if (!_actorInfo) return;
  const auto& animations = _actorInfo->EvolutionDataArray.at(_evolutionFormIndex).EvolutionAnimationInfo;
  const auto* cute = animations ? animations->GetShopCuteAnimations() : nullptr;
  // Leaves before touching the calls, so a rider without a cute animation simply goes on idling.
  if (!cute) return;
  _skeleton->Play(0, cute->Asset, false);
  // A pending idle call would cut the cute animation short. It is replaced by one that falls at
  // the animation's end, after 1.5 seconds for a clip of that length.
  CancelCalls("PlayIdleAnimation");
  CallLater("PlayIdleAnimation", _skeleton->Duration(cute->Asset));
}

void ShoppingAreaShopViewActor::InvokeRandomCuteAnimation() {
  // Restarts the wait, so eggs cracked in quick succession leave one pending animation per figure.
  CancelCalls("PlayRandomCuteAnimation");
  CallLater("PlayRandomCuteAnimation", RandomInvokeInterval());
}

// The shop inside.

void ShoppingAreaShopView::Describe(TypeBuilder<ShoppingAreaShopView>& type) {
  using Self = ShoppingAreaShopView;
  type.Base<Behaviour>()
      .Field("_shopViewActors", &Self::_shopViewActors)
      .Field("_conveyorBelt", &Self::_conveyorBelt, Required)
      .Field("_camera", &Self::_camera)
      .Property("IsShowingGift", &Self::IsShowingGift);
}

// Looks the manager up on first use and keeps it. The result is dereferenced untested, so the
// manager must exist by then.
GiftsManager& ShoppingAreaShopView::Gifts() {
  if (!_giftsManager) _giftsManager = Managers::FindManager<GiftsManager>();
  return *_giftsManager;
}

void ShoppingAreaShopView::Initialize(const std::vector<Ref<Actor>>& actors, Ref<Camera> camera) {
  _camera = camera;
  _actorsGoneShopping = actors;
  // Figures and riders are paired by index: with 4 figures and 2 riders the last two figures are
  // switched off, and riders beyond the last figure are not shown.
  for (std::size_t i = 0; i < _shopViewActors.size(); ++i) {
    const Ref<ShoppingAreaShopViewActor>& figure = _shopViewActors[i];
    if (!figure) continue;
    const bool riding = i < actors.size() && actors[i] && actors[i]->Info;
    figure->GetGameObject().SetActive(riding);
    if (riding) figure->Initialize(*actors[i]);
  }
}

void ShoppingAreaShopView::DoEggsSetup(ShoppingAreaShop& shop) {
  for (const auto& egg : _conveyorBelt->CreateEggs(shop)) {
    egg->OnEggClicked.Subscribe(this, &ShoppingAreaShopView::HandleEggClicked);
  }
}

Vec3 ShoppingAreaShopView::GetScreenPosition(Vec3 worldPoint) const {
  const Ref<Camera> camera = _camera ? _camera : Camera::Main();
  // With neither an assigned nor a main camera, the world point is passed on unchanged.
  return camera ? camera->WorldToScreen(worldPoint) : worldPoint;
}

void ShoppingAreaShopView::HandleEggClicked(ShoppingAreaShopViewClickableEgg& egg) {
  if (_showingGift) return;
  // Set before the egg starts to crack and cleared when its popup is hidden, so one egg at a time
  // can lead to a gift.
  _showingGift = true;
  _conveyorBelt->ConveyorBeltAnimator->PauseConveyorBeltAnimation();
  egg.SetEggAsClicked();
  egg.OnEggFinishedCracking.Subscribe(this, &ShoppingAreaShopView::HandleEggCracked);
  for (const auto& figure : _shopViewActors) {
    if (figure && figure->GetGameObject().ActiveSelf()) figure->InvokeRandomCuteAnimation();
  }
}

void ShoppingAreaShopView::HandleEggCracked(ShoppingAreaShopViewClickableEgg& egg) {
  // The same egg can become whole and be cracked again; a subscription left over would grant two
  // gifts for one crack.
  egg.OnEggFinishedCracking.Unsubscribe(this, &ShoppingAreaShopView::HandleEggCracked);
  // An egg still cracking when the summary opens adds nothing, since the summary has already been
  // given its list.
  if (_showingMultipleGiftsPopup) return;
  const Vec3 origin = GetScreenPosition(egg.GiftOriginPositionTransform->Position());
  Gift gift;
  // The trip's first gift is a sticker pack and later ones are random.
  // GrantRemainingGiftsWithoutShowing shares this flag, so the pack is not granted twice.
  if (!_grantedStickerPack) {
    gift = Gifts().GrantGift(GiftType::StickerPack, true, origin.x, origin.y);
    _grantedStickerPack = true;
  } else {
    gift = Gifts().GrantRandomGift(true, origin.x, origin.y);
  }
  _grantedGifts.push_back(gift);
  if (const auto popups = GiftsPopupsHandler::Instance()) {
    // Unsubscribing first leaves one subscription even if the last popup's hide event was not
    // received.
    popups->OnHideGiftPopup.Unsubscribe(this, &ShoppingAreaShopView::HandleGiftPopupHidden);
    popups->OnHideGiftPopup.Subscribe(this, &ShoppingAreaShopView::HandleGiftPopupHidden);
  }
  OnGrantedGift.Raise();
}

void ShoppingAreaShopView::HandleGiftPopupHidden(GiftPopup&) {
  if (const auto popups = GiftsPopupsHandler::Instance()) {
    popups->OnHideGiftPopup.Unsubscribe(this, &ShoppingAreaShopView::HandleGiftPopupHidden);
  }
  // Under the summary the belt stays stopped and _showingGift stays set, so further egg taps are
  // ignored.
  if (_showingMultipleGiftsPopup) return;
  _conveyorBelt->ConveyorBeltAnimator->ResumeConveyorBeltAnimation();
  _showingGift = false;
}

// The pack counts towards the number asked for: 5 without an earlier pack means 1 pack and 4
// random gifts. A count of 0 still grants a missing pack, and the test below then stops the -1
// from reaching the manager.
void ShoppingAreaShopView::GrantRemainingGiftsWithoutShowing(int count) {
  std::optional<Gift> pack;
  if (!_grantedStickerPack) {
    pack = Gifts().GrantGift(GiftType::StickerPack, false);
    _grantedStickerPack = true;
    --count;
  }
  std::vector<Gift> gifts =
      count > 0 ? Gifts().GrantRandomGiftsOneByOne(count, false, "ShoppingArea") : std::vector<Gift>{};
  // Granted first but listed after the random gifts, which sets its place in the summary's list.
  if (pack) gifts.push_back(*pack);
  _grantedGifts.insert(_grantedGifts.end(), gifts.begin(), gifts.end());
}

void ShoppingAreaShopView::ShowReceivedGiftsInOneScreen() {
  // Set before anything else, so that the egg and popup handlers already stand back while the belt
  // stops and the summary opens. With no gifts granted, no popup is requested.
  _showingMultipleGiftsPopup = true;
  _conveyorBelt->ConveyorBeltAnimator->StopConveyorBeltAnimation();
  if (!_grantedGifts.empty()) Gifts().ShowGiftsInOnePopup(_grantedGifts);
}

}  // namespace Game
