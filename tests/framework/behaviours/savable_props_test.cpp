/*
 * Checks that props keep their state: through a save laid over a freshly loaded scene, through a
 * trip away from their spot, and through a restart of the whole room. The first fixture drives the
 * scene save system directly with bytes held in memory, while the second lets the room save and
 * restore its piles. In both, the objects after loading are new ones, so components have to be
 * fetched again.
 */
#include "framework/behaviours/savable_props.h"

#include "framework/behaviours/props/dropped_props.h"
#include "framework/rooms/room_test.h"
#include "framework/save/scene_save_system.h"
#include "framework/touch_test.h"

namespace {

using namespace Engine;
using namespace Framework::Extensions;
using Framework::Core::Draggable;
using Framework::Core::Managers::SaveSystem::SceneSaveSystem;

class SavableProps : public Testing::TouchTest {
 protected:
  /// Saves the scene, and loads it again from content with the save laid over it.
  void SaveAndReload(std::string_view objects) {
    // The bytes must be taken before the scene is unloaded, as the objects they describe go with
    // it.
    const std::string bytes = system.Save(*_scene);
    Scenes::UnloadAsync(_scene);
    Step();
    // From here on the scene consists of new objects. References that a test took before this call
    // must not be used any more.
    _scene = Load(objects, "Again");
    Step();
    system.Load(bytes, *_scene);
    Step();
  }

  void Begin(std::string_view objects) { _scene = Start(objects); }

  SceneSaveSystem system;

 private:
  Ref<Scene> _scene;
};

TEST_F(SavableProps, KeepWhatIsInACupAndHowAPieIsCookedAndEaten) {
  constexpr std::string_view Kitchen = R"(
- {template: props/cup, position: [3, 1]}
- {template: props/pie, position: [6, 1]}
)";
  Begin(Kitchen);
  Wait(1);
  Get<LiquidItem>("Cup").AddAmount(0.3f);
  Get<LiquidItem>("Cup").ChangeColor(Color(1, 0.5f, 0, 1));
  auto& pie = Get<FoodItem>("Pie");
  pie.StartCooking();
  // Long enough to cook the pie and short enough not to burn it. Stopping it then holds that state
  // for the save.
  Wait(4.5f);
  pie.StopCooking();
  pie.EnableAllCondiments();
  pie.Consume(true);
  Wait(1);
  ASSERT_TRUE(pie.isCooked && !pie.isBurned && pie.Bites() == 1);

  SaveAndReload(Kitchen);
  EXPECT_FLOAT_EQ(Get<LiquidItem>("Cup").Amount(), 0.3f);
  EXPECT_EQ(Get<LiquidItem>("Cup").GetColor(), Color(1, 0.5f, 0, 1));
  auto& again = Get<FoodItem>("Pie");
  EXPECT_TRUE(again.isCooked && !again.isBurned);
  EXPECT_EQ(again.Bites(), 1);
  EXPECT_TRUE(again.condiments[0].IsShown());
  // Time for the restored state to reach the picture, which is then no longer plain white.
  Wait(0.1f);
  EXPECT_NE(Find("Pie/Look").GetComponent<Sprite>()->GetColor(), Color::White());
}

TEST_F(SavableProps, ABrokenVaseComesBackToItsSpot) {
  // Below a parent, as in town, so that it stands where it is put.
  Begin(std::string(Floor) + "- {name: Room, children: [{template: props/vase, position: [5, 1.5]}]}");
  Wait(1);
  const Vec2 spot = PositionOf("Vase");
  // The vase is let go high above the floor so that the fall breaks it.
  Carry(spot + Vec2(0, 0.5f), {8, 5.5f});
  Up();
  // After five seconds the vase is hidden but not yet back. The seven further seconds cover its
  // return and the growth to full size.
  Wait(5);
  ASSERT_FALSE(Find("Vase").ActiveSelf());
  auto& vase = Get<ReturnToSpot>("Vase");
  EXPECT_TRUE(vase.IsAway());
  Wait(7);
  EXPECT_TRUE(Find("Vase").ActiveSelf() && !vase.IsAway());
  EXPECT_NEAR(glm::distance(PositionOf("Vase"), spot), 0, 0.01f);
  EXPECT_NEAR(Find("Vase").GetTransform().LocalScale().x, 1, 0.01f);
  EXPECT_TRUE(Find("Vase/Look/Whole").ActiveSelf() && !Find("Vase/Look/Pieces").ActiveSelf());
}

class SavedPiles : public Testing::RoomTest {
 protected:
  // The scene file has to exist before Launch, which both runs of the test use to enter the room.
  SavedPiles() {
    // Below a parent, as in town, so that they stand where they are put.
    AddFile("scenes/Hall.yaml", std::string(Floor) + R"(
- name: Room
  children:
    - {name: Coral, template: props/block, position: [3, 0.5]}
    - {name: Sun, template: props/block, with: {color: sun}, position: [6, 0.5]}
    - {name: Sky, template: props/block, with: {color: sky}, position: [9, 0.5]}
)");
  }

  DraggableStackable& Block(std::string_view name) { return Get<DraggableStackable>(name); }
};

TEST_F(SavedPiles, ArePiledUpAgainInTheirOrderAfterARestart) {
  Launch();
  Block("Sun").AddToStack(Block("Coral"));
  Block("Sky").AddToStack(Block("Sun"));
  // Only the lowest block is moved. The others must follow, which is why Sky is expected at x = 4
  // as well.
  Block("Coral").GetTransform().SetPosition({4, 0.5f});
  Step(2);
  // Block looks the name up at every call, so the checks after the restart see the new objects.
  Restart();
  Launch();
  EXPECT_EQ(Block("Sky").StackableParent(), &Block("Sun"));
  EXPECT_EQ(Block("Sun").StackableParent(), &Block("Coral"));
  EXPECT_TRUE(Block("Coral").IsInStack() && Block("Sky").IsInStack());
  EXPECT_NEAR(PositionOf("Coral").x, 4, 0.01f);
  EXPECT_NEAR(PositionOf("Sky").x, 4, 0.01f);
  // Each block rests 0.7 above the one below it.
  EXPECT_NEAR(PositionOf("Sky").y - PositionOf("Sun").y, 0.7f, 0.01f);
  EXPECT_NEAR(PositionOf("Coral").y, 0.5f, 0.01f);
  // The sorting order rises by one with each block, so that a higher block is drawn over the one
  // it stands on.
  const auto order = [&](std::string_view name) { return Find(name).GetComponent<SortingGroup>()->SortingOrder(); };
  EXPECT_EQ(order("Sky"), order("Sun") + 1);
  EXPECT_EQ(order("Sun"), order("Coral") + 1);
}

}  // namespace
