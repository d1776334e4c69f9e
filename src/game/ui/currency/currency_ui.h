#pragma once

#include "engine/render/sorting.h"
#include "engine/tween/curve.h"
#include "framework/utility/values/savable_value.h"

namespace Game {

class CoinToCoinsUIAnimator;

/// How one coin flies into a counter.
struct CurrencyFlight {
  int value = 0;
  /// It waits and pops up first.
  bool doStartAnimation = false;
  /// False if the value has been paid already.
  bool addRewardToCurrency = true;
  bool useRandomCurveValues = true;
  /// Roughly, in seconds: the coin speeds up on its way.
  float duration = 0.2f;
  /// Its value is on the disk already, promised to the counter's currency, and reaches that on arrival.
  bool promised = false;
};

/// Pulses when its currency changes, and is where that currency's coins fly to.
///
/// A reward that is on its way is never lost: what is left of it is paid at once if the counter is hidden or destroyed,
/// or the app pauses.
class CurrencyUI : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<CurrencyUI>& type);

  Engine::Ref<Framework::SavableIntValue> CurrencySavableIntValue() const { return _currencyScriptable; }
  /// Its own, or else its canvas. Null, with a warning, if there is neither.
  Engine::Ref<Engine::Sortable> GetSortingGroupInfo() const;

  /// One coin, from a point of the world.
  void Fly(Engine::Vec3 originPosition, const CurrencyFlight& flight);
  /// Pays `currencyValue` in coins of `currencyDivider` each, but not what is left over. What it pays is saved at
  /// once, and shown as each coin arrives.
  void Stream(Engine::Vec3 originPosition, int currencyValue, int currencyDivider, float duration,
              std::function<void()> onComplete = {});

 protected:
  void OnCreate() override;
  void OnDisable() override { PayStreams(); }
  void OnDestroy() override { PayStreams(); }
  void OnPause(bool paused) override;
  virtual void CurrencyScriptable_ValueChanged();

 private:
  Engine::Routine RunStream(Engine::Vec3 originPosition, int currencyValue, CurrencyFlight flight, int count,
                            std::function<void()> onComplete);
  bool HasTemplate() const;
  void PayStreams();

  Engine::Ref<CoinToCoinsUIAnimator> currencyToCurrencyUIAnimatorTemplate;
  Engine::Ref<Framework::SavableIntValue> _currencyScriptable;
  Engine::Ref<Engine::Sortable> _sortingGroup;
  /// Curves that return to 0 bring the scale back.
  Engine::Curve _xAnimationCurve, _yAnimationCurve;
  Engine::Vec3 _initialScale{1};
  /// What running streams have promised but neither paid nor handed to a coin.
  int _owed = 0;
  /// Counts the times that `_owed` was paid off, after which older streams fly for show.
  int _payoffs = 0;
};

}  // namespace Game
