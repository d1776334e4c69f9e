/*
 * Shows how many sticker packs wait and which kind comes next, and switches between offering the
 * pack and offering the wheel. CheckPacks does the work: it runs on the first frame, on later
 * enables and whenever the book action value changes. The same behaviour serves inside the sticker
 * popup, where the wheel button only changes screens, and outside it, where both buttons open the
 * popup.
 */
#include "game/collections/stickers/show_sticker_packs.h"

#include "engine/ui/popup.h"
#include "framework/core/managers/manager_runner.h"
#include "framework/save/save_manager.h"
#include "game/collections/stickers/fortune_wheel_screens.h"
#include "game/collections/stickers/popup_stickers_system.h"
#include "game/collections/stickers/sticker_popup_helpers.h"

namespace Game {

using namespace Engine;
using Framework::Core::Managers::FindManager;
using Framework::Core::Managers::SaveSystem::SaveManager;
using ScreenTypes = FortuneWheelBaseScreen::ScreenTypes;
using namespace StickerPopupHelpers;

REGISTER_TYPE(ShowStickerPacks, "ShowStickerPacks");

void ShowStickerPacks::Describe(TypeBuilder<ShowStickerPacks>& type) {
  // The fields not marked Required may be unset, and the code tests each before use.
  type.Base<Behaviour>()
      .Field("_wheelButton", &ShowStickerPacks::_wheelButton)
      .Field("_wheelPackButton", &ShowStickerPacks::_wheelPackButton, Required)
      .Field("_textCount", &ShowStickerPacks::_textCount, Required)
      .Field("_packImage", &ShowStickerPacks::_packImage, Required)
      .Field("_stickerSpritesHolder", &ShowStickerPacks::_stickerSpritesHolder, Required)
      .Field("IsInStickerPopup", &ShowStickerPacks::IsInStickerPopup)
      .Field("_fortuneWheelScreensHandler", &ShowStickerPacks::_fortuneWheelScreensHandler)
      .Field("_stickerQueueHolder", &ShowStickerPacks::_stickerQueueHolder, Required)
      .Field("IsBookActionNecessary", &ShowStickerPacks::IsBookActionNecessary)
      .Property("PackCount", &ShowStickerPacks::PackCount)
      .Method("CheckPacks", &ShowStickerPacks::CheckPacks);
}

int ShowStickerPacks::CountUnopenedPacks(const StickerQueueHolder& queue, const std::vector<StickerPackJsonInfo>& saved,
                                         std::optional<StickerPackType>& next) {
  // Cleared first, so an empty result means no kind was found, whatever the caller passed in.
  next.reset();
  if (queue.InScriptedPhase()) {
    const int count = queue.AmountOfUnopenedStickers();
    // A counter out of its range is mended as the values load; still, a missing set is never read.
    if (const auto* set = queue.GetUnopenedPackSet(); count != 0 && set) next = set->PackType;
    return count;
  }
  int count = 0;
  for (const StickerPackJsonInfo& pack : saved) {
    // Entries with no packs left neither add to the count nor supply the next kind. Saved counts
    // of Rare 0, Common 2 and Special 1 give 3, with Common next.
    if (pack.PackCount <= 0) continue;
    count += pack.PackCount;
    if (!next) next = pack.Type;
  }
  return count;
}

void ShowStickerPacks::OnCreate() {
  // The new value is ignored; any change is just a signal to count again.
  if (IsBookActionNecessary) IsBookActionNecessary->ValueChanged.Subscribe(this, [this](auto&) { CheckPacks(); });
}

void ShowStickerPacks::OnFirstFrame() {
  // Set before the count, so that from here on OnEnable refreshes too; an enable before the first
  // frame leaves the counting to this method.
  _started = true;
  CheckPacks();
  if (IsInStickerPopup) {
    if (_wheelButton) {
      _wheelButton->onClick.Subscribe(this, [this] {
        if (_fortuneWheelScreensHandler) _fortuneWheelScreensHandler->ShowScreen(ScreenTypes::Main);
      });
    }
    // Inside the popup the handlers below are left out, as they would open the popup that is
    // already showing.
    return;
  }
  _wheelPackButton->onClick.Subscribe(this, &ShowStickerPacks::OpenPopupRewardScreenButtonPress);
  if (_wheelButton) _wheelButton->onClick.Subscribe(this, &ShowStickerPacks::OpenPopupButtonPress);
}

void ShowStickerPacks::OnEnable() {
  if (_started) CheckPacks();
}

void ShowStickerPacks::CheckPacks() {
  const Ref<SaveManager> saves = FindManager<SaveManager>();
  if (!saves) return;
  std::optional<StickerPackType> next;
  _packCount = CountUnopenedPacks(*_stickerQueueHolder, saves->LoadPacksInfo(), next);
  // Both are needed: a count without a known kind has no picture to show.
  const bool shown = _packCount > 0 && next;
  _packImage->GetGameObject().SetActive(shown);
  // Without a wheel button the pack button stays visible even when nothing waits, though it can't
  // be pressed then.
  _wheelPackButton->GetGameObject().SetActive(shown || !_wheelButton);
  _wheelPackButton->SetInteractable(shown);
  if (shown) {
    _packImage->SetPicture(_stickerSpritesHolder->GetStickerPackSpriteByRarity(*next));
    _textCount->SetText(std::to_string(_packCount));
  }
  // Waiting packs block the wheel button, so they have to be opened before it can be used again.
  if (_wheelButton) _wheelButton->SetInteractable(!shown);
}

void ShowStickerPacks::OpenPopupRewardScreenButtonPress() {
  if (!Service<Popups>().Exists(FortuneWheelPopupName)) return;
  const Ref<Popup> popup = Service<Popups>().Get(FortuneWheelPopupName);
  if (const Ref<PopupStickersSystem> stickers = popup->GetComponent<PopupStickersSystem>()) {
    // Called before Show because it also clears the popup's flag for starting on the main screen;
    // otherwise the popup's first frame would replace the reward screen.
    stickers->DisplayNextUnopenedPack();
  }
  popup->Show();
}

void ShowStickerPacks::OpenPopupButtonPress() {
  if (Service<Popups>().Exists(FortuneWheelPopupName)) Service<Popups>().Show(FortuneWheelPopupName);
}

}  // namespace Game
