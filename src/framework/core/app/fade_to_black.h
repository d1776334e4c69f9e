#pragma once

#include "engine/engine.h"

namespace Engine {
class CanvasGroup;
}

namespace Framework::Core {

/// The overlay that hides scene switches. A request made while `InTransition` is dropped. Any action may be empty.
class FadeToBlack : public Engine::Behaviour {
 public:
  using Action = std::function<void()>;

  static void Describe(Engine::TypeBuilder<FadeToBlack>& type);

  static inline Engine::Ref<FadeToBlack> Instance;

  /// Covers the screen, runs `action` and uncovers.
  void Fade(Action action) { FadeIn(std::move(action), true); }
  void AutoFadeInAndOut() { Fade({}); }
  /// Without `autoFadeOut` the screen stays covered, with `InTransition` cleared, until `FadeOut`.
  void FadeIn(Action action, bool autoFadeOut);
  /// Runs `action` at once, then uncovers.
  void FadeOut(const Action& action = {});

  /// Covers, runs `actionBefore`, loads the scene beside the others, runs `actionAfter` and uncovers.
  void LoadSceneWithFade(std::string sceneName, Action actionBefore = {}, Action actionAfter = {});
  /// The same for unloading. If the scene isn't loaded, `actionAfter` doesn't run.
  void UnloadSceneWithFade(std::string sceneName, Action actionBefore = {}, Action actionAfter = {});

  bool InTransition() const { return _inTransition; }
  float FadeInDuration() const { return _fadeInDuration; }
  float FadeOutDuration() const { return _fadeOutDuration; }

 private:
  struct Switch {
    std::string sceneName;
    Action after;
  };

  void OnCreate() override;
  void OnDestroy() override;
  void Run(const Action& action) const;
  Engine::Task<> LoadScene(Switch request);
  void UnloadScene(Switch request);
  void EndSwitch(std::vector<Switch>& pending, const Engine::Scene& scene);
  void UncoverIfDone();

  Engine::Ref<Engine::CanvasGroup> _canvasGroup;
  float _fadeInDuration = 0.3f;
  float _fadeOutDuration = 0.3f;
  bool _inTransition = false;
  bool _covering = false;
  std::vector<Switch> _loads, _unloads;
};

}  // namespace Framework::Core
