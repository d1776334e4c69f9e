/*
 * Carries food, drink and other things to a pet's mouth with a finger, and checks what the mouth
 * accepts and what the pet does meanwhile. The finger stays down after Carry, so feeding goes on
 * with the object held there until it is used up or moved away. The pet's ActorAI is off while it
 * eats and has to be on again afterwards.
 */
#include "framework/behaviours/kitchen/food_item.h"
#include "framework/behaviours/kitchen/liquid_item.h"
#include "framework/core/sockets/socket.h"
#include "game/actors/feeding/actor_mouth.h"
#include "game/actors/pet_test.h"

namespace {

using namespace Engine;
using namespace Game;
using Framework::Extensions::FoodItem;
using Framework::Extensions::LiquidItem;
using Mouths = Testing::PetTest;

TEST_F(Mouths, EatAPieBiteByBiteWhileThePetChewsAndStandsStill) {
  StartTown(PetAt("Cat", 4) + "- {template: props/pie, position: [9, 0.5]}");
  auto& pie = Get<FoodItem>("Pie");
  std::vector<ActorAnimationType> played;
  // Subscribed before the pie is carried, so that the animation played as it arrives is recorded
  // too.
  Cat().GetActorAnimator()->OnSetAnimation.Subscribe([&](ActorAnimationType type) { played.push_back(type); });
  int bites = 0;
  pie.OnConsuming.Subscribe([&] { ++bites; });

  Carry(PositionOf("Pie") + Vec2(0, 0.3f), PositionOf("Mouth"));
  EXPECT_TRUE(Get<ActorMouth>("Mouth").IsFeeding());
  EXPECT_FALSE(Cat().ActorAI->Enabled());
  ASSERT_TRUE(StepUntil([&] { return bites == 1; }, 1));
  // The animator waits a moment before its step.
  Wait(0.1f);
  EXPECT_EQ(pie.Bites(), 1);
  EXPECT_EQ(CatAnimation(), ActorAnimationType::Eating);
  // The third bite finishes the pie, which is made inactive while the finger is still down.
  ASSERT_TRUE(StepUntil([&] { return !Find("Pie").ActiveSelf(); }, 5));
  EXPECT_EQ(bites, 3);
  EXPECT_THAT(played, testing::IsSupersetOf({ActorAnimationType::EatHold, ActorAnimationType::Eating}));
  EXPECT_FALSE(Get<ActorMouth>("Mouth").IsFeeding());
  EXPECT_TRUE(Cat().ActorAI->Enabled());
  Up();
}

TEST_F(Mouths, DrinkFromACupUntilItIsTakenAway) {
  StartTown(PetAt("Cat", 4) + "- {template: props/cup, position: [9, 0.5]}");
  auto& cup = Get<LiquidItem>("Cup");
  cup.AddAmount(0.4f);
  Carry(PositionOf("Cup") + Vec2(0, 0.3f), PositionOf("Mouth"));
  Wait(0.5f);
  EXPECT_EQ(CatAnimation(), ActorAnimationType::Drinking2);
  EXPECT_LT(cup.Amount(), 0.3f);
  MoveTo({10, 4}, 5);
  // Read only when the cup has left the mouth; from then on the amount must not fall any further.
  const float left = cup.Amount();
  Wait(0.5f);
  EXPECT_FLOAT_EQ(cup.Amount(), left);
  // Back to its own doings: idle, or whatever cute turn its free time draws.
  EXPECT_THAT(CatAnimation(),
              testing::Not(testing::AnyOf(ActorAnimationType::Drinking1, ActorAnimationType::Drinking2)));
  EXPECT_TRUE(Cat().ActorAI->Enabled());
  Up();
}

TEST_F(Mouths, TakeNothingElseAndNothingWhileThePetSitsSomewhere) {
  StartTown(PetAt("Cat", 4) + R"(
- {template: props/thing, position: [9, 0.5]}
- {template: props/pie, position: [11, 0.5]}
- {name: Seat, template: socket, with: {tag: Actor}, position: [4, 0.5]}
)");
  Carry(PositionOf("Thing") + Vec2(0, 0.2f), PositionOf("Mouth"));
  EXPECT_FALSE(Get<ActorMouth>("Mouth").IsFeeding());
  EXPECT_TRUE(Cat().ActorAI->Enabled());
  // The refused thing is put down away from the mouth, which frees the finger for the pie.
  MoveTo({9, 4}, 5);
  Up();

  ASSERT_TRUE(Get<Framework::Core::Socket>("Seat").TryToReceive(Find("Actor_Cat")));
  Wait(1);
  Carry(PositionOf("Pie") + Vec2(0, 0.3f), PositionOf("Mouth"));
  // Long enough for a first bite to have happened if the seated pet were fed.
  Wait(1.5f);
  EXPECT_FALSE(Get<ActorMouth>("Mouth").IsFeeding());
  EXPECT_EQ(Get<FoodItem>("Pie").Bites(), 0);
  Up();
}

}  // namespace
