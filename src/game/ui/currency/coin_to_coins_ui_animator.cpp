/*
 * Flies a coin along an arc to its counter, credits its value and shows a "+N" label before
 * destroying itself. Init stores the flight and starts Animate, which optionally pops the coin up,
 * follows the points of GetRandomCurve and ends in Arrive. Arrival, disabling, pausing and
 * destruction all go through Pay, where the flight's addRewardToCurrency flag lets only the first
 * of them credit anything.
 */
#include "game/ui/currency/coin_to_coins_ui_animator.h"

#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"

namespace Game {

using namespace Engine;

namespace {

/// How far the arc's control point is pushed aside, in canvas units.
constexpr float MinBulge = 100, MaxBulge = 300;
constexpr int NumberOfPoints = 10;
constexpr float StartDelay = 0.5f, PopUpSeconds = 0.15f, FlightRescale = 0.7f;
constexpr float PlusNumberSeconds = 0.7f, PlusNumberOffset = -100;
constexpr int OrderAboveCounter = 1000;

// One event shared by the coins of all currencies; a listener tells them apart by the value object
// passed along.
struct FlightEvents {
  Event<int, Framework::SavableIntValue&> arrived;
};

}  // namespace

REGISTER_TYPE(CoinToCoinsUIAnimator, "CoinToCoinsUIAnimator");

void CoinToCoinsUIAnimator::Describe(TypeBuilder<CoinToCoinsUIAnimator>& type) {
  using Self = CoinToCoinsUIAnimator;
  type.Base<Behaviour>()
      .Field("_startAnimationRandomOffset", &Self::_startAnimationRandomOffset)
      .Field("currencyReference", &Self::currencyReference, Required)
      .Field("_sortingGroup", &Self::_sortingGroup, FromSelf | Required)
      .Field("_coinImage", &Self::_coinImage, Required)
      .Field("_plusCoinsText", &Self::_plusCoinsText, Required)
      .Field("_plusCoinsObject", &Self::_plusCoinsObject, Required)
      .Field("_coinArriveToCoinsUISound", &Self::_coinArriveToCoinsUISound)
      .Field("_audioMixerGroup", &Self::_audioMixerGroup);
}

Event<int, Framework::SavableIntValue&>& CoinToCoinsUIAnimator::OnCoinReachedCoinsUI() {
  return Service<FlightEvents>().arrived;
}

void CoinToCoinsUIAnimator::Init(CurrencyUI& currencyUI, const CurrencyFlight& flight) {
  _targetUI = currencyUI;
  _flight = flight;
  _promisedTo = flight.promised ? currencyUI.CurrencySavableIntValue() : nullptr;
  // Must be read before Animate sets the image's scale to zero, as both the pop-up and the flight
  // scale from it.
  _initialScale = _coinImage->GetTransform().LocalScale();
  GetTransform().SetLocalScale(1.0f);
  _plusCoinsObject->SetActive(false);
  if (const Ref<Sortable> counter = currencyUI.GetSortingGroupInfo()) {
    _sortingGroup->SetSortingLayer(counter->GetSortingLayer());
    // Above the counter and what lies beside it, but under whatever is drawn over the counter's canvas: a popup
    // that opens while the coin flies keeps its title clear of the coin and of its "+1".
    int order = counter->SortingOrder() + OrderAboveCounter;
    for (const Ref<Canvas>& canvas : Scenes::FindComponents<Canvas>()) {
      if (canvas->IsRoot() && canvas->GetSortingLayer() == counter->GetSortingLayer() &&
          canvas->SortingOrder() > counter->SortingOrder()) {
        // Stays one below the lowest such canvas. With the counter at 5 the coin gets 1005, but a
        // root canvas at 50 on the same layer brings it down to 49. As only canvases above the
        // counter count, the result is never below the counter's own order.
        order = std::min(order, canvas->SortingOrder() - 1);
      }
    }
    _sortingGroup->SetSortingOrder(order);
  }
  _isAnimating = true;
  _routine = StartRoutine(Animate());
}

void CoinToCoinsUIAnimator::OnEnable() {
  // False until Init has run, so enabling a fresh coin starts nothing. A coin disabled in flight
  // plays its animation again from where it stands, but was already paid for in OnDisable.
  if (_isAnimating) _routine = StartRoutine(Animate());
}

void CoinToCoinsUIAnimator::OnDisable() {
  _routine.Stop();
  Pay();
}

void CoinToCoinsUIAnimator::OnPause(bool paused) {
  // A paused app may be ended without further notice, so the value is credited now; the coin then
  // finishes its flight without paying.
  if (paused) Pay();
}

void CoinToCoinsUIAnimator::Pay() {
  // The flag is cleared before the currency changes, so a listener that gets back here finds
  // nothing left to pay. A coin that was never initialized starts with it false.
  if (!std::exchange(_flight.addRewardToCurrency, false)) return;
  // A promised value was announced to the currency beforehand; it is delivered, not added as a new
  // amount.
  if (_promisedTo) return _promisedTo->Deliver(_flight.value);
  currencyReference->SetValue(currencyReference->Value() + _flight.value);
}

Routine CoinToCoinsUIAnimator::Animate() {
  Transform& coin = GetTransform();
  Transform& image = _coinImage->GetTransform();
  // The coin moves in its parent's space, so the counter's position is converted to it. It is
  // taken once: a counter that moves later isn't followed. Without a counter the coin heads for
  // the parent's origin.
  const Vec3 end = _targetUI ? coin.Parent()->InverseTransformPoint(_targetUI->GetTransform().Position()) : Vec3(0);
  if (_flight.doStartAnimation) {
    Vec2 offset = _startAnimationRandomOffset;
    // Each axis draws its own shift between the two limits. Without randomness the pair is used as
    // it stands: by default 20 units left and 20 up.
    if (_flight.useRandomCurveValues) offset = {Random::Range(offset.x, offset.y), Random::Range(offset.x, offset.y)};
    coin.SetLocalPosition(coin.LocalPosition() + ToVec3(offset));
    image.SetLocalScale(0.0f);
    co_await Seconds(StartDelay);
    Tweens::Kill(image);
    Tweens::Scale(image, _initialScale, PopUpSeconds);
    co_await Seconds(PopUpSeconds);
  }
  Tweens::Kill(image);
  Tweens::Scale(image, _initialScale * FlightRescale, _flight.duration);

  // The world lies far behind the canvas, counted in the canvas's units; crossing that would only stall the coin.
  coin.SetLocalPosition(ToVec3(coin.LocalPosition(), end.z));
  float elapsed = 0;
  for (const Vec3& point : GetRandomCurve(coin.LocalPosition(), end)) {
    do {
      elapsed += Time::Delta();
      // The largest move allowed this frame. `elapsed` isn't reset between points, so the coin
      // speeds up: with a duration of 1 it may cover 10 units a frame after 0.1 seconds and 50
      // after 0.5. The duration therefore sets the pace, not the exact flight time. At zero or
      // less each point is reached in a single frame.
      const float step = _flight.duration > 0 ? elapsed / _flight.duration * NumberOfPoints * 10 : INFINITY;
      coin.SetLocalPosition(MoveTowards(coin.LocalPosition(), point, step));
      co_await NextFrame();
    } while (glm::distance(coin.LocalPosition(), point) >= 0.01f);
  }
  Arrive();
}

void CoinToCoinsUIAnimator::Arrive() {
  // From here on, enabling the object again must not restart the flight.
  _isAnimating = false;
  // Comes before the event below, whose listeners compare their number with the currency's value
  // and need this coin in it.
  Pay();
  _coinImage->GetGameObject().SetActive(false);
  _plusCoinsText->SetText(fmt::format("+{}", _flight.value));
  _plusCoinsObject->SetActive(true);
  Transform& label = _plusCoinsObject->GetTransform();
  Tweens::LocalMoveY(label, label.LocalPosition().y + PlusNumberOffset, PlusNumberSeconds).OnComplete(this, [this] {
    // The label's tween ends the whole coin, so the object outlives its arrival by
    // PlusNumberSeconds.
    Destroy(GetGameObject());
  });
  if (_coinArriveToCoinsUISound && _audioMixerGroup) _coinArriveToCoinsUISound->Play(GetTransform(), _audioMixerGroup);
  OnCoinReachedCoinsUI().Raise(_flight.value, *currencyReference);
}

std::vector<Vec3> CoinToCoinsUIAnimator::GetRandomCurve(Vec3 startPoint, Vec3 endPoint) const {
  Vec3 bulge{-MinBulge, -MinBulge, 0};
  if (_flight.useRandomCurveValues) {
    bulge = {Random::Range(MinBulge, MaxBulge), Random::Range(MinBulge, MaxBulge), 0};
    // Both axes flip together, so a random arc bulges either up and right or down and left.
    if (Random::Range(0, 2) == 0) bulge = -bulge;
  }
  const Vec3 control = Lerp(startPoint, endPoint, 0.5f) + bulge;
  std::vector<Vec3> points;
  for (int i = 0; i < NumberOfPoints; ++i) {
    const float t = static_cast<float>(i) / NumberOfPoints;
    // A quadratic Bezier curve made of nested interpolations. From (0, 0) to (400, 0) without
    // randomness, the control point is (100, -100); at t = 0.5 the inner points are (50, -50) and
    // (250, -50), which gives (150, -50).
    points.push_back(Lerp(Lerp(startPoint, control, t), Lerp(control, endPoint, t), t));
  }
  // The loop stops at t = 0.9, so the end is added exactly.
  points.push_back(endPoint);
  return points;
}

}  // namespace Game
