#pragma once

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "framework/save/savable.h"
#include "game/actors/growth/actor_currency_rewards_bubble.h"

namespace Framework::Core {
class Clickable;
}

namespace Game {

/// One reward array waiting in the bubble, as the scene save holds it: each currency by its asset's name.
struct SavedCurrencyRewards {
  static void Describe(Engine::TypeBuilder<SavedCurrencyRewards>& type);

  std::vector<std::string> Currencies;
  std::vector<int> Amounts;
};

/// The bubble over a pet in which its rewards wait, one after the other, for a tap. What waits is saved with the
/// pet and shown again when it comes back. A reward is written with the room the moment it is the child's: when it is
/// queued, or kept before it shows, and the room is written without it only once its currencies are on the disk.
class ActorCurrencyRewardsHandler
    : public Framework::Core::Managers::SaveSystem::SavableBehaviour<std::vector<SavedCurrencyRewards>> {
 public:
  /// How a currency looks in the bubble. Currencies are matched by their `Description`.
  struct CurrencySprites {
    static void Describe(Engine::TypeBuilder<CurrencySprites>& type);

    Engine::Ref<Framework::SavableIntValue> SavableIntValueCurrency;
    Engine::Ref<Engine::Picture> Sprite;
    Engine::Vec2 Scale{1, 1};
  };

  static constexpr float HideRewardDelay = 0.25f;
  static constexpr const char* ShineAnimationName = "BubbleShine_anim";

  static void Describe(Engine::TypeBuilder<ActorCurrencyRewardsHandler>& type);

  /// `ShowRewards({{fuel, 30}}, 0.25f)`. The delay counts only if nothing else is waiting. Writes the room.
  void ShowRewards(CurrencyRewards rewards, float delay = 0);
  /// Earned now and shown later by `ShowKept`, as a level's reward after its celebration: written with the room at
  /// once, and offered by the bubble at the next start if the game ends before it shows.
  void Keep(CurrencyRewards rewards);
  /// Shows the oldest of the kept rewards, as `ShowRewards` would.
  void ShowKept(float delay = 0);
  bool HasRewards() const { return !_queuedRewards.empty(); }
  bool HasKeptRewards() const { return !_keptRewards.empty(); }

  std::vector<SavedCurrencyRewards>& State() override { return _save; }
  void Save(BinarySerialization::BinarySerializer& serializer, BinarySerialization::SerializerOutput& output) override;

 private:
  void OnCreate() override;
  void Restore() override;

  Engine::Ref<ActorCurrencyRewardsBubble> LayoutFor(const CurrencyRewards& rewards) const;
  /// Queues without writing the room.
  void Queue(CurrencyRewards rewards, float delay);
  void SaveRoom() const;
  void ShowRewardsInternal(float delay);
  void Illustrate(CurrencyRewardInfo& reward) const;
  void Clickable_OnPointerClicked();
  void HideRewards();
  void HideBubbleObject();

  std::vector<Engine::Ref<ActorCurrencyRewardsBubble>> _actorCurrencyRewardsBubble;
  std::vector<CurrencySprites> _currencySprites;
  Engine::Ref<Framework::Core::Clickable> bubbleClickable;
  Engine::Ref<Engine::ParticleSystem> _bubblePS, endShine;
  Engine::Ref<Engine::Animator> _bubbleAnim;
  /// Null while it is closed.
  Engine::Ref<ActorCurrencyRewardsBubble> _currentActiveRewards;
  /// The first is on display.
  std::deque<CurrencyRewards> _queuedRewards;
  /// Earned but not shown yet; saved after the queue, where they go when shown.
  std::deque<CurrencyRewards> _keptRewards;
  std::vector<SavedCurrencyRewards> _save;
};

}  // namespace Game
