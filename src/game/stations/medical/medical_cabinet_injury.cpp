/*
 * Holds the data of injuries and their tools, and the lookups that pick an injury and show it. An
 * injury lists its tools in the order of use; the sidebar builds its buttons from that list, and
 * the states read the animation names.
 */
#include "game/stations/medical/medical_cabinet_injury.h"

#include "engine/core/random.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(MedicalCabinetHealTool, "MedicalCabinetHealTool");
REGISTER_TYPE(MedicalCabinetInjury, "MedicalCabinetInjury");
REGISTER_TYPE(MedicalCabinetInjuriesBehaviour, "MedicalCabinetInjuriesBehaviour");
REGISTER_TYPE(MedicalCabinetVisualInjury, "MedicalCabinetVisualInjury");

// IncreaseHealthBy is not described as a field, since the sidebar handler works it out anew for
// the cure at hand.
void MedicalCabinetHealTool::Describe(TypeBuilder<MedicalCabinetHealTool>& type) {
  type.Base<Asset>()
      .Field("Sprite", &MedicalCabinetHealTool::Sprite, Required)
      .Field("Template", &MedicalCabinetHealTool::Template, Required)
      .Field("healAttemptsCounter", &MedicalCabinetHealTool::healAttemptsCounter, Required);
}

void MedicalCabinetInjury::Describe(TypeBuilder<MedicalCabinetInjury>& type) {
  type.Base<Asset>()
      .Field("_healTools", &MedicalCabinetInjury::_healTools)
      .Field("SlotNames", &MedicalCabinetInjury::SlotNames)
      .Field("SkinName", &MedicalCabinetInjury::SkinName)
      .Field("SickAnimationName", &MedicalCabinetInjury::SickAnimationName)
      .Field("WrongHealToolAnimationName", &MedicalCabinetInjury::WrongHealToolAnimationName)
      .Field("HealedAnimationName", &MedicalCabinetInjury::HealedAnimationName);
}

// An empty list would break the cure: the sidebar handler divides by the number of tools, and the
// heal bottle reads the first of them.
void MedicalCabinetInjury::Check(Findings& findings) const {
  if (_healTools.empty()) findings.Report("no tool cures it");
}

void MedicalCabinetInjuriesBehaviour::Describe(TypeBuilder<MedicalCabinetInjuriesBehaviour>& type) {
  type.Base<Behaviour>().Field("_medicalCabinetInjuries", &MedicalCabinetInjuriesBehaviour::_medicalCabinetInjuries);
}

Ref<MedicalCabinetInjury> MedicalCabinetInjuriesBehaviour::GetRandomInjury() const {
  // An empty list has no valid index, and at() then throws.
  return _medicalCabinetInjuries.at(Random::Range(0, static_cast<int>(_medicalCabinetInjuries.size())));
}

Ref<MedicalCabinetInjury> MedicalCabinetInjuriesBehaviour::GetInjury(std::string_view id) const {
  for (const auto& injury : _medicalCabinetInjuries) {
    if (injury->Name() == id) return injury;
  }
  Log::Warning("Could not find injury with id {}", id);
  return nullptr;
}

void MedicalCabinetVisualInjury::VisualInjury::Describe(TypeBuilder<VisualInjury>& type) {
  type.Field("MedicalCabinetInjury", &VisualInjury::Injury, Required)
      .Field("InjuryObject", &VisualInjury::InjuryObject, Required)
      .Positional();
}

void MedicalCabinetVisualInjury::Describe(TypeBuilder<MedicalCabinetVisualInjury>& type) {
  type.Base<Behaviour>().Field("VisualInjuries", &MedicalCabinetVisualInjury::VisualInjuries);
}

void MedicalCabinetVisualInjury::SetInjury(const MedicalCabinetInjury& injury) {
  for (const VisualInjury& visual : VisualInjuries) {
    // Compared by address, so the entry must refer to the very asset that was picked. The first
    // match wins, and an injury without an entry shows nothing extra. No object is switched off
    // here.
    if (visual.Injury == &injury) return visual.InjuryObject->SetActive(true);
  }
}

}  // namespace Game
