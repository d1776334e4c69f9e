/*
 * Checks that a pet's stay in a bed, restroom or medical cabinet counts once towards the daily
 * challenge, even if the game is restarted during it. For each station the cat is put in and
 * counted, then the game is relaunched with the cat still inside, and the count must stay at 0.
 */
#include "framework/core/sockets/socket.h"
#include "game/actors/actor.h"
#include "game/actors/needs/actor_states.h"
#include "game/economy/dailies/daily_manager.h"
#include "game/economy_test.h"
#include "game/stations/interactable.h"

namespace {

using namespace Engine;
using namespace Game;
using Action = PerformActionDailyChallenge::Type;

class DailyCare : public Testing::EconomyTest {
 protected:
  /// Makes `action` the one that the challenge asks for, from 0.
  static PerformActionDailyChallenge& AskFor(Action action) {
    // The challenge lives in a shared asset, so what an earlier round counted has to be cleared
    // here.
    PerformActionDailyChallenge& challenge = Asset<DailyManagerData>("DailyChallenges").performActionDailyChallenge;
    challenge.Reset();
    for (int i = 0; i < std::ssize(challenge.actions); ++i) {
      if (challenge.actions[i].type == action) challenge.SetSpecificActiveItem(i);
    }
    challenge.IsActive = true;
    return challenge;
  }
};

TEST_F(DailyCare, CountsAStayOnceThoughItIsRestored) {
  SetRoom(R"(
- {name: Registry, ActorManager: {_totalSleepTime: 10}}
- {template: town/pet_grounds}
- {template: pets/pet, position: [3, 0.5]}
- {name: bed, template: stations/bed, position: [8, 1.8]}
- {name: restroom, template: stations/restroom, position: [14, 1.8]}
- {name: medical_cabinet, template: stations/medical_cabinet, position: [20, 1.8]}
)");
  for (const auto& [kind, action] :
       {std::pair("bed", Action::Sleep), {"restroom", Action::Toilet}, {"medical_cabinet", Action::Heal}}) {
    Restart();
    Launch();
    const int& begun = AskFor(action).Current;
    // The cat is given the need that this station satisfies before the socket is asked to take it.
    Get<ActorStates>("Actor_Cat").ForceSwitchToState(Get<Interactable>(kind).SatisfyActorState());
    ASSERT_TRUE(Get<Interactable>(kind).GetSocket()->TryToReceive(Find("Actor_Cat")));
    Wait(1);
    EXPECT_EQ(begun, 1) << kind;

    Restart();
    // A station counts after it has announced the arrival.
    const int* restored = nullptr;
    // Subscribed before Launch, because the restored arrival is announced during or soon after it.
    // Resetting the count at that moment means that a second count of the same stay would show as
    // 1.
    Interactable::OnActorArrived().Subscribe([&restored, asked = action] { restored = &AskFor(asked).Current; });
    Launch();
    Wait(1);
    ASSERT_TRUE(restored) << kind;
    EXPECT_EQ(*restored, 0) << kind;
    // Ends the stay, or the next round's restart would bring the cat back into this station.
    Get<Interactable>(kind).ThrowActorOutFromInteractable();
    Wait(1);
  }
}

}  // namespace
