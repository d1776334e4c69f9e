#pragma once

#include "engine/physics/contacts.h"
#include "engine/render/sprite.h"

namespace Game {

/// A fuel can or a clock lying on the road.
class HillClimbReward : public Engine::Behaviour {
 public:
  enum class Types { Fuel = 0, Clock = 1 };

  static void Describe(Engine::TypeBuilder<HillClimbReward>& type);

  Types Type() const { return _type; }
  void SetType(Types type);

 private:
  void OnFirstFrame() override;

  Engine::Ref<Engine::Picture> fuelSprite, clockSprite;
  Engine::Vec2 fuelSpriteScale{1, 1}, clockSpriteScale{1, 1};
  int clockRewardsPercentage = 20;
  Engine::Ref<Engine::Sprite> spriteRenderer;
  Types _type = Types::Fuel;
};

/// The trigger where the car comes into a stretch of road; it tells once.
class HillClimbRoadSectionVehicleDetector : public Engine::Behaviour, public Engine::ITriggerListener {
 public:
  static void Describe(Engine::TypeBuilder<HillClimbRoadSectionVehicleDetector>& type);

  Engine::Event<HillClimbRoadSectionVehicleDetector&> OnVehicleEnteredSection;

  void OnTriggerEnter(Engine::Collider& other) override;
};

/// One stretch of road, which shows two of its pickup spots.
class HillClimbRoadSection : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<HillClimbRoadSection>& type);

  Engine::Ref<HillClimbRoadSectionVehicleDetector> sectionCollider;

  const std::vector<Engine::Ref<HillClimbReward>>& Rewards() const { return climbRewards; }
  void GenerateRandomRewards();
  void ShowReward(int index);

 private:
  void OnFirstFrame() override;

  std::vector<Engine::Ref<HillClimbReward>> climbRewards;
};

/// Lays the endless road: a new stretch further on each time the car enters the last one.
class HillClimbRoadGenerator : public Engine::Behaviour {
 public:
  static constexpr float DistanceBetweenRoadSections = 50;

  static void Describe(Engine::TypeBuilder<HillClimbRoadGenerator>& type);

  Engine::Event<HillClimbRoadSection&> OnGeneratedRoadSection;

  int CurrentSectionCount() const { return static_cast<int>(_generatedRoadSections.size()); }
  void GenerateRoadSections();
  void DeleteRoadSections();

 private:
  void OnFirstFrame() override { GenerateRoadSections(); }
  void StartRoadSection_OnVehicleEnteredSection(HillClimbRoadSectionVehicleDetector& detector);

  std::vector<Engine::Ref<HillClimbRoadSection>> hillClimbRoadSectionsLibraryReferences;
  Engine::Ref<HillClimbRoadSection> startRoadSection;
  std::vector<Engine::Ref<HillClimbRoadSection>> _generatedRoadSections;
};

}  // namespace Game
