#pragma once

#include "game/actors/actor.h"
#include "game/actors/needs/actor_states.h"
#include "game/economy_test.h"

namespace Testing {

/// Three pets that stand still, in a room over which the shipped care scenes can be opened.
class CareTest : public EconomyTest {
 protected:
  void StartTown(std::string_view furniture = "") {
    std::string room(furniture);
    room += "\n- {template: town/pet_grounds}\n";
    for (const auto& [pet, skin] : {std::pair("Cat", "cat"), {"Dog", "dog"}, {"Fox", "fox"}}) {
      room += fmt::format(
          "- {{template: pets/pet, with: {{pet: {}, skin: {}}}, position: [5, 0.5], WalkingController: {{IsLocked: "
          "true}}}}\n",
          pet, skin);
    }
    SetRoom(room);
    Load("[{template: shell/services}, {template: app/fade}, {name: Registry, ActorManager: {}}]", "Shell");
    Launch();
  }

  void Open(std::string_view scene) {
    Engine::Scenes::Load(scene);
    Step(2);
  }

  void Close(std::string_view scene) {
    Engine::Scenes::UnloadAsync(Engine::Scenes::Find(scene));
    Step(2);
  }

  /// Puts a finger down on one object and moves it, without lifting, to another, as `camera` shows them.
  void Pull(std::string_view camera, std::string_view from, Engine::Vec2 to, int finger = 0) {
    Engine::Input& input = Engine::Service<Engine::Input>();
    const Engine::Camera& view = Get<Engine::Camera>(camera);
    const Engine::Vec2 start = view.WorldToScreen(PositionOf(from)), end = view.WorldToScreen(to);
    input.Press(finger, start);
    Step();
    for (const float share : {0.1f, 0.5f, 1.0f}) {
      input.Move(finger, Engine::Lerp(start, end, share));
      Step();
    }
  }

  Game::Actor& Pet(std::string_view name) { return Get<Game::Actor>(fmt::format("Actor_{}", name)); }
  static int Experience(std::string_view pet) { return Asset<Game::ActorInfo>(pet).actorExperienceInfo->Value(); }
  static bool Exists(std::string_view object) { return Engine::Scenes::FindObject(object) != nullptr; }
};

}  // namespace Testing
