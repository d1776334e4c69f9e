#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/popups/popup_base.h"
#include "framework/core/timers/time_controller.h"

namespace Game {

/// A popup that offers an ad to shorten a countdown. Its opener initializes it, shows it and pauses the clock.
class AdsUIHandler : public Framework::Core::PopupBase {
  /// The popup is gone long before its ad ends.
  struct Offer;
  std::shared_ptr<Offer> _offer;

 public:
  static void Describe(Engine::TypeBuilder<AdsUIHandler>& type);
  /// The pattern for `TimeSpan::ToString`: "1d:1h:0m:0s", "3h:5m:0s" or "10m:0s".
  static std::string_view GetTimeFormat(Engine::TimeSpan span);

  AdsUIHandler();

  /// They outlive the popup, whose handle is null by then. The second comes only with the reward, just before it.
  Engine::Event<Engine::Ref<AdsUIHandler>>&OnAdWatchStarted, &OnAdWatchEnded;
  /// Seconds.
  int TimeReducedByAdWatching = 1200;

  void Initialize(Framework::Core::TimeController& clock);
  void HideUIPopup();
  void ShowAd();

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;
  /// Puts it in both images.
  void SetPicture(Engine::Ref<Engine::Picture> picture);

  Engine::Ref<Engine::Image> leftHatchImage, rightHatchImage;
  /// Tries a rewarded interstitial first.
  bool UseRewardInterstitial = false;
  /// For analytics.
  std::string reason;

 private:
  void WatchAdButton_OnClick();

  /// The time left now, and after the ad.
  Engine::Ref<Engine::Text> leftTimerText, rightTimerText;
  Engine::Ref<Engine::Transform> rightPercentageRectTransform;
  Engine::Ref<Engine::Button> watchAdButton, closeButton;
  Engine::Ref<Engine::GameObject> noInternetObject;
  bool _showedAd = false;
};

}  // namespace Game
