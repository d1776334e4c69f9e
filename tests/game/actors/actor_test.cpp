/*
 * Builds small scenes out of YAML text, plays them with simulated presses and checks how pets
 * behave: carrying, shadows, seats, facing, animations, taps, analytics and settings. A test that
 * needs pets adds its settings or services first and then calls `StartTown`, which puts the pets
 * from `PetAt` into the scene. Input goes in through `Carry`, `Up`, `Drag` and `Tap`, and `Step`,
 * `Wait` or `StepUntil` let the game run on before the state is read. Checks that follow a call
 * with no step between them demand that the effect is there at once. Errors that a test provokes
 * are collected with `TakeError`.
 */
#include "engine/animation/skeleton_sprite.h"
#include "engine/particles/particle_system.h"
#include "framework/core/drag/placement_collider.h"
#include "framework/core/sockets/socket.h"
#include "framework/rooms/garbage_handler.h"
#include "game/actors/actor_interaction.h"
#include "game/actors/actor_manager.h"
#include "game/actors/actor_shadow.h"
#include "game/actors/growth/actor_experience.h"
#include "game/actors/pet_test.h"
#include "services/analytics/firebase_initializer.h"
#include "services/analytics/local_analytics.h"
#include "services/analytics/remote_data.h"

namespace {

using namespace Engine;
using namespace Game;
using Actors = Testing::PetTest;

TEST_F(Actors, AreCarriedOverTheirShadowAndLandOnTheirOwnFloor) {
  // The shelf's top is at about 3.1 and spans x from 6.5 to 9.5. Carried by (4, 3.5) from its
  // place at (4, 1), the cat is let go at x = 8, right above it.
  StartTown(PetAt("Cat", 4, 1) +
            "- {name: Shelf, layer: FLOOR, position: [8, 3], BoxCollider: {size: [3, 0.2]}, PlacementCollider: {}}");
  const ActorShadow& shadow = *ActorShadow::GetShadow(Cat());
  EXPECT_NEAR(Cat().GetTransform().LocalScale().y, 0.94f, 1e-3f);

  Carry(CatBody(), CatBody() + Vec2(4, 3.5f));
  EXPECT_TRUE(Cat().InHand() && Cat().InAir() && !Cat().InCatch());
  EXPECT_EQ(CatAnimation(), ActorAnimationType::Hold);
  // While the cat hangs in the air, its shadow follows it sideways to x = 4 + 4 = 8 but stays at
  // height 1, the floor that the cat was taken from.
  EXPECT_NEAR(shadow.GetTransform().Position().x, 8, 0.1f);
  EXPECT_NEAR(shadow.GetTransform().Position().y, 1, 0.01f);
  EXPECT_NEAR(shadow.ShadowRenderer->Alpha(), 0.75f, 0.01f);

  Up();
  // The fall takes a number of frames that the test doesn't fix, so it steps until the landing. An
  // `ASSERT` ends the test here, as the checks below mean nothing in mid-air.
  ASSERT_TRUE(StepUntil([&] { return !Cat().InAir(); }));
  EXPECT_TRUE(Cat().InCatch() && Cat().ActorAI->Enabled() && Cat().GetRigidbody()->IsKinematic());
  // Ending below 1.5 shows that the cat fell past the shelf at height 3, although the shelf has a
  // `PlacementCollider`.
  EXPECT_LT(PositionOf("Actor_Cat").y, 1.5f);
}

// The log's order is -1000 times its height: 0.9 gives -900. With feet at 0.4, 0.9 and 1.3, the
// cat must be drawn over the log and the log over the dog, so a lower foot means further in front.
TEST_F(Actors, SortWithThePropsOnTheFloorByTheirFeet) {
  // A log in the yard, given the order of its foot as props are, and a teddy left on the town's floor, each with a pet
  // in front of it and one behind.
  StartTown(PetAt("Cat", 4, 0.4f) + PetAt("Dog", 4.5f, 1.3f) +
            "- {name: Log, template: clickable, position: [4, 0.9], SortingGroup: {order: -900}, "
            "Sprite: {picture: props/garden/log}}\n"
            "- {template: town/floors}\n"
            "- {name: Teddy, template: props/thing, with: {picture: teddy}, position: [6.5, 0.9]}\n");
  EXPECT_TRUE(TakeError("room manager"));  // the floors' walls would widen a room
  // Let go over the floor, between the two pets' feet.
  Drag(PositionOf("Teddy") + Vec2(0, 0.3f), {6.5f, 0.9f});
  Wait(0.5f);
  // The teddy is measured at the bottom of its support collider, not at its position, since that
  // is where it stands. These four checks guard the set-up: if the teddy settled elsewhere or a
  // pet left its place, the drawing order below would prove nothing.
  const float teddy = Get<Framework::Core::Draggable>("Teddy").supportCollider->GetBounds().Min().y;
  ASSERT_GT(teddy, 0.5f);
  ASSERT_LT(teddy, 1.2f);
  ASSERT_GT(PositionOf("Actor_Dog").y, 1);
  ASSERT_LT(PositionOf("Actor_Cat").y, 0.5f);
  EXPECT_TRUE(DrawnInFront("Actor_Cat/Body/Squash/Skeleton", "Log"));
  EXPECT_TRUE(DrawnInFront("Log", "Actor_Dog/Body/Squash/Skeleton"));
  EXPECT_TRUE(DrawnInFront("Actor_Cat/Body/Squash/Skeleton", "Teddy"));
  EXPECT_TRUE(DrawnInFront("Teddy", "Actor_Dog/Body/Squash/Skeleton"));
}

TEST_F(Actors, TurnTheWayTheyMoveUnlessBlocked) {
  StartTown(PetAt("Cat", 4));
  // Moves the cat sideways by `step`, lets one frame notice it and returns the facing. On the way
  // it checks that the drawing agrees: a positive x scale of the graphics means facing left.
  const auto facesLeftAfter = [&](float step) {
    Cat().GetTransform().Translate({step, 0, 0});
    Step();
    EXPECT_EQ(Cat().GraphicsTransform()->LocalScale().x > 0, Cat().IsFacingLeft());
    return Cat().IsFacingLeft();
  };
  EXPECT_TRUE(facesLeftAfter(-0.1f));
  // A move of 0.001 to the right is too small to turn the cat, so it still faces left from the
  // step before; 0.1 does turn it.
  EXPECT_TRUE(facesLeftAfter(0.001f));
  EXPECT_FALSE(facesLeftAfter(0.1f));
  Cat().BlockChangeFacingDirection = true;
  // The cat faced right when turning was blocked, so a clear step to the left must leave it that
  // way.
  EXPECT_FALSE(facesLeftAfter(-0.1f));
}

TEST_F(Actors, TakeTheirShadowIntoASeatAndOutAgain) {
  StartTown(PetAt("Cat", 3) + "- {name: Seat, template: socket, with: {tag: Actor}, position: [8, 3]}");
  // Seating moves this same shadow to another parent rather than making a new one, so the
  // reference taken here serves for the whole test.
  const Transform& shadow = ActorShadow::GetShadow(Cat())->GetTransform();
  Drag(CatBody(), {8, 3.5f});
  Wait(1);
  EXPECT_TRUE(Cat().InSocket() && !Cat().InAir());
  EXPECT_EQ(shadow.Parent()->Name(), "Seat");

  // The general call to set the pet going again must respect the seat: with the cat in a socket,
  // its AI stays off.
  Cat().EnableWalkingDraggingAndStates();
  EXPECT_FALSE(Cat().ActorAI->Enabled()) << "it would walk out of the seat";

  Get<Framework::Core::Socket>("Seat").TryToRemoveAll(true, false);
  // Read without a step in between: leaving the socket and handing the shadow back to "Shadow
  // Parents" both happen inside `TryToRemoveAll`. Landing takes frames and is waited for below.
  EXPECT_TRUE(Cat().InAir() && !Cat().InSocket());
  EXPECT_EQ(shadow.Parent()->Name(), "Shadow Parents");
  EXPECT_TRUE(StepUntil([&] { return Cat().IsOnFloor() && Cat().InCatch(); }));
}

TEST_F(Actors, HaveAShadowOnlyWhileTheyAreThere) {
  StartTown(PetAt("Cat", 3));
  // Held as a `Ref`, since the last check asks whether the shadow still exists: the `Ref` turns
  // false once its object is destroyed.
  const Ref<ActorShadow> shadow = ActorShadow::GetShadow(Cat());
  for (const bool there : {false, true}) {
    Cat().GetGameObject().SetActive(there);
    Step();
    EXPECT_EQ(shadow->ShadowRenderer->IsActiveAndEnabled(), there);
  }
  Destroy(Cat().GetGameObject());
  // `Destroy` takes effect while the game steps, unlike `DestroyNow`. The shadow must then go
  // along with its pet.
  Step(2);
  EXPECT_FALSE(shadow);
}

TEST_F(Actors, StopTheGlideOfAShadowThatIsTakenAway) {
  StartTown(PetAt("Cat", 3));
  ActorShadow& shadow = *ActorShadow::GetShadow(Cat());
  Transform& own = shadow.GetTransform();
  // The glide starts about 2.24 from the origin, the length of (2, 1), and would take a second to
  // get home. Stopped after 0.2 seconds, the transform must still be more than 1.5 away when that
  // second is long over.
  own.SetLocalPosition({2, 1, 0});
  shadow.ResetTransform(1);
  Wait(0.2f);
  // This destroys the component and not its object, so `own` can still be read afterwards.
  Destroy(shadow);
  Wait(1);
  // Far from where it was gliding to.
  EXPECT_GT(glm::length(Vec2(own.LocalPosition())), 1.5f);
}

TEST_F(Actors, AreListedOnceWhileTheyLive) {
  StartTown(PetAt("Cat", 3) + PetAt("Dog", 8));
  ActorManager& manager = *ActorManager::Instance();
  manager.OnActorAdded.Subscribe(Note("added"));
  // The cat was listed when the town started. Adding it again must raise no `OnActorAdded`, which
  // is subscribed to late enough to miss the first round.
  manager.AddActor(Cat());
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(Framework::Core::GarbageHandler::GarbageLimit(), 2);
  EXPECT_EQ(manager.GetActorByID("Actor_Dog"), &Dog());
  DestroyNow(Dog().GetGameObject());
  // No step comes before this, so a pet has to leave the list as it is destroyed; otherwise the
  // manager would hand out a dead one.
  EXPECT_FALSE(manager.GetActorByID("Actor_Dog"));
  EXPECT_EQ(manager.LoadedUnlockedActors().size(), 1u);
}

TEST_F(Actors, ReadTheIDsOfEarlierSavesAsTodays) {
  // Three cases: an earlier short ID gains its prefix, a current one is left alone rather than
  // prefixed twice, and an unknown one comes back unchanged.
  for (const auto& [saved, now] : {std::pair("Cat", "Actor_Cat"), {"Actor_Cat", "Actor_Cat"}, {"Nobody", "Nobody"}}) {
    EXPECT_EQ(ActorInfo::CurrentID(saved), now) << saved;
  }
}

TEST_F(Actors, ReportTheirLifeUnderTheirIDAndTheirLevelsUnderTheirAssetsName) {
  CasualFirebase::FirebaseInitializer::InitializeSystem();
  StartTown("- {template: services/services}\n" + PetAt("Cat", 4));
  ASSERT_TRUE(StepUntil([] { return CasualFirebase::FirebaseInitializer::IsInitialized(); }));
  std::vector<std::string> sent;
  Assets::Load<Services::LocalAnalytics>("LocalAnalytics")
      ->EventLogged.Subscribe([&](const std::string& name, const Services::AnalyticsParameters& parameters) {
        // Other events pass through the same log. Keeping `actor_state` alone lets the checks
        // below rely on the positions 0 and 1.
        if (name == "actor_state") sent.push_back(Services::LocalAnalytics::Format(name, parameters));
      });
  Cat().SendStateAnalytics("UserInput", "Hatched");
  // 100 points are enough for a level, which is reported under "Cat", while the state sent just
  // before it carries "Actor_Cat".
  Cat().GetActorExperience()->AddExperience(100);
  ASSERT_GE(sent.size(), 2u);
  EXPECT_THAT(sent[0], testing::HasSubstr("state=Hatched name=Actor_Cat"));
  EXPECT_THAT(sent[1], testing::HasSubstr("state=Leveled name=Cat"));
}

TEST_F(Actors, TakeRemoteSettingsThatArriveLater) {
  StartTown(PetAt("Cat", 3) + PetAt("Dog", 8));
  // The data set below names the cat alone, so the dog must keep the cost it has now, whatever
  // that is.
  const int dogCost = Dog().Info->CurrencyCost;
  Assets::Load<Services::ActorsInfoRemoteData>("ActorsInfoRemoteData")
      ->SetData(
          R"({"actorsInfo": [{"id": "Actor_Cat", "IngredientA": "Actor_Fox", "CurrencyCost": 0, "HealTime": 77}]})");
  EXPECT_EQ(Cat().Info->HealTime, 77);
  EXPECT_TRUE(Cat().Info->isUnlockedByStickerBook());
  EXPECT_EQ(Dog().Info->CurrencyCost, dogCost);
}

TEST_F(Actors, BloatAtTheThirdQuickTapAndRecover) {
  StartTown(PetAt("Cat", 4));
  const bool couldInteract = Cat().ActorAI->CanInteract();
  // Seconds before each tap. The second tap is quick, but the gap of 1.5 breaks the row, so
  // counting starts again at the third; the two gaps of 0.4 after it make the fifth tap the third
  // quick one. The check at the top of the loop proves that none of the first four bloats the cat.
  for (const float gap : {2.0f, 0.4f, 1.5f, 0.4f, 0.4f}) {
    EXPECT_NE(CatAnimation(), ActorAnimationType::Bloat);
    Wait(gap);
    Tap(CatBody());
  }
  EXPECT_EQ(CatAnimation(), ActorAnimationType::Bloat);
  EXPECT_FALSE(Cat().GetDraggable()->canBeCarried);

  // Still tickled, it giggles and shows hearts each time, but can't be picked up.
  int taps = 0;
  Cat().GetDraggable()->onPointerTap.Subscribe([&] { ++taps; });
  const int hearts = Get<ParticleSystem>("Actor_Cat/Hearts").ParticleCount();
  Wait(0.3f);
  Tap(CatBody());
  EXPECT_EQ(taps, 1);
  EXPECT_GT(Get<ParticleSystem>("Actor_Cat/Hearts").ParticleCount(), hearts);
  // `canBeCarried` is off, so this drag must not lift the cat. The pointer is down all the same
  // and has to be released by `Up`.
  Carry(CatBody(), CatBody() + Vec2(3, 2));
  EXPECT_FALSE(Cat().InHand());
  Up();
  EXPECT_TRUE(StepUntil([&] { return Cat().GetDraggable()->canBeCarried && Cat().ActorAI->Enabled(); }));
  EXPECT_EQ(Cat().ActorAI->CanInteract(), couldInteract);
}

TEST_F(Actors, PlayEachKindOfAnimationInItsOwnWay) {
  using enum ActorAnimationType;
  // An animation set that knows nothing but `Idle`, played as "Sad". It is used at the end to ask
  // for a kind that isn't there.
  AddSettings("Few: {ActorAnimationInfo: {_animationModules: [[Idle, 'pet:Sad']]}}");
  StartTown(PetAt("Cat", 4));
  ActorAnimator& animator = *Cat().GetActorAnimator();
  Cat().ActorAI->WalkingSpeed = 1.5f;
  // Walking plays at the pet's own walking speed, here 1.5, while running has a fixed 0.8. Eating
  // differs from the others in that it plays once.
  for (const auto& [kind, loops, timeScale] :
       {std::tuple(Walk, true, 1.5f), {Run, true, 0.8f}, {Sleep, true, 1.0f}, {Eating, false, 1.0f}}) {
    const TrackEntryPtr entry = animator.SetState(kind);
    EXPECT_EQ(std::pair(entry->loop, entry->timeScale), std::pair(loops, timeScale)) << EnumName(kind);
  }
  animator.PlayNonLoopingAnimation(Burp, Sleepy);
  EXPECT_TRUE(StepUntil([&] { return CatAnimation() == Sleepy; }));

  animator.SetAnimationInfo(Assets::Load<ActorAnimationInfo>("Few"));
  // `Few` has no `Burp`, so the animator logs an error and goes straight on to the animation that
  // should follow, with no step needed.
  animator.PlayNonLoopingAnimation(Burp, Idle);
  EXPECT_TRUE(TakeError("Animation Not Found: Burp"));
  EXPECT_EQ(animator.SkeletonAnimation()->AnimationName(), "Sad");
}

TEST_F(Actors, RestTheirSkeletonOffScreen) {
  StartTown(PetAt("Cat", 4));
  // First far outside the view, then back in it: the graphics object is switched off at 40 and
  // must come on again at 4.
  for (const float x : {40.0f, 4.0f}) {
    Cat().TeleportToPosition({x, 0.5f, 0});
    Step(2);
    EXPECT_EQ(Cat().GraphicsTransform()->GetGameObject().ActiveSelf(), x < 10);
  }
}

TEST_F(Actors, AreTakenByAPressBesideThemOrWhereTheyRanAMomentAgoUnlessSomethingIsUnderIt) {
  StartTown(PetAt("Cat", 4) + std::string(Floor) +
            "- {name: Teddy, template: props/thing, with: {picture: teddy}, position: [4, 1.5]}\n"
            "- {name: Lamp, template: clickable, position: [20, 3], SortingGroup: {order: -3000}, "
            "BoxCollider#touch: {size: [1, 1]}}\n"
            "- {name: Ball, template: clickable, position: [20, 3], SortingGroup: {order: 100}, "
            "BoxCollider#touch: {size: [0.5, 0.5]}}\n");
  // Measured anew at each call, because the cat moves during the test; `cat` below keeps the
  // bounds from the start.
  const auto drawn = [&] { return Cat().GraphicsTransform()->GetComponent<SkeletonSprite>()->WorldBounds(); };
  const auto receiver = [&](Vec2 point) {
    const Ref<Component> input = Inputs().GetObjectAtPosition(point).As<Component>();
    return input ? input->Name() : "";
  };
  const Bounds cat = drawn();
  // `beside` lies 0.2 outside the drawn cat and still reaches it, so the cat takes presses in a
  // margin around it. At 1.4 outside, tested below, nothing answers.
  const Vec2 beside(cat.Max().x + 0.2f, cat.center.y), ear(cat.center.x, cat.Max().y - 0.1f);
  EXPECT_EQ(receiver(beside), "Actor_Cat");
  EXPECT_EQ(receiver(ear), "Actor_Cat");
  EXPECT_EQ(receiver(beside + Vec2(1.2f, 0)), "");
  // A toy beside it has its own presses, and so has one in front of it.
  Get<Transform>("Teddy").SetPosition({beside.x + 0.2f, beside.y, 0});
  Get<Transform>("Ball").SetPosition({ear.x, ear.y, 0});
  Step();
  EXPECT_EQ(receiver(beside), "Teddy");
  EXPECT_EQ(receiver(ear), "Ball");
  for (const char* toy : {"Teddy", "Ball"}) Get<Transform>(toy).SetPosition({20, 1.5f, 0});
  // A cat that has been disabled gives up its margin, and the same point is then empty.
  Cat().DisableWalkingDraggingAndStates();
  Step();
  EXPECT_EQ(receiver(beside), "");
  Cat().EnableWalkingDraggingAndStates();

  // Running to the right, it is pressed where it was drawn a third of a second before.
  Cat().ActorAI->ActivateForceRun();
  Cat().ActorAI->CancelAllMovementAndGoToSpecificDestination({12, 0.5f});
  Wait(0.3f);
  // A point just inside the cat's left edge now. After another 0.33 seconds the edge must have
  // moved on by more than 0.5, or the press would merely test the margin.
  const Vec2 behind(drawn().Min().x + 0.1f, cat.center.y);
  Wait(0.33f);
  ASSERT_GT(drawn().Min().x - behind.x, 0.5f);
  EXPECT_EQ(receiver(behind), "Actor_Cat");
  // Also over a lamp that it passed in front of; but a lamp that it stands in front of keeps its presses.
  Get<Transform>("Lamp").SetPosition({behind.x, behind.y, 0});
  Step();
  EXPECT_EQ(receiver(behind), "Actor_Cat");
  Get<Transform>("Lamp").SetPosition({20, 3, 0});
  Carry(behind, behind + Vec2(0, 2));
  EXPECT_TRUE(Cat().InHand());
  Up();
  ASSERT_TRUE(StepUntil([&] { return Cat().IsOnFloor(); }));
  // Once it has stood a while, where it was is only floor.
  Cat().ActorAI->EndWalkingToSpecificDestination();
  // Long enough for the remembered places to lapse. The point checked next is 0.6 from the edge,
  // beyond the 0.2 known to be within the margin.
  Wait(0.7f);
  EXPECT_EQ(receiver(Vec2(drawn().Min().x - 0.6f, cat.center.y)), "");
  Get<Transform>("Lamp").SetPosition({drawn().center.x, drawn().Max().y - 0.1f, 0});
  Step();
  EXPECT_EQ(receiver(Vec2(drawn().center.x, drawn().Max().y - 0.1f)), "Lamp");
}

TEST_F(Actors, InteractFaceToFaceUntilTouched) {
  const std::string_view interaction = "ActorInteraction: {_animationInfo: PetAnimations}";
  StartTown(PetAt("Cat", 4, 0.5f, interaction) + PetAt("Dog", 7, 0.55f, interaction));
  auto &cat = Get<ActorInteraction>("Actor_Cat"), &dog = Get<ActorInteraction>("Actor_Dog");
  Wait(3);
  EXPECT_FALSE(cat.TryInteraction(dog)) << "both face right";
  // The cat at 4 faces right, towards the dog at 7, so turning the dog to the left brings them
  // face to face.
  Dog().ChangeFacingDirection(-1);
  EXPECT_TRUE(cat.CanInteract() && cat.TryInteraction(dog));
  // While they interact, the cat can't start a second round, and the dog's AI is off so that it
  // doesn't walk away.
  EXPECT_FALSE(cat.CanInteract() || cat.TryInteraction(dog) || Dog().ActorAI->Enabled());
  Tap(CatBody());
  // The tap was on the cat, yet it is the dog that is checked: touching one partner has to free
  // the other too.
  EXPECT_TRUE(Dog().ActorAI->Enabled() && Dog().GetActorStates()->IsSwitchPending());
}

}  // namespace
