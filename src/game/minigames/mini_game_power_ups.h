#pragma once

#include "engine/tween/curve.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/components/scroll_snap_rect.h"
#include "game/minigames/mini_game_base.h"

namespace Game {

/// Uses a power-up while there is one in stock, and otherwise gets one for coins or for an ad.
class MiniGamePowerUpButton : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<MiniGamePowerUpButton>& type);

  void SetButtonInfo(const MiniGamePowerUpInfo& powerUpInfo, MiniGameBase& miniGameBase);
  const MiniGamePowerUpInfo& PowerUpInfo() const { return *_powerUpInfo; }
  bool InUse() const { return _inUse; }
  /// Changes only the button: the game keeps its mode.
  void StopUsingPowerUp();
  void SetButtonToUseCoins() { ShowBadge(Badge::Buy); }

 private:
  enum class Badge { None, Count, Buy, WatchAd };

  void OnFirstFrame() override;
  void PowerUpButton_OnClick();
  void CloseButton_OnClick();
  void TryUsePowerUp();
  void TryBuyPowerUp();
  void TryWatchAd();
  Engine::Task<> ShowAd();
  void UpdatePowerUpButtonState();
  void ShowBadge(Badge badge);
  void CheckForAdsProviders();

  Engine::Ref<Engine::GameObject> _watchAdVisualButtonTransform, _buyVisualButtonTransform, _fuelMultiplierTransform;
  /// The count's badge is the label's parent.
  Engine::Ref<Engine::Text> _buyVisualButtonPriceLabel, _countLabel, _fuelMultiplierLabel;
  Engine::Ref<Engine::Image> _powerUpImage;
  Engine::Ref<Engine::Button> _powerUpButton, _closeButton;
  Engine::Curve _closeButtonAnimationCurve;
  Engine::Ref<CasualFirebase::GenericEvent> objectStateAnalytics, currencyChangedAnalytics;

  Engine::Ref<MiniGameBase> _miniGameBase;
  /// The catalogue's own record.
  const MiniGamePowerUpInfo* _powerUpInfo = nullptr;
  bool _inUse = false, _useAdToAquire = false;
  Engine::Vec3 _closeButtonInitialLocalScale{};
};

/// Makes a button for each of the game's power-ups when it starts.
class MiniGamePowerUpsHandler : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<MiniGamePowerUpsHandler>& type);

 private:
  void OnCreate() override;
  void InitializePowerUpsMenu();

  Engine::Ref<MiniGameBase> _miniGameBase;
  Engine::Ref<MiniGamePowerUpButton> _powerUpButtonTemplate;
  Engine::Ref<Engine::Transform> _buttonsHolder;
  Engine::Ref<Framework::Core::ScrollSnapRect> _scrollSnapRect;
};

}  // namespace Game
