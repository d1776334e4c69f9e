#pragma once

#include "framework/behaviours/kitchen/food_item.h"
#include "framework/behaviours/kitchen/liquid_item.h"
#include "framework/core/sockets/socket.h"

namespace Game {

class Actor;

/// The pet's side of a snack in town. Food and drinks held at the socket of its mouth are eaten and drunk by their own
/// rules; this makes the pet stand still and open its mouth meanwhile, chew at each bite and gulp while it drinks.
class ActorMouth : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<ActorMouth>& type);

  bool IsFeeding() const { return _food || _drink; }

 private:
  void OnCreate() override;
  void HandleEnter(Framework::Core::Socket&, Framework::Core::SocketHandlerBase& handler,
                   const Framework::Core::ZoneEventData&, const Framework::Core::DraggableEventData&);
  void HandleExit(Framework::Core::Socket&, Framework::Core::SocketHandlerBase& handler,
                  const Framework::Core::ZoneEventData&, const Framework::Core::DraggableEventData&);
  void Open();
  void Chew();
  void Gulp();
  void Close();
  void LetGo();

  Engine::Ref<Framework::Core::Socket> _socket;
  Engine::Ref<Actor> _actor;
  Engine::Ref<Framework::Extensions::FoodItem> _food;
  Engine::Ref<Framework::Extensions::LiquidItem> _drink;
  /// Whether the pet was walking about when the snack came, and so should go on afterwards.
  bool _wasWalking = false;
};

}  // namespace Game
