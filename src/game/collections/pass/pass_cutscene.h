#pragma once

#include "engine/animation/skeleton.h"
#include "framework/core/components/execute_revert_on_custom_trigger.h"
#include "framework/core/popups/back_button_handler.h"
#include "framework/rooms/garbage.h"

namespace Engine {
class MixerGroup;
class SoundGroup;
}  // namespace Engine

namespace Framework::Core::Managers {
class RoomManager;
}

namespace Game {

/// Plays a skeleton's animations one after another. Triggered by itself it runs to the end; in the manual mode each
/// `Execute` plays exactly one entry.
class SkeletonAnimationQueuePlayer : public Framework::Core::ExecuteRevertOnCustomTrigger {
 public:
  struct AnimationQueueInfo {
    static void Describe(Engine::TypeBuilder<AnimationQueueInfo>& type);
    Engine::AnimationReference animation;
    /// Seconds before the next entry plays.
    float animationDuration = 1;
    bool loop = false;
  };

  static void Describe(Engine::TypeBuilder<SkeletonAnimationQueuePlayer>& type);

  Engine::Event<const Engine::AnimationReference&> OnAnimationSet;
  Engine::Event<> OnAllAnimationsPlayed;

  void Execute() override { PlayAnimation(); }
  void Revert() override;
  void PlayAnimation();
  void SetAnimation(const Engine::AnimationReference& animation, bool loop, float timeScale);
  int CurrentAnimationIndex() const { return _currentAnimationIndex; }

 private:
  Engine::WiredEvent<> AnimationSet, AllAnimationsPlayed;
  std::vector<AnimationQueueInfo> _animationQueueInfos;
  Engine::Ref<Engine::Skeleton> _skeleton;
  int _currentAnimationIndex = 0;
};

/// The cutscene's sounds, each played where the player stands.
class CutsceneSound : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<CutsceneSound>& type);
  static Engine::Ref<CutsceneSound> Instance() { return _instance; }

  void PlaySlimeScaredSound() { Play(_slimeScaredSound); }
  void PlayCharacterGruntSound() { Play(_characterGruntSound); }
  void PlayCharacterRunSound() { Play(_characterRunSound); }
  void PlayGarbageSound() { Play(_garbageSound); }
  void PlayTicketAppearSound() { Play(_ticketAppearSound); }
  void PlayTicketDisappearSound() { Play(_ticketDisappearSound); }

 private:
  void OnCreate() override;
  void Play(const Engine::Ref<Engine::SoundGroup>& sound);

  static inline Engine::Ref<CutsceneSound> _instance;
  Engine::Ref<Engine::SoundGroup> _characterGruntSound, _characterRunSound, _garbageSound, _slimeScaredSound,
      _ticketAppearSound, _ticketDisappearSound;
  Engine::Ref<Engine::MixerGroup> AudioMixerGroup;
};

/// Throws real garbage into the room, where it stays for the player to clean up.
class GarbageGenerator : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<GarbageGenerator>& type);

  Engine::Event<> OnAllItemsGenerated;

  void Generate();
  int GeneratedCount() const { return _generatedGarbageItemsCounter; }

 private:
  void OnDisable() override { _routine.Stop(); }
  Engine::Routine GenerateAll();
  void GenerateItem();

  int garbageItemsCounter = 5;
  float secondsBetweenItemGeneration = 1.2f;
  /// Offsets from the generator: x is the least, y the most.
  Engine::Vec2 xPositionRange{-1, 1}, yPositionRange{-1, 1};
  Engine::Ref<Framework::Core::GarbageData> _garbageData;
  /// The room's scene that takes the items, found with the first one.
  Engine::Ref<Engine::Scene> _saveScene;
  Engine::Ref<Framework::Core::Managers::RoomManager> _roomManager;
  int _generatedGarbageItemsCounter = 0;
  Engine::RoutineHandle _routine;
};

class CutsceneManager;

/// Comes out, throws the garbage and, once it is all out, sends the others running.
class Slime : public Framework::Core::ExecuteRevertOnCustomTrigger {
 public:
  static void Describe(Engine::TypeBuilder<Slime>& type);

  void Execute() override;
  void Revert() override;

 private:
  void HandleFirstAnimation(const Engine::AnimationReference&);
  void HandleGarbageThrown();
  void HandleAllPlayed();

  Engine::Ref<GarbageGenerator> _garbageGenerator;
  Engine::Ref<SkeletonAnimationQueuePlayer> _skeletonAnimationQueuePlayer;
  Engine::Ref<CutsceneManager> _cutsceneManager;
};

/// The buddy pass's first showing: the slime's mess, the pets running off, the bear bringing the ticket, and then the
/// pass itself. Back does nothing meanwhile.
class CutsceneManager : public Engine::Behaviour, public Framework::Core::IHandleBackButton {
 public:
  static constexpr float BearIdleDuration = 1, TicketTimeDelay = 0.3f;
  static constexpr std::string_view TargetSceneName = "BuddyPass", CurrentScene = "CutScene";

  struct AnimationData {
    static void Describe(Engine::TypeBuilder<AnimationData>& type);
    float AnimationDuration = 1;
    Engine::Ref<Engine::Transform> Target, EndTargetPosition;
  };

  static void Describe(Engine::TypeBuilder<CutsceneManager>& type);

  void StartRunning();
  void DelayedBearWalk();
  void AppearTicket();
  void PlayScaredSound();
  void PlayGruntSound();
  void StartExplodeTicketSound();
  void OpenScene();

  bool HandlesBack() const override { return true; }
  void HandleBackButton() override {}
  bool IsRunning() const { return _running; }
  bool IsOpening() const { return _opening; }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void HandleBearArrived();
  Engine::Routine OpenSceneLater();

  AnimationData Dog, Panda, Bear, BearSecondAnimation;
  Engine::Ref<Engine::GameObject> Ticket;
  float _slimeScaredDelay = 7, _petGruntDelay = 6;
  Engine::Ref<SkeletonAnimationQueuePlayer> _bearSkeleton;
  bool _running = false, _opening = false;
};

}  // namespace Game
