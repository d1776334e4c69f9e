/*
 * Feeds pets at the kitchen table and checks what it does to stomachs, food stock, experience and
 * seats. StartKitchen sets the stock, Seat puts hungry pets on chairs in the town, and OpenMeal
 * opens the dining scene over it, where a diner stands for each seated pet. Food reaches a diner
 * by a dragged plate in Serve or directly through Feed. Results are mostly read from the town's
 * pets and the shared food assets, which outlive the dining scene.
 */
#include "game/actors/record/actor_data_holder.h"
#include "game/economy/special_food_info.h"
#include "game/stations/care_test.h"
#include "game/stations/dining/fridge.h"
#include "game/stations/dining/table.h"
#include "game/stations/dining/table_dining_actors.h"
#include "game/stations/dining/table_dining_plates.h"

namespace {

using namespace Engine;
using namespace Game;
using Framework::Core::Socket;

class Dining : public Testing::CareTest {
 protected:
  /// With only the given food, by asset name.
  void StartKitchen(std::initializer_list<std::pair<const char*, int>> foods) {
    StartTown("- {template: town/kitchen}");
    // A new player's fridge comes stocked, so that stock goes first. Clearing the list directly
    // tells nobody, hence the event raised by hand.
    Possessions().Possessions().clear();
    Possessions().OnPossessionAmountChanged.Raise();
    for (const auto& [name, amount] : foods) Food(name).TryToBuy(amount, true);
  }

  void Seat(std::string_view pet, std::string_view chair, std::string_view need = "Hungry") {
    Pet(pet).GetActorStates()->ForceSwitchToState(Asset<ActorStateInfo>(need));
    // An empty stomach makes what is eaten later readable as a share of the whole.
    Stomach(pet).SetValue(0);
    Get<Socket>(fmt::format("{} Chair", chair)).HoldMe(Pet(pet).GetGameObject());
    Step();
  }

  void OpenMeal() {
    Open("DiningTable");
    // Leaves time for the carousel's opening turn, after which the plates rest in their places.
    Wait(1.2f);
  }

  // Drags the food to a point 1.6 above the diner's position and lets go there; the wait gives the
  // diner time to take it.
  void Serve(std::string_view plate, std::string_view pet) {
    Pull("Dining Camera", fmt::format("{} Plate/Serving/Food", plate),
         PositionOf(fmt::format("Diner_{}", pet)) + Vec2(0, 1.6f));
    Up();
    Wait(0.7f);
  }

  static FoodInfo& Food(std::string_view name) { return Asset<FoodInfo>(name); }
  // Belongs to the pet in town, not to its diner, so it can still be read after the dining scene
  // has closed.
  InteractiveFloatScriptableMax& Stomach(std::string_view pet) {
    return Pet(pet).GetComponent<ActorDataHolder>()->Data().Food;
  }
  ActorFeeding& Diner(std::string_view pet) { return Get<ActorFeeding>(fmt::format("Diner_{}", pet)); }
  TableDiningPlates& Plates() { return Get<TableDiningPlates>("Dining"); }
  bool IsAt(std::string_view plate, std::string_view place) {
    return glm::distance(PositionOf(fmt::format("{} Plate", plate)), PositionOf(fmt::format("Dining/{}", place))) <
           0.01f;
  }
};

TEST_F(Dining, TheLastTypeThatHasAnAnimationWins) {
  using enum FoodInfo::FoodType;
  using Kind = ActorAnimationType;
  // Free and None have no animation of their own: {Cold, Free} stays with Cold, and {Free, None}
  // ends with the fallback that was passed in.
  for (const auto& [types, expected] : std::vector<std::pair<std::vector<FoodInfo::FoodType>, Kind>>{
           {{Spicy, Sweet}, Kind::EatingSweet}, {{Cold, Free}, Kind::EatingCold}, {{Free, None}, Kind::Eating}}) {
    Food("Apple").Types = types;
    EXPECT_EQ(ActorFeeding::GetEatingAnimation(&Food("Apple"), Kind::Eating), expected);
  }
}

TEST_F(Dining, MealsAddUpAndOutlastTheScene) {
  StartKitchen({{"Apple", 1}, {"Pizza", 2}});
  Seat("Cat", "Left");
  OpenMeal();
  Serve("Pizza", "Cat");
  Serve("Apple", "Cat");
  EXPECT_TRUE(IsShown("Apple Plate/Plus"));
  // The one apple is already eaten, so this pull must add nothing: the 0.55 below is one pizza and
  // one apple.
  Serve("Apple", "Cat");
  Close("DiningTable");

  EXPECT_NEAR(Stomach("Cat").Percentage(), 0.55f, 0.01f);
  EXPECT_EQ(Food("Pizza").Amount(), 1);
  // At 0.55 the cat isn't full yet, so the meal earns no experience.
  EXPECT_EQ(Experience("Cat"), 0);
  EXPECT_TRUE(Pet("Cat").InSocket());
  EXPECT_EQ(Inputs().InputCamera(), &Get<Camera>("Main Camera"));
}

TEST_F(Dining, OnlyAHungryPetEarnsExperienceAndOnlyOnce) {
  StartKitchen({});
  int expected = 0;
  // Closing right after feeding and closing long after it must both give 20, so the total goes
  // from 20 to 40.
  for (const float secondsOpen : {0.1f, 9.0f}) {
    Seat("Cat", "Left");
    Seat("Dog", "Middle", "Sleepy");
    Seat("Fox", "Right");
    OpenMeal();
    Diner("Cat").Feed(Food("Pancakes"));
    Diner("Dog").Feed(Food("Pancakes"));
    Wait(secondsOpen);
    Close("DiningTable");
    EXPECT_EQ(Experience("Cat"), expected += 20);
    EXPECT_EQ(Experience("Dog"), 0);
    // The one left is the fox, which wasn't fed. It is taken off its chair below so that the next
    // round can seat it again.
    EXPECT_EQ(Get<Table>("Dining Table").ActorsAtTable(), 1);
    Get<Socket>("Right Chair").TryToRemoveAll(true);
  }
}

TEST_F(Dining, FoodIsKeptIfThePetIsFullOrWalking) {
  StartKitchen({{"Pizza", 2}});
  Seat("Cat", "Left");
  Seat("Dog", "Middle");
  OpenMeal();
  Diner("Dog").PlayWalkingAnimation();
  Serve("Pizza", "Dog");
  // Fills the cat without touching the pizzas, so that the next one served is refused for a full
  // stomach.
  Diner("Cat").Feed(Food("Pancakes"));
  Serve("Pizza", "Cat");
  EXPECT_EQ(Food("Pizza").Amount(), 2);
  EXPECT_EQ(Stomach("Dog").Value(), 0);
}

TEST_F(Dining, ASecondFingerCannotTakeFoodThatIsHeld) {
  StartKitchen({{"Pizza", 2}});
  Seat("Cat", "Left");
  OpenMeal();
  auto& pizza = Get<DraggableImageFood>("Pizza Plate/Serving/Food");
  const Vec2 home = pizza.GetTransform().Position();
  pizza.PointerDown(home, 1, 0);
  Wait(0.3f);
  // The second finger presses, drags and lifts while the first still holds. The food must follow
  // the first finger alone, to one unit above home, and go back when that one lifts.
  pizza.PointerDown(home, 2, 1);
  pizza.PointerHold(home + Vec2(2, 0), 2, 1);
  pizza.PointerHold(home + Vec2(0, 1), 1, 0);
  pizza.PointerUp({}, 2, 1);
  EXPECT_NEAR(glm::distance(Vec2(pizza.GetTransform().Position()), home + Vec2(0, 1)), 0, 0.01f);
  pizza.PointerUp({}, 1, 0);
  EXPECT_NEAR(glm::distance(PositionOf("Pizza Plate/Serving/Food"), home), 0, 0.01f);
}

TEST_F(Dining, TheCarouselTurnsOnceAndGainsAPlateForEachNewFood) {
  StartKitchen({{"Apple", 1}, {"Pizza", 1}});
  Open("DiningTable");
  EXPECT_TRUE(IsAt("Apple", "Before") && IsAt("Pizza", "Middle") && IsAt("Mystery", "After"));
  Wait(1.2f);
  // The turn moves the plates on by one place, and the last, Mystery, comes round to the first.
  EXPECT_TRUE(IsAt("Mystery", "Before") && IsAt("Apple", "Middle") && IsAt("Pizza", "After"));
  EXPECT_FALSE(IsShown("Next Plate"));

  // Pizza already has a plate and gets no second one; Soda is new, which makes 3 + 1 = 4 plates,
  // more than the three places hold, so the button for the next plate appears.
  Food("Pizza").TryToBuy(1, true);
  Food("Soda").TryToBuy(1, true);
  EXPECT_EQ(Plates().Functions.PlateInstancesCount(), 4);
  EXPECT_TRUE(IsShown("Next Plate"));
}

TEST_F(Dining, SpecialFoodIsCountedByItsOwnId) {
  StartKitchen({{"Pancakes", 2}});
  Seat("Cat", "Left");
  OpenMeal();
  Serve("Pancakes", "Cat");
  // Of two pancakes one has been served, so the count starts at 1. The six unlocks are then added
  // to whichever food the mystery plate shows.
  std::map<std::string, int> expected{{"Pancakes", 1}, {"RainbowCake", 0}};
  for (int ad = 0; ad < 6; ++ad) {
    Plate& mystery = Get<Plate>("Mystery Plate");
    // Read before the unlock, so that the treat is counted for the food on show at that moment.
    ++expected[mystery.GetDraggableImageFood().GetFoodInfo()->Name()];
    mystery.GetSpecialFoodImage().UnlockSpecialFood();
  }
  Close("DiningTable");
  for (const auto& [food, amount] : expected) EXPECT_EQ(Food(food).Amount(), amount) << food;
}

TEST_F(Dining, APauseKeepsTheTreatAndTheExperience) {
  StartKitchen({});
  Seat("Cat", "Left");
  OpenMeal();
  Diner("Cat").Feed(Food("Pancakes"));
  Get<Plate>("Mystery Plate").GetSpecialFoodImage().UnlockSpecialFood();
  // The dining scene is not closed first, so the treat and the experience must have been saved by
  // the time of the restart.
  Restart();
  StartTown();
  // Which of the two the mystery plate offers isn't fixed, so the sum is checked.
  EXPECT_EQ(Food("Pancakes").Amount() + Food("RainbowCake").Amount(), 1);
  EXPECT_EQ(Experience("Cat"), 20);
}

TEST_F(Dining, AFourthPetWalksToTheFirstFreeSeat) {
  StartTown(R"(
- {template: pets/pet, with: {pet: Lamb, skin: lamb}, WalkingController: {IsLocked: true}}
- template: town/kitchen
  children: [{name: Dining Table, children: [{name: Spare Chair, template: dining/chair}]}])");
  for (const auto& [pet, chair] : {std::pair("Cat", "Left"), {"Dog", "Middle"}, {"Fox", "Right"}, {"Lamb", "Spare"}}) {
    Seat(pet, chair);
  }
  Load(R"(
- name: Meal
  TableDiningSeats: {Seats: [[0, 0, 0], [0, 2, 0], [0, 0, 0], [12, 2, 0]], _seatsLimitsX: [3, 4], _seatsLimitsY: [2, 2]}
  TableDiningAnimations: {_platesEases: [Linear, Linear]}
  TableDiningActors: {_actorsParent: .}
  TableDiningPlates: {Canvas: Tray, _plateTemplate: templates/dining/plate, _platesParent: Tray, _platePositions: [., ., ., .]}
  children: [{name: Tray, Canvas: {}}])",
       "Meal");
  Wait(1);
  // The lamb has no seat while three others sit. Once the cat has eaten and gone, its place is
  // free and the lamb walks over.
  Diner("Cat").Feed(Food("Pancakes"));
  Wait(10);
  EXPECT_FALSE(Exists("Diner_Cat"));
  EXPECT_NEAR(glm::distance(PositionOf("Diner_Lamb"), Vec2(-4, 2)), 0, 0.01f);
  EXPECT_FALSE(Diner("Lamb").IsWalking());
}

TEST_F(Dining, TheFridgeStocksANewPlayerOnceAndShowsWhenItIsEmpty) {
  for (int launch = 0; launch < 2; ++launch) {
    Restart();
    StartTown("- {template: town/kitchen}");
    // Still 3 after the second launch: stocking again would have made it 6.
    EXPECT_EQ(Food("Pizza").Amount(), 3);
    EXPECT_EQ(Food("Pancakes").Amount(), 0);
  }
  EXPECT_EQ(Get<Skeleton>("Fridge").AnimationName(), "Full");
  // Takes far more than there is of the first food until the list is empty, so the loop relies on
  // a used-up food leaving the list.
  while (!Possessions().Possessions().empty())
    Possessions().ModifyPossessionAmount(Possessions().Possessions()[0].ID, -99);
  Get<Fridge>("Fridge").PlayOpenFridgeAnimation();
  EXPECT_EQ(Get<Skeleton>("Fridge").AnimationName(), "Empty");
  EXPECT_TRUE(IsShown("Empty Basket"));

  Get<Framework::Core::Clickable>("Table Top").SimulateTap();
  Wait(1);
  EXPECT_FALSE(Scenes::Find("DiningTable")) << "nobody is seated";
}

}  // namespace
