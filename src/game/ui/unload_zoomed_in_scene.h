#pragma once

#include "engine/engine.h"

namespace Game {

/// Closes a scene that was opened over the town, and gives the town its camera and listener back unless another such
/// scene, such as the street under the book, is still open.
class UnloadZoomedInScene : public Engine::Behaviour {
 public:
  static constexpr float RetrySeconds = 0.1f;

  static void Describe(Engine::TypeBuilder<UnloadZoomedInScene>& type);
  static void Unload(const std::string& sceneName, bool withInterstitial);
  /// A zoomed-in scene draws and hears in place of the town: the town's camera and listener are off while it is open.
  static void SetTownCameraEnabled(bool enabled);
  /// Whether the fade takes a scene switch now. It drops one asked for while it runs, so a scene that marks itself
  /// closing before it asks would wait for good, deaf to its buttons and to back: such a scene asks this first.
  static bool FadeIsFree();
  /// `FadeIsFree`, and when it isn't, `close` is called on `owner` again a moment later under `callName`, so that a
  /// close refused now still happens once the fade is over. However often it is asked, one such call waits.
  template <class T>
  static bool FadeIsFreeElseRetry(T& owner, std::string_view callName, void (T::*close)()) {
    if (FadeIsFree()) {
      owner.CancelCalls(callName);
      return true;
    }
    if (!owner.IsCallPending(callName)) owner.CallLater(callName, RetrySeconds, close);
    return false;
  }

  Engine::Event<> OnBeforeCloseScene;

  /// The only form that raises `OnBeforeCloseScene`.
  void UnloadScene(const std::string& sceneName);
  void UnloadScene(const std::string& sceneName, bool withInterstitial) { Unload(sceneName, withInterstitial); }
};

}  // namespace Game
