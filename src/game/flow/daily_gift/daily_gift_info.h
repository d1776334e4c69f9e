#pragma once

#include "engine/render/picture.h"
#include "framework/utility/values/savable_value.h"

namespace CasualFirebase {
class GenericEvent;
}

namespace Game {

class FoodInfo;

/// One prize of the daily gift. It is a candidate of a draw when the drawn value in [0, 1] is below its `Chance`.
class DailyGiftInfo : public Engine::Asset {
 public:
  static void Describe(Engine::TypeBuilder<DailyGiftInfo>& type);

  float Chance = 0;
  /// The closed ball that rolls into the prize window.
  Engine::Ref<Engine::Picture> Ball;

  virtual Engine::Ref<Engine::Picture> Sprite() const = 0;
  /// The ball of the prize last given, which may be another's.
  virtual Engine::Ref<Engine::Picture> ShownBall() const { return Ball; }
  /// The caption under the prize.
  virtual std::string Text() const { return {}; }
  virtual void GiveReward() = 0;
};

/// A prize of some number of a thing.
class DailyGiftAmount : public DailyGiftInfo {
 public:
  static void Describe(Engine::TypeBuilder<DailyGiftAmount>& type);

  int Amount = 0;

  std::string Text() const override { return std::to_string(Amount); }
};

/// Adds to a saved number, such as the coins or the fuel.
class DailyGiftSavableValue : public DailyGiftAmount {
 public:
  static void Describe(Engine::TypeBuilder<DailyGiftSavableValue>& type);

  Engine::Ref<Framework::SavableIntValue> IntValue;
  Engine::Ref<CasualFirebase::GenericEvent> currencyChangedAnalytics;

  Engine::Ref<Engine::Picture> Sprite() const override { return _sprite; }
  void GiveReward() override;

 private:
  Engine::Ref<Engine::Picture> _sprite;
};

class DailyGiftFoodInfo : public DailyGiftAmount {
 public:
  static void Describe(Engine::TypeBuilder<DailyGiftFoodInfo>& type);

  Engine::Ref<FoodInfo> Info;

  Engine::Ref<Engine::Picture> Sprite() const override;
  void GiveReward() override;
};

class DailyGiftSticker : public DailyGiftAmount {
 public:
  static void Describe(Engine::TypeBuilder<DailyGiftSticker>& type);

  Engine::Ref<Engine::Picture> Sprite() const override { return _sprite; }
  void GiveReward() override;

 private:
  Engine::Ref<Engine::Picture> _sprite;
};

/// A skin that is still locked, or, once none is, its secondary prize, whose picture and ball it then shows.
class DailyGiftSkin : public DailyGiftInfo {
 public:
  static void Describe(Engine::TypeBuilder<DailyGiftSkin>& type);

  Engine::Ref<DailyGiftSavableValue> SecondaryOption;

  Engine::Ref<Engine::Picture> Sprite() const override { return _shownSprite ? _shownSprite : _sprite; }
  Engine::Ref<Engine::Picture> ShownBall() const override { return _shownBall ? _shownBall : Ball; }
  void GiveReward() override;

 private:
  Engine::Ref<Engine::Picture> _sprite;
  /// Those of the secondary prize, after it was given instead.
  Engine::Ref<Engine::Picture> _shownSprite, _shownBall;
};

}  // namespace Game
