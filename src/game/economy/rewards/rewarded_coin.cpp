/*
 * Runs a floor coin from launch to pickup. Reward gives it a random push and makes it tappable at
 * once, even in the air, and OnFixedStep turns it back at the sides while it flies. A trigger
 * contact with a fitting floor makes the body kinematic, and HasLanded reads that very state, so
 * there is no separate flag to keep in step. A tap switches the coin off, shrinks its sprite, then
 * destroys the object and raises the collected event.
 */
#include "game/economy/rewards/rewarded_coin.h"

#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "framework/rooms/room_manager.h"
#include "framework/utility/scene/sorting_group_extensions.h"
#include "game/actors/actor.h"
#include "services/analytics/generic_event.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float MaxXForce = 400, MinYForce = 700, MaxYForce = 1100;
constexpr float AppearSeconds = 0.4f, CollectSeconds = 0.15f, CollectRescale = 0.7f;
/// A taller collider lands higher up on the floor, where the coin is drawn smaller.
constexpr float ColliderMinYSize = 1.24f, ColliderMaxYSize = 2.24f, CoinMinScale = 0.8f, CoinMaxScale = 1;
constexpr float SortingGroupForceYOffset = -0.05f;

struct CoinEvents {
  Event<RewardedCoin&> collected;
};

}  // namespace

REGISTER_TYPE(RewardedCoin, "RewardedCoin");

void RewardedCoin::Describe(TypeBuilder<RewardedCoin>& type) {
  type.Base<Behaviour>()
      .Field("rewardCurrencyValue", &RewardedCoin::rewardCurrencyValue)
      .Field("rewardedParticle", &RewardedCoin::rewardedParticle)
      .Field("rewardSprite", &RewardedCoin::rewardSprite, Required)
      .Field("_capsuleCollider", &RewardedCoin::_capsuleCollider, FromSelf | Required)
      .Field("_rewardItemAppearAnimationCurve", &RewardedCoin::_rewardItemAppearAnimationCurve)
      .Field("_rewardItemCollectAnimationCurve", &RewardedCoin::_rewardItemCollectAnimationCurve)
      .Field("_pickUpSound", &RewardedCoin::_pickUpSound)
      .Field("_audioMixerGroup", &RewardedCoin::_audioMixerGroup)
      .Field("currencyChangedAnalytics", &RewardedCoin::currencyChangedAnalytics, Required)
      .Field("_clickable", &RewardedCoin::_clickable, FromSelf | Required)
      .Field("_rigidbody2D", &RewardedCoin::_rigidbody2D, FromSelf | Required)
      .Field("_highestLanding", &RewardedCoin::_highestLanding)
      .Property("HasLanded", &RewardedCoin::HasLanded);
}

Event<RewardedCoin&>& RewardedCoin::OnCollected() { return Service<CoinEvents>().collected; }

void RewardedCoin::Reward() {
  const float x = Random::Range(-MaxXForce, MaxXForce);
  _rigidbody2D->AddForce({x, Random::Range(MinYForce, MaxYForce)});
  _clickable->onPointerTap.Subscribe(this, &RewardedCoin::HandleTap);
  _clickable->sortingGroup->SetSortingLayer("UI");
}

void RewardedCoin::OnFirstFrame() {
  Transform& sprite = rewardSprite->GetTransform();
  // Read before the sprite is set to zero, or the appear tween would have nothing to grow to.
  const float fullScale = sprite.LocalScale().x;
  sprite.SetLocalScale(0.0f);
  Tweens::Scale(sprite, fullScale, AppearSeconds).SetEase(_rewardItemAppearAnimationCurve);

  const float height = Random::Range(ColliderMinYSize, ColliderMaxYSize);
  _capsuleCollider->SetSize({_capsuleCollider->Size().x, height});
  // Keeps the capsule's top at 0.5, so that added height reaches down only: height 1.24 gives
  // offset -0.12 and a bottom at -0.74, height 2.24 gives -0.62 and -1.74. The taller one touches
  // the floor while the coin itself is still higher.
  _capsuleCollider->SetOffset({_capsuleCollider->Offset().x, -(height - 1) / 2});
  // Height 1.24 gives scale 1, 1.74 gives 0.9 and 2.24 gives 0.8.
  const float scale = Lerp(CoinMaxScale, CoinMinScale, InverseLerp(ColliderMinYSize, ColliderMaxYSize, height));
  GetTransform().SetLocalScale(scale);
  _sortingGroupYOffset = -SortingGroupForceYOffset - scale / 2;
}

// It bounces off the room's ends, and off the sides of the view it was paid into where it was given them: beyond
// them it could never be tapped, and the room would never slide again.
void RewardedCoin::OnFixedStep() {
  if (HasLanded()) return;
  // Infinite unless KeepWithin was called, and then the room's bounds alone count; with both, the
  // narrower limit wins on each side.
  float left = _keepLeft, right = _keepRight;
  Bounds visual, usable;
  const auto rooms = Framework::Core::Managers::FindManager<Framework::Core::Managers::RoomManager>();
  if (rooms && rooms->GetCurrentBounds(visual, usable)) {
    left = std::max(left, usable.Min().x), right = std::min(right, usable.Max().x);
  }
  const float x = GetTransform().Position().x;
  const Vec2 velocity = _rigidbody2D->Velocity();
  // Only an outward speed is turned: a coin still outside but on its way back would otherwise be
  // flipped again at the next step and stay stuck there.
  if ((x < left && velocity.x < 0) || (x > right && velocity.x > 0)) {
    _rigidbody2D->SetVelocity({-velocity.x, velocity.y});
  }
}

void RewardedCoin::OnTriggerEnter(Collider& other) {
  if (other.GetGameObject().Layer() != Layers::Find("FLOOR") || other.GetComponent<ActorCatchCollider>()) return;
  if (other.GetBounds().Max().y > _highestLanding) return;
  SortingGroup& group = *_clickable->sortingGroup;
  group.SetSortingLayer("INTERACTIVE");
  Framework::SortingGroupExtensions::SortByYPosition(group, GetTransform(), _sortingGroupYOffset);
  // Makes HasLanded true, which ends the bouncing in OnFixedStep. The speed has to be zeroed too,
  // as a kinematic body would drift on with it.
  _rigidbody2D->SetIsKinematic(true);
  _rigidbody2D->SetVelocity({0, 0});
  // As the floor's child, the coin moves and goes with it.
  GetTransform().SetParent(other.GetTransform());
}

void RewardedCoin::HandleTap() {
  // Shut off before the animation, so that more taps while it shrinks cannot send the analytics or
  // collect the coin twice.
  _clickable->onPointerTap.Unsubscribe(this, &RewardedCoin::HandleTap);
  _clickable->SetEnabled(false);
  _clickable->clickableCollider->SetEnabled(false);
  if (rewardedParticle) rewardedParticle->Play();
  if (_pickUpSound) _pickUpSound->Play(GetTransform(), _audioMixerGroup);
  currencyChangedAnalytics->SendEvent("Coin", "OnSceneCoinReward", GetType().ShortName(), {}, rewardCurrencyValue);

  Transform& sprite = rewardSprite->GetTransform();
  // After an early tap the appear tween may still be running, and would fight the shrinking over
  // the same scale.
  Tweens::Kill(sprite);
  Tweens::Scale(sprite, sprite.LocalScale() * CollectRescale, CollectSeconds)
      .SetEase(_rewardItemCollectAnimationCurve)
      .OnComplete(this, [this] {
        GetGameObject().SetActive(false);
        Destroy(GetGameObject());
        OnCollected().Raise(*this);
      });
}

}  // namespace Game
