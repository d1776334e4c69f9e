/*
 * Drags objects about with simulated fingers in small scenes and checks where they land, what they
 * are attached to and which events they raise in which order. A case starts a scene, lets the toy
 * settle, and then subscribes handlers that append words to one shared list, so the list shows the
 * order across the toy and its zones. Gestures either let go at the end or leave the object in
 * hand for further moves. The later fixture adds a room and a camera, for the cases where a drag
 * slides the view or is held back by its edges.
 */
#include "engine/physics/physics.h"
#include "engine/platform/device.h"
#include "framework/core/drag/collider_material.h"
#include "framework/core/drag/covered_edges.h"
#include "framework/core/drag/draggable_event_subscriber.h"
#include "framework/core/drag/draggable_modules.h"
#include "framework/core/drag/placement_collider.h"
#include "framework/core/sockets/socket.h"
#include "framework/core/sockets/zone.h"
#include "framework/core/sound/audio_controller.h"
#include "framework/rooms/room_manager.h"
#include "framework/touch_test.h"

namespace Framework::Core {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

MATCHER_P2(IsAt, x, y, "") { return glm::distance(arg, Vec2(x, y)) < 0.03f; }

/// Toys are unit squares about their position.
class DraggableTest : public Testing::TouchTest {
 protected:
  // Its top is at 2.9 + 0.1 = 3 and it runs from x = 7 to 11, so a toy at rest on it has its
  // centre at 3.5.
  static constexpr std::string_view Shelf =
      "- {name: Shelf, position: [9, 2.9], BoxCollider: {size: [4, 0.2]}, PlacementCollider: {}}\n";

  /// The toy stands on the ground at (3, 0.6).
  void StartWithToy(std::string_view more = "", std::string_view managers = "") {
    // Starts 0.1 above its resting place and settles during the wait, so handlers added afterwards
    // do not hear that first landing.
    Start(fmt::format("{}- {{name: Toy, template: draggable, position: [3, 0.7]}}\n{}", Floor, more), managers);
    toy = Get<Draggable>("Toy");
    Wait(0.5f);
  }

  void NoteToy() {
    toy->onPointerDown.Subscribe(Note("down"));
    toy->onPointerMoved.Subscribe(Note("moved"));
    toy->onPointerTap.Subscribe(Note("tap"));
    toy->onPointerUp.Subscribe([&](const UpInputData& up) {
      events.push_back(up.discarded ? "discarded" : up.isTap ? "quick up" : "up");
    });
    toy->OnPlacedOnGround.Subscribe(Note("placed"));
    toy->OnDroppedInAir.Subscribe(Note("in air"));
    toy->OnBeginFall.Subscribe(Note("fall"));
    toy->OnEndFall.Subscribe(Note("end fall"));
    toy->OnFellDown.Subscribe(Note("landed"));
  }

  void NoteZone(const std::string& name, bool alsoEveryFrame = false) {
    Zone& zone = Get<Zone>(name);
    zone.onDraggableEnter.Subscribe(Note(name + " enter"));
    zone.onDraggableExit.Subscribe(Note(name + " exit"));
    zone.onDraggableDrop.Subscribe(Note(name + " drop"));
    // Stay and drag repeat from frame to frame and would swamp the lists of cases that only follow
    // entering, leaving and dropping.
    if (!alsoEveryFrame) return;
    zone.onDraggableStay.Subscribe(Note(name + " stay"));
    zone.onDraggableDrag.Subscribe(Note(name + " drag"));
  }

  static std::string ZoneAt(std::string_view name, float x, float y, int order = 0) {
    return fmt::format(
        "- {{name: {}, position: [{}, {}], SortingGroup: {{order: {}}}, BoxCollider: {{isTrigger: true}}, "
        "Zone: {{}}}}\n",
        name, x, y, order);
  }

  // Leaves the finger down with the toy in hand, unlike Put, which lets go and allows time for a
  // fall.
  void Lift(Vec2 to) { Carry(PositionOf("Toy"), to); }
  void Put(Vec2 to) {
    Drag(PositionOf("Toy"), to);
    Wait(1.5f);
  }

  std::vector<float> VolumesPlaying() {
    std::vector<float> volumes;
    for (const AudioController* sound : toy->GetComponentsInChildren<AudioController>()) {
      if (sound->IsPlaying()) volumes.push_back(sound->Volume());
    }
    return volumes;
  }

  Ref<Draggable> toy;
};

TEST_F(DraggableTest, TellsATapFromAHoldFromADrag) {
  StartWithToy();
  Put({3, 1.5f});
  NoteToy();
  Tap({3, 1.5f});
  // A second tap right after the first still ends in a quick up but raises no tap event of its
  // own.
  Tap({3, 1.5f});
  EXPECT_THAT(TakeEvents(), ElementsAre("down", "tap", "quick up", "down", "quick up"));

  Down({3, 1.5f});
  Wait(0.3f);
  Up();
  EXPECT_THAT(TakeEvents(), ElementsAre("down", "up", "placed"));

  // Small movements add up, and a carry is never a tap however short it is.
  Down({3, 1.5f});
  // Movement is measured from the press: 0.016 is not yet a drag, but a further 0.008, small by
  // itself, makes 0.024 and is one.
  MoveTo({3.016f, 1.5f}, 2);
  EXPECT_FALSE(toy->WasDragged());
  MoveTo({3.024f, 1.5f});
  Up();
  EXPECT_THAT(TakeEvents(), ElementsAre("down", "moved", "up", "placed"));

  // Spends itself on the next touch: that one ends as an ordinary up with a placement, and the one
  // after is a tap again.
  toy->skipNextTap = true;
  Tap({3, 1.5f});
  Tap({3, 1.5f});
  EXPECT_THAT(TakeEvents(), ElementsAre("down", "up", "placed", "down", "tap", "quick up"));
}

TEST_F(DraggableTest, AnnouncesACarryThroughZonesInOrder) {
  StartWithToy(ZoneAt("Low", 3, 1, 5) + ZoneAt("High", 4.5f, 1, 10));
  NoteToy();
  NoteZone("Low", true);
  NoteZone("High", true);
  toy->onZoneEnter.Subscribe(Note("enter"));
  toy->onZoneExit.Subscribe(Note("exit"));
  toy->onZoneDrop.Subscribe(Note("drop"));
  toy->onPointerDrag.Subscribe(Note("drag"));
  toy->onPointerHold.Subscribe(Note("hold"));

  Down({3, 0.6f});
  // Zones under the toy are entered before the press itself is announced.
  EXPECT_THAT(TakeEvents(), ElementsAre("Low enter", "enter", "Low stay", "down"));
  MoveTo({3.1f, 0.6f});
  EXPECT_THAT(TakeEvents(), ElementsAre("Low stay", "Low drag", "moved", "drag", "hold"));
  EXPECT_THAT(PositionOf("Toy"), IsAt(3, 0.6f));
  // At 3.9 the toy spans 3.4 to 4.4, so it touches both Low, which ends at 3.5, and High, which
  // begins at 4. High has the greater order and is told first.
  MoveTo({3.9f, 1.5f});
  EXPECT_THAT(TakeEvents(),
              ElementsAre("High enter", "enter", "High stay", "High drag", "Low stay", "Low drag", "drag", "hold"));
  Step();
  EXPECT_THAT(TakeEvents(), ElementsAre("High stay", "Low stay", "hold"));
  MoveTo({4.6f, 1.5f});
  EXPECT_THAT(TakeEvents(), ElementsAre("Low exit", "exit", "High stay", "High drag", "drag", "hold"));
  Up();
  // On release the toy leaves the zone before the drop is announced, and it raises its own drop
  // before the zone does.
  EXPECT_THAT(TakeEvents(), ElementsAre("High exit", "exit", "drop", "High drop", "up", "placed"));
}

TEST_F(DraggableTest, ADropGoesFirstToTheZoneDrawnInFrontWhateverItsOwnOrderSays) {
  // Each zone's group is nested in its owner's: the bed stands behind the toy, though its seat's own order is higher.
  StartWithToy(R"(
- name: Bed
  position: [5, 1]
  SortingGroup: {order: -1700}
  children: [{name: BedSeat, SortingGroup: {order: 5}, BoxCollider: {size: [3, 1], isTrigger: true}, Zone: {}}]
- name: Plaything
  position: [6, 1]
  SortingGroup: {order: -1500}
  children: [{name: ToySeat, SortingGroup: {order: -1501}, BoxCollider: {isTrigger: true}, Zone: {}}]
)");
  NoteZone("BedSeat");
  NoteZone("ToySeat");

  // BedSeat runs from 3.5 to 6.5, so the toy enters it first and at x = 6 lies over both seats.
  // ToySeat still gets the drop first, as its owner's -1500 is above the bed's -1700.
  Carry({3, 0.6f}, {4, 1});
  MoveTo({6, 1});
  Up();
  EXPECT_THAT(TakeEvents(), ElementsAre("BedSeat enter", "ToySeat enter", "ToySeat exit", "ToySeat drop",
                                        "BedSeat exit", "BedSeat drop"));
}

TEST_F(DraggableTest, TwoFingersCarryTwoObjectsAndTheLowerOneEndsInFront) {
  StartWithToy("- {name: Other, template: draggable, position: [8, 0.7]}");
  Draggable& other = Get<Draggable>("Other");
  other.bonusOrderWhenHeld.Subscribe([](int& bonus) { bonus = 10; });
  Carry({3, 0.6f}, {5, 5}, 0);
  Carry({8, 0.6f}, {10, 4}, 1);
  EXPECT_THAT(PositionOf("Toy"), IsAt(5, 5));
  EXPECT_THAT(PositionOf("Other"), IsAt(10, 4));
  EXPECT_EQ(toy->sortingGroup->GetSortingLayer().Name(), "DRAGGABLE");
  EXPECT_EQ(toy->sortingGroup->SortingOrder(), 32000);
  // The second object held comes one above the first, at 32001, and its bonus of 10 makes 32011.
  EXPECT_EQ(other.sortingGroup->SortingOrder(), 32011);

  MoveTo({5.05f, 1.2f}, 3, 0);
  Up(0);
  MoveTo({11.05f, 2}, 3, 1);
  Up(1);
  Wait(0.5f);
  EXPECT_THAT(PositionOf("Toy"), IsAt(5, 1.2f));
  EXPECT_THAT(PositionOf("Other"), IsAt(11, 2));
  EXPECT_EQ(ParentOf("Other"), "Floor");
  EXPECT_EQ(toy->sortingGroup->GetSortingLayer().Name(), "INTERACTIVE");
  EXPECT_GT(toy->sortingGroup->SortingOrder(), other.sortingGroup->SortingOrder());
}

TEST_F(DraggableTest, AnOffsetInHandLiftsItClearOfTheFinger) {
  StartWithToy();
  // At this density a screen 720 pixels high measures 720 / 180 = 4 inches, so it must be set
  // before the toy is lifted.
  Service<Device>().SetDpi(180);
  toy->yOffsetInHand = 1;
  Lift({3, 3});
  // Half a unit from the finger to its bottom, and half a unit of offset on a screen four inches high.
  EXPECT_THAT(PositionOf("Toy"), IsAt(3, 4));
}

TEST_F(DraggableTest, AThrowFliesAtALimitedSpeedAndRestsOnTheShelf) {
  StartWithToy(Shelf);
  Lift({3, 6});
  NoteToy();
  MoveTo({4.05f, 6}, 5);
  Up();
  EXPECT_NEAR(toy->GetRigidbody()->Velocity().x, 12, 0.01f);
  Wait(2);
  EXPECT_THAT(events, ElementsAre("up", "in air", "fall", "end fall", "landed"));
  EXPECT_EQ(ParentOf("Toy"), "Shelf");
  EXPECT_NEAR(toy->GetLowestPoint(), 3, 0.01f);
  EXPECT_TRUE(toy->GetRigidbody()->IsKinematic());

  // Holding it without moving lets it fall again, onto the same spot.
  const Vec2 rest = PositionOf("Toy");
  Down(rest);
  Wait(0.3f);
  Up();
  Wait(0.5f);
  EXPECT_THAT(PositionOf("Toy"), IsAt(rest.x, rest.y));
  EXPECT_TRUE(toy->GetRigidbody()->IsKinematic());
}

TEST_F(DraggableTest, AFallPassesThroughWhateverWillNotHoldIt) {
  StartWithToy(std::string(Shelf) + "- {name: Beam, position: [9, 4], BoxCollider: {size: [4, 0.2]}}");
  // The shelf refuses the toy by this answer and the beam has no PlacementCollider at all, so the
  // fall goes through both.
  Get<PlacementCollider>("Shelf").canHoldCollider.Subscribe([] { return false; });
  Put({9, 6});
  EXPECT_EQ(ParentOf("Toy"), "Ground");
  EXPECT_THAT(PositionOf("Toy"), IsAt(9, 0.6f));
  EXPECT_FALSE(Physics::GetIgnoreCollision(*toy->supportCollider, Get<Collider>("Beam")));
}

TEST_F(DraggableTest, LetGoOverAContainerItFallsToTheLowestFloorWithinThat) {
  StartWithToy(R"(
- {name: Crate, template: draggable, position: [9, 4], BoxCollider#touch: {size: [3, 3]}, Zone: {}, Draggable: {ignoreGravity: true}}
- {name: Lid, layer: FLOOR, position: [9, 4], EdgeCollider: {}, PlacementCollider: {}}
- {name: Bottom, layer: FLOOR, position: [9, 3], EdgeCollider: {}, PlacementCollider: {}}
)");
  // Let go at 5, inside the crate's span of 2.5 to 5.5, it passes the lid at 4 and rests on the
  // bottom at 3, which puts its centre at 3 + 0.5.
  Put({9, 5});
  EXPECT_EQ(ParentOf("Toy"), "Bottom");
  EXPECT_THAT(PositionOf("Toy"), IsAt(9, 3.5f));
}

TEST_F(DraggableTest, OneThatStartsUnderTheRoomIsPutOnTheGround) {
  StartWithToy("- {name: Lost, template: draggable, position: [8, -5]}");
  EXPECT_THAT(PositionOf("Lost"), IsAt(8, 0.6f));
}

TEST_F(DraggableTest, WithNothingToLandOnItFallsFromWhereItWas) {
  // Floor is left out, so the search for something below finds nothing; the toy keeps its place
  // and logs that once.
  Start("- {name: Toy, template: draggable, position: [3, 5]}");
  EXPECT_THAT(PositionOf("Toy"), IsAt(3, 5));
  EXPECT_EQ(CountLogged("no bottom collider for Toy"), 1);
}

TEST_F(DraggableTest, APauseInMidDragLetsGoWithoutADrop) {
  StartWithToy(ZoneAt("Tray", 6, 5));
  Lift({6, 5});
  NoteToy();
  NoteZone("Tray");
  GetRuntime().SetPaused(true);
  GetRuntime().SetPaused(false);
  Step();
  // The finger is still down but no longer holds the toy: it goes on to x = 10 while the toy falls
  // at 6. The 90 frames give the fall time to end.
  MoveTo({10, 5}, 90);
  Up();
  EXPECT_THAT(events, ElementsAre("Tray exit", "discarded", "in air", "fall", "end fall", "landed"));
  EXPECT_THAT(PositionOf("Toy"), IsAt(6, 0.6f));
  EXPECT_FALSE(toy->IsInHand());
}

TEST_F(DraggableTest, SurvivesWhatHandlersDoInsideAnyOfItsEvents) {
  StartWithToy();
  using Subscribe = std::function<void(Draggable&, std::function<void()>)>;
  // Wraps a pointer to an event member, so that events with different arguments can all be tried
  // with one action that takes none.
  const auto on = [](auto event) -> Subscribe { return [=](Draggable& d, auto act) { (d.*event).Subscribe(act); }; };
  using D = Draggable;
  const Subscribe moments[] = {
      on(&D::onPointerDown),  on(&D::onPointerMoved), on(&D::onPointerDrag), on(&D::onPointerHold), on(&D::onZoneEnter),
      on(&D::onZoneStay),     on(&D::onZoneDrag),     on(&D::onZoneExit),    on(&D::onZoneDrop),    on(&D::onPointerUp),
      on(&D::OnDroppedInAir), on(&D::OnBeginFall),    on(&D::OnEndFall),     on(&D::OnFellDown)};
  // Each action takes away something the event may still be working with: the object itself, a
  // zone under it, or the touch, which is handed to the other toy.
  const std::function<void(Draggable&)> mischief[] = {
      [](Draggable& d) { DestroyNow(d.GetGameObject()); },
      [](Draggable& d) { d.GetGameObject().SetActive(false); },
      [](Draggable&) { DestroyNow(Scenes::FindObject("Tray")); },
      [&](Draggable& d) {
        Inputs().SwitchInput(d, *toy, {3, 0.6f});
      },
  };
  // Two zones share one spot, so when Tray is destroyed inside an event, Mat is still there to be
  // handled.
  AddFile("scenes/Trial.yaml",
          "- {name: Victim, template: draggable, position: [8, 0.7]}\n" + ZoneAt("Tray", 8, 3) + ZoneAt("Mat", 8, 3));
  for (const Subscribe& moment : moments) {
    for (const auto& act : mischief) {
      const Ref<Scene> trial = Scenes::Load("Trial");
      Wait(0.3f);
      bool acted = false;
      Draggable& victim = Get<Draggable>("Victim");
      moment(victim, [&] {
        // Acts only the first time, since events such as hold and stay can come many times in one
        // drag. The flag is set before the action runs, so an event raised by the action itself
        // cannot start it again.
        if (!std::exchange(acted, true)) act(victim);
      });
      Drag({8, 0.6f}, {8, 3});
      Wait(0.7f);
      ASSERT_TRUE(acted) << "moment " << &moment - moments;
      EXPECT_EQ(Inputs().InputsCount(), 0);
      // The handler refers to locals of this pass, so the victim must go before they do. It may be
      // inactive by now, hence the wider search.
      DestroyNow(Scenes::FindObject("Victim", Inactive::Include));
      static_cast<void>(Scenes::UnloadAsync(trial));
      Step();
      toy->GetTransform().SetPosition(Vec2(3, 0.6f));
    }
  }
}

TEST_F(DraggableTest, LandsLouderFromHigherUpButSilentlyTheFirstTime) {
  StartWithToy(Shelf);
  toy->dropSound = DefaultDropSounds::Custom;
  toy->customDropSound = Assets::Load<AudioClip>("drop/wood");
  toy->muteNextDropsound = true;
  // The first landing uses up the mute. On the shelf the centre rests at 3.5, so 4.5 means a fall
  // of 1 and gives 0.25, 3.7 a fall of 0.2 and 0.15, and 7 a fall of 3.5 and full volume. The last
  // is let go low over the ground.
  const std::pair<Vec2, float> cases[] = {
      {{9, 4.5f}, 0}, {{9, 4.5f}, 0.25f}, {{9, 3.7f}, 0.15f}, {{9, 7}, 1}, {{3, 1.5f}, 0.2f}};
  for (const auto& [from, volume] : cases) {
    Drag(PositionOf("Toy"), from);
    // Stops as soon as the toy has come to rest, while its sound still plays. The wait at the end
    // lets the sound die away, so it is not added to the next sum.
    ASSERT_TRUE(StepUntil([&] { return toy->GetRigidbody()->IsKinematic(); }));
    const std::vector<float> volumes = VolumesPlaying();
    EXPECT_NEAR(std::accumulate(volumes.begin(), volumes.end(), 0.0f), volume, 0.03f);
    Wait(2);
  }
}

TEST_F(DraggableTest, AMaterialReactsOnlyToItsKindOfArrival) {
  AddFile("templates/dust.yaml", "{name: Dust, SortingGroup: {}}");
  AddSettings(
      "Sand: {ColliderMaterial: {triggerType: Placed, overrideDropSound: true, audioClips: drop/paper, "
      "gameObjects: templates/dust}}");
  StartWithToy();
  // A falling toy ends on Ground and a placed one on Floor, so both carry the material and only
  // the kind of arrival can decide.
  for (const char* name : {"Floor", "Ground"}) {
    Find(name).AddComponent<ColliderMaterialEntity>()->socketMaterial = Assets::Load<ColliderMaterial>("Sand");
  }
  toy->dropSound = DefaultDropSounds::Custom;
  toy->customDropSound = Assets::Load<AudioClip>("drop/wood");
  Put({5, 5});
  Wait(1);
  EXPECT_EQ(Scenes::FindObject("Dust (ColliderMaterialFX)"), nullptr);

  Drag(PositionOf("Toy"), {7, 1.5f});
  GameObject& dust = Find("Floor/Dust (ColliderMaterialFX)");
  EXPECT_THAT(PositionOf(dust.Name()), IsAt(7, 1.5f));
  EXPECT_TRUE(dust.DoNotSave());
  EXPECT_EQ(dust.GetComponent<SortingGroup>()->SortingOrder(), toy->sortingGroup->SortingOrder());
  // A single sound at 0.3 shows that the material's clip replaces the toy's own instead of joining
  // it.
  EXPECT_THAT(VolumesPlaying(), ElementsAre(0.3f));
}

TEST_F(DraggableTest, DestroyMeLetsGoOfItUnlessItIsForEver) {
  StartWithToy();
  Lift({3, 1.5f});
  NoteToy();
  toy->onDestroyed.Subscribe(Note("destroyed"));
  toy->DestroyMe();
  Step();
  EXPECT_THAT(TakeEvents(), ElementsAre("end fall", "destroyed", "discarded", "placed"));

  // Inactive and set to be destroyed only when active, the toy survives the first call. With that
  // setting cleared the same call destroys it, and the reference then equals nullptr.
  toy->GetGameObject().SetActive(false);
  toy->destroyOnlyIfActive = true;
  toy->DestroyMe(true);
  Step();
  ASSERT_NE(toy, nullptr);
  toy->destroyOnlyIfActive = false;
  toy->DestroyMe(true);
  Step();
  EXPECT_EQ(toy, nullptr);
}

TEST_F(DraggableTest, RespawnsOnlyWhenForcedOrWaitingAndGrowsBack) {
  StartWithToy();
  toy->respawnInterval = 1;
  toy->TryToRespawn();
  EXPECT_FALSE(toy->IsRespawning());
  toy->TryToRespawn(true);
  toy->GetGameObject().SetActive(false);
  toy->TryToRespawn();
  EXPECT_EQ(CountLogged("Try to respawn: Toy"), 1);
  Wait(1.1f);
  EXPECT_EQ(CountLogged("Try to respawn: Toy"), 2);

  toy->onBeforeRespawned.Subscribe(Note("before"));
  toy->onRespawned.Subscribe(Note("respawned"));
  // Shrunk first, so that growing back to 1 can be seen.
  toy->GetTransform().SetLocalScale(0.1f);
  toy->RespawnModule().OnRespawnInOriginalParent.Raise();
  Wait(0.6f);
  EXPECT_THAT(events, ElementsAre("before", "respawned"));
  EXPECT_TRUE(toy->IsActiveAndEnabled() && !toy->IsRespawning());
  EXPECT_FLOAT_EQ(toy->GetTransform().LocalScale().x, 1);
}

TEST_F(DraggableTest, ItsCollidersFitItsPictureWhateverThePivot) {
  StartWithToy("- {name: Apple, template: draggable, position: [8, 2], Sprite: {picture: food/apple}}");
  Wait(1);
  Draggable& apple = Get<Draggable>("Apple");
  const Bounds fitted = apple.draggableCollider->GetBounds();
  EXPECT_NEAR(fitted.Min().y, 0.1f, 0.01f);
  // The lower edge is on the ground at 0.1 while the position is about 0.12, so this picture's
  // pivot lies near its foot and not in its middle.
  EXPECT_NEAR(PositionOf("Apple").y, 0.12f, 0.03f);

  // Spoils the size on purpose, so only a fresh fit to the picture can bring the old bounds back.
  apple.draggableCollider.As<BoxCollider>()->SetSize({5, 5});
  apple.CalculateColliders();
  EXPECT_THAT(Vec2(apple.draggableCollider->GetBounds().Max()), IsAt(fitted.Max().x, fitted.Max().y));
}

TEST_F(DraggableTest, ATransformTweenReplacesTheLastOfItsKind) {
  StartWithToy();
  toy->TransformScale(3.0f, 0.2f, 0, {}, Note("first"));
  toy->TransformRotate(90, 0.2f, 0, {}, Note("turned"));
  // Takes the place of the first scaling, whose callback then never runs. The rotation is of
  // another kind and goes on to its end.
  toy->TransformScale(2.0f, 0.1f, 0, {}, Note("second"));
  Wait(0.3f);
  toy->TransformOffset({9, 9}, 0.1f, 0, {}, Note("moved"));
  toy->CancelReceivingTransforms();
  Wait(0.3f);
  EXPECT_THAT(events, ElementsAre("second", "turned"));
  EXPECT_EQ(toy->GetTransform().LocalScale(), Vec3(2, 2, 1));
}

class Listener : public DraggableEventSubscriber {
 public:
  std::vector<std::string> heard;

 private:
  void OnPointerDown(const DownInputData&) override { heard.push_back("down"); }
  void OnPointerTap(const UpInputData&) override { heard.push_back("tap"); }
  void OnZoneDrop(const ZoneEventData& zone, const DraggableEventData&) override { heard.push_back(zone.Zone->Name()); }
  void OnSocketReceived(Socket& socket) override { heard.push_back("in " + socket.Name()); }
  void OnSocketRemove(Socket& socket) override { heard.push_back("out of " + socket.Name()); }
  void OnBegunFall() override { heard.push_back("fall"); }
  void OnGroundDropped(const Collision& collision) override { heard.push_back(collision.collider->Name()); }
};

TEST_F(DraggableTest, ASubscriberHearsItsDraggableOnlyWhileEnabledOrForced) {
  StartWithToy(ZoneAt("Tray", 3, 5));
  const Ref<Listener> own = Find("Toy").AddComponent<Listener>();
  const Ref<Listener> below = GameObject::Create("Part", &toy->GetTransform())->AddComponent<Listener>();
  Put({3, 5});
  EXPECT_THAT(std::exchange(own->heard, {}), ElementsAre("down", "Tray", "fall", "Ground"));
  EXPECT_THAT(std::exchange(below->heard, {}), ElementsAre("down", "Tray", "fall"));

  own->SetEnabled(false);
  below->SetEnabled(false);
  // Lets one event through although the listener is disabled: it hears the press but not the tap
  // that follows.
  below->forceNextEvent = true;
  Tap({3, 0.6f});
  EXPECT_THAT(own->heard, IsEmpty());
  EXPECT_THAT(below->heard, ElementsAre("down"));
}

TEST_F(DraggableTest, ASubscriberHearsOfSocketsAndARespawnEmptiesTheSocket) {
  StartWithToy(R"(
- {name: Cup, template: socketable, with: {tag: Item}, position: [8, 0.7]}
- {name: Hook, template: socket, with: {tag: Item}, position: [8, 4]}
)");
  const Ref<Listener> listener = Find("Cup").AddComponent<Listener>();
  Drag({8, 0.6f}, {8, 4});
  Wait(0.5f);
  Get<Draggable>("Cup").TryToRespawn(true);
  // The hook is heard of first as a zone and then as a socket, and the forced respawn takes the
  // cup out again.
  EXPECT_THAT(listener->heard, ElementsAre("down", "Hook", "in Hook", "out of Hook"));
}

class DraggableInRoomTest : public DraggableTest {
 protected:
  /// The room reaches from x = 0 to `width`, and the camera starts at its left end.
  void StartInRoom(float width) {
    AddFile("scenes/Hall.yaml", "[]");
    AddSettings(fmt::format(R"(
HallArea: {{RoomArea: {{_areaIdentifier: all, _bounds: {{center: [{}, 3.84, 0], size: [{}, 7.68, 0]}}}}}}
HallReach: {{like: HallArea}}
Hall: {{Room: {{_roomUniqueId: hall, _roomAreas: [HallArea, HallReach], _staticHierarchy: Hall,
              _defaultCameraPositionInRoom: 0}}}}
)",
                            width / 2, width));
    StartWithToy("", "{MainCameraManager: {}}, {RoomManager: {_startRoom: Hall, _rooms: Hall}}");
    Bounds visual;
    ASSERT_TRUE(Managers::FindManager<Managers::RoomManager>()->GetCurrentBounds(visual, usable));
  }

  float CameraX() { return PositionOf("Main Camera").x; }

  Bounds usable;
};

TEST_F(DraggableInRoomTest, NearASideItSlidesTheCameraWhichStopsWhereTheFingerStops) {
  StartInRoom(60);
  const float start = CameraX();
  Lift({12.5f, 4});
  // Near the edge the toy keeps its place on the screen while the view slides, so this distance
  // must stay the same.
  const float ahead = PositionOf("Toy").x - CameraX();
  Wait(0.5f);
  EXPECT_GT(CameraX(), start + 3);
  EXPECT_NEAR(PositionOf("Toy").x - CameraX(), ahead, 0.01f);

  // Out of the zone, the view stops at once: it doesn't ease on past the finger, nor after the release.
  MoveTo({CameraX(), 4});
  const float stopped = CameraX();
  Wait(2.2f);
  EXPECT_EQ(CameraX(), stopped);
  MoveTo({CameraX() - 3, 4});
  Up();
  Wait(2);
  EXPECT_EQ(CameraX(), stopped);
}

TEST_F(DraggableInRoomTest, StaysClearOfTheButtonsAtAnEdgeAndSlidesTheViewBeforeThem) {
  StartInRoom(60);
  // The view shows 7.68 units over 720 pixels, so 187.5 pixels make 187.5 * 7.68 / 720 = 2 units.
  // The band from 200 to 700 reaches from about 2.1 to 7.5 units, which takes in a toy at y = 4
  // but not one at y = 1.
  Service<CoveredEdges>().right = {187.5f, 200, 700};  // two units of the view, level with the toy
  const float start = CameraX(), halfView = 6.8267f;
  // Three and a half units from the screen's edge: clear of the zone by the edge, in the zone by the buttons.
  Lift({start + halfView - 3.5f, 4});
  Wait(0.3f);
  EXPECT_GT(CameraX(), start + 0.2f);

  // Pulled on past the edge of the screen, it stops at the buttons.
  MoveTo({CameraX() + halfView + 1, 4});
  // Checked frame by frame with the camera read afresh, because the limit moves along with the
  // sliding view.
  for (int frame = 0; frame < 10; ++frame) {
    Step();
    EXPECT_LE(toy->draggableCollider->GetBounds().Max().x, CameraX() + halfView - 2 + 0.01f);
  }
  // Lower down than the buttons, it goes to the screen's edge.
  MoveTo({CameraX() + halfView + 1, 1});
  Step();
  EXPECT_GT(toy->draggableCollider->GetBounds().Max().x, CameraX() + halfView - 0.1f);
  Up();
}

TEST_F(DraggableInRoomTest, StaysInsideANarrowRoomWhoseCameraStaysCentred) {
  StartInRoom(10);
  // The finger goes past the room's right side at 10. The side is kept by supportCollider and the
  // top by draggableCollider.
  Lift({11.5f, 7.6f});
  EXPECT_NEAR(toy->supportCollider->GetBounds().Max().x, usable.Max().x, 0.001f);
  EXPECT_NEAR(toy->draggableCollider->GetBounds().Max().y, usable.Max().y, 0.001f);
  EXPECT_FLOAT_EQ(CameraX(), 5);
}

TEST_F(DraggableInRoomTest, OneLeftSuspendedFallsBeforeTheRoomIsSaved) {
  StartInRoom(20);
  toy->GetRigidbody()->SetSimulated(false);
  toy->GetTransform().SetPosition(Vec2(3, 5));
  const auto rooms = Managers::FindManager<Managers::RoomManager>();
  // Raised by hand instead of saving the room; it lets the hanging toy drop, so it ends on the
  // ground at 0.6.
  rooms->OnRoomBeforeSave.Raise(*rooms->CurrentRoom());
  Wait(1.5f);
  EXPECT_THAT(PositionOf("Toy"), IsAt(3, 0.6f));
}

}  // namespace
}  // namespace Framework::Core
