/*
 * Answers questions about the toy list and records where a toy stands. Lookups walk the list from
 * the front, so the first entry with a matching id wins. `UpdateToyInfo` goes through
 * `GetToyInfo`, so an unknown id logs a warning and changes nothing.
 */
#include "game/stations/toys/toys_sidebar_buttons_data.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(ToysSidebarButtonData, "ToysSidebarButtonData");
REGISTER_TYPE(ToysSidebarButtonsData, "ToysSidebarButtonsData");
REGISTER_TYPE(ToysID, "ToysID");

void ToysSidebarButtonData::Describe(TypeBuilder<ToysSidebarButtonData>& type) {
  type.Base<SidebarButtonData>()
      .Field("ActorStateSprite", &ToysSidebarButtonData::ActorStateSprite)
      .Field("unlockScriptable", &ToysSidebarButtonData::unlockScriptable, Required);
}

void ToysSidebarButtonsData::Describe(TypeBuilder<ToysSidebarButtonsData>& type) {
  type.Base<Asset>().Field("sidebarButtons", &ToysSidebarButtonsData::sidebarButtons);
}

ToysSidebarButtonData* ToysSidebarButtonsData::GetToyInfo(std::string_view id) const {
  for (const auto& entry : sidebarButtons) {
    // The pointer is borrowed: the list's shared pointer keeps the entry alive.
    if (entry->id == id) return entry.get();
  }
  Log::Warning("{} Could not find toy with id {}", GetType().ShortName(), id);
  return nullptr;
}

std::vector<std::string> ToysSidebarButtonsData::UnlockedIds() const {
  std::vector<std::string> ids;
  for (const auto& entry : sidebarButtons) {
    // The lock is read from the entry's savable value on each call, so a toy unlocked since the
    // last call is included.
    if (!entry->IsLocked()) ids.push_back(entry->id);
  }
  return ids;
}

void ToysSidebarButtonsData::UpdateToyInfo(std::string_view id, bool placed, Vec2 position) {
  if (ToysSidebarButtonData* entry = GetToyInfo(id)) {
    entry->IsPlaced = placed;
    entry->ToyPosition = position;
  }
}

void ToysID::Describe(TypeBuilder<ToysID>& type) { type.Base<Behaviour>().Field("ToyID", &ToysID::ToyID); }

}  // namespace Game
