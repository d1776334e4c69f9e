/*
 * Turns a pet's saved points into a level through a table of ascending caps, and holds the level
 * at which the second form begins.
 */
#include "game/actors/growth/actor_experience_info_scriptable.h"

#include "services/analytics/remote_data.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(ActorExperienceData, "ActorExperienceData");
REGISTER_TYPE(ActorExperienceInfoScriptable, "ActorExperienceInfoScriptable");

void ActorExperienceData::Describe(TypeBuilder<ActorExperienceData>& type) {
  type.Base<Asset>()
      .Field("remoteDataHolder", &ActorExperienceData::remoteDataHolder)
      .Field("_experienceCap", &ActorExperienceData::_experienceCap);
}

void ActorExperienceData::Check(Findings& findings) const {
  const auto& caps = _experienceCap;
  // Equal neighbours are reported too: caps of 20, 20 would make a level that takes no points.
  if (caps.empty() || caps[0] <= 0 ||
      std::adjacent_find(caps.begin(), caps.end(), std::greater_equal()) != caps.end()) {
    findings.Report("_experienceCap must be positive and ascending");
  }
}

int ActorExperienceData::LevelAt(int points) const {
  // With caps 20, 40, 60, a total of 39 gives level 1 and 40 gives level 2. So does 1000, as the
  // last index is the top level, which keeps `CapOf` in range.
  int level = 0;
  while (level + 1 < std::ssize(_experienceCap) && points >= _experienceCap[level]) ++level;
  return level;
}

int ActorExperienceData::FirstEvolutionThreshold() {
  // The default is returned without being stored, so a later call can still take the remote value;
  // once taken, it stays.
  if (!_remoteThreshold && remoteDataHolder && remoteDataHolder->Data()) {
    _remoteThreshold = remoteDataHolder->Data()->FirstEvolutionThreshold;
  }
  return _remoteThreshold.value_or(DefaultFirstEvolutionThreshold);
}

void ActorExperienceInfoScriptable::Describe(TypeBuilder<ActorExperienceInfoScriptable>& type) {
  type.Base<Framework::SavableIntValue>()
      .Field("ExperienceData", &ActorExperienceInfoScriptable::ExperienceData, Required)
      .Property("Level", &ActorExperienceInfoScriptable::CalculateLevel);
}

}  // namespace Game
