/*
 * Sets up a pet's speed-up popup: keeps the analytics reason, starts the shared ad popup and shows
 * the current form's thumbnail.
 */
#include "game/ui/currency/watch_ads_handler.h"

#include "game/actors/actor_info.h"

namespace Game {

REGISTER_TYPE(WatchAdsHandler, "WatchAdsHandler");

void WatchAdsHandler::Initialize(const ActorInfo& actorInfo, Framework::Core::TimeController& clock,
                                 std::string analyticsReason) {
  reason = std::move(analyticsReason);
  AdsUIHandler::Initialize(clock);
  SetPicture(actorInfo.CurrentForm().ThumbnailSprite);
}

}  // namespace Game
