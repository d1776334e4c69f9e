/*
 * Checks which drops a socket accepts, how a distributor picks among several sockets, which
 * removals go through, what disabling a socket does to its contents and how a swipe socket takes
 * over the touch. The tests play small YAML scenes and read the outcome from the box's current
 * socket, its position or the log. Membership is set at the release, before the snap ends, so
 * several checks follow a drop without a wait.
 */
#include "framework/core/sockets/socket_swipe_interactions.h"
#include "framework/core/sockets/socket_test.h"

namespace Framework::Core {
namespace {

using Engine::Vec2;
using SocketRules = Testing::SocketTest;
using testing::ElementsAre;

TEST_F(SocketRules, DecideWhichDropsCount) {
  // `offset` is measured from the seat's centre; the seat reaches 1 and the box 0.5. At 1.3 the
  // box spans 0.8 to 1.8 and still overlaps, at 1.7 it starts at 1.2 and misses. ItemIsInside
  // fails at 0.8, as 0.8 + 0.5 = 1.3 lies past the edge, and passes at 0.3.
  const struct {
    const char *socket, *tagData;
    Vec2 offset;
    bool received;
  } cases[] = {
      {"", "Hat", {}, false},
      {"", "[Hat, Item]", {}, true},
      {"", "{tag: Item, enabled: false}", {}, false},
      {"enabled: false", "Item", {}, false},
      {"maxAcceptedItems: 0", "Item", {}, false},
      {"", "Item", {1.3f, 0}, true},
      {"", "Item", {1.7f, 0}, false},
      {"receivingRestrictions: PivotIsInside", "Item", {1.3f, 0}, false},
      {"receivingRestrictions: PivotIsInside", "Item", {0.8f, 0}, true},
      {"receivingRestrictions: [PivotIsInside, ItemIsInside]", "Item", {0.8f, 0}, false},
      {"receivingRestrictions: [ItemIsInside, FitsInside]", "Item", {0.3f, 0}, true},
      {"colliders: Slot", "Item", {0.8f, 0}, false},
      {"colliders: Slot, receivingRestrictions: FitsInsideOnY", "Item", {-0.8f, 0}, true},
      {"colliders: Slot, receivingRestrictions: FitsInsideOnX", "Item", {-0.8f, 0}, false},
      {"", "{tag: Item, effects: {DetectionRadius: 0.5}}", {1.4f, 0}, false},
      {"", "{tag: Item, effects: [{DetectionRadius: 0.5}, {DetectionOffset: [-0.2, 0]}]}", {1.4f, 0}, true},
      {"", "{tag: Item, effects: {IgnoreDetection: 1}}", {}, false},
      {"", "{tag: Item, effects: {IgnoreDetection: 0.5}}", {}, true},
  };
  for (const auto& [socket, tagData, offset, received] : cases) {
    SCOPED_TRACE(fmt::format("{} / {} at {}", socket, tagData, offset.x));
    // Slot covers x from -1 to -0.6 and is 2 high. A box dropped at 0.8 starts at 0.3 and misses
    // it. At -0.8 the box fits its height, but not its width of 0.4.
    Replay(fmt::format(R"(
- {{name: A, template: box, position: [2, 0.6], DraggableSocketHandler: {{tagData: {}}}}}
- name: Seat
  template: seat
  Rigidbody: {{bodyType: Kinematic}}
  Socket: {{{}}}
  children: [{{name: Slot, layer: ZONE, position: [-0.8, 0], BoxCollider: {{size: [0.4, 2], isTrigger: true}}}}]
)",
                       tagData, socket));
    DropAt("A", Seat + offset);
    EXPECT_EQ(SocketOf("A"), received ? "Seat" : "");
  }
}

TEST_F(SocketRules, ADistributorChoosesAmongItsSockets) {
  const auto play = [this](std::string_view mode) {
    // The sockets lie at x = 8, 4 and 6, and the drops at 8 hit Shut, which takes hats alone. Of
    // the two others Middle is closest, 2 away against 4, while Left comes first in the list.
    Replay(fmt::format(R"(
- {{name: A, template: box, position: [2, 0.6]}}
- name: Bench
  layer: ZONE
  position: [6, 5]
  SortingGroup: {{}}
  BoxCollider: {{size: [6, 2], isTrigger: true}}
  ZoneSocketDistributor: {{distributeSettings: {}}}
  children:
    - {{name: Shut, position: [2, 0], Socket: {{tags: Hat}}}}
    - {{name: Left, position: [-2, 0], Socket: {{tags: Item}}}}
    - {{name: Middle, Socket: {{tags: Item}}}}
)",
                       mode));
    Get<Zone>("Bench").onDraggableDrop.Subscribe(Note("drop"));
  };
  play("Closest");
  DropAt("A", {8, 5});
  EXPECT_EQ(SocketOf("A"), "Middle");
  // The zone's own drop event is not raised when the distributor has handed the box to a socket.
  EXPECT_THAT(events, testing::IsEmpty());

  play("FirstFree");
  DropAt("A", {8, 5});
  EXPECT_EQ(SocketOf("A"), "Left");

  play("Random");
  std::set<std::string> chosen;
  // If both sockets are equally likely, the chance that 12 drops all end in the same one is 2 /
  // 4096.
  for (int i = 0; i < 12; ++i) {
    DropAt("A", {8, 5});
    chosen.insert(SocketOf("A"));
    Wait(0.2f);
  }
  EXPECT_THAT(chosen, ElementsAre("Left", "Middle"));
}

constexpr std::string_view Shelf = R"(
- name: Seat
  template: seat
  Socket: {maxAcceptedItems: -1}
  children:
    - {name: A, template: box}
    - {name: B, template: box}
    - {name: C, template: box}
    - {name: Deeper, children: [{name: D, template: box}]}
)";

TEST_F(SocketRules, RemovalsPassOverThoseThatRefuse) {
  Play(Shelf);
  Socket& seat = Get<Socket>("Seat");
  ASSERT_EQ(seat.Count(), 3) << "only its own children start in it";
  // A now refuses, so First passes on to B. TryToRemoveAll takes out C but returns false because A
  // stays, and Random then finds nothing that it may remove.
  Get<Handler>("A").shouldBeRemovedFromSocket.Subscribe([] { return false; });

  using enum Socket::RemoveItemOptions;
  EXPECT_EQ(seat.TryToRemove(First)->Name(), "B");
  EXPECT_FALSE(seat.TryToRemoveAll());
  EXPECT_FALSE(seat.TryToRemove(Random));
  EXPECT_EQ(seat.Count(), 1);
  EXPECT_THROW(seat.TryToRemove(static_cast<Socket::RemoveItemOptions>(7)), std::logic_error);
  // The last argument overrides the refusal.
  EXPECT_EQ(seat.TryToRemove(Last, false, false, true)->Name(), "A");

  EXPECT_FALSE(seat.TryToRemove(Find("A")));
  EXPECT_EQ(CountLogged("The item you are trying to remove A is not in the socket list!"), 1);
  EXPECT_FALSE(seat.ElementAt(0));
  EXPECT_EQ(CountLogged("Framework.Core.Sockets.Socket No element found @ 0 in socket Seat"), 1);
}

TEST_F(SocketRules, ADisabledSocketFreezesItsElementsAndForgetsDestroyedOnes) {
  Play(Shelf);
  Socket& seat = Get<Socket>("Seat");
  // B is out of the simulation before the socket freezes its elements, so enabling the socket
  // again must not switch it on.
  Get<Engine::Rigidbody>("B").SetSimulated(false);
  seat.SetEnabled(false);
  EXPECT_FALSE(Get<Engine::Rigidbody>("A").Simulated());
  Engine::DestroyNow(Find("C"));
  seat.SetEnabled(true);
  EXPECT_TRUE(Get<Engine::Rigidbody>("A").Simulated());
  EXPECT_FALSE(Get<Engine::Rigidbody>("B").Simulated());
  EXPECT_EQ(seat.Count(), 2);

  // The freeze also holds for what arrives later: D is stopped when it enters and released when it
  // is removed.
  seat.DisableAllElements();
  seat.HoldMe(Find("D"));
  EXPECT_FALSE(Get<Engine::Rigidbody>("D").Simulated());
  seat.TryToRemove(Find("D"));
  EXPECT_TRUE(Get<Engine::Rigidbody>("D").Simulated());
}

// Keeps the force computed for each swipe, so that a test can compare it and count the swipes.
class SwipeSeat : public SocketSwipeInteractions {
 public:
  std::vector<Vec2> forces;

 private:
  void SwipeDetector_OnSwipe(ColliderSwipeDetector::Direction direction) override {
    forces.push_back(GetForceVector(direction));
  }
};

REGISTER_TYPE(SwipeSeat, "SwipeSeat");

TEST_F(SocketRules, WhatSitsInASwipeSocketIsSwipedAndNotDragged) {
  Play(R"(
- {name: A, template: box, position: [2, 0.6]}
- {name: Seat, template: seat, ColliderSwipeDetector: {}, SwipeSeat: {}}
)");
  const auto swipeLeft = [this] {
    const Vec2 from = PositionOf("A");
    Down(from);
    MoveTo(from - Vec2(3, 0), 8);
    Up();
  };
  Socket& seat = Get<Socket>("Seat");
  DropAt("A", Seat);
  EXPECT_TRUE(seat.TryToRemove(Find("A"))) << "before its snap has ended";

  DropAt("A", Seat);
  Wait(0.5f);
  swipeLeft();
  EXPECT_EQ(SocketOf("A"), "Seat");
  EXPECT_THAT(Get<SwipeSeat>("Seat").forces, ElementsAre(Vec2(-150, 350)));

  // Outside the socket the same gesture drags the box again: 3 to the left of about 6 is below 4,
  // and no force is added.
  seat.TryToRemoveAll();
  swipeLeft();
  EXPECT_LT(PositionOf("A").x, 4);
  EXPECT_EQ(Get<SwipeSeat>("Seat").forces.size(), 1u);
}

TEST_F(SocketRules, ASwipeSocketReportsAnObjectThatCannotBeDragged) {
  Play(R"(
- {name: A, DraggableSocketHandler: {tagData: Item}}
- {name: Seat, template: seat, ColliderSwipeDetector: {_checkForSwipesByDefault: false}, SwipeSeat: {}}
)");
  // A is made without the box template and has nothing to drag it by. It is received all the same,
  // but the lack is reported as an error and the swipe checks stay off.
  EXPECT_TRUE(Get<Socket>("Seat").TryToReceive(Find("A")));
  EXPECT_TRUE(TakeError("SwipeSeat Requires swipe detector, draggable & draggable socket handler components!"));
  EXPECT_FALSE(Get<ColliderSwipeDetector>("Seat").CheckForSwipes());
}

}  // namespace
}  // namespace Framework::Core
