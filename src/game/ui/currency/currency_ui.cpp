/*
 * Runs a currency counter: it pulses when the value changes, sends single coins to it and splits
 * larger amounts into streams. Stream promises the whole amount first, then RunStream launches
 * coins that deliver it in parts. `_owed` is the promised amount not yet handed to a coin, and
 * `_payoffs` counts the early settlements. PayStreams changes both, after which streams already
 * running still fly their coins but without paying.
 */
#include "game/ui/currency/currency_ui.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "game/ui/currency/coin_to_coins_ui_animator.h"
#include "game/ui/currency/tickets_ui.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float PulseScale = 1.2f, PulseSeconds = 0.4f;

}  // namespace

REGISTER_TYPE(CurrencyUI, "CurrencyUI");
REGISTER_TYPE(TicketsUI, "TicketsUI");

void CurrencyUI::Describe(TypeBuilder<CurrencyUI>& type) {
  type.Base<Behaviour>()
      .Field("currencyToCurrencyUIAnimatorTemplate", &CurrencyUI::currencyToCurrencyUIAnimatorTemplate)
      .Field("_currencyScriptable", &CurrencyUI::_currencyScriptable, Required)
      .Field("_sortingGroup", &CurrencyUI::_sortingGroup)
      .Field("_xAnimationCurve", &CurrencyUI::_xAnimationCurve)
      .Field("_yAnimationCurve", &CurrencyUI::_yAnimationCurve);
}

void CurrencyUI::OnCreate() {
  _initialScale = GetTransform().LocalScale();
  // The handler is virtual, so a derived counter's override is what runs on each change.
  _currencyScriptable->ValueChanged.Subscribe(this, &CurrencyUI::CurrencyScriptable_ValueChanged);
}

void CurrencyUI::OnPause(bool paused) {
  // Covers only what no coin carries yet; coins in flight settle their own value when paused.
  if (paused) PayStreams();
}

void CurrencyUI::CurrencyScriptable_ValueChanged() {
  Transform& transform = GetTransform();
  Tweens::Kill(transform);
  // Goes back to the resting scale first, or a change in mid-pulse would start the next pulse from
  // a stretched counter.
  transform.SetLocalScale(_initialScale);
  Tweens::ScaleX(transform, _initialScale.x * PulseScale, PulseSeconds).SetEase(_xAnimationCurve);
  Tweens::ScaleY(transform, _initialScale.y * PulseScale, PulseSeconds).SetEase(_yAnimationCurve);
}

// Prefers the assigned group, then a canvas among the parents, even an inactive one. On null the
// coin keeps its own sorting.
Ref<Sortable> CurrencyUI::GetSortingGroupInfo() const {
  if (_sortingGroup) return _sortingGroup;
  if (const Ref<Canvas> canvas = GetComponentInParent<Canvas>(Inactive::Include)) return canvas;
  Log::Warning("You need to assign a SortingGroup in {}!", GetType().ShortName());
  return nullptr;
}

bool CurrencyUI::HasTemplate() const {
  if (currencyToCurrencyUIAnimatorTemplate) return true;
  Log::Error("{} The flying coin template reference is missing!", GetType().ShortName());
  return false;
}

void CurrencyUI::Fly(Vec3 originPosition, const CurrencyFlight& flight) {
  if (!HasTemplate()) return;
  // An inactive counter gets no coin: a paying flight is credited on the spot, and one that
  // doesn't pay is dropped.
  if (!IsActiveAndEnabled()) {
    if (!flight.addRewardToCurrency) return;
    if (flight.promised) return _currencyScriptable->Deliver(flight.value);
    return _currencyScriptable->SetValue(_currencyScriptable->Value() + flight.value);
  }
  // Beside the counter, where its pulse doesn't shake the coin.
  Transform* parent = GetTransform().Parent() ? GetTransform().Parent().Get() : &GetTransform();
  Instantiate(*currencyToCurrencyUIAnimatorTemplate, {.parent = parent, .position = originPosition})
      ->Init(*this, flight);
}

void CurrencyUI::Stream(Vec3 originPosition, int currencyValue, int currencyDivider, float duration,
                        std::function<void()> onComplete) {
  // Checked ahead of the promise, so nothing is promised that no coin could deliver.
  if (!HasTemplate()) return;
  // An amount of 100 with a divider of 10 makes 10 coins of 10. A zero or negative argument gives
  // no coins, which also avoids dividing by zero.
  const int count = currencyValue > 0 && currencyDivider > 0 ? currencyValue / currencyDivider : 0;
  // The whole amount is on the disk before the first coin sets off: paid only as each coin arrived, what was still
  // on its way was lost to a kill.
  _currencyScriptable->Promise(count * currencyDivider);
  _owed += count * currencyDivider;
  if (IsActiveAndEnabled()) {
    const CurrencyFlight flight{
        .value = currencyDivider, .useRandomCurveValues = false, .duration = duration, .promised = true};
    StartRoutine(RunStream(originPosition, currencyValue, flight, count, std::move(onComplete)));
    return;
  }
  // No coins will fly, so the promise just made is delivered now, with anything still owed from
  // earlier streams.
  PayStreams();
  if (onComplete) onComplete();
}

Routine CurrencyUI::RunStream(Vec3 originPosition, int currencyValue, CurrencyFlight flight, int count,
                              std::function<void()> onComplete) {
  // Remembered to notice a settlement during the stream: once the counter differs, the remaining
  // coins' value has been paid.
  const int payoffs = _payoffs;
  const float interval = count > 0 ? 1.0f / static_cast<float>(currencyValue) : 0;
  co_await NextFrame();
  for (int i = 0; i < count; ++i) {
    co_await Seconds(interval);
    flight.addRewardToCurrency = payoffs == _payoffs;
    // The debt passes to the coin before it is launched, so a pause from then on finds the value
    // in one place only.
    if (flight.addRewardToCurrency) _owed -= flight.value;
    Fly(originPosition, flight);
  }
  // For 100 in coins of 10 the interval is 0.01 seconds, so the callback comes 0.01 * 10 * 10 = 1
  // second after the last launch.
  if (onComplete) CallLater("StreamCompleted", interval * static_cast<float>(count) * 10, std::move(onComplete));
}

void CurrencyUI::PayStreams() {
  ++_payoffs;
  // `_owed` is emptied before the delivery, so a listener that causes another settlement can't
  // deliver it twice.
  _currencyScriptable->Deliver(std::exchange(_owed, 0));
}

}  // namespace Game
