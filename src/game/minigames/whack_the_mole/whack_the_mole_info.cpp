/*
 * Answers the mole game's questions about its rules from values set in data. Some getters choose
 * by mode, and others draw at random on each call, so two calls in a row can differ. Modes without
 * values of their own fall back to the normal ones.
 */
#include "game/minigames/whack_the_mole/whack_the_mole_info.h"

#include "engine/core/random.h"

namespace Game {

using namespace Engine;
using Mode = WhackTheMoleMode;

namespace {

float Within(Vec2 interval) { return Random::Range(interval.x, interval.y); }

// The draw leaves out its upper end, so three candidates give index 0, 1 or 2. An empty list has
// no valid index and at() throws, which is why Check reports empty lists.
template <class T>
T AnyOf(const std::vector<T>& candidates) {
  return candidates.at(Random::Range(0, static_cast<int>(candidates.size())));
}

}  // namespace

// The names follow the order of the enum's values, so a new mode has to be added in both places.
REGISTER_ENUM(Mode, "Pelkar.Vostrel.WhackTheMole.WhackTheMoleMain+GameMode", None, Normal, Overdrive, Helmet,
              WaterBucket);
REGISTER_TYPE(WhackTheMoleInfo, "WhackTheMoleInfo");

void WhackTheMoleInfo::Describe(TypeBuilder<WhackTheMoleInfo>& type) {
  using Self = WhackTheMoleInfo;
  type.Base<Asset>()
      .Field("ActorInfos", &Self::ActorInfos)
      .Field("VegetableImages", &Self::VegetableImages)
      .Field("FuelRewardPerTaskCompleted", &Self::FuelRewardPerTaskCompleted)
      .Field("ShowMoleAnimationDurationInterval", &Self::ShowMoleAnimationDurationInterval)
      .Field("TaskCountInterval", &Self::TaskCountInterval)
      .Field("ChanceToForceShowCurrentTaskActor", &Self::ChanceToForceShowCurrentTaskActor)
      .Field("ChanceOfBombAppearing", &Self::ChanceOfBombAppearing)
      .Field("NormalModeTapsRequiredToKnockMoleDown", &Self::NormalModeTapsRequiredToKnockMoleDown)
      .Field("NormalModeShowNewMoleInterval", &Self::NormalModeShowNewMoleInterval)
      .Field("NormalModeMinItemsVisible", &Self::NormalModeMinItemsVisible)
      .Field("OverdriveModeShowNewMoleInterval", &Self::OverdriveModeShowNewMoleInterval)
      .Field("OverdriveModeMinItemsVisible", &Self::OverdriveModeMinItemsVisible)
      .Field("HelmetModeTapsRequiredToKnockMoleDown", &Self::HelmetModeTapsRequiredToKnockMoleDown)
      .Field("WaterBucketsPerPowerUp", &Self::WaterBucketsPerPowerUp);
}

void WhackTheMoleInfo::Check(Findings& findings) const {
  if (ActorInfos.empty() || VegetableImages.empty()) findings.Report("it needs at least one pet and one vegetable");
}

// Overdrive and WaterBucket take the normal count; with the defaults a helmet needs 2 taps and the
// others 1.
int WhackTheMoleInfo::GetTapsRequiredToKnockMoleDown(Mode mode) const {
  return mode == Mode::Helmet ? HelmetModeTapsRequiredToKnockMoleDown : NormalModeTapsRequiredToKnockMoleDown;
}

// The default is 6 for Overdrive and 3 for the other modes, Helmet included.
int WhackTheMoleInfo::GetMinMolesCountValue(Mode mode) const {
  return mode == Mode::Overdrive ? OverdriveModeMinItemsVisible : NormalModeMinItemsVisible;
}

// Overdrive draws from 0.5 to 1 second by default and the other modes from 1 to 1.5.
float WhackTheMoleInfo::GetShowNewMoleInterval(Mode mode) const {
  return Within(mode == Mode::Overdrive ? OverdriveModeShowNewMoleInterval : NormalModeShowNewMoleInterval);
}

float WhackTheMoleInfo::GetShowMoleAnimationDuration() const { return Within(ShowMoleAnimationDurationInterval); }
Ref<ActorInfo> WhackTheMoleInfo::GetRandomActorInfo() const { return AnyOf(ActorInfos); }
Ref<Picture> WhackTheMoleInfo::GetRandomVegetableSprite() const { return AnyOf(VegetableImages); }

int WhackTheMoleInfo::GetRandomTaskCount() const {
  // The upper end is left out, so {2, 5} gives 2, 3 or 4. The max keeps a reversed pair from
  // reaching the draw: {3, 1} is passed on as 3 and 3.
  return Random::Range(TaskCountInterval.x, std::max(TaskCountInterval.x, TaskCountInterval.y));
}

}  // namespace Game
