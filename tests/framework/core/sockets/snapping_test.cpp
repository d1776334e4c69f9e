/*
 * Drags a box onto a socket in a running scene and checks where it comes to rest, how it looks
 * there and what is undone when it leaves. The scenes are written in YAML and the box is moved by
 * a simulated drag. A snap usually takes time, so the tests wait before they read a position, and
 * they compare it with a tolerance of 0.01.
 */
#include "framework/core/sockets/socket_test.h"

namespace Framework::Core {
namespace {

using Engine::Vec2;
using Snapping = Testing::SocketTest;

// The box is a unit square around its pivot, with a foot 0.05 wide at its bottom. The area reaches 2 from the anchor.
TEST_F(Snapping, EachModePutsTheObjectInItsPlace) {
  // Tiny is smaller than the box, so lining up their edges moves the pivot past the centre: 0.25 -
  // 0.5 = -0.25.
  constexpr const char *Square = "BoxCollider: {size: [4, 4]}", *Tiny = "BoxCollider: {size: [0.5, 0.5]}";
  constexpr const char* Circle = "BoxCollider: remove, CircleCollider: {radius: 2, isTrigger: true}";
  // `dropped` and `expected` are offsets from the anchor. BaseToSocket lifts the pivot by 0.5,
  // half the box, and shifts it by 0.025, half the foot. In the square, InsideCollider stops the
  // pivot at 2 - 0.5 = 1.5, while BaseInsideCollider holds just the foot and lets the body hang
  // over, hence 2 + 0.025. In the circle, a drop at 2.3 ends at 1.436, where the far corner
  // (1.936, 0.5) is 2 from the centre.
  const struct {
    const char *mode, *more, *area;
    Vec2 dropped, expected;
  } cases[] = {
      {"None", "snapOffset: [1, 1]", Square, {0.7f, -0.3f}, {0.7f, -0.3f}},
      {"PivotToSocket", "snapOffset: [0.2, 0.1]", Square, {1, 1}, {0.2f, 0.1f}},
      {"BaseToSocket", "", Square, {1, 1}, {0.025f, 0.5f}},
      {"AlignToSocket", "percentX: 0, percentY: 1", Square, {1, 1}, {0.5f, -0.5f}},
      {"AlignToCollider", "percentX: 1, percentY: 0", Square, {1, 1}, {-1.5f, 1.5f}},
      {"AlignToCollider", "percentX: 0.5, percentY: 0.5", Square, {1, 1}, {0, 0}},
      {"AlignToCollider", "", Tiny, {}, {-0.25f, -0.25f}},
      {"AlignToCollider", "snapAxisOptionX: true, snapAxisOptionY: true", Tiny, {}, {0.25f, -0.25f}},
      {"InsideCollider", "", Square, {2.2f, -1}, {1.5f, -1}},
      {"InsideCollider", "", Square, {-1, -2.2f}, {-1, -1.5f}},
      {"BaseInsideCollider", "", Square, {2.3f, -2.2f}, {2.025f, -1.5f}},
      {"InsideCollider", "", Circle, {1.8f, 0.3f}, {1.8f, 0.3f}},
      // The far corners end up on the circle, on the side of the drop.
      {"InsideCollider", "", Circle, {2.3f, 0}, {1.436f, 0}},
      {"InsideCollider", "", Circle, {-1.7f, -1.7f}, {-0.914f, -0.914f}},
      {"BaseInsideCollider", "", Circle, {2.3f, 0.5f}, {1.975f, 0.5f}},
      {"BaseInsideCollider", "", Circle, {0, -2.2f}, {0, -1.5f}},
  };
  for (const auto& [mode, more, area, dropped, expected] : cases) {
    // {0} puts the same mode on both axes, and {2} replaces the collider that the seat template
    // brings.
    Replay(fmt::format(R"(
- {{name: A, template: box, position: [2, 0.6]}}
- {{name: Seat, template: seat, {2}, Socket: {{receiveData: {{snapAxisX: {0}, snapAxisY: {0}, {1}}}}}}}
)",
                       mode, more, area));
    DropAt("A", Seat + dropped);
    Wait(0.3f);
    const Vec2 actual = PositionOf("A") - Seat;
    SCOPED_TRACE(fmt::format("{} {} in {}: at {}, {}", mode, more, area, actual.x, actual.y));
    EXPECT_EQ(SocketOf("A"), "Seat");
    EXPECT_THAT(actual, IsAt(expected));
  }
}

TEST_F(Snapping, EffectsLastWhileTheObjectIsInTheSocket) {
  // The Hat entry is disabled, so it is the Item entry that lets the box in, yet the effects
  // expected below are those listed under Hat. Of the two Offsets the first counts: 6 + 0.3 = 6.3.
  Play(R"(
- {name: Seat, template: seat, Socket: {tags: [Item, Hat], receiveData: {snapAxisY: PivotToSocket}}}
- name: A
  template: box
  position: [2, 0.6]
  DraggableSocketHandler:
    tagData:
      - tag: Hat
        enabled: false
        effects: [{Offset: [0.3, 0]}, {Offset: [9, 9]}, {Rotation: 90}, {Scale: 0.5}, {ReceiveDuration: 0.5},
                  {ColliderSize: [2, 3]}, {ColliderOffset: [0, 0.2]}]
      - Item
)");
  const Engine::Transform& box = Find("A").GetTransform();
  const auto& collider = Get<Engine::BoxCollider>("A");
  Get<Socket>("Seat").onReceivedHandlerBase.Subscribe(Note("received"));
  DropAt("A", Seat);
  // The snap lasts 0.5 s because of ReceiveDuration, so nothing is announced after 0.4 s and one
  // event has come after 0.6 s.
  Wait(0.4f);
  EXPECT_EQ(events.size(), 0u);
  Wait(0.2f);
  EXPECT_EQ(events.size(), 1u);
  EXPECT_THAT(PositionOf("A"), IsAt({6.3f, 5}));
  EXPECT_NEAR(box.Angle(), 90, 0.1);
  EXPECT_THAT(Vec2(box.LocalScale()), IsAt({0.5f, 0.5f}));
  EXPECT_EQ(collider.Size(), Vec2(2, 3));

  DropAt("A", {2, 1.5f});
  // DeltaAngle lets an angle just below 360 count as close to 0.
  EXPECT_NEAR(Engine::DeltaAngle(box.Angle(), 0), 0, 0.1);
  EXPECT_EQ(collider.Size(), Vec2(1, 1));
  EXPECT_EQ(collider.Offset(), Vec2(0, 0));
}

TEST_F(Snapping, TheScaleOfAnInstantSnapOutlastsTheResetThatADropStarts) {
  Play(R"(
- {name: Seat, template: seat, Socket: {receiveData: {snapDuration: 0}}}
- {name: A, template: box, position: [2, 0.6], DraggableSocketHandler: {tagData: {tag: Item, effects: {Scale: 0.5}}}}
)");
  DropAt("A", Seat);
  // Gives the reset time to run; a scale of 1 here would mean that it had overwritten the instant
  // snap.
  Wait(0.3f);
  EXPECT_FLOAT_EQ(Find("A").GetTransform().LocalScale().x, 0.5f);
}

TEST_F(Snapping, InAnAreaTheLowestDrawsInFront) {
  Play(R"(
- name: Seat
  template: seat
  Socket: {maxAcceptedItems: -1, receiveData: {snapAxisY: BaseInsideCollider}}
  children: [{name: Low, template: box}, {name: High, template: box, position: [0, 1]}]
)");
  EXPECT_GT(Get<Engine::SortingGroup>("Low").SortingOrder(), Get<Engine::SortingGroup>("High").SortingOrder());
}

TEST_F(Snapping, ThePreviewGlidesThePictureToTheSocketAndBack) {
  Play(R"(
- {name: Seat, template: seat, Socket: {allowSnapPreview: true}}
- {name: A, template: box, position: [2, 0.6], children: [{name: Picture}]}
)");
  Get<Handler>("A").onSnappedToSocket.Subscribe(Note("snapped"));
  Get<Handler>("A").onUnsnappedFromSocket.Subscribe(Note("unsnapped"));
  Carry(PositionOf("A"), {7, 4.5f});
  Wait(1);
  // The box stays under the pointer and its child alone glides, to the anchor plus half a box: 5 +
  // 0.5 = 5.5.
  EXPECT_THAT(PositionOf("A"), IsAt({7, 4.5f}));
  EXPECT_THAT(PositionOf("Picture"), IsAt({6, 5.5f}));
  MoveTo({10, 4.5f});
  Wait(0.3f);
  EXPECT_THAT(PositionOf("Picture"), IsAt(PositionOf("A")));
  EXPECT_EQ(TakeEvents(), (Events{"snapped", "unsnapped"}));

  // A socket that is switched off under it sends no exit.
  MoveTo({7, 4.5f});
  Wait(1);
  Get<Socket>("Seat").SetEnabled(false);
  Up();
  Wait(2);
  EXPECT_THAT(PositionOf("Picture"), IsAt(PositionOf("A")));
  Get<Socket>("Seat").SetEnabled(true);
  Carry(PositionOf("A"), {7, 4.5f});
  Wait(1);
  EXPECT_THAT(PositionOf("Picture"), IsAt({6, 5.5f}));
}

}  // namespace
}  // namespace Framework::Core
