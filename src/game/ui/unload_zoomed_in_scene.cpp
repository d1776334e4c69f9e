/*
 * Closes a scene lying over the town behind a screen fade and hands camera and sound back. Unload
 * starts the fade; its callback switches the town's camera and listener on unless another
 * zoomed-in scene remains, then clears the screen, after an advert if one was asked for. A
 * separate component lets the back button close a scene through the same fade.
 */
#include "game/ui/unload_zoomed_in_scene.h"

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "framework/core/app/fade_to_black.h"
#include "framework/core/popups/back_button_handler.h"
#include "game/ui/popups_manager.h"
#include "services/ads/cooldown_interstitial_ads_handler.h"

namespace Game {

using namespace Engine;
using namespace Framework::Core;
using Services::AdsCaller;

namespace {

template <class T>
void SetTaggedEnabled(std::string_view tag, bool enabled) {
  // If the tagged object or its component is not found, nothing is changed.
  const Ref<GameObject> object = Scenes::FindObjectWithTag(tag);
  if (const Ref<T> component = object ? object->GetComponent<T>() : nullptr) component->SetEnabled(enabled);
}

/// A zoomed-in scene may open over another, as the stickers book does over the shopping street: closing it gives back
/// the one below, which keeps the town's camera off until it closes in turn.
bool AnotherKeepsTheTownOff(const std::string& closing) {
  for (const Ref<Scene>& scene : Scenes::All()) {
    // The closing scene may still count as loaded here. It is compared by name and by path, since
    // callers may pass either.
    if (!scene->IsLoaded() || scene->Name() == closing || scene->Path() == closing) continue;
    // Inactive objects are searched too, so a scene whose objects are switched off still holds the
    // town's camera back.
    if (scene->FindComponent<UnloadZoomedInScene>(Inactive::Include)) return true;
  }
  return false;
}

// The name is taken by value because the coroutine goes on after its caller has returned, when a
// reference could dangle. The fade-out waits for the advert, so the scene below is not revealed
// before it ends.
Task<> FadeOutAfterInterstitial(std::string sceneName) {
  co_await Services::CooldownInterstitialAdsHandler::Instance()->ShowInterstitialAd(
      AdsCaller::WatchAdType::AnnoyUserAds, AdsCaller::ForcedAdReason, AdsCaller::InterstitialType::UnloadedScene,
      sceneName);
  // Checked again because the fade object may have gone during the wait.
  if (FadeToBlack::Instance) FadeToBlack::Instance->FadeOut();
}

}  // namespace

/// Lets back close a scene.
class UnloadSceneOnAndroidDeviceBackButton : public Behaviour, public IHandleBackButton {
 public:
  static void Describe(TypeBuilder<UnloadSceneOnAndroidDeviceBackButton>& type) {
    type.Base<Behaviour>()
        .Field("sceneName", &UnloadSceneOnAndroidDeviceBackButton::sceneName, Required)
        .Field("hidePopUps", &UnloadSceneOnAndroidDeviceBackButton::hidePopUps);
  }

  bool HandlesBack() const override { return true; }

  void HandleBackButton() override {
    // Popups are hidden first, so that none stays up over the scene being closed.
    if (hidePopUps) PopupsManager::Instance()->HideAllPopups();
    // No callback is given, so the camera step that Unload performs is not part of this path.
    FadeToBlack::Instance->UnloadSceneWithFade(sceneName);
  }

 private:
  void OnFirstFrame() override { BackButtonHandler::Handler().AddHandler(this, BackButtonHandler::ScenesOrder); }

  std::string sceneName;
  bool hidePopUps = true;
};

REGISTER_TYPE(UnloadSceneOnAndroidDeviceBackButton, "UnloadSceneOnAndroidDeviceBackButton");
REGISTER_TYPE(UnloadZoomedInScene, "UnloadZoomedInScene");

void UnloadZoomedInScene::Describe(TypeBuilder<UnloadZoomedInScene>& type) {
  type.Base<Behaviour>()
      .Method("UnloadScene", [](UnloadZoomedInScene& self, const std::string& name) { self.UnloadScene(name); })
      .Method("UnloadScene", [](UnloadZoomedInScene&, const std::string& name, bool withAd) { Unload(name, withAd); });
}

void UnloadZoomedInScene::SetTownCameraEnabled(bool enabled) {
  SetTaggedEnabled<Camera>("MainCamera", enabled);
  SetTaggedEnabled<AudioListener>("Audio Listener", enabled);
}

// Without a fade object this is false, so FadeIsFreeElseRetry keeps trying until there is one.
bool UnloadZoomedInScene::FadeIsFree() { return FadeToBlack::Instance && !FadeToBlack::Instance->InTransition(); }

void UnloadZoomedInScene::UnloadScene(const std::string& sceneName) {
  // Raised before the fade is asked for, while the scene is still there for listeners to act on.
  OnBeforeCloseScene.Raise();
  Unload(sceneName, false);
}

void UnloadZoomedInScene::Unload(const std::string& sceneName, bool withInterstitial) {
  FadeToBlack::Instance->UnloadSceneWithFade(sceneName, [sceneName, withInterstitial] {
    // The camera comes back before either branch fades out, so the town is already drawn when the
    // screen clears. Both branches must end in a fade-out, or the screen would stay dark.
    if (!AnotherKeepsTheTownOff(sceneName)) SetTownCameraEnabled(true);
    if (withInterstitial && Services::CooldownInterstitialAdsHandler::Instance()) {
      FadeOutAfterInterstitial(sceneName);
    } else {
      FadeToBlack::Instance->FadeOut();
    }
  });
}

}  // namespace Game
