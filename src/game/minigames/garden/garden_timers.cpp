/*
 * Grows the crops and runs the sprinkler's cool-down, with one routine per growing plot and one
 * for the sprinkler, each counting seconds upwards. What is saved for them is the UTC moment at
 * which the count will end, so time spent away is counted without any routine running. Losing
 * focus stops the routines and then saves; regaining it loads, which either restarts a routine at
 * the caught-up second or finishes the crop or cool-down at once. The plant component stays out of
 * the clocks: it changes its sprite when its plot raises a stage event.
 */
#include "game/minigames/garden/garden_timers.h"

#include <cmath>

#include "engine/core/log.h"
#include "framework/core/app/aplication_events.h"

namespace Game {

using namespace Engine;
using Framework::Core::Managers::AplicationEvents;
using Stage = GardenPlotInfo::PlantStage;

namespace {

constexpr int Ripe = GardenInfo::GrowDurationSeconds;
/// Seconds after which a stage is the sprout's.
constexpr int SproutAfter = 100;
/// A saved clock this close to its end is taken as ended.
constexpr double RipeMargin = 1.0, CoolDownMargin = 3.0;

// Under the default rounding mode, halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundToEven(double seconds) { return static_cast<int>(std::nearbyint(seconds)); }

}  // namespace

REGISTER_TYPE(GardenMainSceneTimers, "GardenMainSceneTimers");
REGISTER_TYPE(GardenMainScenePlants, "GardenMainScenePlants");

void GardenMainSceneTimers::Describe(TypeBuilder<GardenMainSceneTimers>& type) {
  using Self = GardenMainSceneTimers;
  type.Base<Behaviour>()
      .Field("_gardenInfo", &GardenMainSceneTimers::_gardenInfo, Required)
      .Property("IsSprinklerActive", [](Self& self) { return self.IsSprinklerActive; })
      .Property("SprinklerCoolDownTime", [](Self& self) { return self.SprinklerCoolDownTime; })
      .Property("SprinklerCoolDownTimerActive", [](Self& self) { return self.SprinklerCoolDownTimerActive; })
      .Property("PendingBoosts", [](Self& self) { return static_cast<int>(self._listOfTimesToAdd.size()); })
      .Method("StartTimer", &GardenMainSceneTimers::StartTimer)
      .Method("StopTimers", &GardenMainSceneTimers::StopTimers)
      .Method("StartSprinklerTimer", &GardenMainSceneTimers::StartSprinklerTimer);
}

void GardenMainSceneTimers::OnCreate() {
  if (!Instance) Instance = this;
}

void GardenMainSceneTimers::OnFirstFrame() {
  CallLater("Load", LoadDelay, &GardenMainSceneTimers::Load);
  CallLater("LoadCoolDownSprinklerTimer", LoadDelay, &GardenMainSceneTimers::LoadCoolDownSprinklerTimer);
  // Pauses are heard only once this has run. One handled before the load would find
  // SprinklerCoolDownTime still 0 and replace a dry sprinkler's saved moment with that of a whole
  // new cool-down.
  CallLater("AddListeners", LoadDelay, &GardenMainSceneTimers::AddListeners);
}

void GardenMainSceneTimers::AddListeners() {
  AplicationEvents::Instance().OnUnfocus.Subscribe(this, &GardenMainSceneTimers::OnUnfocus);
  AplicationEvents::Instance().OnFocus.Subscribe(this, &GardenMainSceneTimers::OnFocusBack);
}

void GardenMainSceneTimers::OnDestroy() {
  AplicationEvents::Instance().OnUnfocus.UnsubscribeAll(this);
  AplicationEvents::Instance().OnFocus.UnsubscribeAll(this);
}

void GardenMainSceneTimers::OnUnfocus() {
  // Stopping leaves the plot times, SprinklerCoolDownTime and the waiting boosts as they are, so
  // both saves still read the last counts, and a boost is picked up by the plot's next routine.
  StopTimers();
  Save();
  SaveSprinklerTime();
}

void GardenMainSceneTimers::OnFocusBack() {
  Load();
  LoadCoolDownSprinklerTimer();
}

void GardenMainSceneTimers::StopTimers() {
  StopAllRoutines();
  // The cool-down that stops here may end before the resume, where the load reports its end without a routine: a
  // flag left set would keep the next dry sprinkler from ever starting one.
  SprinklerCoolDownTimerActive = false;
}

void GardenMainSceneTimers::StopSprinklerTimer() {
  // A refill by ad ends the cool-down. Left running, it would later empty the sprinkler's count a second time and
  // stand in for the cool-down of the next time it runs dry.
  _coolDown.Stop();
  SprinklerCoolDownTimerActive = false;
}

void GardenMainSceneTimers::ResetSprinklerTime() {
  SprinklerCoolDownTime = 0;
  _gardenInfo->SprinklerActiveTime->SetValue(0);
}

void GardenMainSceneTimers::WriteRipeMoment(GardenPlotInfo& plot) const {
  // A crop at second 40 gets a moment Ripe - 40 seconds ahead. Loaded 15 seconds later, it has
  // Ripe - 55 left, and Load restarts it at 55. The moment assumes one second of growth per real
  // second, so the sprinkler's speed does not count while the routines are stopped.
  plot.PlotTimeSave->SetValue(DateTime::UtcNow().AddSeconds(Ripe - plot.PlotTime->Value()).ToBinary());
}

void GardenMainSceneTimers::Save() {
  for (const auto& plot : _gardenInfo->ListPlotsInfo) {
    // A crop still at zero keeps the moment that Grow wrote when it started.
    if (plot->PlotTime->Value() > 0) WriteRipeMoment(*plot);
  }
}

void GardenMainSceneTimers::SaveSprinklerTime() {
  if (!_gardenInfo->IsSprinklerDry()) return;
  _gardenInfo->SprinklerCoolDownTimeSave->SetValue(
      DateTime::UtcNow().AddSeconds(GardenInfo::SprinklerCoolDownDuration - SprinklerCoolDownTime).ToBinary());
}

void GardenMainSceneTimers::Load() {
  const auto& plots = _gardenInfo->ListPlotsInfo;
  for (int i = 0; i < static_cast<int>(plots.size()); ++i) {
    GardenPlotInfo& plot = *plots[i];
    if (!plot.IsOccupied()) continue;
    if (!_gardenInfo->FindPlant(plot)) {
      Log::Info("Plot {} holds a plant that no list has; it is emptied", i);
      plot.SetPlotEmpty();
      continue;
    }
    // Caught inside the loop, so a moment that cannot be read leaves only its own plot without a
    // routine and the remaining plots still load.
    try {
      const DateTime ripe = DateTime::FromBinary(plot.PlotTimeSave->Value());
      const double left = (ripe - DateTime::UtcNow()).TotalSeconds();
      // Above the margin at least one second is left after rounding, so the routine starts below
      // Ripe: 1.4 seconds left gives Ripe - 1.
      if (left > RipeMargin) {
        RecoverTimer(i, Ripe - RoundToEven(left));
      } else {
        plot.SetStageDone(Stage::Harvest);
        plot.PlotTime->SetValue(Ripe);
      }
    } catch (const std::exception& error) {
      Log::Info("{}", error.what());
    }
  }
}

void GardenMainSceneTimers::LoadCoolDownSprinklerTimer() {
  if (!_gardenInfo->IsSprinklerDry()) return;
  try {
    const DateTime full = DateTime::FromBinary(_gardenInfo->SprinklerCoolDownTimeSave->Value());
    const double left = (full - DateTime::UtcNow()).TotalSeconds();
    // With 10.4 seconds left the count resumes 10 short of the full duration. With 3 or fewer the
    // refill and its event happen here, as at the end of CoolDown.
    if (left > CoolDownMargin) return StartSprinklerTimer(GardenInfo::SprinklerCoolDownDuration - RoundToEven(left));
    ResetSprinklerTime();
    SendSprinklerCoolDownFinishEvent();
  } catch (const std::exception& error) {
    Log::Info("{}", error.what());
  }
}

void GardenMainSceneTimers::RecoverTimer(int index, int time) {
  if (index >= static_cast<int>(_growth.size())) _growth.resize(index + 1);
  // Two routines on one plot would both add to its PlotTime and ripen it too fast, so the earlier
  // one is stopped first.
  _growth[index].Stop();
  _growth[index] = StartRoutine(Grow(index, time));
}

Routine GardenMainSceneTimers::Grow(int plotIndex, int time) {
  GardenPlotInfo& plot = *_gardenInfo->ListPlotsInfo.at(plotIndex);
  plot.PlotTime->SetValue(time);
  // The moment is written here as well as at a pause: a crop that no pause has seen since it was sown (or since it
  // was fertilized) would otherwise come back after a restart with an older crop's moment, and be ripe at once.
  WriteRipeMoment(plot);
  while (plot.PlotTime->Value() < Ripe) {
    co_await Seconds(IsSprinklerActive ? SpeedGrowth : NormalGrowth);
    int grown = plot.PlotTime->Value() + 1;
    // One boost is used per round, the oldest for this plot first, so two boosts take two rounds.
    // At second 99 a boost of 30 gives 99 + 1 + 30 = 130; the cap stops it from passing Ripe.
    const auto boost =
        std::ranges::find_if(_listOfTimesToAdd, [&](auto& adder) { return adder.GetPlotIndex() == plotIndex; });
    if (boost != _listOfTimesToAdd.end()) {
      grown = std::min(grown + boost->GetTime(), Ripe);
      _listOfTimesToAdd.erase(boost);
      plot.PlotTime->SetValue(grown);
      // The boost brings the end nearer than the moment written before. PlotTime has to hold the
      // new count already, because the moment is worked out from it.
      WriteRipeMoment(plot);
    }
    plot.PlotTime->SetValue(grown);
    // At most one stage is set per round, and the flags keep a finished stage from being set
    // again. Second 100 is still too early for the sprout; 101 is the first that qualifies.
    if (grown >= Ripe) {
      if (!plot.IsStageThreeDone) plot.SetStageDone(Stage::Harvest);
    } else if (grown > SproutAfter && !plot.IsStageTwoDone) {
      plot.SetStageDone(Stage::Sprout);
    } else if (!plot.IsStageOneDone) {
      plot.SetStageDone(Stage::Seedling);
    }
  }
  // A routine started at Ripe or later never enters the loop, so the harvest stage is also set
  // here and the time brought back to Ripe.
  if (!plot.IsStageThreeDone) plot.SetStageDone(Stage::Harvest);
  plot.PlotTime->SetValue(Ripe);
}

void GardenMainSceneTimers::StartSprinklerTimer(int time) {
  // An earlier cool-down would go on adding to the same SprinklerCoolDownTime and end the new one
  // too soon.
  _coolDown.Stop();
  _coolDown = StartRoutine(CoolDown(time));
}

Routine GardenMainSceneTimers::CoolDown(int time) {
  SprinklerCoolDownTimerActive = true;
  SprinklerCoolDownTime = time;
  while (SprinklerCoolDownTime < GardenInfo::SprinklerCoolDownDuration) {
    co_await Seconds(1);
    ++SprinklerCoolDownTime;
  }
  // Reset before the event, so that its listeners already find both sprinkler counts at zero.
  ResetSprinklerTime();
  SendSprinklerCoolDownFinishEvent();
  SprinklerCoolDownTimerActive = false;
}

void GardenMainScenePlants::Describe(TypeBuilder<GardenMainScenePlants>& type) {
  using Self = GardenMainScenePlants;
  type.Base<Behaviour>()
      .Field("_spriteRenderer", &Self::_spriteRenderer, FromSelf | Required)
      .Field("_gardenInfo", &Self::_gardenInfo, Required)
      .Field("PlotNumber", &Self::PlotNumber);
}

void GardenMainScenePlants::OnCreate() { _gardenPlotInfo = _gardenInfo->ListPlotsInfo.at(PlotNumber); }

void GardenMainScenePlants::OnFirstFrame() {
  GardenPlotInfo& plot = *_gardenPlotInfo;
  // Each handler looks the plant up when its event comes, so a plot sown later with another crop
  // shows that crop's pictures.
  plot.OnStageOneDone.Subscribe(this, [this] { SetPlant(GetPlantInfo(), Stage::Seedling); });
  plot.OnStageTwoDone.Subscribe(this, [this] { SetPlant(GetPlantInfo(), Stage::Sprout); });
  plot.OnPlantDone.Subscribe(this, [this] { SetPlant(GetPlantInfo(), Stage::Harvest); });
  plot.OnPlantEmpty.Subscribe(this, [this] { _spriteRenderer->SetPicture(nullptr); });
}

void GardenMainScenePlants::OnDestroy() {
  // The handlers capture this component, while the events belong to the plot info, so they have to
  // be removed before the component goes.
  for (auto* event : {&_gardenPlotInfo->OnStageOneDone, &_gardenPlotInfo->OnStageTwoDone, &_gardenPlotInfo->OnPlantDone,
                      &_gardenPlotInfo->OnPlantEmpty}) {
    event->UnsubscribeAll(this);
  }
}

void GardenMainScenePlants::SetPlant(const PlantInfo* plantInfo, GardenPlotInfo::PlantStage stage) {
  if (!plantInfo || !_gardenPlotInfo->IsOccupied()) return _spriteRenderer->SetPicture(nullptr);
  switch (stage) {
    case Stage::Seedling: return _spriteRenderer->SetPicture(plantInfo->SeedlingImage);
    case Stage::Sprout: return _spriteRenderer->SetPicture(plantInfo->SproutImage);
    case Stage::Harvest: return _spriteRenderer->SetPicture(plantInfo->HarvestImage);
  }
}

}  // namespace Game
