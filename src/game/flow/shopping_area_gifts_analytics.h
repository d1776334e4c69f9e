#pragma once

#include "engine/engine.h"

namespace CasualFirebase {
class GenericEvent;
}

namespace Game {

struct Gift;

/// Reports gifts: coins and fuel as currency earned on the trip, the other kinds as gifts.
class ShoppingAreaGiftsAnalytics {
 public:
  ShoppingAreaGiftsAnalytics(Engine::Ref<CasualFirebase::GenericEvent> currencyChangedAnalytics,
                             Engine::Ref<CasualFirebase::GenericEvent> giftsAnalytics)
      : _currencyChangedAnalytics(currencyChangedAnalytics), _giftsAnalytics(giftsAnalytics) {}

  void SendAnalytics(const Gift& gift) const;

 private:
  Engine::Ref<CasualFirebase::GenericEvent> _currencyChangedAnalytics, _giftsAnalytics;
};

}  // namespace Game
