#pragma once

#include "engine/audio/sound_group.h"
#include "engine/render/sprite.h"
#include "engine/tween/curve.h"
#include "framework/core/input/clickable.h"
#include "framework/core/sockets/socket.h"

namespace Game {

class Actor;
class PossessionsManager;

/// The dining table in town. Its chairs are the sockets below it, and a tap takes whoever sits there to a meal.
class Table : public Engine::Behaviour {
 public:
  static constexpr char DiningSceneName[] = "DiningTable";
  static constexpr float FoodBasketAnimationRescale = 1.3f, FoodBasketAnimationDuration = 0.5f;
  static constexpr float FoodBasketHintAnimationRescale = 1.18f, FoodBasketHintAnimationDuration = 0.8f;
  static constexpr float JiggleBasketStartDelay = 0, JiggleBasketRepetitionInterval = 3;
  static constexpr float JiggleChairsDurationScale = 0.5f;
  static constexpr float ActorTweenAnimationDuration = 0.1f;

  static void Describe(Engine::TypeBuilder<Table>& type);
  /// Who sits at the table that started last, in the order of its chairs.
  static std::vector<Engine::Ref<Actor>> GetActors();

  /// After a tap that opened the dining scene; gets whether the player has any food.
  Engine::Event<bool> OnTap;

  int ActorsAtTable() const { return static_cast<int>(_actorsAtTable.size()); }

 private:
  using Socket = Framework::Core::Socket;
  using SocketHandlerBase = Framework::Core::SocketHandlerBase;

  void OnFirstFrame() override;
  void UpdateFoodState();
  void HandleReceived(Socket& chair, SocketHandlerBase& handler);
  void HandleRemoved(Socket& chair, SocketHandlerBase& handler);
  void DoBasketAnimation();
  void HandleTap();
  void Play(Engine::Ref<Engine::SoundGroup> sound) const;

  static inline Engine::Ref<Table> _live;

  Engine::Ref<Engine::Sprite> _foodBasketFull, _foodBasketEmpty;
  Engine::Ref<Framework::Core::Clickable> _clickable;
  Engine::Curve _foodBasketAnimationCurve, _foodBasketHintXAnimationCurve, _foodBasketHintYAnimationCurve;
  Engine::Ref<Engine::MixerGroup> _audioMixerGroup;
  Engine::Ref<Engine::SoundGroup> _receiveActorSound, _removeActorSound;

  std::vector<Engine::Ref<Socket>> _chairs;
  Engine::Ref<PossessionsManager> _manager;
  bool _hasFood = false;
  /// Those whose snap has ended: one that is pulled out sooner was never counted.
  std::vector<Engine::Ref<Actor>> _actorsAtTable;
  Engine::Vec3 _fullBasketInitialScale;
};

}  // namespace Game
