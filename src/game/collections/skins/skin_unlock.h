#pragma once

#include <string_view>

namespace Game {

/// Unlocks one look of a skinnable item and writes the game data at once, so that a gift or a reward is never lost to
/// a kill. An item that has never been in a room gets its record here, with its first look current and unlocked. False,
/// with a warning, for an unknown item or look.
bool UnlockSkin(std::string_view itemId, std::string_view variantId);

}  // namespace Game
