/*
 * Hides scene switches behind an overlay. A load or unload request first goes through `FadeIn`,
 * and its action, run once the screen is covered, puts the request in `_loads` or `_unloads` and
 * starts the switch. The scene events then lead to `EndSwitch`, which removes the request, runs
 * its last action and uncovers when both lists are empty. `_inTransition` makes `FadeIn` drop new
 * requests, while `_covering` keeps a finished switch from uncovering the screen during another
 * request's fade-in.
 */
#include "framework/core/app/fade_to_black.h"

#include "engine/tween/tweens.h"
#include "engine/ui/widget.h"

namespace Framework::Core {

REGISTER_TYPE(FadeToBlack, "Framework.Core.FadeToBlack");

void FadeToBlack::Describe(Engine::TypeBuilder<FadeToBlack>& type) {
  type.Base<Engine::Behaviour>()
      .Field("_canvasGroup", &FadeToBlack::_canvasGroup, Engine::Required)
      .Field("_fadeInDuration", &FadeToBlack::_fadeInDuration)
      .Field("_fadeOutDuration", &FadeToBlack::_fadeOutDuration)
      .Property("InTransition", &FadeToBlack::InTransition)
      .Method("AutoFadeInAndOut", &FadeToBlack::AutoFadeInAndOut);
}

void FadeToBlack::OnCreate() {
  Instance = this;
  _canvasGroup->GetGameObject().SetActive(false);
  _canvasGroup->SetAlpha(0);
  Engine::Scenes::Loaded().Subscribe(this, [this](Engine::Scene& scene) { EndSwitch(_loads, scene); });
  Engine::Scenes::Unloaded().Subscribe(this, [this](Engine::Scene& scene) { EndSwitch(_unloads, scene); });
}

void FadeToBlack::OnDestroy() { Engine::Tweens::Kill(_canvasGroup); }

void FadeToBlack::FadeIn(Action action, bool autoFadeOut) {
  if (_inTransition) return;
  _inTransition = _covering = true;
  // A fade-out that is still running would take the overlay away when it ends.
  Engine::Tweens::Kill(_canvasGroup);
  _canvasGroup->GetGameObject().SetActive(true);
  const Engine::Tween cover = Engine::Tweens::Fade(*_canvasGroup, 1, _fadeInDuration);
  if (autoFadeOut) {
    cover.OnComplete(this, [this, action] {
      _covering = false;
      FadeOut(action);
    });
  } else {
    CallLater("FadeInComplete", _fadeInDuration, [this, action] {
      // Cleared before the action runs, because that action may end its switch on the spot, as
      // when the scene to unload isn't found, and `UncoverIfDone` does nothing while this is set.
      _covering = false;
      Run(action);
      _inTransition = false;
    });
  }
}

void FadeToBlack::FadeOut(const Action& action) {
  Run(action);
  Engine::Tweens::Fade(*_canvasGroup, 0, _fadeOutDuration).OnComplete(this, [this] {
    _canvasGroup->GetGameObject().SetActive(false);
    _inTransition = false;
  });
}

void FadeToBlack::LoadSceneWithFade(std::string sceneName, Action actionBefore, Action actionAfter) {
  // Captures copies, since it runs only after the fade, when the arguments are gone.
  const auto load = [=, this] {
    Run(actionBefore);
    LoadScene({sceneName, actionAfter});
  };
  FadeIn(load, false);
}

void FadeToBlack::UnloadSceneWithFade(std::string sceneName, Action actionBefore, Action actionAfter) {
  const auto unload = [=, this] {
    Run(actionBefore);
    UnloadScene({sceneName, actionAfter});
  };
  FadeIn(unload, false);
}

/// An action that fails is logged, and doesn't leave the screen covered for good.
void FadeToBlack::Run(const Action& action) const {
  if (action) Engine::Guarded(this, action);
}

Engine::Task<> FadeToBlack::LoadScene(Switch request) {
  // Added as a copy before the load starts, so that the loaded event finds it and the catch block
  // can still read the name.
  _loads.push_back(request);
  try {
    co_await Engine::Scenes::LoadAsync(request.sceneName);
  } catch (const Engine::ContentError& error) {
    Engine::Log::Error("{}", error.what());
    std::erase_if(_loads, [&](const Switch& load) { return load.sceneName == request.sceneName; });
    UncoverIfDone();
  }
}

void FadeToBlack::UnloadScene(Switch request) {
  const Engine::Ref<Engine::Scene> scene = Engine::Scenes::Find(request.sceneName);
  if (!scene) {
    Engine::Log::Warning("FadeToBlack Could not find scene {} to unload!", request.sceneName);
    return UncoverIfDone();
  }
  _unloads.push_back(std::move(request));
  Engine::Scenes::UnloadAsync(scene);
}

void FadeToBlack::EndSwitch(std::vector<Switch>& pending, const Engine::Scene& scene) {
  const auto request = std::ranges::find_if(
      pending, [&](const Switch& other) { return other.sceneName == scene.Name() || other.sceneName == scene.Path(); });
  // A scene switched by other code has no request here and is ignored.
  if (request == pending.end()) return;
  const Action after = std::move(request->after);
  // Erased before the action runs, so that a scene event raised from within it can't match the
  // same request again.
  pending.erase(request);
  Run(after);
  UncoverIfDone();
}

/// When requests overlap, the last one uncovers.
void FadeToBlack::UncoverIfDone() {
  if (!_covering && _loads.empty() && _unloads.empty()) FadeOut();
}

}  // namespace Framework::Core
