/*
 * Lets the player sow, boost and pick crops on the garden's plots with packets dragged out of a
 * sidebar. Once the game starts, the sidebar makes a button for each power-up, and a button that
 * has stock shows a packet to drag. On a drop the packet looks for a plot beneath it, checks the
 * plot's state, has the button spend one packet and hands its id to the plot. The plot then sets
 * the crop and its timer, and from there the events of its shared plot record drive the stages,
 * the bar and the ripe state until the crop is picked. The record also lets a plot redraw a crop
 * that was sown earlier.
 */
#include "game/minigames/garden/garden_plots.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/platform/device.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "framework/save/save_manager.h"
#include "framework/utility/values/scriptable_values_system.h"
#include "game/minigames/garden/garden_mini_game.h"
#include "game/ui/popups/popup_open.h"
#include "services/ads/ads_caller.h"

namespace Game {

using namespace Engine;
using Services::AdsCaller;
using Stage = GardenPlotInfo::PlantStage;

namespace {

constexpr float HideSeconds = 0.5f;
// Recovery comes before listening, so a crop that is already growing is drawn first and the stage
// events then change what is on show.
constexpr float RecoverDelay = 0.1f, ListenDelay = 0.15f;
constexpr int RewardDelayMs = 100;

// Seeds go only on empty plots and the boost only on growing ones, so the drop and the end of the
// pack animation both ask this.
bool IsSeed(std::string_view id) { return id == GardenInfo::CommonSeedID || id == GardenInfo::RareSeedID; }

}  // namespace

REGISTER_TYPE(GardenSocket, "GardenSocket");
REGISTER_TYPE(GardenSeedDraggable, "GardenSeedDraggable");
REGISTER_TYPE(MiniGameGardenPowerUp, "MiniGameGardenPowerUp");
REGISTER_TYPE(GardenSidebar, "GardenSidebar");

// The bar, the ripe hint and the particle effect aren't required, which is why each use of them
// tests for null first.
void GardenSocket::Describe(TypeBuilder<GardenSocket>& type) {
  using Self = GardenSocket;
  type.Base<Behaviour>()
      .Field("_skeletonGraphicTop", &Self::_skeletonGraphicTop, Required)
      .Field("_skeletonGraphicBottom", &Self::_skeletonGraphicBottom, Required)
      .Field("_topSkin", &Self::_topSkin)
      .Field("_bottomSkin", &Self::_bottomSkin)
      .Field("_skeletonGraphicPack", &Self::_skeletonGraphicPack, Required)
      .Field("_draggableUpsReferenceAsset", &Self::_draggableUpsReferenceAsset)
      .Field("_gardenInfo", &Self::_gardenInfo, Required)
      .Field("collectedPlantParticleEffect", &Self::collectedPlantParticleEffect)
      .Field("socketCollider", &Self::socketCollider, FromSelf | Required)
      .Field("PlotNumber", &Self::PlotNumber)
      .Field("_percentageBar", &Self::_percentageBar)
      .Field("EndButton", &Self::EndButton, Required)
      .Field("_foodRewardAnimation", &Self::_foodRewardAnimation, Required)
      .Field("_fuelRewardAnimation", &Self::_fuelRewardAnimation, Required)
      .Field("_fuelIntValue", &Self::_fuelIntValue, Required)
      .Field("_ripeHint", &Self::_ripeHint)
      .Property("Occupied", [](Self& self) { return self.Occupied; })
      .Property("Animating", [](Self& self) { return self.Animating; })
      .Property("DoneGrowing", [](Self& self) { return self.DoneGrowing; });
}

// The same PlotNumber goes to the timers in StartTimer and AddTime, so it must stand for the same
// plot there as in this list.
void GardenSocket::OnCreate() { _gardenPlotInfo = _gardenInfo->ListPlotsInfo.at(PlotNumber); }

// Both crop layers are hidden at once and stay so on an empty plot; RecoverData shows them again
// if the record holds a plant.
void GardenSocket::OnFirstFrame() {
  CallLater("RecoverData", RecoverDelay, &GardenSocket::RecoverData);
  CallLater("AddListeners", ListenDelay, &GardenSocket::AddListeners);
  EndButton->onClick.Subscribe(this, &GardenSocket::OnCollectButton);
  DisablePlants();
}

void GardenSocket::OnDestroy() {
  Tweens::Kill(_skeletonGraphicTop->GetTransform());
  Tweens::Kill(_skeletonGraphicBottom->GetTransform());
  for (auto* event :
       {&_gardenPlotInfo->OnPlantDone, &_gardenPlotInfo->OnStageOneDone, &_gardenPlotInfo->OnStageTwoDone}) {
    event->UnsubscribeAll(this);
  }
  _gardenPlotInfo->PlotTime->ValueChanged.UnsubscribeAll(this);
  EndButton->onClick.UnsubscribeAll(this);
}

// The bar's parent is switched rather than the bar, so whatever frames it comes and goes with it.
void GardenSocket::SetOccupiedState(bool state) {
  Occupied = state;
  if (_percentageBar) _percentageBar->Parent()->GetGameObject().SetActive(state);
}

void GardenSocket::SetPercentageBar(int time) {
  if (_percentageBar) {
    // The cast makes this a float division: a quarter of the growing time gives a scale of 0.25,
    // and the full time gives 1.
    _percentageBar->SetLocalScale(Vec3{static_cast<float>(time) / GardenInfo::GrowDurationSeconds, 1, 1});
  }
}

// The crop's clock starts here, while its picture waits for the pack animation to end 1.5 seconds
// later. The id is kept in _powerId because that later call needs it, and cancelling first leaves
// a single call pending.
void GardenSocket::SetPlantAction(std::string_view powerId) {
  _powerId = powerId;
  SetPlantType();
  StartPackAnimation();
  CancelCalls("StartPlantAction");
  CallLater("StartPlantAction", PackAnimationDuration, &GardenSocket::StartPlantAction);
}

// A boost adds 100 to the time of the crop already there and leaves its type alone. A seed first
// picks a random plant of its rarity and then starts the timer, so the record names a plant by the
// time growth begins. An unknown id changes nothing.
void GardenSocket::SetPlantType() {
  if (_powerId == GardenInfo::BoostSeedID) {
    GardenMainSceneTimers::Instance->AddTime(PlotNumber, BoostValue);
    return;
  }
  if (_powerId == GardenInfo::CommonSeedID) {
    _gardenPlotInfo->SetPlotRarityAndType(GardenPlotInfo::PlotRarity::Common, _gardenInfo->GetRandomCommonPlantIndex());
  } else if (_powerId == GardenInfo::RareSeedID) {
    _gardenPlotInfo->SetPlotRarityAndType(GardenPlotInfo::PlotRarity::Rare, _gardenInfo->GetRandomRarePlantIndex());
  } else {
    return;
  }
  GardenMainSceneTimers::Instance->StartTimer(PlotNumber);
}

void GardenSocket::StartPackAnimation() {
  // Until StartPlantAction clears this, a boost dropped on the plot is refused.
  Animating = true;
  _skeletonGraphicPack->GetGameObject().SetActive(true);
  std::string_view skin;
  float start = 0;
  if (_powerId == GardenInfo::CommonSeedID || _powerId == GardenInfo::RareSeedID) {
    GardenSoundManager::Instance->PlaySeedingSound();
    skin = _powerId == GardenInfo::CommonSeedID ? GardenInfo::CommonSeedSkinName : GardenInfo::RareSeedSkinName;
    // The pack's animation is entered part-way, at 0.85 for a seed and at 0.7 for a boost, which
    // skips its opening.
    start = PlantPackAnimationTrackTimeStartValue;
  } else if (_powerId == GardenInfo::BoostSeedID) {
    GardenSoundManager::Instance->PlayBoostingSound();
    skin = GardenInfo::BoostSeedSkinName;
    start = BoostPackAnimationTrackTimeStartValue;
  }
  // The pack's own skeleton data is handed back to it, so just the skin changes with the kind of
  // packet.
  _skeletonGraphicPack->SetData(_skeletonGraphicPack->Data(), std::string(skin));
  PlayUiSkeletonGraphicAnimation(*_skeletonGraphicPack, _draggableUpsReferenceAsset, start, -1, false);
}

void GardenSocket::PlayUiSkeletonGraphicAnimation(SkeletonImage& graphic, const AnimationReference& animation,
                                                  float trackTime, float animationEnd, bool loop) {
  TrackEntryPtr entry = graphic.Play(0, animation, loop);
  // Without an entry there is nothing to set the start and end on. Note that 0 counts as a real
  // time in both tests below.
  if (!entry) return;
  if (trackTime >= 0) entry->time = trackTime;
  if (animationEnd >= 0) entry->end = animationEnd;
}

// Ends the pack animation. A boost stops after hiding the pack, since its crop is already on show;
// a seed goes on to dress both layers, show the seedling and follow the clock.
void GardenSocket::StartPlantAction() {
  CancelCalls("StartPlantAction");
  Animating = false;
  _skeletonGraphicPack->GetGameObject().SetActive(false);
  if (!IsSeed(_powerId)) return;
  GardenSoundManager::Instance->PlayFirstStageSound();
  const PlantInfo* plant = GetPlantInfo();
  if (!plant) return;
  SetSkin(*plant);
  SetPlantAnimation(*plant, Stage::Seedling);
  ListenToGrowth();
}

// Both a fresh sowing and RecoverData come through here, so the old handler is dropped first and a
// plot sown again and again still has one.
void GardenSocket::ListenToGrowth() {
  _gardenPlotInfo->PlotTime->ValueChanged.UnsubscribeAll(this);
  _gardenPlotInfo->PlotTime->ValueChanged.Subscribe(this, [this](auto& value) {
    // A time of 0 leaves the bar as it is; CollectPlant empties the bar itself.
    if (value.Value() != 0) SetPercentageBar(value.Value());
  });
}

// Rebuilds the plot's looks from its record, without sounds. The furthest stage is tested first:
// with stage two done but not three the sprout shows, and with neither the seedling does.
void GardenSocket::RecoverData() {
  const PlantInfo* plant = GetPlantInfo();
  if (!plant) return;
  SetOccupiedState(true);
  SetSkin(*plant);
  ShowStage(_gardenPlotInfo->IsStageThreeDone ? Stage::Harvest
            : _gardenPlotInfo->IsStageTwoDone ? Stage::Sprout
                                              : Stage::Seedling);
  // A crop that ripened before the listeners were added raised its event unheard, so ripeness is
  // worked out from the time instead.
  if (_gardenPlotInfo->PlotTime->Value() >= GardenInfo::GrowDurationSeconds) {
    SetPercentageBar(GardenInfo::GrowDurationSeconds);
    SetDoneGrowing(true);
  }
  ListenToGrowth();
}

void GardenSocket::ShowStage(Stage stage) {
  if (const PlantInfo* plant = GetPlantInfo()) SetPlantAnimation(*plant, stage);
}

// Stage one plays no sound here, because StartPlantAction has played it when the seedling
// appeared.
void GardenSocket::AddListeners() {
  _gardenPlotInfo->OnStageOneDone.Subscribe(this, [this] { ShowStage(Stage::Seedling); });
  _gardenPlotInfo->OnStageTwoDone.Subscribe(this, [this] {
    GardenSoundManager::Instance->PlaySecondStageSound();
    ShowStage(Stage::Sprout);
  });
  _gardenPlotInfo->OnPlantDone.Subscribe(this, &GardenSocket::Ripen);
}

// Leaves the plot in the state that RecoverData gives a crop found ripe: harvest animation, full
// bar and open for picking.
void GardenSocket::Ripen() {
  GardenSoundManager::Instance->PlayThirdStageSound();
  ShowStage(Stage::Harvest);
  SetDoneGrowing(true);
  SetPercentageBar(GardenInfo::GrowDurationSeconds);
}

// Keeps the flag, the collider and the hint in step, so change ripeness through here and not by
// setting DoneGrowing alone.
void GardenSocket::SetDoneGrowing(bool done) {
  DoneGrowing = done;
  // A ripe plot takes no packets until it has been picked.
  socketCollider->SetEnabled(!done);
  if (_ripeHint) _ripeHint->SetActive(done);
}

void GardenSocket::OnCollectButton() {
  if (DoneGrowing) CollectPlant();
}

// The order matters. Clearing the ripe state first makes a second press of the button pay nothing,
// and the reward must be read before SetPlotEmpty, after which the plot has no plant to look up.
// The layers are still shrinking when the plot is already free.
void GardenSocket::CollectPlant() {
  GardenSoundManager::Instance->PlayCollectingSound();
  SetDoneGrowing(false);
  HidePlants();
  if (const PlantInfo* plant = GetPlantInfo()) AddCurrency(*plant);
  _gardenPlotInfo->SetPlotEmpty();
  SetOccupiedState(false);
  SetPercentageBar(0);
  if (collectedPlantParticleEffect) collectedPlantParticleEffect->Play();
}

// A plant with food pays 3 of that food and no fuel. Any other, including one marked as food but
// lacking its FoodInfo, pays 20 fuel, shown as 6 flying icons; the icon count and the amount are
// separate numbers.
void GardenSocket::AddCurrency(const PlantInfo& plant) {
  Ref<Transform> from = _skeletonGraphicTop->GetTransform();
  if (plant.HasFood && plant.FoodInfo) {
    plant.FoodInfo->TryToBuy(FoodRewardAmount, true);
    _foodRewardAnimation->StartAnimation(FoodRewardAmount, from, plant.FoodInfo->Sprite, RewardDelayMs, RewardDelayMs);
    return;
  }
  _fuelRewardAnimation->StartAnimation(FuelRewardIcons, RewardDelayMs, RewardDelayMs, from);
  _fuelIntValue->SetValue(_fuelIntValue->Value() + FuelRewardAmount);
}

void GardenSocket::HidePlants() {
  for (SkeletonImage* layer : {_skeletonGraphicTop.Get(), _skeletonGraphicBottom.Get()}) {
    // The tween ends half a second later, so the layer is held by a reference that can be tested
    // then.
    Ref<SkeletonImage> kept = layer;
    Tweens::Scale(layer->GetTransform(), 0.0f, HideSeconds).SetEase(Ease::InBack).OnComplete(this, [this, kept] {
      if (kept) DisablePlant(*kept);
    });
  }
}

void GardenSocket::DisablePlants() {
  DisablePlant(*_skeletonGraphicTop);
  DisablePlant(*_skeletonGraphicBottom);
}

// Hiding leaves the layer at scale 0, so its full size is restored once it is out of sight.
void GardenSocket::DisablePlant(SkeletonImage& layer) {
  layer.GetGameObject().SetActive(false);
  layer.GetTransform().SetLocalScale(Vec3{1, 1, 1});
}

void GardenSocket::SetSkin(const PlantInfo& plant) {
  UpdateSkin(*_skeletonGraphicTop, plant, _topSkin);
  UpdateSkin(*_skeletonGraphicBottom, plant, _bottomSkin);
  // A shrink still running from HidePlants would go on shrinking the new crop and then switch it
  // off, so it is stopped before the scale is reset.
  Tweens::Kill(_skeletonGraphicTop->GetTransform());
  Tweens::Kill(_skeletonGraphicBottom->GetTransform());
  for (SkeletonImage* layer : {_skeletonGraphicTop.Get(), _skeletonGraphicBottom.Get()}) {
    layer->GetTransform().SetLocalScale(Vec3{1, 1, 1});
    layer->GetGameObject().SetActive(true);
  }
}

void GardenSocket::UpdateSkin(SkeletonImage& graphic, const PlantInfo& plant, const std::string& skin) {
  graphic.SetData(plant.SkeletonDataAsset, skin);
  graphic.Advance(0);
}

// Both layers get the same animation at the same moment and differ just in skin, which keeps the
// front and back of the plant together. A value outside the enum throws.
void GardenSocket::SetPlantAnimation(const PlantInfo& plant, Stage stage) {
  const AnimationReference* animation = nullptr;
  switch (stage) {
    case Stage::Seedling: animation = &plant.SeedlingAnimation; break;
    case Stage::Sprout: animation = &plant.SproutAnimation; break;
    case Stage::Harvest: animation = &plant.HarvestAnimation; break;
  }
  if (!animation) throw std::out_of_range("stage");
  _skeletonGraphicTop->Play(0, *animation, false);
  _skeletonGraphicBottom->Play(0, *animation, false);
}

void GardenSeedDraggable::Describe(TypeBuilder<GardenSeedDraggable>& type) {
  using Self = GardenSeedDraggable;
  type.Base<Behaviour>()
      .Field("Image", &Self::Image, FromSelf | Required)
      .Field("_layerMask", &Self::_layerMask)
      .Field("_colliderSize", &Self::_colliderSize)
      .Field("_colliderOffset", &Self::_colliderOffset)
      .Property("IsDraggable", [](Self& self) { return self.IsDraggable; });
}

void GardenSeedDraggable::SetData(Ref<Picture> sprite, std::string powerUp) {
  Image->SetPicture(sprite);
  _powerUpId = std::move(powerUp);
}

void GardenSeedDraggable::OnBeginDrag(PointerEvent&) {
  if (!IsDraggable) return;
  _dragging = true;
  Transform& self = GetTransform();
  // The home parent, index and local position must be read before SetParent below, which changes
  // them; PutBack depends on all three.
  _transformPosition = self.Position();
  _homeParent = self.Parent();
  _homeIndex = self.SiblingIndex();
  _homeLocalPosition = self.LocalPosition();
  // Carried above the sidebar, which would otherwise hide it behind the plots.
  if (!_carriedParent && GardenMiniGame::Instance)
    _carriedParent = GardenMiniGame::Instance->DraggableSeedTransformParent;
  if (_carriedParent) self.SetParent(*_carriedParent, true);
  _miniGameGardenPowerUp->SetInUsePowerUp();
}

void GardenSeedDraggable::OnDrag(PointerEvent& event) {
  if (!IsDraggable || !_dragging) return;
  // This first lookup happens after OnBeginDrag has moved the packet, so the canvas found is the
  // one it is carried on. It is then kept for later drags.
  if (!minigameCanvas) minigameCanvas = GetComponentInParent<Canvas>(Inactive::Include);
  if (!minigameCanvas) return;
  Vec3 point = minigameCanvas->ScreenToWorld(event.position);
  // The depth is flattened so that the packet stays on the plane z = 0 wherever the finger goes.
  point.z = 0;
  GetTransform().SetPosition(point);
}

// A boost needs an occupied plot that is neither animating nor ripe, and a seed needs an empty
// one. Any other drop spends nothing and the packet just goes back. When the last packet is spent,
// the button hides this object before PutBack, which still returns it home for the next packet.
void GardenSeedDraggable::OnEndDrag(PointerEvent&) {
  if (!IsDraggable || !std::exchange(_dragging, false)) return;
  Ref<MiniGameGardenPowerUp> button = _miniGameGardenPowerUp;
  if (Ref<GardenSocket> socket = CheckSocket()) {
    _gardenSocket = socket;
    if (socket->Occupied) {
      if (_powerUpId == GardenInfo::BoostSeedID && !socket->Animating && !socket->DoneGrowing) {
        socket->SetPlantAction(_powerUpId);
        button->SetStopUsePowerUp();
      }
    } else if (IsSeed(_powerUpId)) {
      socket->SetOccupiedState(true);
      button->SetStopUsePowerUp();
      socket->SetPlantAction(_powerUpId);
    }
  }
  PutBack();
}

// The parent comes first, as the index and local position mean something only under it. A packet
// that had no parent goes back to its world position.
void GardenSeedDraggable::PutBack() {
  Transform& self = GetTransform();
  if (_homeParent) {
    self.SetParent(*_homeParent, false);
    self.SetSiblingIndex(_homeIndex);
    self.SetLocalPosition(_homeLocalPosition);
  } else {
    self.SetPosition(_transformPosition);
  }
}

// The box is centred on the packet plus the offset, and colliders without a plot are passed over.
// With two plots under it, the order of the physics results decides, not the distance.
Ref<GardenSocket> GardenSeedDraggable::CheckSocket() {
  const Vec2 at = Vec2{GetTransform().Position().x, GetTransform().Position().y} + _colliderOffset;
  for (const Ref<Collider>& collider : Physics::OverlapBox(at, _colliderSize, 0, ContactFilter(_layerMask))) {
    if (auto socket = collider->GetComponent<GardenSocket>()) return socket;
  }
  return nullptr;
}

void MiniGameGardenPowerUp::Describe(TypeBuilder<MiniGameGardenPowerUp>& type) {
  using Self = MiniGameGardenPowerUp;
  type.Base<Behaviour>()
      .Field("_watchAdVisual", &Self::_watchAdVisual, Required)
      .Field("_buyVisual", &Self::_buyVisual, Required)
      .Field("_priceLabel", &Self::_priceLabel, Required)
      .Field("_countLabel", &Self::_countLabel, Required)
      .Field("_multiplierBadge", &Self::_multiplierBadge, Required)
      .Field("_multiplierLabel", &Self::_multiplierLabel, Required)
      .Field("_powerUpImage", &Self::_powerUpImage, Required)
      .Field("_powerUpButton", &Self::_powerUpButton, FromSelf | Required)
      .Field("_gardenSeedDraggable", &Self::_gardenSeedDraggable, Required)
      .Property("InUse", [](Self& self) { return self.InUse; })
      .Property("Count", [](Self& self) { return self._miniGameBase ? self.PowerUpInfo().count : 0; });
}

// The id and the game must be stored before the final refresh, which looks up the power-up through
// them.
void MiniGameGardenPowerUp::Initialize(const MiniGamePowerUpInfo& powerUpInfo, MiniGameBase& miniGameBase) {
  powerUpID = powerUpInfo.id;
  GetGameObject().SetName(powerUpInfo.id);
  _powerUpImage->SetPicture(powerUpInfo.iconSprite);
  _gardenSeedDraggable->SetData(powerUpInfo.iconSprite, powerUpInfo.id);
  _priceLabel->SetText(std::to_string(powerUpInfo.coinsCurrencyPrice));
  _miniGameBase = miniGameBase;
  miniGameBase.OnInvokedPowerUp.Subscribe(this, [this](const MiniGamePowerUpInfo& info) {
    // The test lets the button in use ignore its own event, while the use of any other power-up
    // releases it.
    if (info.id != powerUpID) StopUsingPowerUp();
  });
  miniGameBase.OnCancelledPowerUp.Subscribe(this, [this](const MiniGamePowerUpInfo& info) {
    if (info.id == powerUpID) StopUsingPowerUp();
  });
  _multiplierLabel->SetText(fmt::format("x{}", powerUpInfo.rewardMultiplier));
  // A multiplier of 1 has nothing to tell, so the badge shows from x2 up.
  _multiplierBadge->SetActive(powerUpInfo.rewardMultiplier > 1);
  UpdatePowerUpButtonState();
}

void MiniGameGardenPowerUp::OnFirstFrame() {
  _powerUpButton->onClick.Subscribe(this, &MiniGameGardenPowerUp::PowerUpButton_OnClick);
}

void MiniGameGardenPowerUp::OnDestroy() {
  _powerUpButton->onClick.UnsubscribeAll(this);
  // A button destroyed before Initialize has no game to unsubscribe from.
  if (_miniGameBase) {
    _miniGameBase->OnInvokedPowerUp.UnsubscribeAll(this);
    _miniGameBase->OnCancelledPowerUp.UnsubscribeAll(this);
  }
  CancelCalls("CheckForAdsProviders");
}

void MiniGameGardenPowerUp::ShowLooks(bool watchAd, bool buy, bool count) {
  _watchAdVisual->SetActive(watchAd);
  _buyVisual->SetActive(buy);
  _countLabel->GetTransform().Parent()->GetGameObject().SetActive(count);
}

// Picks one look, in this order: in use, locked, in stock, ad, coins. With 2 packets it shows the
// count and the draggable; with none it offers an ad if the device is online and a provider
// exists, and otherwise coins.
void MiniGameGardenPowerUp::UpdatePowerUpButtonState() {
  // Returning here also leaves the draggable active, so a refresh in the middle of a drag doesn't
  // take the packet from the finger.
  if (InUse) return ShowLooks(false, false, false);
  const MiniGamePowerUpInfo& info = PowerUpInfo();
  if (!info.unlocked) {
    ShowLooks(false, false, false);
    _powerUpImage->SetAlpha(ButtonLockedImageAlpha);
    return;
  }
  if (info.count > 0) {
    _countLabel->SetText(std::to_string(info.count));
    ShowLooks(false, false, true);
    ActivateDraggable();
  } else if (Service<Device>().IsReachable() && AdsCaller::HasRewardedAdProvider()) {
    DeactivateDraggable();
    ShowLooks(false, false, false);
    SetButtonToWatchAds();
  } else {
    DeactivateDraggable();
    ShowLooks(false, false, false);
    SetButtonToUseCoins();
    if (!AdsCaller::HasRewardedAdProvider()) {
      // Each refresh may come this way, so the old poll is cancelled before a new one starts and
      // they don't pile up.
      CancelCalls("CheckForAdsProviders");
      CallRepeating("CheckForAdsProviders", AdsProvidersCheckRepeatRate, AdsProvidersCheckRepeatRate,
                    &MiniGameGardenPowerUp::CheckForAdsProviders);
    }
  }
  _powerUpImage->SetAlpha(ButtonUnlockedImageAlpha);
}

// The flag and the two visuals change together, so that a click does what the button offers.
void MiniGameGardenPowerUp::SetButtonToWatchAds() {
  _useAdToAquire = true;
  _watchAdVisual->SetActive(true);
  _buyVisual->SetActive(false);
}

void MiniGameGardenPowerUp::SetButtonToUseCoins() {
  _useAdToAquire = false;
  _buyVisual->SetActive(true);
  _watchAdVisual->SetActive(false);
}

void MiniGameGardenPowerUp::CheckForAdsProviders() {
  if (!AdsCaller::HasRewardedAdProvider()) return;
  SetButtonToWatchAds();
  CancelCalls("CheckForAdsProviders");
}

void MiniGameGardenPowerUp::PowerUpButton_OnClick() {
  // With stock in hand the packet is dragged, so a click has nothing to acquire.
  if (InUse || PowerUpInfo().count > 0) return;
  if (_useAdToAquire) {
    TryWatchAd();
  } else {
    TryBuyPowerUp();
  }
}

// The connection is tested again because it may have gone since the offer was drawn, in which case
// the refresh turns the button to coins. ShowAd isn't awaited, so a watched ad brings its own
// refresh later.
void MiniGameGardenPowerUp::TryWatchAd() {
  if (Service<Device>().IsReachable() && AdsCaller::HasRewardedAdProvider()) ShowAd();
  UpdatePowerUpButtonState();
}

Task<> MiniGameGardenPowerUp::ShowAd() {
  // The button may be destroyed while the ad plays, so the reference is tested after the wait.
  Ref<MiniGameGardenPowerUp> self = this;
  const std::string id = powerUpID;
  const bool watched = co_await AdsCaller::ShowRewardedAdAsync(AdsCaller::WatchAdType::MiniGameReward, id,
                                                               AdsCaller::RewardedType::MiniGamePowerUps, id);
  if (watched && self) self->AdWatchedSuccessfully();
}

void MiniGameGardenPowerUp::AdWatchedSuccessfully() {
  ModifyPowerUpCount(PowerUpCountPerPurchase);
  UpdatePowerUpButtonState();
}

bool MiniGameGardenPowerUp::TryBuyPowerUp() {
  const int price = PowerUpInfo().coinsCurrencyPrice;
  // Coins equal to the price are enough: at a price of 50, 50 coins buy and 49 open the popup.
  if (_miniGameBase->coinsCurrency->Value() < price) {
    TryShowPopup(GoToStorePopUpName);
    UpdatePowerUpButtonState();
    return false;
  }
  {
    // What the coins bought reaches the disk first, so that a kill between the two writes can't take them for
    // nothing.
    const Framework::ValuesSavedLast gainsFirst;
    // Both changes and the write must stay within this block, as the saving order lasts no longer
    // than gainsFirst.
    ModifyPowerUpCount(PowerUpCountPerPurchase);
    _miniGameBase->AddCoinsCurrency(-price);
    // The coins are saved at once, so that what they bought can't wait for the next pause.
    MiniGamesManager::Find()->GetSaveManager().WriteGameData();
  }
  UpdatePowerUpButtonState();
  return true;
}

void MiniGameGardenPowerUp::SetInUsePowerUp() {
  // A packet dropped without effect stays in use, so dragging it again stops here and the game
  // isn't told of it twice.
  if (InUse) return;
  InUse = true;
  _miniGameBase->HandleUsePowerUp(PowerUpInfo());
  // In use, its offers and its count stay hidden until the packet is spent or another power-up is used; a drop that
  // applies nothing would otherwise leave the count showing beside a packet that is still taken.
  UpdatePowerUpButtonState();
}

// The count falls first because StopUsingPowerUp redraws from it: going from 1 to 0 must bring up
// an offer, not another packet.
void MiniGameGardenPowerUp::SetStopUsePowerUp() {
  ModifyPowerUpCount(-1);
  StopUsingPowerUp();
}

// The draggable is put away and the refresh brings it back if packets remain.
void MiniGameGardenPowerUp::StopUsingPowerUp() {
  if (!InUse) return;
  InUse = false;
  DeactivateDraggable();
  UpdatePowerUpButtonState();
}

// The packet takes the button's place: the button's own image is hidden and its clicks are off.
// The packet gets its reference to this button before dragging is allowed, because OnBeginDrag
// calls it.
void MiniGameGardenPowerUp::ActivateDraggable() {
  _powerUpButton->SetInteractable(false);
  _powerUpImage->GetGameObject().SetActive(false);
  _gardenSeedDraggable->GetGameObject().SetActive(true);
  _gardenSeedDraggable->SetPowerUpRef(*this);
  _gardenSeedDraggable->IsDraggable = true;
}

void MiniGameGardenPowerUp::DeactivateDraggable() {
  _powerUpButton->SetInteractable(true);
  _powerUpImage->GetGameObject().SetActive(true);
  _gardenSeedDraggable->IsDraggable = false;
  _gardenSeedDraggable->GetGameObject().SetActive(false);
}

void GardenSidebar::Describe(TypeBuilder<GardenSidebar>& type) {
  using Self = GardenSidebar;
  type.Base<Behaviour>()
      .Field("_buttonsHolder", &Self::_buttonsHolder, Required)
      .Field("_buttonTemplate", &Self::_buttonTemplate, Required)
      .Field("MiniGameBase", &Self::MiniGameBase, Required)
      .Field("ScrollSnapRect", &Self::ScrollSnapRect, FromSelf);
}

void GardenSidebar::OnCreate() {
  MiniGameBase->OnGameStarted.Subscribe(this, &GardenSidebar::MiniGameBase_OnGameStarted);
  // The scroll snap stays off until InstantiateButtons has filled the holder.
  if (ScrollSnapRect) ScrollSnapRect->SetEnabled(false);
}

void GardenSidebar::OnDestroy() { MiniGameBase->OnGameStarted.UnsubscribeAll(this); }

void GardenSidebar::MiniGameBase_OnGameStarted() {
  // Just the first start builds the buttons; a later one leaves them as they are.
  MiniGameBase->OnGameStarted.UnsubscribeAll(this);
  InstantiateButtons();
}

void GardenSidebar::InstantiateButtons() {
  ClearChildren();
  for (const MiniGamePowerUpInfo& info : MiniGameBase->powerUpInfoArray()) {
    // Initialize follows at once, since a button can't look up its power-up until it has its game
    // and id.
    Instantiate(*_buttonTemplate, _buttonsHolder.Get())->Initialize(info, *MiniGameBase);
  }
  if (ScrollSnapRect) ScrollSnapRect->SetEnabled(true);
}

void GardenSidebar::ClearChildren() {
  const int count = _buttonsHolder->ChildCount();
  // Counting up over a number taken beforehand relies on Destroy leaving the children in place
  // until the loop is over.
  for (int i = 0; i < count; ++i) Destroy(_buttonsHolder->Child(i).GetGameObject());
}

}  // namespace Game
