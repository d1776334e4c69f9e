#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/image.h"

namespace Game {

/// On the end popup: unloads the game, after an interstitial if there is one, and loads it again.
class ReplayMiniGameButton : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<ReplayMiniGameButton>& type);

  Engine::Event<ReplayMiniGameButton&> OnClicked;

  Engine::Task<> ReloadMiniGame();

 private:
  void OnFirstFrame() override;
  void ReplayButton_OnClick();
  void HandleSceneUnloaded(Engine::Scene& scene);

  Engine::Ref<Engine::Button> _replayButton;
  Engine::Ref<Engine::Image> _buttonImage, adImage;
  Engine::Ref<Engine::GameObject> ReplayPanel;
};

}  // namespace Game
