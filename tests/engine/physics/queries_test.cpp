/*
 * Asks the physics world what lies at a point, in an area or along a path, and checks the
 * colliders and distances that come back. The scenes are loaded from text and queried without a
 * step in between, so each answer must already reflect the latest transform, size, parent or body
 * setting. The two Names helpers turn results into text without sorting them, which makes the
 * order part of what is checked.
 */
#include "engine/physics/physics.h"
#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"
#include "support/game_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> Names(const std::vector<Ref<Collider>>& colliders) {
  std::vector<std::string> names;
  for (const auto& collider : colliders) names.push_back(collider->Name());
  return names;
}

std::vector<std::string> Names(const std::vector<CastHit>& hits) {
  std::vector<std::string> names;
  for (const CastHit& hit : hits) names.push_back(fmt::format("{} {:.2f}", hit.collider->Name(), hit.distance));
  return names;
}

// Compares both corners with a small tolerance, since rotated bounds are rarely exact in floats.
MATCHER_P2(Spans, min, max, "") {
  return glm::distance(Vec2(arg.Min()), Vec2(min)) < 1e-3f && glm::distance(Vec2(arg.Max()), Vec2(max)) < 1e-3f;
}

using QueryTest = Testing::GameTest;

TEST_F(QueryTest, EveryKindFollowsItsTransform) {
  Load(R"(
- name: Parent
  position: [10, 0]
  rotation: 90
  scale: [-2, 1, 1]
  children:
    - {name: Box, BoxCollider: {size: [1, 4], offset: [1, 0]}}
    - {name: Circle, CircleCollider: {radius: 1}}
    - {name: Capsule, CapsuleCollider: {size: [1, 6]}}
    - {name: Polygon, PolygonCollider: {points: [[0, 0], [1, 0], [0, 3]]}}
    - {name: Edge, EdgeCollider: {points: [[0, 0], [1, 1], [2, 0]], edgeRadius: 0.5}}
)");
  // The parent takes a local (x, y) to (10 - y, -2x). The box spans x 0.5 to 1.5 and y -2 to 2,
  // which gives 8 to 12 and -3 to -1.
  EXPECT_THAT(Get<Collider>("Box").GetBounds(), Spans(Vec2(8, -3), Vec2(12, -1)));
  // A circle stays a circle under uneven scale: the larger factor, 2, counts for the whole radius,
  // and its sign doesn't matter.
  EXPECT_THAT(Get<Collider>("Circle").GetBounds(), Spans(Vec2(8, -2), Vec2(12, 2)));
  EXPECT_THAT(Get<Collider>("Capsule").GetBounds(), Spans(Vec2(7, -1), Vec2(13, 1)));
  EXPECT_THAT(Get<Collider>("Polygon").GetBounds(), Spans(Vec2(7, -2), Vec2(10, 0)));
  // The points are scaled but the edge radius isn't: the corners span 9 to 10 and -4 to 0, and 0.5
  // is added on each side.
  EXPECT_THAT(Get<Collider>("Edge").GetBounds(), Spans(Vec2(8.5, -4.5), Vec2(10.5, 0.5)));
  // The point is about 0.49 from the edge's first segment, just within its radius of 0.5, and
  // below the capsule, which ends at y = -1.
  EXPECT_THAT(Names(Physics::OverlapPoint({9.8, -1.5})), ElementsAre("Box", "Circle", "Polygon", "Edge"));
  // The point is inside the capsule's bounds, but 1.27 from the centre of its round end at (12,
  // 0), whose radius is 1.
  EXPECT_THAT(Names(Physics::OverlapPoint({12.9, 0.9})), IsEmpty()) << "beside the capsule's round end";
}

TEST_F(QueryTest, ATeleportOrAResizeIsSeenWithoutAStep) {
  Load("- {name: Parent, Rigidbody: {}, children: [{name: Box, BoxCollider: {size: [1, 1]}}]}");
  Transform& parent = Find("Parent").GetTransform();
  for (const float y : {-9999.0f, 5.0f, 0.0f}) {
    parent.SetPosition(Vec2(0, y));
    EXPECT_EQ(Physics::OverlapPoint({0, y}).size(), 1u);
    // For y = 5 this point is the origin, where the box was loaded, so a place it has left must
    // not answer either.
    EXPECT_THAT(Physics::OverlapPoint({0, y - 5}), IsEmpty());
  }
  parent.SetLocalScale(4);
  EXPECT_EQ(Physics::OverlapPoint({1.9, 0}).size(), 1u);
  // The scale of 4 applies to the new size as well: half of 3 * 4 is 6, so 5.9 is just inside.
  Get<BoxCollider>("Box").SetSize({3, 1});
  EXPECT_EQ(Physics::OverlapPoint({5.9, 0}).size(), 1u);
}

TEST_F(QueryTest, FiltersAndCastsNearestFirst) {
  Load(R"(
- {name: Far, position: [0, -8], layer: FLOOR, BoxCollider: {size: [4, 2]}}
- {name: Near, position: [0, -3], BoxCollider: {size: [4, 2], isTrigger: true}}
- {name: Aside, position: [0.9, -5], CircleCollider: {radius: 0.5}}
- {name: Hidden, position: [0, -6], layer: Ignore Raycast, BoxCollider: {size: [1, 1]}}
- {name: Off, position: [0, -1], BoxCollider: {size: [1, 1], enabled: false}}
- {name: Foot, Rigidbody: {}, BoxCollider: {size: [0.2, 1]}, children: [{name: Hand, CircleCollider: {radius: 0.2}}]}
)");
  // Deliberately not of length 1: the distances below are in world units, whatever the length of
  // the direction.
  const Vec2 down(0, -3);
  const Collider& foot = Get<Collider>("Foot");
  // Far's top is 7 away, just beyond the limit of 6.9. Hidden's layer is left out unless a mask
  // asks for it, while triggers such as Near are included.
  EXPECT_THAT(Names(Physics::Raycast({0, 0}, down, 6.9)), ElementsAre("Foot 0.00", "Hand 0.00", "Near 2.00"));
  // Distances count from the foot's underside at -0.5, and Hand is skipped because it belongs to
  // the same body.
  EXPECT_THAT(Names(foot.Cast(down)), ElementsAre("Near 1.50", "Far 6.50"));
  EXPECT_THAT(Names(foot.Cast(down, {LayerMask::All(), Triggers::Skip})), ElementsAre("Hidden 5.00", "Far 6.50"));
  // A cast without a direction finds only what overlaps already.
  EXPECT_THAT(Names(foot.Cast({}, {}, INFINITY, Siblings::Include)), ElementsAre("Hand 0.00"));
  // Turned by 90 degrees the box is 2 wide and 1 high. Its underside at -2.5 is 2 above Aside's
  // top at -4.5, and Far is beyond the limit of 3.
  EXPECT_THAT(Names(Physics::BoxCast({0, -2}, {1, 2}, 90, down, 3)), ElementsAre("Near 0.00", "Aside 2.00"));
  EXPECT_THAT(Names(Physics::OverlapCircle({0, -5}, 2.1, LayerMask::Of({"FLOOR"}))), ElementsAre("Far"));
  EXPECT_THAT(Names(Physics::OverlapBox({0, -5}, {0.1, 1}, 90)), ElementsAre("Aside"));
  // Unlike a cast with its default settings, this overlap query does report a collider of the same
  // body.
  EXPECT_THAT(Names(Physics::OverlapCollider(foot)), ElementsAre("Hand"));

  // The capsule's lower end starts at -1 and Far's top is at -7, so it travels 6 and touches
  // straight below its centre.
  const CastHit hit =
      Physics::CapsuleCast({1, 0}, {1, 2}, CapsuleCollider::Direction::Vertical, 0, down, 20, LayerMask::Of({"FLOOR"}))
          .at(0);
  EXPECT_EQ(hit.distance, 6);
  EXPECT_EQ(hit.point, Vec2(1, -7));
  EXPECT_EQ(hit.normal, Vec2(0, 1));
}

TEST_F(QueryTest, SeparationPointsFromAToBAlsoWhileOverlapping) {
  Load("[{name: A, position: [5, 0], CircleCollider: {radius: 1}}, {name: B, CircleCollider: {radius: 3}}]");
  for (const float x : {5.0f, 1.5f}) {
    Find("A").GetTransform().SetPosition(Vec2(x, 0));
    const Separation apart = Get<Collider>("A").Distance(Get<Collider>("B"));
    EXPECT_EQ(apart.distance, x - 4);
    EXPECT_EQ(apart.pointA, Vec2(x - 1, 0));
    EXPECT_EQ(apart.pointB, Vec2(3, 0));
    // The normal follows the points, so it turns round once the circles overlap: (-1, 0) at x = 5,
    // where the gap is 1, and (1, 0) at x = 1.5, where it is -2.5.
    EXPECT_EQ(apart.normal, Normalized(apart.pointB - apart.pointA));
  }
}

TEST_F(QueryTest, AnUnsimulatedBodyIsNotFoundButCanAsk) {
  Load(R"(
- {name: Holder, Rigidbody: {simulated: false}, children: [{name: Held, BoxCollider: {size: [2, 2]}}]}
- {name: Zone, BoxCollider: {size: [1, 1]}}
)");
  EXPECT_THAT(Names(Physics::OverlapPoint({})), ElementsAre("Zone"));
  EXPECT_THAT(Get<Collider>("Held").GetBounds(), Spans(Vec2(-1), Vec2(1)));
  // Being unsimulated hides a collider from others' queries, but its own bounds and casts still
  // work.
  EXPECT_THAT(Names(Get<Collider>("Held").Cast({})), ElementsAre("Zone 0.00"));

  // Under Holder the zone becomes part of the unsimulated body and vanishes from queries too,
  // until the body is switched on.
  Find("Zone").GetTransform().SetParent(Find("Holder").GetTransform());
  EXPECT_THAT(Physics::OverlapPoint({}), IsEmpty());
  Get<Rigidbody>("Holder").SetSimulated(true);
  EXPECT_THAT(Names(Physics::OverlapPoint({})), ElementsAre("Held", "Zone"));
}

TEST_F(QueryTest, WithoutASizeItFitsThePictureOrFollowsTheRectangle) {
  Load(R"(
- {name: Toy, Sprite: {picture: pets/common/bottle}, BoxCollider: {}}
- {name: Panel, position: [50, 0], RectTransform: {size: [4, 2]}, CircleCollider: {}}
)");
  const Bounds picture = Get<Sprite>("Toy").WorldBounds();
  EXPECT_THAT(Get<Collider>("Toy").GetBounds(), Spans(picture.Min(), picture.Max()));

  const Vec2 beside = Vec2(Find("Panel").GetTransform().Position()) + Vec2(2.5, 0);
  // The radius is half the longer side, 4 / 2 = 2, so the point 2.5 away is outside; the later
  // size of 2 by 6 makes it 3.
  EXPECT_EQ(Get<CircleCollider>("Panel").Radius(), 2);
  EXPECT_THAT(Physics::OverlapPoint(beside), IsEmpty());
  Get<RectTransform>("Panel").SetSize({2, 6});
  EXPECT_THAT(Names(Physics::OverlapPoint(beside)), testing::Contains("Panel"));
}

}  // namespace
}  // namespace Engine
