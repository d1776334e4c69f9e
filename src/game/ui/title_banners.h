#pragma once

#include "engine/engine.h"

namespace Game {

/// Where the banners of the maker's other games, which may lie over the title, say when they appear or go. The title
/// starts its pets early when one appears. No banners are made yet, so nothing raises these.
struct TitleBanners {
  /// Which banners the title screen would show.
  static inline bool ShowCornerCrossPromo = true, ShowBottomCrossPromo = true;

  static Engine::Event<bool>& CornerDisplay() {
    static Engine::Event<bool> event;
    return event;
  }
  static Engine::Event<bool>& HorizontalDisplay() {
    static Engine::Event<bool> event;
    return event;
  }
};

}  // namespace Game
