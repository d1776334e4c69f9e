#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/collections/stickers/sticker_wheel.h"

namespace Game {

class FortuneWheelScreensHandler;

/// How many packs wait, with the picture of the next; a tap opens it in the sticker popup.
class ShowStickerPacks : public Engine::Behaviour {
 public:
  static constexpr std::string_view FortuneWheelPopupName = "Fortune wheel";

  static void Describe(Engine::TypeBuilder<ShowStickerPacks>& type);

  void CheckPacks();
  int PackCount() const { return _packCount; }
  /// The number waiting, and the kind of the next, by the scripted queue while it lasts and the saved packs after.
  static int CountUnopenedPacks(const Game::StickerQueueHolder& queue, const std::vector<StickerPackJsonInfo>& saved,
                                std::optional<StickerPackType>& next);

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnEnable() override;
  void OpenPopupRewardScreenButtonPress();
  void OpenPopupButtonPress();

  Engine::Ref<Engine::Button> _wheelButton, _wheelPackButton;
  Engine::Ref<Engine::Text> _textCount;
  Engine::Ref<Engine::Image> _packImage;
  Engine::Ref<StickerSpritesHolder> _stickerSpritesHolder;
  int _packCount = 0;
  bool IsInStickerPopup = false;
  Engine::Ref<FortuneWheelScreensHandler> _fortuneWheelScreensHandler;
  Engine::Ref<Game::StickerQueueHolder> _stickerQueueHolder;
  /// Pulsed whenever packs or stickers may newly wait.
  Engine::Ref<Framework::Utility::ScriptableBoolValue> IsBookActionNecessary;
  bool _started = false;
};

}  // namespace Game
