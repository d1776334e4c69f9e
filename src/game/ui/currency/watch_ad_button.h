#pragma once

#include "engine/render/picture.h"
#include "framework/core/input/clickable.h"

namespace Game {

/// An ad button in the world. If it is enabled while the device is offline, it ignores taps.
class WatchAdButton final : public Engine::Behaviour {
  /// The button may be gone before its ad ends.
  std::shared_ptr<Engine::Event<>> _adWatched = std::make_shared<Engine::Event<>>();

 public:
  static void Describe(Engine::TypeBuilder<WatchAdButton>& type);

  Engine::Event<> OnWatchAdClicked;
  Engine::Event<>& OnAdWatched = *_adWatched;

  /// What analytics calls it.
  void Initialize(std::string id) { _id = std::move(id); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void HandleTap();
  /// Returns whether the device is online.
  bool RefreshIcon();

  Engine::Ref<Framework::Core::Clickable> _watchAdClickable;
  Engine::Ref<Engine::Picture> watchAdNormalIcon, watchAdNoInternetIcon;
  std::string _id;
};

}  // namespace Game
