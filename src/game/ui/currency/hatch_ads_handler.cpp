/*
 * Sets up an egg's speed-up popup: keeps the analytics reason, starts the shared ad popup on the
 * given timer and shows the egg's picture.
 */
#include "game/ui/currency/hatch_ads_handler.h"

#include "game/actors/actor_info.h"

namespace Game {

REGISTER_TYPE(HatchAdsHandler, "HatchAdsHandler");

void HatchAdsHandler::Initialize(const ActorInfo& actorInfo, Framework::Core::TimeController& timer,
                                 std::string analyticsReason) {
  reason = std::move(analyticsReason);
  if (actorInfo.ID == ActorDogId) UseRewardInterstitial = true;
  AdsUIHandler::Initialize(timer);
  SetPicture(actorInfo.EggSprite);
}

}  // namespace Game
