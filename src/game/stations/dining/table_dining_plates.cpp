/*
 * Runs a carousel of food plates with three places in view and a fourth where the rest are parked.
 * The middle index counts on without limit and is wrapped into the plate list when a plate is
 * needed. Turning changes that index, and a placement then raises an event for each plate with its
 * goal, which a listener carries out; no second placement starts until scrolling is unlocked.
 * Special food that is unlocked or eaten is tallied here and booked with the possessions when the
 * app loses focus or the scene ends.
 */
#include "game/stations/dining/table_dining_plates.h"

#include "engine/audio/sound_group.h"
#include "engine/core/random.h"
#include "engine/platform/screen.h"
#include "framework/core/app/aplication_events.h"
#include "game/economy/possessions_manager.h"
#include "game/economy/special_food_info.h"

namespace Game {

using namespace Engine;
using namespace Framework::Core::Managers;

namespace {

// CallLater and CancelCalls find the pending spin by this shared name.
constexpr std::string_view SpinCall = "SpinTable";

/// An arrow that turns the carousel, while there is more to see.
class PreviousNextPlateButton : public Behaviour {
 public:
  static void Describe(TypeBuilder<PreviousNextPlateButton>& type) {
    type.Base<Behaviour>()
        .Field("_plates", &PreviousNextPlateButton::_plates, Required)
        .Field("_platesSlidingSound", &PreviousNextPlateButton::_platesSlidingSound)
        .Field("_audioMixerGroup", &PreviousNextPlateButton::_audioMixerGroup)
        .Field("_button", &PreviousNextPlateButton::_button, FromSelf | Required)
        .Method("Next", [](PreviousNextPlateButton& self) { self.Turn(1); })
        .Method("Previous", [](PreviousNextPlateButton& self) { self.Turn(-1); });
  }

 private:
  void OnCreate() override {
    // Three plates all fit in view, so the arrow is hidden; with a fourth it shows.
    _plates->OnPlateWithFoodCountChanged.Subscribe(
        this, [this] { GetGameObject().SetActive(_plates->HasPlatesOutOfView()); });
    _plates->OnPlateScrollingSetActive.Subscribe(this, [this](bool active) { _button->SetInteractable(active); });
  }

  void Turn(int steps) {
    _plates->Turn(steps);
    if (_platesSlidingSound) _platesSlidingSound->Play(GetTransform(), _audioMixerGroup);
  }

  Ref<TableDiningPlates> _plates;
  Ref<SoundGroup> _platesSlidingSound;
  Ref<MixerGroup> _audioMixerGroup;
  Ref<Button> _button;
};

}  // namespace

REGISTER_TYPE(PreviousNextPlateButton, "PreviousNextPlateButton");
REGISTER_TYPE(TableDiningPlates, "TableDiningPlates");

int TableDiningPlatesFunctions::IndexOf(std::string_view foodId) const {
  for (int index = 0; index < PlateInstancesCount(); ++index) {
    const Ref<FoodInfo> food = GetDraggableFromPlate(index).GetFoodInfo();
    // The empty plate has no food, hence the null test.
    if (food && food->ID == foodId) return index;
  }
  return -1;
}

void TableDiningPlatesFunctions::AddPlateInstance(Plate& plate, int index) {
  // A plate made while the colliders are off, such as when the shop is open, must start with its
  // own off too.
  plate.GetDraggableImageFood().DraggableCollider->SetEnabled(_shouldPlateCollidersBeEnabled);
  _plateInstances.emplace(index < 0 ? _plateInstances.end() : _plateInstances.begin() + index, plate);
}

void TableDiningPlatesFunctions::DestroyPlateInstance(int index) {
  // Food that is being dragged is no child of its plate.
  Destroy(GetDraggableFromPlate(index).GetGameObject());
  Destroy(_plateInstances[index]->GetGameObject());
  // The entry goes last, since both objects are looked up through it. Plates after it move down by
  // one index.
  _plateInstances.erase(_plateInstances.begin() + index);
}

void TableDiningPlatesFunctions::RemovePlate(std::string_view foodId) {
  const int index = IndexOf(foodId);
  if (index < 0) return;
  GetDraggableFromPlate(index).DoKillTweens();
  DestroyPlateInstance(index);
  // Raised after the erasure, so that listeners count the plates that are left.
  OnPlateInstanceRemoved.Raise();
}

void TableDiningPlatesFunctions::SetEnablePlatesColliders(bool enabled) {
  for (const Ref<Plate>& plate : _plateInstances) plate->GetDraggableImageFood().DraggableCollider->SetEnabled(enabled);
  _shouldPlateCollidersBeEnabled = enabled;
}

void TableDiningPlates::Describe(TypeBuilder<TableDiningPlates>& type) {
  type.Base<Behaviour>()
      .Field("Canvas", &TableDiningPlates::_canvas, Required)
      .Field("_plateTemplate", &TableDiningPlates::_plateTemplate, Required)
      .Field("_platesParent", &TableDiningPlates::_platesParent, Required)
      .Field("_platePositions", &TableDiningPlates::_platePositions)
      .Field("_specialFoodInfos", &TableDiningPlates::_specialFoodInfos)
      .Property("MiddlePlate",
                [](TableDiningPlates& self) {
                  // The last placed index is used, so the name is that of the plate sent to the
                  // middle, even if a further turn has been asked for since.
                  return self.Functions.GetPlateInstanceTransform(self.Wrap(self._lastMiddlePlateIndex)).Name();
                })
      .Property("PlatesCanBeScrolled", &TableDiningPlates::PlatesCanBeScrolled);
}

void TableDiningPlates::Check(Findings& findings) const {
  if (_platePositions.size() != Parking + 1) findings.Report("it needs three plate positions and one for parking");
}

void TableDiningPlates::OnCreate() {
  Functions.OnPlateInstanceRemoved.Subscribe(this, [this] {
    // With three plates or fewer left, the others stay where they are.
    if (HasPlatesOutOfView()) AssignFoodToPlatePosition();
    OnPlateWithFoodCountChanged.Raise();
  });
  _possessionsManager = FindManager<PossessionsManager>();
  _possessionsManager->OnPossessionAmountChanged.Subscribe(this, &TableDiningPlates::AddPlatesForNewFood);
  // The game data is written next, and the game may never run again.
  AplicationEvents::Instance().OnUnfocus.Subscribe(this, &TableDiningPlates::BookSpecialFood);
  // The plates are on the canvas, which follows the window, while their places are in the world.
  Service<Screen>().Resized.Subscribe(this, [this] {
    // The canvas must fit the new window before the plates are put back on their places in the
    // world.
    _canvas->FitToScreen();
    ShowNewPlates();
  });
}

void TableDiningPlates::OnDestroy() {
  if (!_possessionsManager || Runtime::Current().IsStopping()) return;
  // Booking changes the possessions. Were this still subscribed, the change could add plates to a
  // carousel that is being torn down.
  _possessionsManager->OnPossessionAmountChanged.UnsubscribeAll(this);
  BookSpecialFood();
}

void TableDiningPlates::BookSpecialFood() {
  // The tally is emptied before it is booked, so losing focus and then closing the scene does not
  // book a portion twice. A portion unlocked and eaten comes to +1 - 1 = 0 and is skipped.
  for (const auto& [id, change] : std::exchange(_unbookedSpecialFood, {})) {
    if (change != 0) _possessionsManager->ModifyPossessionAmount(id, change);
  }
}

std::vector<Ref<FoodInfo>> TableDiningPlates::HeldFoods() const {
  std::vector<PossessionsManager::Possession> records;
  std::vector<Ref<FoodInfo>> foods;
  _possessionsManager->GetPossessionsOfType(records, foods);
  return foods;
}

void TableDiningPlates::CreateAllPlates() {
  Functions.ClearPlateInstances();
  for (Transform* child : _platesParent->Children()) Destroy(child->GetGameObject());

  const auto foods = HeldFoods();
  for (const Ref<FoodInfo>& food : foods) CreatePlate(food, food->Amount());
  if (!_specialFoodInfos.empty()) AddMysteryPlate();
  // Appended after the mystery plate. On the first build the list then holds two plates, and the
  // starting index -1 wraps to 1, which puts the empty plate in the middle.
  if (foods.empty()) CreatePlate(nullptr, 0);
  ShowNewPlates();
}

void TableDiningPlates::AddPlatesForNewFood() {
  // Before the carousel is built there is nothing to add to.
  if (Functions.PlateInstancesCount() == 0) return;
  for (const Ref<FoodInfo>& food : HeldFoods()) {
    // An opened treat plate already shows its food, so booking that food later does not bring a
    // second plate.
    if (Functions.IndexOf(food->ID) >= 0) continue;
    CreatePlate(food, food->Amount());
    ShowNewPlates();
  }
}

void TableDiningPlates::ShowNewPlates() {
  // Unlocking comes first, because AssignFoodToPlatePosition returns at once while scrolling is
  // locked.
  PlateSetActive(true);
  AssignFoodToPlatePosition(true);
  OnPlateWithFoodCountChanged.Raise();
}

Plate& TableDiningPlates::CreatePlate(Ref<FoodInfo> food, int count, int index) {
  Plate& plate = *Instantiate(*_plateTemplate, _platesParent.Get());
  plate.GetGameObject().SetName(fmt::format("{} Plate", food ? food->Name() : "Empty"));
  DraggableImageFood& draggable = plate.GetDraggableImageFood();
  draggable.Init(count, _canvas->GetTransform(), food);
  // Each portion fed is taken off the tally, whether it came from an opened mystery plate or from
  // the stock.
  if (SpecialFoodInfo::Is(food))
    draggable.OnActorFed.Subscribe(this, [this, food] { --_unbookedSpecialFood[food->ID]; });
  draggable.OnPlusButtonClicked.Subscribe(this, [this] { OnClickedOnPlusSign.Raise(); });
  plate.Init();
  Functions.AddPlateInstance(plate, index);
  return plate;
}

Plate& TableDiningPlates::AddMysteryPlate() {
  const Ref<FoodInfo> food = _specialFoodInfos[Random::Range(0, static_cast<int>(_specialFoodInfos.size()))];
  CallLater(SpinCall, SpinTableDelay, &TableDiningPlates::SpinTable);

  // It goes in ahead of the middle plate, and the index gains a step for each whole turn, which is now one longer.
  const int count = Functions.PlateInstancesCount();
  const int index = count > 0 ? Wrap(_lastMiddlePlateIndex - 1) : 0;
  // With 4 plates and an index of 5, plate 1 is in the middle and the new one goes in at 0. One
  // whole turn gives a shift of 2, and 7 wrapped by 5 is 2, where the old middle plate now stands.
  // From -5 the shift is -1, and -6 wraps to 4, the new place of plate 3. Both indices shift
  // alike, so the direction of the next turn is unaffected.
  const int turns = count > 0 ? std::abs(_lastMiddlePlateIndex / count) : 0;
  const int shift = _lastMiddlePlateIndex >= 0 ? turns + 1 : -turns;
  _middlePlateIndex += shift;
  _lastMiddlePlateIndex += shift;

  Plate& plate = CreatePlate(food, 1, index);
  plate.GetGameObject().SetName("Mystery Plate");
  plate.InitSpecial();
  plate.GetSpecialFoodImage().OnAdWatched.Subscribe(this, [this, food, opened = Ref(&plate)] {
    opened->GetGameObject().SetName("Treat Plate");
    ++_unbookedSpecialFood[food->ID];
    // No placement follows here. The new plate waits at the parking place until the delayed spin
    // sends the plates round.
    AddMysteryPlate().GetTransform().SetPosition(_platePositions[Parking]->Position());
  });
  return plate;
}

int TableDiningPlates::Wrap(int index) const {
  const int count = Functions.PlateInstancesCount();
  // In C++ the remainder keeps the sign: -1 % 5 is -1, and adding 5 and taking the remainder again
  // gives 4. An empty list gives 0 instead of a division by zero.
  return count > 0 ? (index % count + count) % count : 0;
}

void TableDiningPlates::AssignFoodToPlatePosition(bool instant) {
  if (!_platesCanBeScrolled) return;
  // A step forward makes this -1. The clamp also reduces a jump of several steps to a bare
  // direction.
  const int direction = Clamp(_lastMiddlePlateIndex - _middlePlateIndex, -1, 1);
  const auto send = [&](int index, Place place) {
    OnPlatePositionChanged.Raise(Functions.GetPlateInstanceTransform(Wrap(index)), _platePositions[place]->Position(),
                                 direction, instant);
  };
  const int middle = Wrap(_middlePlateIndex);
  for (int index = 0; index < Functions.PlateInstancesCount(); ++index) {
    if (index == middle) {
      // With two plates both neighbours are the same plate. It is sent twice, and in an instant
      // placement the second call leaves it before the middle.
      send(index + 1, AfterMiddle);
      send(index, Middle);
      send(index - 1, BeforeMiddle);
    } else if (index != Wrap(middle - 1) && index != Wrap(middle + 1)) {
      send(index, Parking);
    }
  }
  _lastMiddlePlateIndex = _middlePlateIndex;
}

void TableDiningPlates::Turn(int steps) {
  // The index moves even while plates are sliding. The placement is then skipped, and the next one
  // that runs makes up for it.
  _middlePlateIndex += steps;
  AssignFoodToPlatePosition();
}

void TableDiningPlates::SpinTable() {
  // A spin called directly replaces the delayed one, so the table does not turn twice.
  CancelCalls(SpinCall);
  Turn(-1);
}

void TableDiningPlates::PlateSetActive(bool active) {
  // Each sliding plate locks and unlocks in its turn, but listeners hear just the real changes.
  if (std::exchange(_platesCanBeScrolled, active) != active) OnPlateScrollingSetActive.Raise(active);
}

}  // namespace Game
