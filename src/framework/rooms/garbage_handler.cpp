#include "framework/rooms/garbage_handler.h"

#include "engine/core/date_time.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/platform/preferences.h"
#include "framework/core/app/aplication_events.h"
#include "framework/utility/timing/binary_date.h"
#include "framework/utility/types/layer_mask_names.h"

namespace Framework::Core {

using Engine::DateTime;
using Engine::Ref;
using Engine::Vec2;

namespace {

constexpr std::string_view LogName = "Framework.Core.GarbageHandler";

/// What outlasts the handler of one room.
struct SharedGarbageState {
  Engine::Event<GarbageItem&> generated, collected;
  int limit = 0;
  int gatheredSinceLastUnfocus = 0;
};

SharedGarbageState& Shared() { return Engine::Service<SharedGarbageState>(); }

void StoreLastActive() { Engine::Preferences::SetString(GarbageHandler::PlayerPrefsKey, NowAsBinaryText()); }

/// Nothing if it was never stored, or is no date.
std::optional<DateTime> LastActive() { return LoadPastMoment(GarbageHandler::PlayerPrefsKey); }

}  // namespace

Vec2 GarbageAssignPosition::GetRandomPosition(const Engine::Bounds& visualBounds,
                                              std::span<const Ref<GarbageItem>> garbageItemsList) {
  constexpr int MaxTries = 10, MaxZoneRedraws = 200;
  constexpr float MinY = 0.5f, MaxY = 0.8f, VisualBoundsXOffset = 1.5f;
  constexpr float MinDistanceBetweenGarbage = 1, GarbageRadius = 0.35f, GarbageYOffset = 0.3f;

  const Engine::ContactFilter zones{Engine::LayerMask::Of({LayerMaskNames::L_ZONE})};
  for (int tries = 0, redraws = 0;;) {
    const Vec2 position{
        Engine::Random::Range(visualBounds.Min().x + VisualBoundsXOffset, visualBounds.Max().x - VisualBoundsXOffset),
        Engine::Random::Range(MinY, MaxY)};
    const auto isNear = [&](const Ref<GarbageItem>& item) {
      return item && glm::distance(Vec2(item->GetTransform().Position()), position) < MinDistanceBetweenGarbage;
    };
    if (!Engine::Physics::OverlapCircle(position + Vec2(0, GarbageYOffset), GarbageRadius, zones).empty()) {
      if (redraws++ == MaxZoneRedraws) return position;
    } else if (tries++ == MaxTries || std::ranges::none_of(garbageItemsList, isNear)) {
      return position;
    }
  }
}

Engine::Event<GarbageItem&>& GarbageHandler::OnGenerated() { return Shared().generated; }
Engine::Event<GarbageItem&>& GarbageHandler::OnCollected() { return Shared().collected; }
int GarbageHandler::GarbageLimit() { return Shared().limit; }
void GarbageHandler::SetGarbageLimit(int limit) { Shared().limit = std::min(limit, GarbageMaxBaseLimitAllCharacters); }

GarbageHandler::GarbageHandler(GarbageData& garbageData, Managers::RoomManager& roomManager)
    : _garbageData(garbageData),
      _roomManager(roomManager),
      _managerRunner(Managers::ManagerRunner::FindManagerRunner()) {
  garbageData.garbageCounter->ValueChanged.Subscribe(this, &GarbageHandler::StartGeneratingGarbageItems);
  Managers::AplicationEvents& app = Managers::AplicationEvents::Instance();
  app.OnUnfocus.Subscribe(this, &GarbageHandler::HandleUnfocus);
  app.OnFocus.Subscribe(this, &GarbageHandler::GenerateGarbageSinceLastActive);
}

GarbageHandler::~GarbageHandler() {
  _coroutine.Stop();
  for (const Ref<GarbageItem>& item : _garbageItemsList) {
    if (item) Engine::Destroy(item->GetGameObject());
  }
}

void GarbageHandler::RecoverGeneratedGarbageFromLastSession() {
  const int left = std::min(Count(), GarbageLimit());
  SetCount(0);
  for (int i = 0; i < left; ++i) GenerateGarbageItem();
}

void GarbageHandler::GenerateGarbageSinceLastActive() {
  const std::optional<DateTime> lastActive = LastActive();
  if (!lastActive) return StoreLastActive();
  if ((DateTime::Now() - *lastActive).TotalMinutes() < GenerateIntervalInMinutes) return;
  for (int i = 0; i < GarbageLimit(); ++i) {
    if (DrawChance() && Count() < GarbageLimit()) GenerateGarbageItem();
  }
  Engine::Log::Info("[{}] Started GenerateGarbageSinceLastActive. Total count: {}.", LogName, Count());
}

void GarbageHandler::StartGeneratingGarbageItems() {
  if (!_managerRunner) {
    Engine::Log::Warning("{} Manager runner is null. Can not generate garbage!", LogName);
    return;
  }
  _coroutine.Stop();
  _coroutine = _managerRunner->StartRoutine(GenerateOverTime());
}

Engine::Routine GarbageHandler::GenerateOverTime() {
  constexpr int seconds = GenerateIntervalInMinutes * 60;
  if (Count() >= GarbageLimit()) co_await Engine::NextFrame();
  Engine::Log::Info("[{}] Waiting {} for garbage generation. Should generate: {}. Generated: {}", LogName, seconds,
                    GarbageLimit() - Count(), Count());
  co_await Engine::Seconds(seconds);
  for (int attempts = GarbageLimit() - Count(); attempts > 0; --attempts) {
    if (Count() >= GarbageLimit()) co_await Engine::NextFrame();
    if (DrawChance()) GenerateGarbageItem();
  }
  co_await Engine::NextFrame();
}

void GarbageHandler::SetCount(int count) {
  // Only a change made elsewhere restarts the wait.
  SavableIntValue& counter = *_garbageData->garbageCounter;
  counter.ValueChanged.Unsubscribe(this, &GarbageHandler::StartGeneratingGarbageItems);
  counter.SetValue(count);
  counter.ValueChanged.Subscribe(this, &GarbageHandler::StartGeneratingGarbageItems);
}

bool GarbageHandler::DrawChance() const { return Engine::Random::Value() <= ChanceToDropGarbage || Count() <= 0; }

void GarbageHandler::GenerateGarbageItem() {
  Ref<Engine::Scene> scene;
  if (!_roomManager->CurrentRoom()->TryGetLoadedScene(scene)) return;
  const auto& templates = _garbageData->garbagePrefabs;
  const Ref<GarbageItem> original = templates.at(Engine::Random::Range(0, static_cast<int>(templates.size())));
  const Engine::Bounds& floor = _roomManager->Rooms().at(0)->RoomAreas().at(0)->GetBounds();
  const Vec2 position = GarbageAssignPosition::GetRandomPosition(floor, _garbageItemsList);
  const Ref<GarbageItem> item =
      Engine::Instantiate(*original, {&scene->Roots().at(0)->GetTransform(), Engine::ToVec3(position)});
  SetCount(Count() + 1);
  StoreLastActive();
  item->OnBeforeDestroyed.Subscribe(this, &GarbageHandler::HandleCollected);
  _garbageItemsList.push_back(item);
  OnGenerated().Raise(*item);
}

void GarbageHandler::HandleCollected(GarbageItem& item) {
  item.OnBeforeDestroyed.Unsubscribe(this, &GarbageHandler::HandleCollected);
  ++Shared().gatheredSinceLastUnfocus;
  std::erase(_garbageItemsList, &item);
  OnCollected().Raise(item);
}

void GarbageHandler::HandleUnfocus() {
  StoreLastActive();
  const int gathered = std::exchange(Shared().gatheredSinceLastUnfocus, 0);
  if (gathered > 0) Engine::Service<GarbageReports>().CoinsGathered.Raise(gathered);
}

}  // namespace Framework::Core
