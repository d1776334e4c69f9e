#pragma once

#include "engine/animation/skeleton_image.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/pointers.h"
#include "engine/ui/text.h"
#include "framework/core/components/scroll_snap_rect.h"
#include "game/minigames/fuel_animation.h"
#include "game/minigames/garden/garden_info.h"
#include "game/minigames/mini_game_base.h"

namespace Game {

class MiniGameGardenPowerUp;

/// One plot of the garden: where packets are emptied, the crop in its two layers, its growth bar and the button that
/// picks it.
class GardenSocket : public Engine::Behaviour {
 public:
  /// From the drop to the sprout's showing.
  static constexpr float PackAnimationDuration = 1.5f;
  static constexpr int BoostValue = 100;
  static constexpr float PlantPackAnimationTrackTimeStartValue = 0.85f, BoostPackAnimationTrackTimeStartValue = 0.7f;
  static constexpr int FuelRewardAmount = 20;
  static constexpr int FoodRewardAmount = 3, FuelRewardIcons = 6;

  static void Describe(Engine::TypeBuilder<GardenSocket>& type);
  /// `animationEnd` and `trackTime` below 0 leave the entry as it starts.
  static void PlayUiSkeletonGraphicAnimation(Engine::SkeletonImage& graphic,
                                             const Engine::AnimationReference& animation, float trackTime,
                                             float animationEnd, bool loop);

  bool Occupied = false, Animating = false, DoneGrowing = false;

  void SetOccupiedState(bool state);
  void SetPlantAction(std::string_view powerId);
  void SetPercentageBar(int time);
  /// Null for an empty plot.
  const PlantInfo* GetPlantInfo() const { return _gardenInfo->FindPlant(*_gardenPlotInfo); }
  void OnCollectButton();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

  void SetPlantType();
  void StartPackAnimation();
  void StartPlantAction();
  void RecoverData();
  void AddListeners();
  void CollectPlant();
  void AddCurrency(const PlantInfo& plant);
  void HidePlants();
  void DisablePlants();
  void SetSkin(const PlantInfo& plant);
  void UpdateSkin(Engine::SkeletonImage& graphic, const PlantInfo& plant, const std::string& skin);
  void SetPlantAnimation(const PlantInfo& plant, GardenPlotInfo::PlantStage stage);
  void DisablePlant(Engine::SkeletonImage& layer);
  void ShowStage(GardenPlotInfo::PlantStage stage);
  void ListenToGrowth();
  void Ripen();
  void SetDoneGrowing(bool done);

  Engine::Ref<Engine::SkeletonImage> _skeletonGraphicTop, _skeletonGraphicBottom, _skeletonGraphicPack;
  /// The skins of the two layers: what stands behind the soil's rim and what stands before it.
  std::string _topSkin = "front", _bottomSkin = "back";
  Engine::AnimationReference _draggableUpsReferenceAsset;
  Engine::Ref<GardenInfo> _gardenInfo;
  Engine::Ref<Engine::ParticleSystem> collectedPlantParticleEffect;
  Engine::Ref<Engine::BoxCollider> socketCollider;
  int PlotNumber = 0;
  Engine::Ref<Engine::Transform> _percentageBar;
  Engine::Ref<Engine::Button> EndButton;
  std::string _powerId;
  Engine::Ref<GardenPlotInfo> _gardenPlotInfo;
  Engine::Ref<FuelAnimation> _foodRewardAnimation, _fuelRewardAnimation;
  Engine::Ref<Framework::SavableIntValue> _fuelIntValue;
  /// Shown while the crop waits to be picked.
  Engine::Ref<Engine::GameObject> _ripeHint;
};

/// A packet that a finger takes from its button in the sidebar and empties on a plot.
class GardenSeedDraggable : public Engine::Behaviour,
                            public Engine::IBeginDragHandler,
                            public Engine::IDragHandler,
                            public Engine::IEndDragHandler {
 public:
  static void Describe(Engine::TypeBuilder<GardenSeedDraggable>& type);

  Engine::Ref<Engine::Image> Image;
  bool IsDraggable = false;

  void SetData(Engine::Ref<Engine::Picture> sprite, std::string powerUp);
  void SetPowerUpRef(MiniGameGardenPowerUp& button) { _miniGameGardenPowerUp = button; }
  /// The first plot under the packet, or null.
  Engine::Ref<GardenSocket> CheckSocket();

  void OnBeginDrag(Engine::PointerEvent& event) override;
  void OnDrag(Engine::PointerEvent& event) override;
  void OnEndDrag(Engine::PointerEvent& event) override;

 private:
  void PutBack();

  Engine::Vec3 _transformPosition{};
  Engine::Ref<MiniGameGardenPowerUp> _miniGameGardenPowerUp;
  std::string _powerUpId;
  Engine::Ref<GardenSocket> _gardenSocket;
  Engine::LayerMask _layerMask = Engine::LayerMask::All();
  Engine::Vec2 _colliderSize{2, 2}, _colliderOffset{0, 0};
  Engine::Ref<Engine::Canvas> minigameCanvas;
  /// Where it is drawn while it is carried, above the sidebar and the plots.
  Engine::Ref<Engine::Transform> _carriedParent;
  Engine::Ref<Engine::Transform> _homeParent;
  int _homeIndex = 0;
  Engine::Vec3 _homeLocalPosition{};
  bool _dragging = false;
};

/// A packet button of the garden's sidebar. While there are packets it turns into one to drag onto a plot; without,
/// it offers another for an ad or for coins.
class MiniGameGardenPowerUp : public Engine::Behaviour {
 public:
  static constexpr float ButtonLockedImageAlpha = 0.5f, ButtonUnlockedImageAlpha = 1.0f;
  static constexpr int PowerUpCountPerPurchase = 1;
  static constexpr std::string_view GoToStorePopUpName = "PopupNotEnoughCoins";
  static constexpr float AdsProvidersCheckRepeatRate = 10;

  static void Describe(Engine::TypeBuilder<MiniGameGardenPowerUp>& type);

  const MiniGamePowerUpInfo& PowerUpInfo() const { return *_miniGameBase->GetPowerUpInfo(powerUpID); }
  bool InUse = false;

  void Initialize(const MiniGamePowerUpInfo& powerUpInfo, MiniGameBase& miniGameBase);
  void UpdatePowerUpButtonState();
  void PowerUpButton_OnClick();
  bool TryBuyPowerUp();
  void TryWatchAd();
  void SetInUsePowerUp();
  void SetStopUsePowerUp();
  void StopUsingPowerUp();
  void ModifyPowerUpCount(int value) { _miniGameBase->ModifyPowerUpCountValue(PowerUpInfo(), value); }
  void SetButtonToWatchAds();
  void SetButtonToUseCoins();

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  Engine::Task<> ShowAd();
  void AdWatchedSuccessfully();
  void CheckForAdsProviders();
  void ActivateDraggable();
  void DeactivateDraggable();
  void ShowLooks(bool watchAd, bool buy, bool count);

  Engine::Ref<Engine::GameObject> _watchAdVisual, _buyVisual, _multiplierBadge;
  Engine::Ref<Engine::Text> _priceLabel, _countLabel, _multiplierLabel;
  Engine::Ref<Engine::Image> _powerUpImage;
  Engine::Ref<Engine::Button> _powerUpButton;
  Engine::Ref<GardenSeedDraggable> _gardenSeedDraggable;
  Engine::Ref<MiniGameBase> _miniGameBase;
  bool _useAdToAquire = false;
  std::string powerUpID;
};

/// Makes the packet buttons once the garden has started.
class GardenSidebar : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<GardenSidebar>& type);

  void InstantiateButtons();
  void ClearChildren();

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void MiniGameBase_OnGameStarted();

  Engine::Ref<Engine::Transform> _buttonsHolder;
  Engine::Ref<MiniGameGardenPowerUp> _buttonTemplate;
  Engine::Ref<MiniGameBase> MiniGameBase;
  Engine::Ref<Framework::Core::ScrollSnapRect> ScrollSnapRect;
};

}  // namespace Game
