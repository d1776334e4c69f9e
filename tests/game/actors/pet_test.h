#pragma once

#include "framework/touch_test.h"
#include "game/actors/actor.h"
#include "game/actors/animation/actor_animator.h"
#include "game/actors/needs/actor_states.h"
#include "game/actors/walking/walking_controller.h"

namespace Testing {

/// The shipped pets on their floor, with fingers to touch them.
class PetTest : public TouchTest {
 protected:
  /// A line of a scene. The pet is called Actor_Cat and so on, and walks only when it is told to.
  static std::string PetAt(std::string_view pet, float x, float y = 0.5f, std::string_view more = "") {
    std::string skin(pet);
    skin[0] = static_cast<char>(std::tolower(skin[0]));
    return fmt::format(
        "- {{template: pets/pet, with: {{pet: {}, skin: {}}}, position: [{}, {}], WalkingController: {{IsLocked: "
        "true}}, {}}}\n",
        pet, skin, x, y, more);
  }

  void StartTown(const std::string& objects, std::string_view moreManagers = "") {
    Start(R"(
- {name: Registry, ActorManager: {}}
- {template: town/pet_grounds, WalkingBounds: {_walkingAreaBounds: {center: [7, 0.8, 0], size: [12, 1, 0]}}}
)" + objects,
          moreManagers);
    Step(3);
  }

  Game::Actor& Cat() { return Get<Game::Actor>("Actor_Cat"); }
  Game::Actor& Dog() { return Get<Game::Actor>("Actor_Dog"); }
  Game::ActorStates& CatNeeds() { return *Cat().GetActorStates(); }
  Game::ActorAnimationType CatAnimation() { return Cat().GetActorAnimator()->PreviousActorAnimationType(); }
  /// Where a finger takes hold of it.
  Engine::Vec2 CatBody() { return PositionOf("Actor_Cat") + Engine::Vec2(0, 1); }

  static Game::ActorStateInfos& Needs() { return *Engine::Assets::Load<Game::ActorStateInfos>("PetNeeds"); }
};

}  // namespace Testing
