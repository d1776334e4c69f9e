#pragma once

#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "framework/core/input/input_manager.h"
#include "framework/core/popups/back_button_handler.h"

namespace Game {

class TableDiningActors;
class TableDiningPlates;

/// Runs the dining scene: takes the camera and the touches from the town, and closes when everyone has eaten.
class TableDiningScene : public Engine::Behaviour, public Framework::Core::IHandleBackButton {
 public:
  static constexpr char DiningSceneCanvas[] = "DiningSceneCanvas";

  static void Describe(Engine::TypeBuilder<TableDiningScene>& type);

  static inline Engine::Ref<TableDiningScene> Instance;

  Engine::Ref<Engine::Camera> DiningSceneCamera;

  void UnloadScene();
  bool ShouldIgnoreInput() const { return true; }
  bool HandlesBack() const override { return true; }
  void HandleBackButton() override { UnloadScene(); }

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  void OfferFood();

  Engine::Ref<Engine::Button> _closeButton;
  float _sceneUnloadDelay = 3;
  Engine::Ref<TableDiningPlates> _plates;
  Engine::Ref<TableDiningActors> _actors;

  /// Null until it has taken over.
  Engine::Ref<Framework::Core::Managers::InputManager> _inputManager;
  Engine::Ref<Engine::Camera> _previousCamera;
};

}  // namespace Game
