/*
 * Drops, drags and swipes things in and out of sockets and checks the behaviours that react to it:
 * jumping out, refusing rivals, making copies, finding a partner and hiding other objects. The
 * tests use Play for one scene and Replay to start afresh for each row of a table. Waits after a
 * drop let the things settle and the reactions run before the state is read. TakeEvents hands over
 * the gathered events and empties the list, so each check covers only what came since the last
 * one.
 */
#include "framework/behaviours/props/socket_add_ons.h"
#include "engine/physics/rigidbody.h"
#include "framework/behaviours/props/hiding_group.h"
#include "framework/core/sockets/socket_test.h"
#include "framework/save/scene_save_system.h"

namespace {

using namespace Engine;
using namespace Framework::Extensions;
using Framework::Core::Draggable;
using testing::ElementsAre;

class SocketAddOns : public Testing::SocketTest {
 protected:
  // Scenes can only refer to tags that the settings declare, so those shared by the tests are
  // added before a scene starts.
  SocketAddOns() {
    AddSettings(
        "Rack: {SocketTag: {}}\nSocks: {KeyTag: {}}\nBoots: {KeyTag: {}}\nRed: {KeyTag: {}}\nBlue: {KeyTag: {}}");
  }

  /// A quick flick from the middle of the object, as a finger makes it.
  void Swipe(std::string_view object, Vec2 way) {
    // The start is kept, since the object may move with the finger and the way is measured from
    // where the swipe began.
    const Vec2 from = PositionOf(object);
    Down(from);
    MoveTo(from + way, 8);
    Up();
  }

  // Counts the twins with exactly this name at any depth below the parent. Copies are called
  // "Sock(Clone)", so the original is not counted with them.
  int CountBelow(std::string_view parent, std::string_view name) {
    int count = 0;
    for (const auto& twin : Find(parent).GetComponentsInChildren<DraggableTwins>()) count += twin->Name() == name;
    return count;
  }
};

TEST_F(SocketAddOns, ASwipedThingJumpsOutOfItsSocketTheWayItWasSwiped) {
  // The seat is at x = 6. A swipe to the side must land more than 0.5 away on that side, while one
  // up or down must come down within 0.1 of where it began.
  const struct {
    Vec2 way;
    float minX, maxX;
  } cases[] = {{{-3, 0}, -10, 5.5f}, {{3, 0}, 6.5f, 20}, {{0, 2}, 5.9f, 6.1f}, {{0, -2}, 5.9f, 6.1f}};
  for (const auto& [way, minX, maxX] : cases) {
    SCOPED_TRACE(fmt::format("a swipe by ({}, {})", way.x, way.y));
    Replay(R"(
- name: Seat
  template: seat
  position: [6, 1]
  ColliderSwipeDetector: {targetCollider: .}
  DraggableJumpOutOfSocketOnSwipe: {}
  children: [{name: A, template: box}]
)");
    auto& jump = Get<DraggableJumpOutOfSocketOnSwipe>("Seat");
    jump.OnBeforeJumpStart.Subscribe(Note("before"));
    jump.OnAfterJumpStarted.Subscribe(Note("after"));
    jump.OnJumpEnded.Subscribe(Note("ended"));
    ASSERT_EQ(SocketOf("A"), "Seat");
    // A slow drag has to fail first, which shows that it is the swipe that frees the thing.
    Drag(PositionOf("A"), {2, 1});
    ASSERT_EQ(SocketOf("A"), "Seat") << "it cannot be dragged out";

    Swipe("A", way);
    EXPECT_EQ(SocketOf("A"), "");
    EXPECT_NE(ParentOf("A"), "Seat");
    EXPECT_TRUE(Get<Draggable>("A").Enabled());
    // The first two events come during the swipe itself, the third only when the jump is over, for
    // which the test waits up to three seconds.
    EXPECT_THAT(TakeEvents(), ElementsAre("before", "after"));
    ASSERT_TRUE(StepUntil([&] { return !events.empty(); }, 3));
    EXPECT_THAT(TakeEvents(), ElementsAre("ended"));
    // Below 1.5 the thing has come down again and does not hang at the top of its jump.
    EXPECT_LT(PositionOf("A").y, 1.5f);
    EXPECT_GT(PositionOf("A").x, minX);
    EXPECT_LT(PositionOf("A").x, maxX);
  }
}

TEST_F(SocketAddOns, AnExclusiveThingKeepsToItsLimitAndConditions) {
  // Each row gives the settings of A, already in the seat, and of B, dropped on it. By default one
  // rival of the same key is enough to refuse B; a limit of 2 leaves room for both. The rule is
  // skipped when the socket has none of the socketTags. Conditions must hold for the seat even
  // without a rival. A limit of -1 lets B in despite both, and a limit of 0 keeps it out even with
  // another key and another socket tag.
  const struct {
    const char *held, *dropped;
    bool received;
  } cases[] = {
      {"keyTags: Socks", "socketTags: Item, keyTags: Socks", false},
      {"keyTags: Socks", "socketTags: Item, keyTags: Boots", true},
      {"keyTags: [Boots, Socks]", "socketTags: Item, keyTags: Socks", false},
      {"keyTags: Socks", "socketTags: Item, keyTags: Socks, limit: 2", true},
      {"keyTags: Socks", "socketTags: Rack, keyTags: Socks", true},
      {"keyTags: Socks", "socketTags: Item, keyTags: Socks, limit: -1, conditions: target name is Rack", true},
      {"keyTags: Boots", "socketTags: Item, keyTags: Socks, conditions: target name is Rack", false},
      {"keyTags: Boots", "socketTags: Item, keyTags: Socks, conditions: target name is Seat", true},
      {"keyTags: Boots", "socketTags: Rack, keyTags: Socks, limit: 0", false},
  };
  for (const auto& [held, dropped, received] : cases) {
    SCOPED_TRACE(fmt::format("{} against {}", dropped, held));
    // The seat has room for three, so a refusal comes from the rule and not from a full socket.
    Replay(fmt::format(R"(
- {{name: B, template: box, position: [2, 0.6], DraggableSocketExclusive: {{{}}}}}
- name: Seat
  template: seat
  Socket: {{maxAcceptedItems: 3}}
  children: [{{name: A, template: box, DraggableSocketExclusive: {{socketTags: Item, {}}}}}]
)",
                       dropped, held));
    ASSERT_EQ(SocketOf("A"), "Seat") << "it is no rival to itself";
    DropAt("B", Seat);
    EXPECT_EQ(SocketOf("B"), received ? "Seat" : "");
  }
}

TEST_F(SocketAddOns, AThingPutBesideASocketTakesNoneOfItsPlacesButStillCounts) {
  Play(R"(
- {name: B, template: box, position: [2, 0.6], DraggableSocketExclusive: {socketTags: Item, keyTags: Boots, outOfSocket: true}}
- {name: C, template: box, position: [4, 0.6], DraggableSocketExclusive: {socketTags: Item, keyTags: Boots}}
- name: Seat
  template: seat
  children: [{name: A, template: box}]
)");
  auto& b = Get<DraggableSocketExclusive>("B");
  b.onReceived.Subscribe([&](DraggableSocketExclusive&, Framework::Core::Socket& socket) {
    events.push_back("received by " + socket.Name());
  });
  b.onRemoved.Subscribe(Note("removed"));
  // This is the component; Seat with a capital is the place that things are dropped at.
  auto& seat = Get<Socket>("Seat");
  DropAt("B", Seat + Vec2(0.5f, 0));
  Wait(0.5f);
  // B hangs below the seat in the hierarchy, but the socket does not list it: the count stays at 1
  // for A, and the limit of the socket is not raised to make room.
  EXPECT_EQ(ParentOf("B"), "Seat");
  EXPECT_EQ(SocketOf("B"), "");
  EXPECT_EQ(seat.Count(), 1);
  EXPECT_EQ(seat.maxAcceptedItems, 1);
  EXPECT_THAT(TakeEvents(), ElementsAre("removed", "received by Seat"));

  // This empties the socket of A but leaves B where it is. C has the same key as B and must be
  // refused although the socket is now free.
  seat.TryToRemoveAll();
  DropAt("C", Seat);
  EXPECT_EQ(SocketOf("C"), "") << "B, still below the socket, is of its kind";
}

TEST_F(SocketAddOns, TwinsFillTheOtherPlacesAndHandTheOriginalToTheFinger) {
  Play(R"(
- {name: Sock, template: box, position: [2, 0.6], DraggableTwins: {cloneSockets: Item}}
- name: Tray
  position: [8, 4]
  children:
    - {name: Left, template: socket, position: [-2.5, 0]}
    - {name: Middle, template: socket}
    - {name: Right, template: socket, position: [2.5, 0]}
    - {name: Other, template: socket, with: {tag: Hat}, position: [0, 2]}
)");
  // Middle is at (8, 4). Left and Right share its tag and get a copy each; Other carries the tag
  // Hat and gets none.
  DropAt("Sock", {8, 4});
  Wait(0.5f);
  EXPECT_EQ(SocketOf("Sock"), "Middle");
  EXPECT_EQ(CountBelow("Left", "Sock(Clone)") + CountBelow("Right", "Sock(Clone)"), 2);
  EXPECT_EQ(CountBelow("Other", "Sock(Clone)") + CountBelow("Middle", "Sock(Clone)"), 0);
  EXPECT_EQ(Get<Socket>("Left").Count(), 1);

  // The original moves into Left, where a copy was. The set is made anew around it, so the copies
  // are now in Middle and Right.
  DropAt("Sock", {5.5f, 4});
  Wait(0.5f);
  EXPECT_EQ(SocketOf("Sock"), "Left");
  EXPECT_EQ(CountBelow("Tray", "Sock(Clone)"), 2) << "the old copies are gone";
  EXPECT_EQ(CountBelow("Middle", "Sock(Clone)"), 1);

  // The touch goes to the copy in Right while the original is in Left. The drag must carry on with
  // the original, and the copies vanish.
  const Vec2 copy = PositionOf("Right/Sock(Clone)");
  Down(copy + Vec2(0, 0.2f));
  MoveTo({10, 1.4f}, 6);
  Step(3);
  EXPECT_EQ(SocketOf("Sock"), "");
  EXPECT_NEAR(PositionOf("Sock").x, 10, 0.3f) << "the finger holds the original";
  Up();
  Wait(1);
  EXPECT_EQ(CountBelow("Tray", "Sock(Clone)"), 0);
  EXPECT_NEAR(PositionOf("Sock").x, 10, 0.3f);
  EXPECT_EQ(Get<Socket>("Left").Count() + Get<Socket>("Right").Count(), 0);

  DropAt("Sock", {5.5f, 4});
  Wait(0.5f);
  // Here the copy leaves through code and not by a finger. The original has to leave its socket
  // too and take the place of the copy, at 8 + 2.5 = 10.5.
  Get<Socket>("Right").TryToRemoveAll();
  Wait(1);
  EXPECT_EQ(SocketOf("Sock"), "");
  EXPECT_NEAR(PositionOf("Sock").x, 10.5f, 0.3f) << "it went where the copy was";
  EXPECT_EQ(CountLogged("could not switch"), 0) << "no finger was there to hand it to";
  EXPECT_EQ(CountBelow("Tray", "Sock(Clone)"), 0);
}

TEST_F(SocketAddOns, NamesMakeTwinsHideTheOthersOrSqueezeIntoAFullPlace) {
  const struct {
    const char* name;
    int copies;
    bool hidden;
  } cases[] = {{"Sock", 0, false}, {"SockPreview", 1, false}, {"SockHideOthers", 1, true}};
  // Right already holds Ball. A plain name gets no copy into the full place, one with Preview
  // squeezes in, and one with HideOthers also switches Ball off. In that last case the place is
  // given room for two.
  for (const auto& [name, copies, hidden] : cases) {
    SCOPED_TRACE(name);
    Replay(fmt::format(R"(
- {{name: {}, template: box, position: [2, 0.6], DraggableTwins: {{cloneSockets: Item}}}}
- name: Tray
  position: [8, 4]
  children:
    - {{name: Left, template: socket, position: [-1.5, 0]}}
    - name: Right
      template: socket
      position: [1.5, 0]
      Socket: {{maxAcceptedItems: {}}}
      children: [{{name: Ball, template: box}}]
)",
                       name, hidden ? 2 : 1));
    DropAt(name, {6.5f, 4});
    Wait(0.5f);
    EXPECT_EQ(CountBelow("Right", std::string(name) + "(Clone)"), copies);
    EXPECT_EQ(Find("Ball").ActiveSelf(), !hidden);
    // Taking the original away removes its copy, and with it the reason to hide Ball.
    Drag(PositionOf(name), {2, 1});
    Wait(0.5f);
    EXPECT_TRUE(Find("Ball").ActiveSelf()) << "the copy has gone";
  }
}

TEST_F(SocketAddOns, TwinsStayOutOfTheSaveAndComeBackWithTheirOriginal) {
  const Ref<Scene> scene = Start(std::string(Floor) + R"(
- {name: Sock, template: box, position: [2, 0.6], SavableObject: {}, DraggableTwins: {cloneSockets: Item}}
- name: Tray
  position: [8, 4]
  children:
    - {name: Left, template: socket, position: [-1.5, 0], SavableParent: {}}
    - {name: Right, template: socket, position: [1.5, 0], SavableParent: {}}
)");
  Wait(0.3f);
  DropAt("Sock", {6.5f, 4});
  Wait(0.5f);
  // Without a copy in place, the count of records below would prove nothing.
  ASSERT_EQ(CountBelow("Right", "Sock(Clone)"), 1);
  Framework::Core::Managers::SaveSystem::SceneSaveSystem saves;
  const std::string bytes = saves.Save(*scene);
  EXPECT_EQ(bytes[0], 1) << "one record, of the original";
  saves.Load(bytes, *scene);
  Step();
  EXPECT_EQ(SocketOf("Sock"), "Left");
}

TEST_F(SocketAddOns, MatchingSocksFindEachOtherOnTheLineThatHoldsThem) {
  AddSettings("Peg: {SocketTag: {}}");
  // The colour parameter becomes the key tag by which socks are matched. It is Red unless the
  // scene says otherwise.
  AddFile("templates/sock.yaml", R"(
template: box
parameters: {colour: Red}
DraggableSocketHandler: {tagData: Peg}
DraggablePairFinder: {triggeringSocketTags: Peg, searchedSocketTags: Peg, identifierKeyTag: $(colour)}
)");
  Play(R"(
- {name: RedSock, template: sock, position: [1, 0.6]}
- {name: BlueSock, template: sock, with: {colour: Blue}, position: [3, 0.6]}
- {name: OtherRedSock, template: sock, position: [5, 0.6]}
- name: Line
  template: draggable
  position: [8, 4]
  BoxCollider#touch: {size: [7, 0.2]}
  Draggable: {ignoreGravity: true}
  children:
    - {name: PegA, template: socket, with: {tag: Peg}, position: [-2.5, 0]}
    - {name: PegB, template: socket, with: {tag: Peg}, position: [0, 0]}
    - {name: PegC, template: socket, with: {tag: Peg}, position: [2.5, 0]}
)");
  // The handlers outlive the loop, so they copy the name of their own sock and refer only to the
  // event list.
  for (const char* sock : {"RedSock", "BlueSock", "OtherRedSock"}) {
    auto& finder = Get<DraggablePairFinder>(sock);
    finder.OnPairFound.Subscribe(
        [&, sock](Ref<Transform> partner) { events.push_back(fmt::format("{} found {}", sock, partner->Name())); });
    finder.OnPairLost.Subscribe(
        [&, sock](Ref<Transform> partner) { events.push_back(fmt::format("{} lost {}", sock, partner->Name())); });
  }
  // The pegs are at x = 5.5, 8 and 10.5. Red and Blue hang side by side first and must not find
  // each other, as their keys differ.
  DropAt("RedSock", {5.5f, 4});
  DropAt("BlueSock", {8, 4});
  Wait(0.5f);
  EXPECT_THAT(TakeEvents(), ElementsAre());
  DropAt("OtherRedSock", {10.5f, 4});
  Wait(0.5f);
  // The sock that arrives is told first, then its partner. When a sock leaves, it is again the one
  // that moved that hears first.
  EXPECT_THAT(TakeEvents(), ElementsAre("OtherRedSock found RedSock", "RedSock found OtherRedSock"));
  Drag(PositionOf("RedSock"), {2, 1});
  Wait(0.5f);
  EXPECT_THAT(TakeEvents(), ElementsAre("RedSock lost OtherRedSock", "OtherRedSock lost RedSock"));
  // The pair was already parted, so taking the second sock down must not report the loss again.
  Drag(PositionOf("OtherRedSock"), {4, 1});
  Wait(0.5f);
  EXPECT_THAT(TakeEvents(), ElementsAre());
}

TEST_F(SocketAddOns, ACoverHidesWhatItsNameListsUntilTheLastCoverIsOff) {
  Play(R"(
- {name: Lid, template: box, position: [1, 0.6], HidingGroupMember: {hideNames: teddy}}
- {name: Cloth, template: box, position: [3, 0.6], HidingGroupMember: {hideNames: TEDDY}}
- name: Chest
  position: [8, 4]
  children:
    - {name: Teddy, position: [0, -1]}
    - {name: BigTEDDYbear, position: [1, -1]}
    - {name: Ball, position: [2, -1]}
    - {name: Top, template: socket, position: [-2, 0]}
    - {name: Side, template: socket, position: [2, 0]}
)");
  // Top is at 8 - 2 = 6 and Side at 8 + 2 = 10. The names match without regard to case and also
  // inside longer names, so "teddy" covers BigTEDDYbear.
  DropAt("Lid", {6, 4});
  Wait(0.5f);
  EXPECT_FALSE(Find("Teddy").ActiveSelf() || Find("BigTEDDYbear").ActiveSelf());
  EXPECT_TRUE(Find("Ball").ActiveSelf() && Find("Top").ActiveSelf());
  DropAt("Cloth", {10, 4});
  Wait(0.5f);
  Drag(PositionOf("Lid"), {1, 1});
  Wait(0.5f);
  EXPECT_FALSE(Find("Teddy").ActiveSelf()) << "the cloth still covers it";
  Drag(PositionOf("Cloth"), {3, 1});
  Wait(0.5f);
  EXPECT_TRUE(Find("Teddy").ActiveSelf() && Find("BigTEDDYbear").ActiveSelf());
  EXPECT_FALSE(Find("Teddy").GetComponent<HidingGroup>()) << "a group goes once it is empty";

  // The group can also be made in code, with Lid as the cover. RemoveAll drops the covers without
  // showing the object again: Ball stays hidden and only the group goes, after one step.
  const Ref<HidingGroup> group =
      HidingGroup::AddTransformToHidingGroup(&Find("Ball").GetTransform(), &Find("Lid").GetTransform());
  EXPECT_FALSE(Find("Ball").ActiveSelf());
  group->RemoveAll();
  Step();
  EXPECT_FALSE(Find("Ball").ActiveSelf() || Find("Ball").GetComponent<HidingGroup>());
}

TEST_F(SocketAddOns, ACoverLooksForWhatToHideWhereItIsTold) {
  const struct {
    const char* member;
    const char* hidden;
  } cases[] = {
      {"hideNames: lamp", "LampA"},
      {"parent: Self, hideNames: lamp", "LampOnShelf"},
      {"parent: NthParent, nth: 2, byName: room, hideNames: lamp", "LampA LampB"},
      {"parent: NthParent, nth: 2, byName: RoomB, sensitiveSearch: true, hideNames: lamp", "LampB"},
      {"parent: NthParent, nth: 2, byName: Room, sensitiveSearch: true, hideNames: lamp", ""},
      {"parent: NthParent, nth: 5, hideNames: lamp", ""},
      {"hideTypes: Framework.Core.Sockets.Socket", "Shelf"},
  };
  for (const auto& [member, hidden] : cases) {
    SCOPED_TRACE(member);
    Replay(fmt::format(R"(
- {{name: Cover, template: box, position: [2, 0.6], HidingGroupMember: {{{}}}}}
- name: House
  position: [8, 4]
  children:
    - name: RoomA
      children:
        - {{name: LampA}}
        - {{name: Shelf, template: socket, children: [{{name: LampOnShelf}}]}}
    - {{name: RoomB, children: [{{name: LampB}}]}}
    - {{name: Hall, children: [{{name: LampC}}]}}
)",
                       member));
    Drag(PositionOf("Cover"), {8, 4.4f});
    Wait(0.5f);
    std::string gone;
    // The names are gone through in a fixed order, so the result can be compared as text.
    // ActiveSelf is an object's own flag, so LampOnShelf is not listed when only Shelf is hidden.
    for (const char* name : {"LampA", "LampB", "LampC", "LampOnShelf", "Shelf"}) {
      if (!Find(name).ActiveSelf()) gone += (gone.empty() ? "" : " ") + std::string(name);
    }
    EXPECT_EQ(gone, hidden);
  }
}

}  // namespace
