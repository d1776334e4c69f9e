/*
 * Drives pets through station visits: who is let in, what a visit announces and pays, how a stay
 * survives saving, and how a pet gets in unaided. A test builds its town from scene text with
 * Open, then either puts a pet straight into a socket with Seat or sets its need and steps the
 * game. Results are read from the pet, the station's clock, the points and the `events` list that
 * Note fills in order. Open has to come first, because Seat and the lookups need the objects it
 * creates. The last test needs no town and checks background scenery instead.
 */
#include "engine/core/clock.h"
#include "framework/core/sockets/socket.h"
#include "framework/save/serialization_policy.h"
#include "game/actors/actor_manager.h"
#include "game/actors/pet_test.h"
#include "game/stations/bed.h"
#include "game/stations/interactable_collider.h"
#include "game/ui/widgets/clock.h"

namespace {

using namespace Engine;
using namespace Game;
using namespace BinarySerialization;

class Stations : public Testing::PetTest {
 protected:
  static std::string Station(std::string_view kind, float x = 8, std::string_view name = "Station") {
    return fmt::format("- {{name: {}, template: stations/{}, position: [{}, 1.8]}}\n", name, kind, x);
  }

  // The registry is looked up in the loaded scene, so the sleep time can be added only after
  // StartTown.
  void Open(const std::string& objects) {
    StartTown(objects);
    Get<ActorManager>("Registry").AddSleepTime(10);
  }

  // Skips dragging and walking by handing the pet to the socket directly. The need is forced
  // first, so the station meets the pet with it already set. A failed ASSERT leaves just this
  // helper, not the calling test.
  void Seat(Actor& pet, Ref<ActorStateInfo> need, std::string_view station = "Station") {
    pet.GetActorStates()->ForceSwitchToState(need);
    ASSERT_TRUE(Get<Interactable>(station).GetSocket()->TryToReceive(pet.GetGameObject()));
    Wait(0.2f);
  }

  static int Points() { return Assets::Load<Framework::SavableIntValue>("CatExperience")->Value(); }
};

TEST_F(Stations, TurnAwayAPetWithAnotherNeed) {
  for (const char* kind : {"bed", "restroom", "medical_cabinet"}) {
    Restart();
    Open(PetAt("Cat", 3) + Station(kind));
    // The socket itself accepts the hungry pet, as Seat asserts. The refusal comes afterwards and
    // shows in the stopped clock, the pet back on the floor and the unpaid visit.
    Seat(Cat(), Needs().Hungry);
    EXPECT_FALSE(Get<Game::Clock>("Clock").IsRunning()) << kind;
    Wait(2);
    EXPECT_TRUE(Cat().IsOnFloor() && Cat().GetDraggable()->Enabled()) << kind;
    EXPECT_EQ(Cat().GetActorAnimator()->SkeletonAnimation()->GetMaskInteraction(), MaskInteraction::None);
    EXPECT_EQ(Points(), 0) << kind;
  }
}

TEST_F(Stations, AnnounceAVisitInOrderAndPayOnceForAnEarlyLeave) {
  Open(PetAt("Cat", 3) + Station("bed"));
  Interactable& bed = Get<Interactable>("Station");
  bed.OnActorReceiving.Subscribe(Note("receiving"));
  bed.OnActorReceived.Subscribe(Note("received"));
  bed.OnActorRemoved.Subscribe(Note("removed"));
  Interactable::OnActorArrived().Subscribe(Note("arrived"));
  Interactable::OnActorLeft().Subscribe(Note("left"));
  Seat(Cat(), Needs().Sleepy);
  bed.ThrowActorOutFromInteractable();
  Wait(15);
  // The bed is already empty here. A second payout would lift the points above 20, and a second
  // farewell would repeat "removed" or "left" in the list.
  bed.ThrowActorOutFromInteractable();
  EXPECT_THAT(events, testing::ElementsAre("receiving", "received", "arrived", "removed", "left"));
  EXPECT_EQ(Points(), 20);
}

TEST_F(Stations, PayNothingWhenTheGameCloses) {
  Open(PetAt("Cat", 3) + Station("bed"));
  const auto points = Assets::Load<Framework::SavableIntValue>("CatExperience");
  // Listening to the points themselves catches a payment made while the scene is being torn down,
  // when the pet is still in bed.
  points->ValueChanged.Subscribe(Note("paid"));
  Seat(Cat(), Needs().Sleepy);
  Restart();
  EXPECT_TRUE(events.empty());
}

TEST_F(Stations, RestoreOnlyARunningStayOfAKnownPet) {
  const auto record = [](std::string_view id) {
    SerializerOutput output;
    output.WriteString(id);
    return std::string(output.Buffer());
  };
  // The saved timer has 30 seconds. After 5 away it still runs, after 50 it has run out. The
  // remaining rows keep the good timer but spoil the record, so the stay must be dropped because
  // of the pet alone.
  const struct {
    std::string bytes;
    int secondsAway;
    bool restored;
  } cases[] = {{record("Cat"), 5, true},
               {record("Cat"), 50, false},
               {record("Yeti"), 5, false},
               {record("Cat").substr(0, 3), 5, false},
               {"\xff\xff\xff\xff\x07", 5, false}};
  for (const auto& [bytes, secondsAway, restored] : cases) {
    Restart();
    Open(PetAt("Cat", 3) + Station("bed") + Station("bed", 30, "Other"));
    auto serializer = Framework::Core::Managers::SaveSystem::CreateSceneSerializer();
    SerializerOutput timer;
    // A second bed supplies the timer bytes, so the bed under test has no running clock of its own
    // before it loads them.
    Get<Bed>("Other").GetClock().StartTimer(30);
    Get<Bed>("Other").GetClock().Save(serializer, timer);
    Service<Engine::Clock>().Skip(TimeSpan::FromSeconds(secondsAway));

    // What follows the record must not be read as part of it.
    const std::string file = bytes + record("Cat").substr(3);
    SerializerInput stationInput(file), timerInput(timer.Buffer());
    Bed& bed = Get<Bed>("Station");
    // The size covers `bytes` without the tail. For the row cut to 3 bytes the tail completes
    // "Cat" again, so a reader that ignored the size would wrongly restore the stay.
    bed.Load(serializer, static_cast<int>(bytes.size()), stationInput);
    bed.GetClock().Load(serializer, static_cast<int>(timer.Buffer().size()), timerInput);
    Wait(1);
    EXPECT_EQ(Cat().InSocket(), restored);
    // 30 seconds less 5 away and 1 waited leaves 24. A clock that is not running counts as 0.
    EXPECT_NEAR(bed.GetClock().IsRunning() ? bed.GetClock().RemainingSeconds() : 0, restored ? 24 : 0, 0.5f);
  }
}

TEST_F(Stations, LetASleepyPetClimbInByItselfButNotStraightBack) {
  Open(PetAt("Cat", 7.2f) + Station("sofa"));
  CatNeeds().ForceSwitchToState(Needs().Sleepy);
  const auto climbs = [&](float seconds) {
    return StepUntil(
        [&] {
          // Holding the pet in Idle while it is on the floor keeps its other animations from
          // shifting the moment of the climb.
          if (Cat().IsOnFloor()) Cat().GetActorAnimator()->SetState(ActorAnimationType::Idle);
          return Cat().InSocket();
        },
        seconds);
  };
  // The first climb falls between 19 and 22 seconds. After the throw-out the same need takes
  // longer: nothing for 27 seconds from the teleport, then a climb within 3 more.
  EXPECT_FALSE(climbs(19));
  ASSERT_TRUE(climbs(3));
  EXPECT_TRUE(Get<Bed>("SofaLeft").IsAutoInteracting);

  Wait(1);
  CatNeeds().ForceSwitchToState(Needs().Dirty);
  Get<Bed>("SofaLeft").ThrowActorOutFromInteractable();
  Wait(2);
  Cat().TeleportToPosition({6.5f, 0.5f, 0});
  CatNeeds().ForceSwitchToState(Needs().Sleepy);
  EXPECT_FALSE(climbs(27));
  EXPECT_TRUE(climbs(3));
}

TEST_F(Stations, ForgetAJumpThatWasRefused) {
  Open(PetAt("Cat", 6.5f) + Station("sofa"));
  Bed& bed = Get<Bed>("SofaLeft");
  bed.GetSocket()->shouldReceiveSocketHandler.Subscribe([] { return false; });
  CatNeeds().ForceSwitchToState(Needs().Sleepy);
  Cat().GetActorAnimator()->SetState(ActorAnimationType::Idle);
  Get<InteractableCollider>("SofaLeft").EnableIntractability();
  ASSERT_TRUE(StepUntil([&] { return bed.IsAutoInteracting; }, 1));
  // The jump has to be seen starting before this wait, or an AI that has not yet been switched off
  // would satisfy it at once.
  ASSERT_TRUE(StepUntil([&] { return Cat().ActorAI->Enabled(); }, 1));
  EXPECT_FALSE(bed.IsAutoInteracting);
  EXPECT_TRUE(Cat().GetDraggable()->Enabled() && bed.GetSocket()->Enabled());
}

TEST_F(Stations, CatchAPetDroppedFromAbove) {
  Open(PetAt("Cat", 3) + Station("bed"));
  CatNeeds().ForceSwitchToState(Needs().Sleepy);
  // The drop point shares the bed's x of 8 but lies well above its 1.8, so the pet is caught while
  // falling and not on release.
  Drag(CatBody(), {8, 6.2f});
  EXPECT_FALSE(Cat().InSocket());
  EXPECT_TRUE(StepUntil([&] { return Cat().InSocket(); }, 2));
}

TEST_F(Stations, SeatTwoFaceToFaceOnTheSofa) {
  Open(PetAt("Cat", 3) + PetAt("Dog", 12) + Station("sofa"));
  Cat().ChangeFacingDirection(-1);
  Seat(Cat(), Needs().Sleepy, "SofaLeft");
  Seat(Dog(), Needs().Sleepy, "SofaRight");
  EXPECT_TRUE(Cat().IsFaceToFaceWith(Dog(), 1, 0.2f));
  Get<Bed>("SofaLeft").ThrowActorOutFromInteractable();
  // The cat faced left before sitting down. Leaving has to bring that facing back, whichever way
  // the seat turned it.
  EXPECT_EQ(Cat().GraphicsTransform()->LocalScale(), Vec3(-1, 1, 1));
}

TEST_F(Stations, KeepTheSpongeUntilTheShowerIsEmpty) {
  Open(PetAt("Cat", 3) + PetAt("Dog", 12) + Station("shower"));
  Seat(Cat(), Needs().Dirty, "ShowerLeft");
  Wait(3);
  Seat(Dog(), Needs().Dirty, "ShowerRight");
  Wait(3);
  // About 6.4 seconds after the cat got in it is done, while the dog is only some 3.2 seconds into
  // its own wash and still needs the sponge.
  EXPECT_TRUE(!Cat().InSocket() && Find("Sponge").ActiveSelf());
  Wait(3);
  EXPECT_FALSE(Find("Sponge").ActiveSelf());
  EXPECT_EQ(Cat().Base()->Parent(), &Cat().GetTransform());
}

TEST_F(Stations, AreFoundByTheNeedIconIfTheyAreFree) {
  Open(PetAt("Cat", 3) + PetAt("Dog", 12) + Station("bed", 40, "Far") + Station("bed", 8) + Station("bed", 20, "Next") +
       "- {name: Table, position: [6, 2], NeedDestination: {_need: Hungry}}");
  Seat(Dog(), Needs().Sleepy);
  // No station serves Sick, so the cat stays at 3. For Sleepy the bed at 8 is nearest but holds
  // the dog, and 20 beats 40 although the far bed is listed first.
  for (const auto& [need, x] : {std::pair(Needs().Sick, 3), {Needs().Hungry, 6}, {Needs().Sleepy, 20}}) {
    CatNeeds().ForceSwitchToState(need);
    Wait(0.5f);
    Tap(PositionOf("Actor_Cat/Need"));
    EXPECT_EQ(PositionOf("Actor_Cat").x, x) << need->Name();
  }
}

TEST_F(Stations, HaveSceneryThatTrailsTheCamera) {
  Start("- {name: Scenery, LayersParallax: {_layersAndZDepthDictionary: [[Hills, 5]]}, children: [{name: Hills}]}");
  Camera::Main()->GetTransform().Translate({1, 0, 0});
  Step(2);
  // At depth 5 the layer follows half of the camera's move, so 1 unit becomes 0.5.
  EXPECT_LT(glm::distance(Find("Hills").GetTransform().Position(), Vec3(0.5f, 0, 5)), 1e-4f);
}

}  // namespace
