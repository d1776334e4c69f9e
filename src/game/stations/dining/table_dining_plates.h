#pragma once

#include "game/stations/dining/plate.h"

namespace Game {

class SpecialFoodInfo;

/// The plates in carousel order.
class TableDiningPlatesFunctions {
 public:
  Engine::Event<> OnPlateInstanceRemoved;

  int PlateInstancesCount() const { return static_cast<int>(_plateInstances.size()); }
  Engine::Transform& GetPlateInstanceTransform(int index) const { return _plateInstances.at(index)->GetTransform(); }
  DraggableImageFood& GetDraggableFromPlate(int index) const {
    return _plateInstances.at(index)->GetDraggableImageFood();
  }
  /// The place of the first plate of that food, or -1.
  int IndexOf(std::string_view foodId) const;

  /// -1 appends.
  void AddPlateInstance(Plate& plate, int index);
  void ClearPlateInstances() { _plateInstances.clear(); }
  void DestroyPlateInstance(int index);
  void RemovePlate(std::string_view foodId);
  /// Also for the plates that come later.
  void SetEnablePlatesColliders(bool enabled);

 private:
  std::vector<Engine::Ref<Plate>> _plateInstances;
  bool _shouldPlateCollidersBeEnabled = true;
};

/// The carousel of the dining scene: a plate for each food that the player holds, and a mystery plate.
class TableDiningPlates : public Engine::Behaviour {
 public:
  static constexpr float SpinTableDelay = 0.5f;
  static constexpr int PlatesInView = 3;

  static void Describe(Engine::TypeBuilder<TableDiningPlates>& type);

  Engine::Event<> OnPlateWithFoodCountChanged;
  /// The plate, where it goes, which way the carousel turns (-1, 0 or 1), and whether it goes at once.
  Engine::Event<Engine::Transform&, Engine::Vec2, int, bool> OnPlatePositionChanged;
  Engine::Event<bool> OnPlateScrollingSetActive;
  Engine::Event<> OnClickedOnPlusSign;
  TableDiningPlatesFunctions Functions;

  /// Counts on through every turn; it names a plate once it is wrapped.
  int MiddlePlateIndex() const { return _middlePlateIndex; }
  bool PlatesCanBeScrolled() const { return _platesCanBeScrolled; }
  bool HasPlatesOutOfView() const { return Functions.PlateInstancesCount() > PlatesInView; }

  void CreateAllPlates();
  /// Does nothing while plates are moving.
  void AssignFoodToPlatePosition(bool instant = false);
  void Turn(int steps);
  void SpinTable();
  void PlateSetActive(bool active);
  void DisablePlatesColliders() { Functions.SetEnablePlatesColliders(false); }
  void EnablePlatesColliders() { Functions.SetEnablePlatesColliders(true); }

 private:
  enum Place { BeforeMiddle, Middle, AfterMiddle, Parking };

  void OnCreate() override;
  void OnDestroy() override;
  void Check(Engine::Findings& findings) const override;
  std::vector<Engine::Ref<FoodInfo>> HeldFoods() const;
  Plate& CreatePlate(Engine::Ref<FoodInfo> food, int count, int index = -1);
  Plate& AddMysteryPlate();
  void AddPlatesForNewFood();
  void ShowNewPlates();
  void BookSpecialFood();
  int Wrap(int index) const;

  Engine::Ref<Engine::Canvas> _canvas;
  Engine::Ref<Plate> _plateTemplate;
  Engine::Ref<Engine::Transform> _platesParent;
  /// By `Place`.
  std::vector<Engine::Ref<Engine::Transform>> _platePositions;
  std::vector<Engine::Ref<SpecialFoodInfo>> _specialFoodInfos;

  Engine::Ref<PossessionsManager> _possessionsManager;
  int _middlePlateIndex = -1;
  /// As of the last placement.
  int _lastMiddlePlateIndex = -1;
  bool _platesCanBeScrolled = false;
  /// By ID: the portions unlocked less those eaten, which the possessions have yet to hear of.
  std::map<std::string, int> _unbookedSpecialFood;
};

}  // namespace Game
