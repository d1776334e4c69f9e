#pragma once

#include "engine/render/picture.h"
#include "framework/utility/values/savable_value.h"

namespace Game {

/// One of the doctor's tools. The asset's name is its ID.
class MedicalCabinetHealTool : public Engine::Asset {
 public:
  static void Describe(Engine::TypeBuilder<MedicalCabinetHealTool>& type);

  Engine::Ref<Engine::Picture> Sprite;
  /// What is dragged onto the pet.
  Engine::Ref<Engine::GameObject> Template;
  /// How many uses are left.
  Engine::Ref<Framework::SavableIntValue> healAttemptsCounter;
  /// Its share of the cure that is under way.
  float IncreaseHealthBy = 0;
};

/// What may be wrong with a pet, and what cures it. The asset's name is its ID.
class MedicalCabinetInjury : public Engine::Asset {
 public:
  static void Describe(Engine::TypeBuilder<MedicalCabinetInjury>& type);

  /// The slots that show it, and the skin that has their pictures.
  std::vector<std::string> SlotNames;
  std::string SkinName;
  std::string SickAnimationName = "Sick Animation/Idle Sick";
  std::string WrongHealToolAnimationName = "Sick Animation/Incorrect Treatment";
  std::string HealedAnimationName = "Sick Animation/Revived";

  /// In the order in which they must be used.
  const std::vector<Engine::Ref<MedicalCabinetHealTool>>& CureTools() const { return _healTools; }

 private:
  void Check(Engine::Findings& findings) const override;

  std::vector<Engine::Ref<MedicalCabinetHealTool>> _healTools;
};

class MedicalCabinetInjuriesBehaviour : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<MedicalCabinetInjuriesBehaviour>& type);

  Engine::Ref<MedicalCabinetInjury> GetRandomInjury() const;
  /// Null, with a warning, for an unknown one.
  Engine::Ref<MedicalCabinetInjury> GetInjury(std::string_view id) const;

 private:
  std::vector<Engine::Ref<MedicalCabinetInjury>> _medicalCabinetInjuries;
};

/// Shows the object that goes with an injury, where a skin is not enough.
class MedicalCabinetVisualInjury : public Engine::Behaviour {
 public:
  struct VisualInjury {
    static void Describe(Engine::TypeBuilder<VisualInjury>& type);

    Engine::Ref<MedicalCabinetInjury> Injury;
    Engine::Ref<Engine::GameObject> InjuryObject;
  };

  static void Describe(Engine::TypeBuilder<MedicalCabinetVisualInjury>& type);

  std::vector<VisualInjury> VisualInjuries;

  void SetInjury(const MedicalCabinetInjury& injury);
};

}  // namespace Game
