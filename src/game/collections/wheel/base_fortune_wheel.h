#pragma once

#include "engine/ui/image.h"
#include "game/collections/wheel/wheel_spinner.h"

namespace Engine {
class SoundGroup;
class MixerGroup;
}  // namespace Engine

namespace Game {

/// One rewarded ad for a spin token, for the wheel named `source`: the remote-controlled kind first and, if that gives
/// nothing, a plain rewarded ad. True if either was watched to its end.
Engine::Task<bool> WatchAdForSpinToken(std::string source);

/// A kind of prize; two kinds are the same only as the same asset.
class FortuneWheelType : public Engine::Asset {
 public:
  static void Describe(Engine::TypeBuilder<FortuneWheelType>& type);
};

/// One prize on a wheel. Its owner grants `RewardAmmount` of it.
class FortuneWheelItem : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<FortuneWheelItem>& type);

  Engine::Ref<Engine::Image> icon;
  int RewardAmmount = 0;
  Engine::Ref<FortuneWheelType> Type;
};

/// A prize wheel that its owner fills with items and spins to a kind of prize of its choosing.
class BaseFortuneWheel : public WheelSpinner {
 public:
  static void Describe(Engine::TypeBuilder<BaseFortuneWheel>& type);

  /// Copies every template once, in order, then random ones of them until every area has an item.
  void InstantiateItems(const std::vector<Engine::Ref<FortuneWheelItem>>& itemList);
  /// Stops on an item of `type`, or on a random area when there is none or no type is given.
  void PlayQuickSpinAnimation(Engine::Ref<FortuneWheelType> type = nullptr);
  /// A random one of the items of that kind, or -1.
  virtual int GetItemIndex(Engine::Ref<FortuneWheelType> type) const;
  const std::vector<Engine::Ref<FortuneWheelItem>>& Items() const { return _instantiatedItems; }

  Engine::Ref<Engine::AudioSource> PlaySpinFortuneWheelSound() { return PlaySpinSound(); }
  void StopSpinFortuneWheelSound() { StopSpinSound(); }

 protected:
  Engine::Ref<Engine::AudioSource> PlaySpinSound() override;
  void StopSpinSound() override;

 private:
  Engine::Ref<Engine::SoundGroup> _spinFortuneWheelSound;
  Engine::Ref<Engine::MixerGroup> _spinFortuneWheelSoundMixer;
  Engine::Ref<Engine::AudioSource> _spinFortuneWheelSoundController;
  std::vector<Engine::Ref<FortuneWheelItem>> _instantiatedItems;
};

/// The pointer of a `BaseFortuneWheel`, found among its ancestors.
class BaseFortuneWheelStick : public WheelStick {
 public:
  static void Describe(Engine::TypeBuilder<BaseFortuneWheelStick>& type);

  /// The item under the stick after the last spin; read it after your own end-of-spin handler has returned.
  Engine::Ref<FortuneWheelItem> TargetItem() const { return _targetItem; }
  void ResetLastHitStickerPack() { _targetItem = nullptr; }

 protected:
  void OnCreate() override;
  Engine::Ref<WheelSpinner> Wheel() const override { return _fortuneWheel; }
  bool TakeItem(Engine::Collider& other) override;
  void KeepItemAt(int area) override;
  bool TiltsWithTheWheel() const override { return true; }

 private:
  Engine::Ref<BaseFortuneWheel> _fortuneWheel;
  Engine::Ref<FortuneWheelItem> _lastHitItem, _targetItem;
};

}  // namespace Game
