/*
 * Checks rigid bodies, colliders, joints, effectors and physics queries by loading small scenes,
 * letting time pass and comparing places with worked-out motion. Frames run at 60 per second and
 * physics at 50, so a frame may pass without a physics step. Tests therefore wait for a span of
 * time, or use FixedStep when one step matters. The last two tests look for no particular motion:
 * one feeds in degenerate numbers, the other makes random changes and checks the queries after
 * each.
 */
#include "engine/core/random.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics.h"
#include "support/game_test.h"

namespace Engine {
namespace {

class BodyTest : public Testing::GameTest {
 protected:
  // The floor is 2 high and centred at -1, so its top is at y = 0 and a resting body's height
  // equals the distance to its lowest point.
  void LoadOnFloor(const std::string& objects) {
    Load(objects + "\n- {name: Floor, position: [0, -1], BoxCollider: {size: [400, 2]}}");
  }
  // Runs frames until one of them has included the physics phase. The callback refers to a local
  // variable, so it must be unsubscribed before returning.
  void FixedStep() {
    bool stepped = false;
    const Subscription subscription = GetRuntime().On(Phase::Physics).Subscribe([&] { stepped = true; });
    while (!stepped) Step();
    GetRuntime().On(Phase::Physics).Unsubscribe(subscription);
  }
  // Reads the Transform, which for an interpolated body can differ from the position the Rigidbody
  // reports.
  Vec2 PlaceOf(std::string_view name) { return Find(name).GetTransform().Position(); }
  Rigidbody& BodyOf(std::string_view name) { return Get<Rigidbody>(name); }
};

TEST_F(BodyTest, EveryShapeFallsOntoTheFloorAndRests) {
  // Every shape reaches 0.5 below its origin, so one height fits them all. The circle gets there
  // by radius 0.25 at scale 2, and the child's foot by 0.4 plus half of 0.2. The polygon is
  // concave, with a notch at its origin.
  LoadOnFloor(R"(
- {name: Box, position: [0, 3, 7], Rigidbody: {interpolate: true}, BoxCollider: {size: [1, 1]}}
- {name: Circle, position: [3, 3], scale: 2, Rigidbody: {}, CircleCollider: {radius: 0.25}}
- {name: Capsule, position: [6, 3], Rigidbody: {}, CapsuleCollider: {size: [2, 1], direction: Horizontal}}
- {name: Polygon, position: [9, 3], Rigidbody: {}, PolygonCollider: {points: [[-1, -0.5], [1, -0.5], [1, 1], [0, 0], [-1, 1]]}}
- {name: Child, position: [12, 3], Rigidbody: {}, children: [{name: Foot, position: [0, -0.4], BoxCollider: {size: [1, 0.2]}}]})");
  Wait(3);
  for (const char* name : {"Box", "Circle", "Capsule", "Polygon", "Child"}) {
    EXPECT_NEAR(PlaceOf(name).y, 0.5, 0.02) << name;
    EXPECT_TRUE(BodyOf(name).IsSleeping()) << name;
  }
  // Physics works in two dimensions and must leave the depth alone.
  EXPECT_EQ(Find("Box").GetTransform().Position().z, 7);

  // The floor's top drops to -2, so the box should settle at -1.5. It was asleep, and without
  // being woken it would hang in the air.
  Find("Floor").GetTransform().SetPosition(Vec2(0, -3));
  Wait(2);
  EXPECT_NEAR(PlaceOf("Box").y, -1.5, 0.02) << "a sleeper follows a floor that moves away";
  // With a height of 0.2 the box has to sink to -2 + 0.1 = -1.9.
  Get<BoxCollider>("Box").SetSize({1, 0.2});
  Wait(2);
  EXPECT_NEAR(PlaceOf("Box").y, -1.9, 0.02);
}

TEST_F(BodyTest, AForceActsForOneStepAndAnImpulseAtOnce) {
  Load("- {name: Ball, Rigidbody: {gravityScale: 0}}");
  Rigidbody& ball = BodyOf("Ball");
  ball.AddForce({150, 350});
  // A force waits for the next physics step, so the velocity hasn't changed yet.
  EXPECT_EQ(ball.Velocity(), Vec2());
  Wait(0.5);
  // One step of 0.02 seconds turns (150, 350) into (3, 7) at mass 1. Had the force stayed for the
  // whole wait, the result would be many times larger.
  EXPECT_LT(glm::distance(ball.Velocity(), Vec2(3, 7)), 1e-4);
  ball.SetMass(2);
  ball.AddForce({-6, 0}, ForceMode::Impulse);
  // An impulse of -6 on mass 2 changes the speed by -3 at once, cancelling the 3 from before.
  EXPECT_NEAR(ball.Velocity().x, 0, 1e-4);
}

TEST_F(BodyTest, TypesAndSimulationSwitchAtRunTime) {
  Load("- {name: Ball, Rigidbody: {bodyType: Kinematic}, CircleCollider: {radius: 1}}");
  Rigidbody& ball = BodyOf("Ball");
  ball.SetVelocity({1, 0});
  // A kinematic body moves by its velocity and ignores forces, so y stays at 0.
  ball.AddForce({0, 999});
  Wait(1);
  EXPECT_LT(glm::distance(PlaceOf("Ball"), Vec2(1, 0)), 0.03);

  ball.SetBodyType(BodyType::Dynamic);
  ball.SetSimulated(false);
  Wait(1);
  EXPECT_EQ(PlaceOf("Ball").y, 0);
  ball.SetSimulated(true);
  Wait(1);
  // The body kept its speed of 1 while it was not simulated, so x goes from 1 to 2. One second of
  // free fall brings y to about -5.
  EXPECT_LT(glm::distance(PlaceOf("Ball"), Vec2(2, -5)), 0.2);

  ball.SetBodyType(BodyType::Static);
  const Vec2 stopped = PlaceOf("Ball");
  Wait(1);
  EXPECT_EQ(PlaceOf("Ball"), stopped);

  ball.SetBodyType(BodyType::Dynamic);
  ball.MovePosition(stopped + Vec2(0.5, 0));
  // Exactly one physics step is wanted, as a second one would add gravity's pull. MovePosition
  // arrives within that step and leaves no velocity behind.
  FixedStep();
  EXPECT_LT(glm::distance(PlaceOf("Ball"), stopped + Vec2(0.5, 0)), 1e-4);
  EXPECT_EQ(ball.Velocity(), Vec2());
}

TEST_F(BodyTest, TransformWritesAndParentsReachBodies) {
  // Tray is mirrored and scaled, so converting between world and local space has to get both
  // right. Angular drag is 0 because drag would slow the turn measured below.
  Load(R"(
- name: Tray
  scale: [-2, 2, 1]
  children:
    - {name: Carried, Rigidbody: {interpolate: true, angularDrag: 0}}
    - {name: Plain, Rigidbody: {}}
- name: Falling
  Rigidbody: {}
  children: [{name: Rider, Rigidbody: {bodyType: Kinematic}}, {name: Floater, Rigidbody: {gravityScale: 0}}]
)");
  BodyOf("Carried").SetAngularVelocity(45);
  for (int frame = 0; frame < 60; ++frame) {
    // Moving the parent between steps must carry its bodies along without undoing their fall.
    // Sixty moves of 0.1 add up to 6.
    Find("Tray").GetTransform().Translate({0.1, 0.1, 0});
    Step();
  }
  EXPECT_NEAR(BodyOf("Carried").Position().x, 6, 1e-3);
  EXPECT_NEAR(BodyOf("Carried").Position().y, BodyOf("Plain").Position().y, 1e-3) << "interpolation loses no motion";
  // Turning at 45 degrees per second for one second gives 45 in world space, in spite of the
  // mirrored parent.
  EXPECT_NEAR(SignedAngle({0, 1}, Find("Carried").GetTransform().TransformVector({0, 1, 0})), 45, 2);
  EXPECT_LT(PlaceOf("Falling").y, -4);
  // The kinematic child rides along with its falling parent, while the dynamic one without gravity
  // keeps its own place.
  EXPECT_EQ(BodyOf("Rider").Position(), PlaceOf("Falling"));
  EXPECT_NEAR(PlaceOf("Floater").y, 0, 1e-4);

  Find("Carried").GetTransform().SetPosition(Vec2(20, 30));
  // No step in between: writing the Transform must show in the body at once.
  EXPECT_EQ(BodyOf("Carried").Position(), Vec2(20, 30));
}

TEST_F(BodyTest, InterpolationMovesEvenlyEveryFrame) {
  Load("- {name: Ball, Rigidbody: {gravityScale: 0, interpolate: true}}");
  BodyOf("Ball").SetVelocity({6, 0});
  // Lets interpolation settle before measuring.
  Step(5);
  for (int frame = 0; frame < 12; ++frame) {
    const float before = PlaceOf("Ball").x;
    Step();
    // A speed of 6 is 0.1 per frame. Without interpolation the ball would move 0.12 in a frame
    // with a physics step and not at all in the others.
    EXPECT_NEAR(PlaceOf("Ball").x - before, 0.1, 1e-3);
  }
}

TEST_F(BodyTest, LayersIgnoredPairsAndMaterialsDecideWhatStopsIt) {
  // Toy shares the shelf's layer and falls through it to the floor at 0.5. Box is on another layer
  // and rests on the shelf, at 2.1 + 0.5 = 2.6.
  LoadOnFloor(R"(
- {name: Shelf, position: [0, 2], layer: OBJECT_INTERACTIVE, BoxCollider: {size: [20, 0.2]}}
- {name: Toy, position: [-3, 3], layer: OBJECT_INTERACTIVE, Rigidbody: {}, BoxCollider: {size: [1, 1]}}
- {name: Box, position: [0, 3], Rigidbody: {}, BoxCollider: {size: [1, 1]}}
- {name: Ball, position: [30, 3], Rigidbody: {material: {bounciness: 0.9}}, CircleCollider: {radius: 0.5}})");
  Wait(1.4);
  // From 2.5 above its resting height, a bounce of 0.9 returns the ball to 0.81 of that, about 2.5
  // in y, and 1.4 seconds is close to the top of the bounce.
  EXPECT_GT(PlaceOf("Ball").y, 2);
  EXPECT_NEAR(PlaceOf("Toy").y, 0.5, 0.02);
  EXPECT_NEAR(PlaceOf("Box").y, 2.6, 0.02);
  Physics::IgnoreCollision(Get<Collider>("Shelf"), Get<Collider>("Box"));
  Wait(1.5);
  EXPECT_NEAR(PlaceOf("Box").y, 0.5, 0.02);

  // The colliders are given in the opposite order this time, so the pair must be stored without
  // regard to order.
  Physics::IgnoreCollision(Get<Collider>("Box"), Get<Collider>("Shelf"), false);
  BodyOf("Box").SetPosition({0, 4});
  Wait(1.5);
  EXPECT_NEAR(PlaceOf("Box").y, 2.6, 0.02);
}

TEST_F(BodyTest, ACarDrivesOnWheelJoints) {
  // The road climbs from 0 to 1 and then runs level. The two joints are of the same type and are
  // told apart by the label after the #.
  Load(R"(
- {name: Road, EdgeCollider: {points: [[-5, 0], [5, 0], [15, 1], [200, 1]], material: {friction: 1}}}
- name: Car
  position: [0, 1]
  Rigidbody: {mass: 4}
  BoxCollider: {size: [3, 0.5]}
  WheelJoint#front: {connectedBody: Front}
  WheelJoint#rear: {connectedBody: Rear}
  children:
    - {name: Front, position: [1.2, -0.5], Rigidbody: {}, CircleCollider: {radius: 0.5}}
    - {name: Rear, position: [-1.2, -0.5], Rigidbody: {}, CircleCollider: {radius: 0.5}}
)");
  const auto joints = Find("Car").GetComponents<WheelJoint>();
  // A negative, clockwise motor drives the car to the right.
  for (const auto& joint : joints) joint->SetMotor({.motorSpeed = -720});
  Wait(6);
  EXPECT_GT(PlaceOf("Car").x, 20);
  // On the upper road a wheel's centre is 0.5 above the ground and the car another 0.5 higher, so
  // 1 + 1 = 2.
  EXPECT_NEAR(PlaceOf("Car").y, 2, 0.15);
  // 720 degrees per second is two turns, and a wheel of radius 0.5 rolls Pi per turn.
  EXPECT_NEAR(BodyOf("Car").Velocity().x, 2 * Pi, 0.2);
  EXPECT_NEAR(joints[0]->JointSpeed(), -720, 5);
  EXPECT_NEAR(Find("Front").GetTransform().LocalPosition().x, 1.2, 0.02);

  // Destroying a wheel that a joint still refers to, then switching off the rest, must leave
  // nothing dangling for the following steps. Nothing is expected beyond getting through them.
  DestroyNow(Find("Front"));
  Wait(0.5);
  Find("Car").SetActive(false);
  Step(3);
}

TEST_F(BodyTest, AHingeSwingsAgainAfterBeingHeld) {
  // The box hangs below the hinge, so gravity makes the seat swing like a pendulum around (1, 5).
  Load("- {name: Seat, position: [1, 5], Rigidbody: {}, BoxCollider: {size: [2, 2], offset: [0, -1]}, HingeJoint: {}}");
  auto& hinge = Get<HingeJoint>("Seat");
  Step(5);
  // The seat is made static with its hinge off so that it can be turned by hand. Once both are
  // restored it must wake and swing, still around the same point.
  BodyOf("Seat").SetBodyType(BodyType::Static);
  hinge.SetEnabled(false);
  Find("Seat").GetTransform().SetAngle(40);
  Step(5);
  hinge.SetEnabled(true);
  BodyOf("Seat").SetBodyType(BodyType::Dynamic);
  EXPECT_TRUE(StepUntil([&] { return hinge.JointAngle() < -30; }, 2));
  EXPECT_LT(glm::distance(PlaceOf("Seat"), Vec2(1, 5)), 0.02);

  hinge.SetLimits(Vec2(-90, 60));
  hinge.SetMotor({.motorSpeed = 90});
  // Half a second at 90 degrees per second is too short to reach the limit, so the motor's speed
  // can be read. Two seconds later the seat has run up against 60.
  Wait(0.5);
  EXPECT_NEAR(hinge.JointSpeed(), 90, 1);
  Wait(2);
  EXPECT_NEAR(hinge.JointAngle(), 60, 3);
}

TEST_F(BodyTest, SpringsTargetsAndEffectorsPull) {
  // Sprung should settle 1 short of its anchor at 5, so at x = 4. Wind is turned by 90 degrees, so
  // its force points up. Leaf carries two colliders to show that the force counts once per body.
  Load(R"(
- {name: Sprung, Rigidbody: {gravityScale: 0}, SpringJoint: {connectedAnchor: [5, 0], distance: 1, dampingRatio: 1}}
- {name: Held, position: [0, 9], Rigidbody: {}, TargetJoint: {}}
- {name: Wind, position: [50, 0], rotation: 90, BoxCollider: {size: [90, 2], isTrigger: true}, AreaEffector: {forceMagnitude: 2}}
- {name: Leaf, position: [50, 0], Rigidbody: {gravityScale: 0}, CircleCollider: {radius: 0.1}, BoxCollider: {size: [1, 1]}}
)");
  Wait(1);
  // Until a target is set, the joint holds the body where it started.
  EXPECT_NEAR(PlaceOf("Held").y, 9, 0.02);
  Get<TargetJoint>("Held").SetTarget({2, 8});
  Wait(2);
  EXPECT_LT(glm::distance(PlaceOf("Held"), Vec2(2, 8)), 0.02);
  EXPECT_NEAR(PlaceOf("Sprung").x, 4, 0.02);
  // A force of 2 on mass 1 over the 3 seconds waited gives a speed of 6. Counted per collider it
  // would be 12.
  EXPECT_LT(glm::distance(BodyOf("Leaf").Velocity(), Vec2(0, 6)), 0.1);
}

TEST_F(BodyTest, DegenerateNumbersNeverReachTheSolver) {
  // Mass 0, radius 0, nearly coinciding corners and a repeated edge point are all present from the
  // start.
  LoadOnFloor(R"(
- name: Thing
  position: [0, 0.5]
  Rigidbody: {mass: 0}
  HingeJoint: {}
  BoxCollider: {size: [1, 1], offset: [40, 0]}
  CircleCollider: {radius: 0}
  CapsuleCollider: {size: [0.1, 1]}
  PolygonCollider: {points: [[0, 0], [1, 0], [1, 0.0001], [0, 1]]}
  EdgeCollider: {points: [[0, 0], [0, 0], [1, 0]]})");
  // Ordinary 1.0 comes last. A NaN that had got into the body earlier would persist and still show
  // in the final check.
  for (const float x : {0.0f, 1e-6f, 0.003f, -1.0f, 1e20f, NAN, INFINITY, 1.0f}) {
    for (const Vec2& scale : {Vec2(x, x), Vec2(x, 1)}) {
      Find("Thing").GetTransform().SetLocalScale(scale);
      Get<BoxCollider>("Floor").SetSize({x, 2});
      BodyOf("Thing").SetVelocity({x, 0});
      BodyOf("Thing").AddTorque(x);
      Physics::BoxCast({x, 0}, scale, x, scale, x);
      Physics::Raycast({}, scale, x);
      Physics::OverlapPoint(scale);
      Step(3);
    }
  }
  EXPECT_TRUE(std::isfinite(PlaceOf("Thing").x));
}

TEST_F(BodyTest, QueriesStayTrueThroughAnyOrderOfChanges) {
  LoadOnFloor("");
  std::vector<Ref<GameObject>> things(12);
  const auto any = [&]() -> GameObject& {
    Ref<GameObject>& thing = things[Random::Range(0, 12)];
    // Destroying an object empties its slot, and possibly those of its children, so a slot is
    // refilled when next drawn. Every object starts with a collider, and just its own destruction
    // removes it, so the loop can dereference the collider without a check.
    if (!thing) (thing = GameObject::Create("Thing"))->AddComponent<BoxCollider>();
    return *thing;
  };
  for (int round = 0; round < 3000; ++round) {
    GameObject &thing = any(), &other = any();
    Collider& collider = *thing.GetComponent<Collider>();
    // May be null until case 5 adds a body, and again after case 8 destroys it.
    const Ref<Rigidbody> body = thing.GetComponent<Rigidbody>();
    const bool on = Random::Range(0, 3) > 0;
    switch (Random::Range(0, 11)) {
      case 0: thing.SetActive(on); break;
      case 1: collider.SetEnabled(on); break;
      case 2: collider.SetIsTrigger(!on); break;
      case 3: thing.GetTransform().SetPosition(Vec2(Random::Range(0.0f, 3.0f), 1)); break;
      case 4:
        // Hanging an object below its own descendant would make a loop in the hierarchy.
        if (other.GetTransform().IsChildOf(thing.GetTransform())) break;
        thing.GetTransform().SetParent(on ? nullptr : &other.GetTransform());
        break;
      // Both branches must have the type void, hence the cast. With no body yet, this case adds
      // one.
      case 5: body ? body->SetBodyType(BodyType(round % 3)) : void(thing.AddComponent<Rigidbody>()); break;
      case 6: body ? body->SetSimulated(on) : void(); break;
      case 7: thing.AddComponent<SpringJoint>()->SetConnectedBody(other.GetComponent<Rigidbody>()); break;
      case 8: on ? DestroyNow(body) : DestroyNow(thing); break;
      default: Step();
    }
    // Checked after every change and mostly without a step in between, so queries must reflect
    // changes at once. Inactive colliders are included to confirm that they are not found.
    for (const Ref<Collider>& probe : Scenes::FindComponents<Collider>(Inactive::Include)) {
      const Ref<Rigidbody> above = probe->GetComponentInParent<Rigidbody>(Inactive::Include);
      ASSERT_EQ(probe->AttachedRigidbody(), above) << round;
      // A collider must be found exactly once at its own centre if it is active and its nearest
      // body above, if there is one, is simulated, and otherwise not at all. Triggers count as
      // well.
      ASSERT_EQ(std::ranges::count(Physics::OverlapPoint(probe->GetBounds().center), probe),
                probe->IsActiveAndEnabled() && (!above || above->Simulated()))
          << round;
    }
  }
}

}  // namespace
}  // namespace Engine
