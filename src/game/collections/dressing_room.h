#pragma once

#include "engine/audio/sound_group.h"
#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "framework/core/input/collider_swipe_detector.h"
#include "framework/core/input/input_manager.h"
#include "framework/core/popups/back_button_handler.h"
#include "game/collections/cosmetics_behaviour.h"
#include "game/collections/cosmetics_info.h"

namespace Framework::Core {
class Clickable;
}

namespace Game {

class Actor;
class ActorInfo;
class ActorStateInfo;
class UnloadZoomedInScene;

/// The cosmetics that a page of the stickers album has just awarded, so that the dressing room shows them first.
class DressingRoomNewCosmeticsHolder : public Engine::Asset {
 public:
  static void Describe(Engine::TypeBuilder<DressingRoomNewCosmeticsHolder>& type);

  std::vector<Engine::Ref<PossessionInfo>> PossessionInfo;
};

/// What every scene where a pet is dressed needs: its own camera, a back button, the double of the pet on show, and
/// closing through the zoomed-in scene helper.
class DressingBase : public Engine::Behaviour, public Framework::Core::IHandleBackButton {
 public:
  static void Describe(Engine::TypeBuilder<DressingBase>& type);

  /// The double, and the pet shown when the scene began to close.
  Engine::Event<CosmeticsBehaviour&, Engine::Ref<Actor>> OnPrepareUnloadScene;

  bool HandlesBack() const override { return true; }
  void HandleBackButton() override { PrepareSceneUnload(); }
  virtual std::string SceneName() const = 0;
  virtual Engine::Ref<Actor> CurrentActor() const = 0;
  CosmeticsBehaviour& Display() const { return *_cosmeticsBehaviour; }
  bool InputEnabled() const { return !_blockInputImage->GetGameObject().ActiveSelf(); }

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

  /// Gives the double the current pet's form, dressed in what the double wears.
  virtual void ChangeActorGraphics();
  virtual void CloseButton_OnClick();
  virtual void EnableRoomInput();
  virtual void DisableRoomInput();
  virtual void AddButtonsEventListeners();
  virtual void RemoveButtonsEventListeners();
  virtual void PrepareSceneUnload();
  virtual void SendAnalytics() {}
  void UnloadCurrentScene();

  Engine::Ref<Engine::Button> _closeButton;
  Engine::Ref<CosmeticsBehaviour> _cosmeticsBehaviour;
  Engine::Ref<Engine::Image> _blockInputImage;
  Engine::Ref<ActorInfo> _actorInfo;
  Engine::Ref<Framework::Core::Managers::InputManager> _inputManager;
  Engine::Ref<Engine::Camera> _previousCamera;
  Engine::Ref<UnloadZoomedInScene> _unloadZoomedInScene;
  Engine::Ref<Engine::Camera> _thisRoomCamera;
};

/// The dressing room: one pet at a time, next and previous through them, and carousels of clothes that dress the pet
/// and its double at once. Clothes the player doesn't own are only tried on: they come off again on the next pet or on
/// leaving.
class DressingRoomScene : public DressingBase {
 public:
  static constexpr std::string_view DressingRoomSceneName = "DressingRoom";
  static constexpr float ChangeActorGraphicsDelay = 0.6f, ChangeActorQuickDelay = 0.31f;
  static constexpr float ActorSpriteAnimationScale = 0.5f, ShowDuration = 0.1f, HideDuration = 0.05f;
  static constexpr float JiggleDuration = 0.5f;
  static constexpr float UnloadDelay = 0.3f, UnloadDelayAfterPreview = 0.9f;

  static void Describe(Engine::TypeBuilder<DressingRoomScene>& type);
  static Engine::Ref<DressingRoomScene> Instance() { return _instance; }

  /// The double, and the pet that was shown.
  Engine::Event<CosmeticsBehaviour&, Engine::Ref<Actor>> OnBeforeActorChanged;
  /// The shown pet's own clothes, and the pet.
  Engine::Event<CosmeticsBehaviour&, Engine::Ref<Actor>> OnActorChanged;

  Engine::Ref<DressingRoomNewCosmeticsHolder> AlbumRewards;

  std::string SceneName() const override { return std::string(DressingRoomSceneName); }
  Engine::Ref<Actor> CurrentActor() const override;
  int CurrentActorIndex() const { return _currentActorIndex; }

  void EquipCosmetics(Engine::Ref<CosmeticsInfo> info);
  void UnequipCosmetics(Engine::Ref<CosmeticsInfo> info);
  /// Works out what each pet falls back on when what it tries on is taken off: what it wears and owns.
  void SaveInitialCosmetics();
  /// Leaves for the stickers album, at the page that awards `info`.
  void OpenBookScene(CosmeticsInfo& info);
  void NextActor();
  void PreviousActor();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

  void ChangeActorGraphics() override;
  void EnableRoomInput() override;
  void DisableRoomInput() override;
  void AddButtonsEventListeners() override;
  void RemoveButtonsEventListeners() override;
  void SendAnalytics() override;
  void ChangeActor(bool delayed);
  void PutActorBackInRoom(Actor& actor);

  static inline Engine::Ref<DressingRoomScene> _instance;

  Engine::Ref<Engine::Image> _actorPortrait;
  Engine::Ref<Engine::Button> _nextActorButton, _previousActorButton;
  Engine::Ref<Engine::Transform> _actorNavigatorTransform;
  float _actorSpriteScale = 0.7f;
  std::vector<Engine::Ref<Framework::Core::ColliderSwipeDetector>> _colliderSwipeDetectors;
  Engine::Ref<Engine::SoundGroup> changeClothGroup, ineligibleClothGroup;
  Engine::Ref<Engine::MixerGroup> audioMixerGroup;
  Engine::Vec3 _actorTeleportLocation{};
  Engine::Ref<ActorStateInfo> _satisfiedState;

  std::vector<Engine::Ref<Actor>> _actors;
  int _currentActorIndex = 0;
  Engine::Ref<Actor> _previousActor;
  Engine::Ref<CosmeticsInfo> _goToBookcosmeticsInfo;
};

/// The wardrobe in the town: a tap opens the dressing room.
class DressingRoom : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<DressingRoom>& type);

 private:
  void OnFirstFrame() override;
  void Open();

  Engine::Ref<Framework::Core::Clickable> _clickable;
};

}  // namespace Game
