/*
 * Holds the tunable numbers and the pets and vegetables of the mole game, with getters that pick
 * the value for a mode or draw one from an interval.
 */
#pragma once

#include "game/actors/actor_info.h"

namespace Game {

// The same names are listed for registration beside the asset's code, and the two have to stay in
// step.
enum class WhackTheMoleMode { None = 0, Normal = 1, Overdrive = 2, Helmet = 3, WaterBucket = 4 };

/// The rules of whack-the-mole. Intervals are in seconds, chances in percent.
class WhackTheMoleInfo : public Engine::Asset {
 public:
  static void Describe(Engine::TypeBuilder<WhackTheMoleInfo>& type);

  // Neither this list nor the next may be empty, as the random getters draw an element from them.
  std::vector<Engine::Ref<ActorInfo>> ActorInfos;
  std::vector<Engine::Ref<Engine::Picture>> VegetableImages;
  int FuelRewardPerTaskCompleted = 5;
  Engine::Vec2 ShowMoleAnimationDurationInterval{1.8f, 2.2f};
  /// Without its upper end.
  Engine::Vec2Int TaskCountInterval{1, 1};
  float ChanceToForceShowCurrentTaskActor = 10, ChanceOfBombAppearing = 30;
  int NormalModeTapsRequiredToKnockMoleDown = 1;
  // Used as the delay before a pet that was given a hole comes up, not as a pause between two
  // pets.
  Engine::Vec2 NormalModeShowNewMoleInterval{1, 1.5f};
  // Pets still waiting out their delay count as visible.
  int NormalModeMinItemsVisible = 3;
  Engine::Vec2 OverdriveModeShowNewMoleInterval{0.5f, 1};
  int OverdriveModeMinItemsVisible = 6;
  int HelmetModeTapsRequiredToKnockMoleDown = 2;
  int WaterBucketsPerPowerUp = 5;

  int GetTapsRequiredToKnockMoleDown(WhackTheMoleMode mode) const;
  int GetMinMolesCountValue(WhackTheMoleMode mode) const;
  float GetShowNewMoleInterval(WhackTheMoleMode mode) const;
  float GetShowMoleAnimationDuration() const;
  Engine::Ref<ActorInfo> GetRandomActorInfo() const;
  Engine::Ref<Engine::Picture> GetRandomVegetableSprite() const;
  int GetRandomTaskCount() const;

 private:
  void Check(Engine::Findings& findings) const override;
};

}  // namespace Game
