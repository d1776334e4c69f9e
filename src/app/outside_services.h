#pragma once

#include "engine/engine.h"

namespace App {

/// Starts analytics, the promotions' reports and the ad helpers with the first scene, and lets the framework report
/// to them.
void ConnectOutsideServices(Engine::Runtime& runtime);

/// Puts a banner of the maker's games up or away that no scene of the game shows ("vertical", the side list, or
/// "carousel"), so that a tester can reach what it opens. False for a name it doesn't know, or a banner the settings
/// don't give.
bool PromoteBanner(std::string_view banner, bool show);

}  // namespace App
