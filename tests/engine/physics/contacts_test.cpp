/*
 * Runs small scenes through the physics steps and checks which contact, trigger and press calls
 * reach a behaviour, and in what order. Each test loads a scene from text, puts a Witness on the
 * objects of interest, changes something and lets time pass. The Witness turns the calls into
 * short notes, which the test takes and compares. Calls come only while stepping, so a change has
 * to be followed by Wait or Step before its notes are taken.
 */
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "support/game_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Witness : public Behaviour, public ICollisionListener, public ITriggerListener, public IPressListener {
 public:
  // Leaves an empty list behind, so each check sees only what came since the last one. The stays
  // count and landing are not reset here.
  std::vector<std::string> Take() { return std::exchange(_notes, {}); }

  int stays = 0;
  Collision landing;
  std::function<void(Collider&)> onEnter;

 private:
  // The collision is copied into landing before Enter runs, so it can still be read after the
  // step; a later hit overwrites it.
  void OnCollisionEnter(const Collision& collision) override { Enter("hit ", *(landing = collision).collider); }
  void OnCollisionStay(const Collision&) override { ++stays; }
  void OnCollisionExit(const Collision& collision) override { _notes.push_back("left " + collision.collider->Name()); }
  void OnTriggerEnter(Collider& other) override { Enter("enter ", other); }
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider& other) override { _notes.push_back("exit " + other.Name()); }
  void OnPress() override { _notes.push_back("press"); }
  void OnRelease() override { _notes.push_back("release"); }

  void Enter(const std::string& kind, Collider& other) {
    // The note is written before the handler runs, so it stays even when the handler throws or
    // destroys the other object.
    _notes.push_back(kind + other.Name());
    if (onEnter) onEnter(other);
  }

  std::vector<std::string> _notes;
};

class ContactTest : public Testing::GameTest {
 protected:
  Witness& Watch(std::string_view name) { return *Find(name).AddComponent<Witness>(); }
};

TEST_F(ContactTest, ACollisionEntersStaysAtRestAndExitsOnBothSides) {
  Load(R"(
- {name: Toy, position: [0, 2], Rigidbody: {}, children: [{name: Foot, BoxCollider: {size: [1, 1]}}]}
- {name: Floor, position: [0, -1], BoxCollider: {size: [10, 2]}}
)");
  Witness &toy = Watch("Toy"), &floor = Watch("Floor");
  // A disabled witness still gets its collision calls, as the floor's notes below show.
  floor.SetEnabled(false);
  Wait(2);
  EXPECT_THAT(toy.Take(), ElementsAre("hit Floor"));
  // The note names the collider that touched, Foot, and not its parent Toy, which has the body and
  // the witness.
  EXPECT_THAT(floor.Take(), ElementsAre("hit Foot"));
  EXPECT_EQ(toy.landing.normal, Vec2(0, 1));
  EXPECT_NEAR(toy.landing.point.y, 0, 0.02);
  // Foot's underside starts at 2 - 0.5 = 1.5 and the floor's top is at 0, so the fall ends at
  // about sqrt(2 * 9.8 * 1.5) = 5.4, downwards as the floor sees it.
  EXPECT_NEAR(floor.landing.relativeVelocity.y, -5.4, 0.3);

  ASSERT_TRUE(Get<Rigidbody>("Toy").IsSleeping());
  toy.stays = 0;
  Wait(1);
  // Stay calls go on while the body sleeps, one for each step: 50 in a second at 0.02 s a step.
  EXPECT_NEAR(toy.stays, 50, 1);
  Get<BoxCollider>("Foot").SetSize({2, 1});
  Wait(0.2);
  EXPECT_THAT(toy.Take(), IsEmpty()) << "a new size is not a new contact";

  // After 0.2 s at this speed Toy is about 0.8 up and still rising, so it can't have landed again
  // before the notes are taken.
  Get<Rigidbody>("Toy").SetVelocity({0, 5});
  Wait(0.2);
  EXPECT_THAT(toy.Take(), ElementsAre("left Floor"));
  EXPECT_THAT(floor.Take(), ElementsAre("left Foot"));
}

TEST_F(ContactTest, WhichPairsReport) {
  struct Case {
    const char *a, *b;
    bool triggerA, triggerB;
    std::vector<std::string> notes;
  };
  const char* const kinematic = "Rigidbody: {bodyType: Kinematic}";
  // Both colliders lie at the origin and overlap from the start. "tag: x" only fills the slot,
  // which leaves that object without a body. A trigger pair needs a simulated body that isn't
  // static on one side; two solid kinematic ones report only if allContacts is set.
  const Case cases[] = {{kinematic, kinematic, true, true, {"enter B"}},
                        {kinematic, "tag: x", false, true, {"enter B"}},
                        {"tag: x", "Rigidbody: {}", true, false, {"enter B"}},
                        {"Rigidbody: {bodyType: Static}", "tag: x", true, true, {}},
                        {kinematic, "Rigidbody: {simulated: false}", true, true, {}},
                        {kinematic, kinematic, false, false, {}},
                        {kinematic, "Rigidbody: {bodyType: Kinematic, allContacts: true}", false, false, {"hit B"}}};
  for (const Case& entry : cases) {
    // Doubled braces come out as single ones in the scene text, and the bools are written as true
    // and false.
    const std::string scene = fmt::format(
        "[{{name: A, {}, BoxCollider: {{isTrigger: {}}}}}, {{name: B, {}, CircleCollider: {{isTrigger: {}}}}}]",
        entry.a, entry.triggerA, entry.b, entry.triggerB);
    Load(scene, fmt::format("Case{}", &entry - cases));
    Witness& witness = Watch("A");
    Step(6);
    EXPECT_EQ(witness.Take(), entry.notes) << scene;
    EXPECT_EQ(witness.stays > 0, !entry.notes.empty()) << scene;
    // Both go at once, so that in the next round the names A and B can only find the new objects.
    DestroyNow(Find("A"));
    DestroyNow(Find("B"));
  }
}

TEST_F(ContactTest, TriggersFollowMovesSwitchesAndLayers) {
  Load(R"(
- {name: Zone, layer: OBJECT_INTERACTIVE, BoxCollider: {isTrigger: true, enabled: false}}
- {name: Toy, Rigidbody: {bodyType: Kinematic}, BoxCollider: {}}
)");
  Witness& toy = Watch("Toy");
  Collider& zone = Get<Collider>("Zone");
  // Makes one change, gives it three steps to take effect and returns only the notes which that
  // change caused.
  const auto after = [&](const std::function<void()>& change) {
    change();
    Step(3);
    return toy.Take();
  };
  EXPECT_THAT(after([] {}), IsEmpty());
  EXPECT_THAT(after([&] { zone.SetEnabled(true); }), ElementsAre("enter Zone"));
  EXPECT_TRUE(zone.IsTouching(Get<Collider>("Toy")));
  // Switching off and on between two steps leaves the overlap as it was, yet it must count as an
  // exit and a new enter.
  EXPECT_THAT(after([&] { zone.SetEnabled(false), zone.SetEnabled(true); }), ElementsAre("exit Zone", "enter Zone"));
  EXPECT_THAT(after([&] { zone.GetTransform().SetPosition(Vec2(0.5, 0)); }), IsEmpty());
  // Nothing moves here: the pair parts because two objects on this layer don't touch each other,
  // and it meets again once Toy is back on layer 0.
  EXPECT_THAT(after([&] { Find("Toy").SetLayer(Layers::Find("OBJECT_INTERACTIVE")); }), ElementsAre("exit Zone"));
  EXPECT_THAT(after([&] { Find("Toy").SetLayer(0); }), ElementsAre("enter Zone"));
  EXPECT_THAT(after([&] { zone.GetTransform().SetPosition(Vec2(5, 0)); }), ElementsAre("exit Zone"));
}

TEST_F(ContactTest, HandlersMayReparentHideDestroyAndThrow) {
  Load(R"(
- {name: Toy, position: [0, 1], Rigidbody: {}, BoxCollider: {}, CircleCollider: {isTrigger: true}}
- {name: Floor, position: [0, -1], BoxCollider: {size: [10, 2]}}
- {name: Coin, position: [0, 1], BoxCollider: {isTrigger: true}}
- {name: Bomb, position: [0, 1], BoxCollider: {isTrigger: true}}
)");
  Witness& toy = Watch("Toy");
  toy.onEnter = [&](Collider& other) {
    // Toy's box and its circle both overlap Coin, but once the first has hidden it the second must
    // not report it again.
    if (other.Name() == "Coin") return other.GetGameObject().SetActive(false);
    if (other.Name() == "Bomb") {
      // Bomb is destroyed inside its own callback and then the handler throws; the step must
      // survive both and go on to the floor.
      DestroyNow(other.GetGameObject());
      throw std::runtime_error("bang");
    }
    // Only Floor gets this far. Toy becomes its child in the middle of the step, and without a
    // body type that ignores gravity and a zero velocity it would not stay where it landed.
    toy.GetTransform().SetParent(other.GetTransform());
    Get<Rigidbody>("Toy").SetBodyType(BodyType::Kinematic);
    Get<Rigidbody>("Toy").SetVelocity({});
  };
  Wait(1);
  const std::vector<std::string> notes = toy.Take();
  EXPECT_EQ(std::ranges::count(notes, "enter Coin"), 1) << "although two colliders reach it in one step";
  EXPECT_TRUE(TakeError("bang"));
  // Toy's centre rests 0.5 above the floor's top at y = 0, and Floor's own origin is at -1, so the
  // local height is 1.5. Some slack is needed because the landing is noticed only at a step.
  EXPECT_NEAR(toy.GetTransform().LocalPosition().y, 1.5, 0.15);
}

TEST_F(ContactTest, TheNearestListeningColliderGetsAFingerUntilItLifts) {
  Load(R"(
- {name: Camera, position: [0, 0, -10], Camera: {}}
- {name: Back, position: [2, 1, 1], BoxCollider: {}}
- {name: Front, position: [2, 1, 0], BoxCollider: {}}
- {name: Deaf, position: [2, 1, -1], BoxCollider: {}}
)");
  // Deaf is nearest to the camera at z = -10 but gets no witness, so the press has to pass through
  // it to Front and stop there, short of Back.
  Witness &back = Watch("Back"), &front = Watch("Front");
  Input& input = Service<Input>();
  input.Press(3, Camera::Main()->WorldToScreen(Vec2(2, 1)));
  Step(2);
  EXPECT_THAT(front.Take(), ElementsAre("press"));
  // The finger leaves Front before it lifts; the release still goes to the collider that got the
  // press.
  input.Move(3, {5, 5});
  input.Release(3);
  Step(3);
  EXPECT_THAT(front.Take(), ElementsAre("release"));
  EXPECT_THAT(back.Take(), IsEmpty());
}

}  // namespace
}  // namespace Engine
