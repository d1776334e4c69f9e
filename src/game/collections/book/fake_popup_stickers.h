#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/popups/back_button_handler.h"
#include "game/collections/stickers/sticker_packs_holder.h"

namespace Game {

class StickerSocket;
class DimTap;

/// The small popups that the book draws itself: buy a missing sticker for stars, get more stickers for a book or for
/// this page (both lead to the sticker wheel), and a filled page's prize. One at a time; while one is open the book
/// holds still.
class FakePopupStickers : public Engine::Behaviour, public Framework::Core::IHandleBackButton {
 public:
  enum class BookPopups { BuyStickers = 0, BuyAlbum = 1, TryMiniGame = 2, CompleteThisPage = 3 };

  static void Describe(Engine::TypeBuilder<FakePopupStickers>& type);
  static Engine::Ref<FakePopupStickers> Instance() { return _instance; }

  bool PopupEnabled = false;

  /// A filled page's prize popup goes, by its button, to the toy of that page or, for clothes, to the dressing room.
  void OpenBookPopups(BookPopups type, Engine::Ref<Engine::Picture> icon, int price,
                      std::optional<StickerJsonInfo> currentSticker, Engine::Ref<StickerSocket> stickerSocket,
                      Engine::Ref<Engine::GameObject> prizeTemplate = nullptr, bool shouldShowButton = false,
                      bool goToClothes = false);
  /// The toy of the last page completed, kept in the preferences.
  static constexpr std::string_view ToysIdKey = "ToysID";
  void OnBuyStickerButton();
  void CompletePageButton_OnClick();
  void BuyAlbumButton_OnClick();
  void RestoreSwipeDetection();
  bool HandlesBack() const override { return true; }
  void HandleBackButton() override;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  bool AnyShown() const;
  void GoToToy();
  void GoToDressingRoom();
  void GoToFortuneWheel();
  void UnwireCloseButtons();
  void WireClose(Engine::Button& close, Engine::Ref<Engine::GameObject> popup, Engine::Ref<DimTap> dim = nullptr);
  static void ReplaceChildren(Engine::Transform& parent, Engine::Ref<Engine::GameObject> prizeTemplate);

  static inline Engine::Ref<FakePopupStickers> _instance;
  Engine::Ref<Engine::GameObject> _buyStickers;
  Engine::Ref<Engine::Text> _textBuyStickers;
  Engine::Ref<Engine::Image> _stickerIcon;
  Engine::Ref<Engine::Button> _buyStickerButton, _closeButton_BuySticker;
  /// The dim around the sticker's offer, which closes it as its X does.
  Engine::Ref<DimTap> _dim_BuySticker;
  Engine::Ref<Framework::SavableIntValue> _currency;
  Engine::Ref<Engine::GameObject> _buyAlbum;
  Engine::Ref<Engine::Button> _buyAlbumButton, _closeButton_BuyAlbum;
  Engine::Ref<Engine::Transform> _parentObjectBuyAlbum;
  Engine::Ref<Engine::GameObject> _tryMiniGame;
  Engine::Ref<Engine::Button> _tryMiniGameButton, _closeButton_TryMinigame;
  Engine::Ref<Engine::Transform> _parentObjectTryMiniGame;
  Engine::Ref<Engine::GameObject> _completeThisPage;
  Engine::Ref<Engine::Button> _completeThisPageButton, _closeButton_CompleteThisPage;
  Engine::Ref<Engine::Transform> _parentObjectCompletePage;
  Engine::Ref<CasualFirebase::GenericEvent> currencyChangedAnalytics;
  Engine::Ref<StickerQueueHolder> _stickerQueueHolder;
  Engine::Ref<StickerSocket> _currentStickerSocket;
  std::optional<StickerJsonInfo> _currentSticker;
};

}  // namespace Game
