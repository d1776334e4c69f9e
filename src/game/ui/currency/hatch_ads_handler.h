#pragma once

#include "game/ui/currency/ads_ui_handler.h"

namespace Game {

class ActorInfo;

/// The speed-up popup of an egg.
class HatchAdsHandler : public AdsUIHandler {
 public:
  static constexpr std::string_view PopUpName = "Ads SpeedUp Hatch";
  /// Its egg offers a rewarded interstitial.
  static constexpr std::string_view ActorDogId = "Actor_Dog";

  void Initialize(const ActorInfo& actorInfo, Framework::Core::TimeController& timer, std::string analyticsReason);
};

}  // namespace Game
