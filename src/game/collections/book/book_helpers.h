/*
 * Small helpers for book code: reading a number from text, reaching the save manager, and telling
 * whether the player has any stickers or packs yet.
 */
#pragma once

#include <charconv>

#include "framework/core/managers/manager_runner.h"
#include "framework/save/save_manager.h"

namespace Game::BookHelpers {

using Framework::Core::Managers::FindManager;
using Framework::Core::Managers::SaveSystem::SaveManager;

// Text that doesn't start with a number gives 0; "12a" gives 12.
inline int ToNumber(std::string_view text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

inline SaveManager& Saves() { return *FindManager<SaveManager>(); }

/// No pack waits and no sticker has been received.
inline bool IsNewToStickers() {
  const auto packs = Saves().LoadPacksInfo();
  const bool anyPack = std::any_of(packs.begin(), packs.end(), [](const auto& pack) { return pack.PackCount > 0; });
  return !anyPack && Saves().LoadStickerInfo().empty();
}

}  // namespace Game::BookHelpers
