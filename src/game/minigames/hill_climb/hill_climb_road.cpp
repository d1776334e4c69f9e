/*
 * Builds the hill climb's road while the vehicle drives. The generator subscribes to the start
 * section's detector; when that fires, it instantiates a random section from its library, places
 * it further along x and subscribes to the new section's detector, so each entry brings the next
 * piece. A section gathers its rewards on its first frame and activates randomly drawn ones, while
 * a reward draws on its own first frame whether it is fuel or a clock. DeleteRoadSections drops
 * the subscriptions and destroys what was generated.
 */
#include "game/minigames/hill_climb/hill_climb_road.h"

#include "engine/core/random.h"
#include "framework/utility/collections/randomizer.h"

namespace Game {

using namespace Engine;

REGISTER_ENUM(HillClimbReward::Types, "Pelkar.Vostrel.HillClimb.HillClimbReward+Types", Fuel, Clock);
REGISTER_TYPE(HillClimbReward, "Pelkar.Vostrel.HillClimb.HillClimbReward");
REGISTER_TYPE(HillClimbRoadSectionVehicleDetector, "Pelkar.Vostrel.HillClimb.HillClimbRoadSectionVehicleDetector");
REGISTER_TYPE(HillClimbRoadSection, "Pelkar.Vostrel.HillClimb.HillClimbRoadSection");
REGISTER_TYPE(HillClimbRoadGenerator, "Pelkar.Vostrel.HillClimb.HillClimbRoadGenerator");

void HillClimbReward::Describe(TypeBuilder<HillClimbReward>& type) {
  using Self = HillClimbReward;
  type.Base<Behaviour>()
      .Field("fuelSprite", &Self::fuelSprite, Required)
      .Field("clockSprite", &Self::clockSprite, Required)
      .Field("fuelSpriteScale", &Self::fuelSpriteScale)
      .Field("clockSpriteScale", &Self::clockSpriteScale)
      .Field("clockRewardsPercentage", &Self::clockRewardsPercentage)
      .Field("spriteRenderer", &Self::spriteRenderer, FromChildren | Required)
      .Property("Type", &Self::Type);
}

void HillClimbReward::OnFirstFrame() {
  // The draw runs from 0 to 99, so the default of 20 makes 0 to 19 a clock, about one reward in
  // five.
  SetType(Random::Range(0, 100) < clockRewardsPercentage ? Types::Clock : Types::Fuel);
}

void HillClimbReward::SetType(Types type) {
  const bool clock = type == Types::Clock;
  spriteRenderer->SetPicture(clock ? clockSprite : fuelSprite);
  spriteRenderer->GetTransform().SetLocalScale(Vec3{clock ? clockSpriteScale : fuelSpriteScale, 0});
  _type = type;
}

void HillClimbRoadSectionVehicleDetector::Describe(TypeBuilder<HillClimbRoadSectionVehicleDetector>& type) {
  type.Base<Behaviour>();
}

void HillClimbRoadSectionVehicleDetector::OnTriggerEnter(Collider&) {
  // Several colliders can enter before the deactivation below takes effect; the check keeps the
  // event from being raised again for them.
  if (!GetGameObject().ActiveSelf()) return;
  OnVehicleEnteredSection.Raise(*this);
  GetGameObject().SetActive(false);
}

void HillClimbRoadSection::Describe(TypeBuilder<HillClimbRoadSection>& type) {
  type.Base<Behaviour>()
      .Field("sectionCollider", &HillClimbRoadSection::sectionCollider, FromChildren | Required)
      .Property("ShownRewards", [](HillClimbRoadSection& self) {
        return static_cast<int>(std::ranges::count_if(
            self.climbRewards, [](const auto& reward) { return reward->GetGameObject().ActiveSelf(); }));
      });
}

void HillClimbRoadSection::OnFirstFrame() {
  // Inactive rewards must be gathered too, since ShowReward is what activates them. The list has
  // to be filled before the draw, which takes its range from the list's size.
  climbRewards = GetComponentsInChildren<HillClimbReward>(Inactive::Include);
  GenerateRandomRewards();
}

// Activates rewards but never deactivates one, so a further call adds to those already shown.
void HillClimbRoadSection::GenerateRandomRewards() {
  // The upper bound is the last index, so five spots give 0 to 4; Random::Range in the generator
  // is given the size itself.
  Framework::Randomizer spots(0, static_cast<int>(climbRewards.size()) - 1);
  for (int shown = 0; shown < 2; ++shown) ShowReward(spots.GetRandom());
}

void HillClimbRoadSection::ShowReward(int index) { climbRewards.at(index)->GetGameObject().SetActive(true); }

void HillClimbRoadGenerator::Describe(TypeBuilder<HillClimbRoadGenerator>& type) {
  using Self = HillClimbRoadGenerator;
  type.Base<Behaviour>()
      .Field("hillClimbRoadSectionsLibraryReferences", &Self::hillClimbRoadSectionsLibraryReferences, Required)
      .Field("startRoadSection", &Self::startRoadSection, Required)
      .Method("DeleteRoadSections", &Self::DeleteRoadSections)
      .Property("CurrentSectionCount", &Self::CurrentSectionCount);
}

void HillClimbRoadGenerator::GenerateRoadSections() {
  startRoadSection->sectionCollider->OnVehicleEnteredSection.Subscribe(
      this, &HillClimbRoadGenerator::StartRoadSection_OnVehicleEnteredSection);
}

// Handles the start section and the generated ones alike. The detector that fired is unsubscribed
// first, so one section leads to one new section.
void HillClimbRoadGenerator::StartRoadSection_OnVehicleEnteredSection(HillClimbRoadSectionVehicleDetector& detector) {
  detector.OnVehicleEnteredSection.UnsubscribeAll(this);
  const auto& library = hillClimbRoadSectionsLibraryReferences;
  const Ref<HillClimbRoadSection> section = Instantiate(*library.at(Random::Range(0, static_cast<int>(library.size()))),
                                                        Placement{.parent = &GetTransform()});
  _generatedRoadSections.push_back(section);
  Transform& placed = section->GetTransform();
  const Vec3 at = placed.LocalPosition();
  // The new section is already in the list and counts itself: the first lands at x 50, the second
  // at 100. The height and depth set in the library section are kept.
  placed.SetLocalPosition(Vec3{static_cast<float>(CurrentSectionCount()) * DistanceBetweenRoadSections, at.y, at.z});
  section->sectionCollider->OnVehicleEnteredSection.Subscribe(
      this, &HillClimbRoadGenerator::StartRoadSection_OnVehicleEnteredSection);
  // Raised last, so listeners get a section that is placed and already linked into the chain.
  OnGeneratedRoadSection.Raise(*section);
}

// Leaves the start section alone, as it is not in the list. Clearing the list also resets the
// count, so the next generated section would be placed at x 50 again.
void HillClimbRoadGenerator::DeleteRoadSections() {
  for (const auto& section : _generatedRoadSections) {
    // A section may have been destroyed elsewhere in the meantime.
    if (!section) continue;
    section->sectionCollider->OnVehicleEnteredSection.UnsubscribeAll(this);
    Destroy(section->GetGameObject());
  }
  _generatedRoadSections.clear();
}

}  // namespace Game
