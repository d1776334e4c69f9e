#pragma once

#include "engine/core/random.h"
#include "game/collections/stickers/sticker_packs_holder.h"
#include "game/collections/wheel/wheel_spinner.h"

namespace Game {

class PopupStickersSystem;

/// Picks the pack kind of a spin after the scripted packs: a kind weighs less the more of its stickers the player has.
class FortuneWheelPercentagePackTypeGenerator {
 public:
  static constexpr int MaxPercentage = 100;

  FortuneWheelPercentagePackTypeGenerator(std::vector<StickerPacksHolder::StickerPackTypeInfos>& packInfos,
                                          std::vector<StickerJsonInfo> stickerJsonInfos);

  void SetCurrentAndTotalStickersCounts();
  int GetStickerCountByType(StickerType type) const;
  StickerPackType GetPercentageBasedPackType() const {
    return PackTypeForRoll(Engine::Random::Range(1, MaxPercentage));
  }
  /// The walk over the shares for one roll of 1 to 99.
  StickerPackType PackTypeForRoll(int roll) const;

 private:
  std::vector<StickerPacksHolder::StickerPackTypeInfos>& _packInfos;
  std::vector<StickerJsonInfo> _stickerJsonInfos;
};

/// The wheel of the sticker popup. Its areas hold packs of the four kinds, each dealt its three stickers when the wheel
/// is built; a spin costs a token.
class FortuneWheel : public WheelSpinner {
 public:
  static constexpr float DirectionCheckGap = 0.008f;

  static void Describe(Engine::TypeBuilder<FortuneWheel>& type);

  Engine::Event<Direction> OnWheelChangedDirection;

  void PlayQuickSpinAnimation();
  /// The pack of the last paid spin has been opened and is on the disk.
  static void PaidSpinOpened();
  /// Gives back the token of a paid spin whose pack was never opened: the game closed, or the popup went, before it.
  void RefundUnopenedSpin();
  StickerPackType GetPackType();
  void SetupStickerPacksData();
  void InstantiateStickerPacks();
  void CheckCurrentDirection();
  /// Turns the holder to face the pointer, with the main camera's view of it. Nothing calls it yet: the wheel keeps its
  /// direction until something does.
  void RotateWheelHolderToFaceMousePosition();
  const std::vector<Engine::Ref<StickerPack>>& Packs() const { return _instantiatedStickerPacks; }
  Engine::Ref<Framework::SavableIntValue> SpinTokens() const { return _spinTokens; }

 protected:
  void OnFirstFrame() override;
  Engine::Ref<Engine::AudioSource> PlaySpinSound() override;
  void StopSpinSound() override;

 private:
  Engine::Ref<Framework::SavableIntValue> _spinTokens;
  Engine::Ref<PopupStickersSystem> _popup;
  float _lastZRotation = 0;
  std::vector<Engine::Ref<StickerPack>> _instantiatedStickerPacks;
  Engine::Ref<StickerPacksHolder> _stickerPacksHolder;
  std::optional<FortuneWheelPercentagePackTypeGenerator> _packGenerator;
};

/// The pointer of the sticker wheel. It reaches its wheel through the popup.
class FortuneWheelStick : public WheelStick {
 public:
  static void Describe(Engine::TypeBuilder<FortuneWheelStick>& type);

  /// The pack under the pointer after the last spin, until the pack is opened.
  Engine::Ref<StickerPack> LastHitStickerPack() const { return _result; }
  void ResetLastHitStickerPack() { _result = nullptr; }

 protected:
  Engine::Ref<WheelSpinner> Wheel() const override;
  bool TakeItem(Engine::Collider& other) override;
  void KeepItemAt(int area) override;
  bool TiltsWithTheWheel() const override { return false; }

 private:
  Engine::Ref<StickerPack> _lastHitStickerPack, _result;
};

}  // namespace Game
