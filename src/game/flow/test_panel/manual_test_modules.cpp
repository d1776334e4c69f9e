/*
 * Carries out the test panel's entries, which change saved progress, currencies, clocks and scenes
 * at a press. An entry with one button runs its Execute on a click, while the list entries build a
 * button per actor, item or area in Initialize and drop the click handlers in Exit. Game state is
 * reached either through a manager, looked up when needed and skipped if absent, or by a search of
 * the loaded scenes.
 */
#include "game/flow/test_panel/manual_test_modules.h"

#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/core/managers/manager_runner.h"
#include "framework/core/timers/time_controller.h"
#include "framework/rooms/room_manager.h"
#include "framework/save/save_manager.h"
#include "game/actors/actor.h"
#include "game/actors/actor_info.h"
#include "game/actors/actor_manager.h"
#include "game/actors/growth/actor_experience.h"
#include "game/actors/growth/actor_experience_info_scriptable.h"
#include "game/actors/unlocking/unlock_actor.h"
#include "game/actors/walking/walking_controller.h"
#include "game/collections/skins/skinnable_item.h"
#include "game/economy/gifts/gifts_manager.h"
#include "game/economy/possessions_manager.h"
#include "game/economy/unlockable_item.h"
#include "game/minigames/mini_games_manager.h"
#include "game/ui/widgets/clock.h"

namespace Game::ManualTestTools {

using namespace Engine;
using namespace Framework::Core::Managers;
using Framework::Core::Managers::SaveSystem::SaveManager;

REGISTER_TYPE(ManualTestModule, "ManualTestTools.ManualTestModule");
REGISTER_TYPE(InstantiatedButtonsBase, "ManualTestTools.InstantiatedButtonsBase");
REGISTER_TYPE(AddToCurrency, "ManualTestTools.AddToCurrency");
REGISTER_TYPE(AddCoins, "ManualTestTools.AddCoins");
REGISTER_TYPE(AddFuel, "ManualTestTools.AddFuel");
REGISTER_TYPE(AddStars, "ManualTestTools.AddStars");
REGISTER_TYPE(AddPowerups, "ManualTestTools.AddPowerups");
REGISTER_TYPE(ConsumeFood, "ManualTestTools.ConsumeFood");
REGISTER_TYPE(DeletePlayerPrefs, "ManualTestTools.DeletePlayerPrefs");
REGISTER_TYPE(EndTimers, "ManualTestTools.EndTimers");
REGISTER_TYPE(EvolveActors, "ManualTestTools.EvolveActors");
REGISTER_TYPE(OpenMedicalCabinet, "ManualTestTools.OpenMedicalCabinet");
REGISTER_TYPE(ToggleMemoryProfiler, "ManualTestTools.ToggleMemoryProfiler");
REGISTER_TYPE(ToggleOnSceenNoClickLine, "ManualTestTools.ToggleOnSceenNoClickLine");
REGISTER_TYPE(TogglePathfindingLines, "ManualTestTools.TogglePathfindingLines");
REGISTER_TYPE(UnlockActors, "ManualTestTools.UnlockActors");
REGISTER_TYPE(UnlockItems, "ManualTestTools.UnlockItems");
REGISTER_TYPE(UnlockMiniGames, "ManualTestTools.UnlockMiniGames");
REGISTER_TYPE(UnlockRooms, "ManualTestTools.UnlockRooms");
REGISTER_TYPE(UnlockActorsButttons, "ManualTestTools.UnlockActorsButttons");
REGISTER_TYPE(UnlockItemsButtons, "ManualTestTools.UnlockItemsButtons");
REGISTER_TYPE(UnlockRoomsButtons, "ManualTestTools.UnlockRoomsButtons");

namespace {

/// Case-blind, by object name.
template <class T>
void SortByName(std::vector<Ref<T>>& things) {
  // Lower-cases a copy, so the objects keep their names. The lambda takes unsigned char because
  // std::tolower is undefined for negative values, which a plain char may hold for bytes above
  // 127.
  const auto key = [](const Ref<T>& thing) {
    std::string name = thing->GetGameObject().Name();
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
  };
  // Stable, so things with equal keys, such as "Hat" and "hat", stay in the order the search gave.
  std::ranges::stable_sort(things, {}, key);
}

// Gathers the results into a vector that callers may sort. Inactive objects are included, so a
// press also reaches things that are hidden at the moment.
template <class T>
std::vector<Ref<T>> InLoadedScenes() {
  std::vector<Ref<T>> found;
  for (const auto& thing : Scenes::FindComponents<T>(Inactive::Include)) found.push_back(thing);
  return found;
}

}  // namespace

// The button is required because Initialize and Exit use it without a null check.
void ManualTestModule::Describe(TypeBuilder<ManualTestModule>& type) {
  type.Base<Behaviour>().Field("button", &ManualTestModule::button, FromSelf | Required);
}

void InstantiatedButtonsBase::Describe(TypeBuilder<InstantiatedButtonsBase>& type) {
  type.Base<Behaviour>()
      .Field("contentHolder", &InstantiatedButtonsBase::contentHolder, Required)
      .Field("genericButton", &InstantiatedButtonsBase::genericButton, Required);
}

// Clones the template under the holder and remembers the clone in buttonInstances, as Exit needs
// it to unsubscribe.
void InstantiatedButtonsBase::AddButton(const std::string& label, std::function<void()> click) {
  const Ref<Button> made = Instantiate(*genericButton, {.parent = contentHolder});
  // Switched on explicitly, so the template itself can stay inactive.
  made->GetGameObject().SetActive(true);
  made->GetGameObject().SetName(label);
  if (const auto text = made->GetComponentInChildren<Text>(Inactive::Include)) text->SetText(label);
  // Subscribed with this module as the owner, which is what lets Exit remove the handler by
  // passing the same pointer.
  made->onClick.Subscribe(this, std::move(click));
  buttonInstances.push_back(made);
}

void InstantiatedButtonsBase::Exit() {
  for (const auto& made : buttonInstances) {
    // A button may have been destroyed before its module exits, hence the check.
    if (made) made->onClick.UnsubscribeAll(this);
  }
}

void AddToCurrency::Describe(TypeBuilder<AddToCurrency>& type) {
  type.Base<ManualTestModule>()
      .Field("_currency", &AddToCurrency::_currency, Required)
      .Field("_amount", &AddToCurrency::_amount);
}

// Changes a loaded copy of the list, so nothing takes effect until it is saved back. Only
// power-ups already listed for a game go up, by one each.
void AddPowerups::Execute() {
  const auto save = FindManager<SaveManager>();
  if (!save) return;
  std::vector<Framework::Core::Managers::SaveSystem::MiniGameJsonInfo> games = save->LoadMiniGameJsonInfos();
  for (auto& game : games) {
    for (auto& powerUp : game.powerUpJsonInfoList) ++powerUp.count;
  }
  save->SaveMiniGameJsonInfos(games);
}

// Every possession, food or not.
void ConsumeFood::Execute() {
  const auto possessions = FindManager<PossessionsManager>();
  if (!possessions) return;
  // A copy, so the loop doesn't depend on what ModifyPossessionAmount does to the manager's own
  // list. Each entry is lowered by its whole amount: a holding of 3 gets -3.
  const std::vector<Framework::Core::Managers::SaveSystem::Possession> held = possessions->Possessions();
  for (const auto& possession : held) possessions->ModifyPossessionAmount(possession.ID, -possession.Amount);
}

void DeletePlayerPrefs::Execute() { Preferences::DeleteAll(); }

// Works through the Clock components in the loaded scenes, so a timer without one there is left
// alone.
void EndTimers::Execute() {
  for (const auto& clock : InLoadedScenes<Clock>()) clock->Finish();
}

void EvolveActors::Describe(TypeBuilder<EvolveActors>& type) {
  type.Base<ManualTestModule>().Field("AddExperienceValue", &EvolveActors::AddExperienceValue);
}

// The level is checked before experience is added, so the last grant may carry an actor past the
// threshold. With a threshold of 5, an actor at level 4 still gets AddExperienceValue, and one at
// level 5 gets nothing.
void EvolveActors::Execute() {
  const auto actors = ActorManager::Instance();
  if (!actors) return;
  for (const auto& actor : actors->LoadedUnlockedActors()) {
    const Ref<ActorExperience> experience = actor->GetActorExperience();
    if (!experience) continue;
    const ActorExperienceInfoScriptable& info = *experience->actorExperinceInfo;
    if (info.CalculateLevel() < info.ExperienceData->FirstEvolutionThreshold())
      experience->AddExperience(AddExperienceValue);
  }
}

// Beside the rooms, without the fade, and with the cabinet's clock left running.
void OpenMedicalCabinet::Execute() { Scenes::LoadAsync("MedicalCabinet"); }

void ToggleMemoryProfiler::Execute() {}

void ToggleOnSceenNoClickLine::Execute() {
  Ref<Canvas> top;
  for (const auto& canvas : InLoadedScenes<Canvas>()) {
    if (canvas->GetGameObject().Name() == TopCanvasName) {
      top = canvas;
      break;
    }
  }
  // The line is the canvas's first child, so a canvas without children is treated like a missing
  // one.
  if (!top || top->GetTransform().ChildCount() == 0) {
    Log::Warning("{0} Could not find {1}!", "ToggleOnSceenNoClickLine", TopCanvasName);
    return;
  }
  Transform& line = top->GetTransform().Child(0);
  // Flipped only after the line is found, so a failed press doesn't put the flag out of step with
  // what is on screen.
  _shouldShow = !_shouldShow;
  line.GetGameObject().SetActive(_shouldShow);
  const float height = static_cast<float>(Service<Screen>().Height());
  // On a screen 2000 pixels high this is 2000 * 15 / 100 = 300, which puts the line at pixel 1700
  // from the bottom.
  const float share = height * LinePositionPercentage / 100;
  // Screen pixels count from the bottom: the line lies that share of the height below the top.
  line.SetPosition({line.Position().x, top->ScreenToWorld({0, height - share}).y, 0});
  Log::Info("Screen height {0} screen % {1}", height, share);
}

// Hands the same flag to each actor instead of toggling them one by one, so an actor loaded
// between two presses falls in line with the others at the next.
void TogglePathfindingLines::Execute() {
  _areLinesVisibile = !_areLinesVisibile;
  const auto actors = ActorManager::Instance();
  if (!actors) return;
  for (const auto& actor : actors->LoadedUnlockedActors()) {
    if (actor->ActorAI) actor->ActorAI->TogglePathfindingVisibility(_areLinesVisibile);
  }
}

// Sets two values per actor: the component's own status, which may be absent, and the one kept in
// the actor's info.
void UnlockActors::Execute() {
  for (const auto& unlock : InLoadedScenes<UnlockActor>()) {
    if (unlock->unlockedStatus) unlock->unlockedStatus->SetValue(true);
    unlock->Info().unlockSavableBoolValue->SetValue(true);
  }
}

void UnlockItems::Execute() {
  for (const auto& item : InLoadedScenes<UnlockableItem>()) item->unlockedStatus->SetValue(true);
}

// Needs both the manager and its data; a game without an unlock value is passed over.
void UnlockMiniGames::Execute() {
  const auto games = FindManager<MiniGamesManager>();
  if (!games || !games->miniGamesData) return;
  for (auto& game : games->miniGamesData->miniGameInfos) {
    if (game.unlockMiniGame) game.unlockMiniGame->SetValue(true);
  }
}

void UnlockRooms::Execute() {
  if (const auto rooms = FindManager<RoomManager>()) rooms->UnlockAllAreasInCurrentRoom();
}

void UnlockActorsButttons::Initialize() {
  std::vector<Ref<UnlockActor>> unlocks = InLoadedScenes<UnlockActor>();
  SortByName(unlocks);
  for (const auto& unlock : unlocks) {
    // The ref is captured by value because the local vector is gone by the time of a click, and it
    // is tested again since the object may have been destroyed meanwhile.
    AddButton(unlock->GetGameObject().Name(), [unlock] {
      if (!unlock) return;
      // Set ahead of the unlock value, so anything that reacts to the unlock finds the hatch value
      // already true.
      unlock->Info().unlockHatchSavableBoolValue->SetValue(true);
      unlock->Info().unlockSavableBoolValue->SetValue(true);
    });
  }
}

// The buttons reflect the scenes loaded at this moment; items that load later get none from this
// call.
void UnlockItemsButtons::Initialize() {
  std::vector<Ref<UnlockableItem>> items = InLoadedScenes<UnlockableItem>();
  SortByName(items);
  for (const auto& item : items) {
    AddButton(item->GetGameObject().Name(), [item] {
      if (item) item->unlockedStatus->SetValue(true);
    });
  }
}

void UnlockRoomsButtons::Initialize() {
  const auto rooms = FindManager<RoomManager>();
  if (!rooms || !rooms->CurrentRoom()) return;
  // The buttons follow the room's own order of areas, with no sorting, and take the area's name
  // instead of its object's.
  for (const auto& area : rooms->CurrentRoom()->GetRoom().RoomAreas()) {
    AddButton(area->Name(), [area] {
      if (area && area->unlockedScriptable) area->unlockedScriptable->SetValue(true);
    });
  }
}

}  // namespace Game::ManualTestTools

namespace Game {

REGISTER_TYPE(AddBuddyPassTickets, "AddBuddyPassTickets");
REGISTER_TYPE(AddStickerPacks, "AddStickerPacks");
REGISTER_TYPE(UnlockSkins, "UnlockSkins");
REGISTER_TYPE(ActivateSlime, "ActivateSlime");
REGISTER_TYPE(TriggerAdBase, "TriggerAdBase");
REGISTER_TYPE(AdsColumn, "AdsColumn");

// Required, as Execute reads and writes the currency without a null check.
void AddBuddyPassTickets::Describe(Engine::TypeBuilder<AddBuddyPassTickets>& type) {
  type.Base<ManualTestTools::ManualTestModule>().Field("TicketCurrency", &AddBuddyPassTickets::TicketCurrency,
                                                       Engine::Required);
}

void AddStickerPacks::Execute() {
  if (const auto gifts = Framework::Core::Managers::FindManager<GiftsManager>()) gifts->GrantStickerPacks(1);
}

void ActivateSlime::Execute() {
  if (Engine::Scenes::Find(CutSceneName)) return;
  Engine::Scenes::LoadAsync(std::string(CutSceneName));
}

void UnlockSkins::Execute() {
  const auto save = Framework::Core::Managers::FindManager<Framework::Core::Managers::SaveSystem::SaveManager>();
  if (!save) return;
  for (const auto& item : Engine::Scenes::FindComponents<SkinnableItemBase>(Engine::Inactive::Include)) {
    // The settings hold the id under which the lock state is saved, so an item without them can't
    // be recorded.
    if (!item->skinableItemSettings) continue;
    const auto skins = item->GetSkinJsonInfo();
    if (!skins) continue;
    // The last argument is the locked state, so false unlocks. The change goes to the save by item
    // id and skin id, not through the item itself.
    for (const auto& skin : *skins) save->SaveSkinLockedState(item->skinableItemSettings->id, skin.id, false);
  }
}

// The column is optional: without it makeAdsColumnVisible does nothing. The method is registered
// by name alongside the field.
void AdsColumn::Describe(Engine::TypeBuilder<AdsColumn>& type) {
  type.Base<Engine::Behaviour>()
      .Field("adsColumn", &AdsColumn::adsColumn)
      .Method("makeAdsColumnVisible", &AdsColumn::makeAdsColumnVisible);
}

}  // namespace Game
