#pragma once

#include "game/ui/currency/ads_ui_handler.h"

namespace Game {

class ActorInfo;

/// The speed-up popup of a pet in a timed station.
class WatchAdsHandler : public AdsUIHandler {
 public:
  static constexpr std::string_view PopUpName = "Ads SpeedUp Sleep";

  void Initialize(const ActorInfo& actorInfo, Framework::Core::TimeController& clock, std::string analyticsReason);
};

}  // namespace Game
