#pragma once

#include "engine/ui/controls.h"
#include "framework/core/popups/popup_base.h"
#include "game/collections/stickers/sticker_wheel.h"
#include "game/economy/gifts/gift_popups.h"

namespace Game {

class ButtonFeedback;
class FortuneWheelScreensHandler;

/// "Fortune wheel": the sticker-pack wheel and its screens.
class PopupStickersSystem : public Framework::Core::PopupBase, public IStickerPackPopup {
 public:
  static constexpr std::string_view PopUpName = "Fortune wheel";

  static void Describe(Engine::TypeBuilder<PopupStickersSystem>& type);
  static Engine::Ref<PopupStickersSystem> Instance() { return _instance; }

  Engine::Event<StickerPack&> OnStickerPackedRecived;
  /// For the stickers book when it is open: which book a pack just filled.
  Engine::Event<const std::string&> OnPackOpened;

  Engine::Ref<FortuneWheelStick> FortuneWheelStick() const { return _fortuneWheelStick; }
  Engine::Ref<Game::StickerQueueHolder> StickerQueueHolder() const { return _stickerQueueHolder; }
  Engine::Ref<Game::FortuneWheel> FortuneWheel() const { return _fortuneWheel; }
  Engine::Ref<Game::StickerPacksHolder> StickerPacksHolder() const { return _stickerPacksHolder; }
  Engine::Ref<FortuneWheelScreensHandler> ScreensHandler() const { return _fortuneWheelScreensHandler; }

  void DisplayNextUnopenedPack() override;
  /// After a pack is opened: whatever shows waiting packs and stickers looks again.
  void PacksChanged(const std::string& bookId);
  void Hide();
  void DisableCloseButton();
  void EnableCloseButton();
  void CloseButton_OnClick();
  /// Back is ignored while the wheel spins and until an opened pack's cards have turned; otherwise it closes the
  /// popup as its button does.
  void HandleBackButton() override;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  void QuickSpinStarted() { DisableCloseButton(); }
  void QuickSpinEnded();

  static inline Engine::Ref<PopupStickersSystem> _instance;
  /// The wheel that was `Instance` before this one, which is again if this one goes first.
  Engine::Ref<PopupStickersSystem> _replaced;
  Engine::Ref<Game::StickerPacksHolder> _stickerPacksHolder;
  Engine::Ref<Game::FortuneWheel> _fortuneWheel;
  Engine::Ref<Game::FortuneWheelStick> _fortuneWheelStick;
  Engine::Ref<FortuneWheelScreensHandler> _fortuneWheelScreensHandler;
  Engine::Ref<Game::StickerQueueHolder> _stickerQueueHolder;
  /// It closes the popup once its press has played.
  Engine::Ref<ButtonFeedback> _closedButton;
  Engine::Ref<Framework::Utility::ScriptableBoolValue> IsBookActionNecessary;
  bool _showMainScreenAtStart = true;
};

}  // namespace Game
