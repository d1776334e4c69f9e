#pragma once

#include "framework/utility/values/savable_value.h"

namespace Services {
class GeneralSettingsRemoteData;
}

namespace Game {

/// The table of levels.
class ActorExperienceData : public Engine::Asset {
 public:
  static constexpr int DefaultFirstEvolutionThreshold = 5;

  static void Describe(Engine::TypeBuilder<ActorExperienceData>& type);

  /// The top level is kept for good, however many points follow.
  int LevelAt(int points) const;
  /// The totals at which a level begins and ends.
  int StartOf(int level) const { return level > 0 ? CapOf(level - 1) : 0; }
  int CapOf(int level) const { return _experienceCap.at(level); }
  /// The level from which pets have their second form. Remote settings may change it, once a run.
  int FirstEvolutionThreshold();

 private:
  void Check(Engine::Findings& findings) const override;

  Engine::Ref<Services::GeneralSettingsRemoteData> remoteDataHolder;
  /// Ascending.
  std::vector<int> _experienceCap;
  std::optional<int> _remoteThreshold;
};

/// One pet's saved total of experience points.
class ActorExperienceInfoScriptable : public Framework::SavableIntValue {
 public:
  static void Describe(Engine::TypeBuilder<ActorExperienceInfoScriptable>& type);

  Engine::Ref<ActorExperienceData> ExperienceData;

  int CalculateLevel() const { return ExperienceData->LevelAt(Value()); }
  /// 0 or 1.
  int GetEvolutionFormIndex() const { return CalculateLevel() >= ExperienceData->FirstEvolutionThreshold() ? 1 : 0; }
};

}  // namespace Game
