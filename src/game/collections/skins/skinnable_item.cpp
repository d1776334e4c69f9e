/*
 * Dresses a room item in one of its looks and keeps the choice in the game data. On creation an
 * item reads its saved look, or makes a record with the first look unlocked; SetSkin then finds
 * the variant, hands it to the subclass to apply, and stores its id unless that look is locked. A
 * locked look is thus a preview: `_currentSkinId` still names the last kept one, and setting that
 * again undoes it. A MultipleSkinsItem passes each id on to the other items on its object, which
 * take their locked flags from its record.
 */
#include "game/collections/skins/skinnable_item.h"

#include "engine/core/log.h"
#include "framework/core/input/clickable.h"
#include "framework/core/managers/manager_runner.h"
#include "framework/core/sockets/socket.h"
#include "framework/save/save_manager.h"

namespace Game {

using namespace Engine;
using Framework::Core::Clickable;
using Framework::Core::Socket;
using Framework::Core::Managers::FindManager;
using Framework::Core::Managers::SaveSystem::SaveManager;

REGISTER_TYPE(ShowSkinsUIGraphicsReferences, "ShowSkinsUIGraphicsReferences");
REGISTER_TYPE(SkinnableItemBase, "SkinnableItemBase");
REGISTER_TYPE(SpriteSkinableItem, "SpriteSkinableItem");
REGISTER_TYPE(SpritesSkinableItem, "SpritesSkinableItem");
REGISTER_TYPE(SkeletonSkinableItem, "SkeletonSkinableItem");
REGISTER_TYPE(TemplateSkinableItem, "TemplateSkinableItem");
REGISTER_TYPE(MultipleSkinsItem, "MultipleSkinsItem");

void ShowSkinsUIGraphicsReferences::Describe(TypeBuilder<ShowSkinsUIGraphicsReferences>& type) {
  type.Base<Behaviour>()
      .Field("background", &ShowSkinsUIGraphicsReferences::background)
      .Field("icon", &ShowSkinsUIGraphicsReferences::icon)
      .Field("line", &ShowSkinsUIGraphicsReferences::line);
}

void SkinnableItemBase::Describe(TypeBuilder<SkinnableItemBase>& type) {
  type.Base<Behaviour>()
      .Field("skinableItemSettings", &SkinnableItemBase::skinableItemSettings)
      .Field("showSelectSkinUi", &SkinnableItemBase::showSelectSkinUi)
      .Field("sockets", &SkinnableItemBase::sockets)
      .Field("displaySelectSkinUiButton", &SkinnableItemBase::displaySelectSkinUiButton)
      .Property("CurrentSkinId", &SkinnableItemBase::CurrentSkinId)
      .Property("CurrentSkinIsLocked", &SkinnableItemBase::CurrentSkinIsLocked)
      .Method("ShowSelectSkinUI", &SkinnableItemBase::ShowSelectSkinUI);
}

// Looks the manager up on demand, because a MultipleSkinsItem may call SetSkin on a part before
// that part's own OnCreate has run. A SaveManager must exist by then, since the result is a
// reference.
SaveManager& SkinnableItemBase::GetSaveManager() {
  if (!_saveManager) _saveManager = FindManager<SaveManager>();
  return *_saveManager;
}

// The flag is read here once for the tap handler: a MultipleSkinsItem clears it on its parts
// beforehand, so that they set up no button.
void SkinnableItemBase::OnCreate() {
  _saveManager = FindManager<SaveManager>();
  if (displaySelectSkinUiButton) InitShowUIButton();
  LoadCurrentSkin();
}

void SkinnableItemBase::InitShowUIButton() {
  if (!skinableItemSettings) {
    Log::Warning("{} Missing {} scriptable reference from {}! Button not initialized!", GetType().ShortName(),
                 "SkinableItemSettings", GetGameObject().Name());
    return;
  }
  if (!showSelectSkinUi) return;
  const Ref<ShowSkinsUIGraphicsReferences> graphics = showSelectSkinUi->GetComponent<ShowSkinsUIGraphicsReferences>();
  if (!graphics) {
    Log::Warning("{} Missing {} component on {}! Sprite will not be set!", GetType().ShortName(),
                 "ShowSkinsUIGraphicsReferences", showSelectSkinUi->GetGameObject().Name());
    return;
  }
  if (graphics->icon) graphics->icon->SetPicture(skinableItemSettings->SkinIcon);
  // ShowSelectSkinUI raises OnSelectedSkinableItem, which the open skins view answers by building
  // the sidebar for this item.
  showSelectSkinUi->onPointerTap.Subscribe(this, [this](const auto&) { ShowSelectSkinUI(); });
}

// An empty id stands for an item without a record. SaveSkin must then make the record before
// SetSkin("") stores the first look as current in it. Without settings the id is empty too,
// SaveSkin fails, and the item keeps the look it has.
void SkinnableItemBase::LoadCurrentSkin() {
  _currentSkinId = skinableItemSettings ? GetSaveManager().GetCurrentSkinId(skinableItemSettings->id) : "";
  if (!_currentSkinId.empty()) {
    SetSkin(_currentSkinId);
  } else if (SaveSkin()) {
    SetSkin("");
  }
}

std::optional<std::vector<SkinnableItemBase::SkinJsonInfo>> SkinnableItemBase::GetSkinJsonInfo() {
  // The null test matters for MultipleSkinsItem, whose type check accepts anything, even no
  // settings.
  if (!AreSettingsOfCorrectType() || !skinableItemSettings) {
    Log::Warning("{} Wrong skin settings type set! Skin id {}", GetType().ShortName(),
                 skinableItemSettings ? skinableItemSettings->id : "");
    return std::nullopt;
  }
  SaveManager& saves = GetSaveManager();
  const std::string& id = skinableItemSettings->id;
  const bool nothingSaved = saves.GetCurrentSkinId(id).empty();
  std::vector<SkinJsonInfo> infos;
  for (SerializableSkinableItemSettingsBase* variant : skinableItemSettings->GetBaseSkinsSettings()) {
    // The first variant is unlocked whatever the save says, and without a record the rest are
    // locked. Three variants give false, true, true on the first run; once the second has been won
    // they give false, false, true.
    const bool locked = !infos.empty() && (nothingSaved || saves.GetSkinLockedState(id, variant->id));
    // The variant belongs to the settings asset, so this flag is seen by whatever else uses the
    // same asset.
    variant->Locked = locked;
    saves.SaveSkinLockedState(id, variant->id, locked);
    infos.push_back({variant->id, locked});
  }
  return infos;
}

bool SkinnableItemBase::SaveSkin() {
  std::optional<std::vector<SkinJsonInfo>> infos = GetSkinJsonInfo();
  if (!infos) {
    Log::Warning("{} Can not find skins for skin with id {}", GetType().ShortName(),
                 skinableItemSettings ? skinableItemSettings->id : "");
    return false;
  }
  // The settings are not null here, as GetSkinJsonInfo gives no list without them.
  GetSaveManager().SaveSkin(skinableItemSettings->id, std::move(*infos));
  return true;
}

void SkinnableItemBase::SaveCurrentSkin() {
  if (skinableItemSettings) GetSaveManager().SaveCurrentSkin(skinableItemSettings->id, _currentSkinId);
}

void SkinnableItemBase::UpdateCurrentSkin(const std::string& id) {
  // `id` may be `_currentSkinId` itself, as when LoadCurrentSkin applies the saved look; the
  // assignment then changes nothing.
  _currentSkinId = id;
  SaveCurrentSkin();
}

void SkinnableItemBase::SetSkin(const std::string& id) {
  if (!AreSettingsOfCorrectType() || !skinableItemSettings) {
    Log::Warning("{} Wrong skin settings type set! Skin id {}", GetType().ShortName(),
                 skinableItemSettings ? skinableItemSettings->id : "");
    return;
  }
  const std::vector<SerializableSkinableItemSettingsBase*> variants = skinableItemSettings->GetBaseSkinsSettings();
  // The first variant is unlocked by rule, so its id is stored without asking the save. If there
  // are no variants, an empty id falls through to the warning at the end.
  if (id.empty() && !variants.empty()) {
    SetSkinInternal(*variants.front());
    _currentSkinIsLocked = false;
    UpdateCurrentSkin(variants.front()->id);
    return;
  }
  for (SerializableSkinableItemSettingsBase* variant : variants) {
    if (variant->id != id) continue;
    SetSocketPositions(*variant);
    SetSkinInternal(*variant);
    // Runs after the look is applied and decides whether it is kept, so a locked look is visible
    // but not stored.
    SetSkinLockedProperty(id, *variant);
    return;
  }
  Log::Warning("{} Could not find skin with id {}! ({})", GetType().ShortName(), id, Path());
}

void SkinnableItemBase::SetSkinLockedProperty(const std::string& id, SerializableSkinableItemSettingsBase& variant) {
  // Gifts and rewards unlock the looks of the whole item, so a part asks the whole's record: its own would keep a
  // look that was won as a preview, undone when the skins view closes.
  const Ref<SkinableItemSettings> owner =
      _whole && _whole->skinableItemSettings ? _whole->skinableItemSettings : skinableItemSettings;
  // The flag comes from the owner's record, while UpdateCurrentSkin below stores the choice under
  // this item's own id. This works because a whole and its parts share their variant ids.
  variant.Locked = GetSaveManager().GetSkinLockedState(owner->id, variant.id);
  if (variant.Locked) {
    _currentSkinIsLocked = true;
    return;
  }
  UpdateCurrentSkin(id);
  _currentSkinIsLocked = false;
}

// Pairs sockets and positions by index and stops at the shorter list: with three sockets and two
// positions the third socket stays where it is. A null socket still uses up its index.
void SkinnableItemBase::SetSocketPositions(const SerializableSkinableItemSettingsBase& variant) {
  for (std::size_t i = 0; i < sockets.size() && i < variant.socketLocalPositions.size(); ++i) {
    const Vec2 position = variant.socketLocalPositions[i];
    if (sockets[i]) sockets[i]->GetTransform().SetLocalPosition(Vec3{position.x, position.y, 0});
  }
}

// The event is raised even if the item has no button object, so such an item can still be
// selected. Parts of a MultipleSkinsItem stop at the first test and are selected through the
// whole.
void SkinnableItemBase::ShowSelectSkinUI() {
  if (!displaySelectSkinUiButton) return;
  GetSaveManager();
  if (showSelectSkinUi) showSelectSkinUi->GetGameObject().SetActive(true);
  OnSelectedSkinableItem.Raise(*this);
}

void SkinnableItemBase::HideSelectSkinUI() {
  if (!displaySelectSkinUiButton || !showSelectSkinUi) return;
  showSelectSkinUi->GetGameObject().SetActive(false);
  OnHiddenSelectSkinButton.Raise(*this);
}

void SpriteSkinableItem::Describe(TypeBuilder<SpriteSkinableItem>& type) {
  type.Base<SkinnableItemBase>().Field("spriteRenderer", &SpriteSkinableItem::spriteRenderer);
}

void SpriteSkinableItem::Apply(const SpriteSkinsSettings& variant) {
  if (!spriteRenderer) return;
  spriteRenderer->SetPicture(variant.sprite);
  spriteRenderer->SetColor(variant.color);
}

void SpritesSkinableItem::Describe(TypeBuilder<SpritesSkinableItem>& type) {
  type.Base<SkinnableItemBase>().Field("multipleSpritesRenderersSettings",
                                       &SpritesSkinableItem::multipleSpritesRenderersSettings);
}

void SpritesSkinableItem::Apply(const SpritesSettings& variant) {
  // A look with fewer entries than renderers leaves the others as they are.
  for (std::size_t i = 0; i < multipleSpritesRenderersSettings.size() && i < variant.spritesSettings.size(); ++i) {
    // Skipped without shifting the index, so the later entries still meet their own renderers.
    if (!multipleSpritesRenderersSettings[i]) continue;
    multipleSpritesRenderersSettings[i]->SetPicture(variant.spritesSettings[i].sprite);
    multipleSpritesRenderersSettings[i]->SetColor(variant.spritesSettings[i].color);
  }
}

void SkeletonSkinableItem::Describe(TypeBuilder<SkeletonSkinableItem>& type) {
  type.Base<SkinnableItemBase>().Field("skeletonAnimation", &SkeletonSkinableItem::skeletonAnimation);
}

void SkeletonSkinableItem::Apply(const SkeletonSkinsSettings& variant) {
  if (!skeletonAnimation) return;
  // The skin is chosen first, so that the setup pose is applied with the new skin in place.
  skeletonAnimation->SetSkin(variant.skeletonSkinName);
  skeletonAnimation->SetToSetupPose();
}

void TemplateSkinableItem::Describe(TypeBuilder<TemplateSkinableItem>& type) {
  type.Base<SkinnableItemBase>().Field("instantiateTarget", &TemplateSkinableItem::instantiateTarget);
}

void TemplateSkinableItem::Apply(const TemplateSkinSettings& variant) {
  if (!instantiateTarget) return;
  // Whatever hangs under the target counts as the old look, so nothing else should be placed
  // there. It is cleared before the new template is instantiated, or the loop would destroy the
  // new look too. A null template leaves the target empty.
  for (Transform* child : instantiateTarget->Children()) Destroy(child->GetGameObject());
  if (variant.skinTemplate) Instantiate(*variant.skinTemplate, instantiateTarget.Get());
}

void MultipleSkinsItem::Describe(TypeBuilder<MultipleSkinsItem>& type) { type.Base<SkinnableItemBase>(); }

void MultipleSkinsItem::OnCreate() {
  // The parts are those on the same object, and only the whole shows a button. There is no editor to set that up,
  // so it is done as the item is made, before any part loads its look.
  displaySelectSkinUiButton = true;
  // Emptied first, so that another run would not list the parts twice.
  skinnableItems.clear();
  for (const Ref<SkinnableItemBase>& part : GetGameObject().GetComponents<SkinnableItemBase>()) {
    if (part.Get() == this || part.As<MultipleSkinsItem>()) continue;
    part->displaySelectSkinUiButton = false;
    // From here on SetSkinLockedProperty of the part asks this item's record, provided this item
    // has settings.
    part->_whole = this;
    skinnableItems.push_back(part);
  }
  SkinnableItemBase::OnCreate();
}

// The parts do the dressing, each keeping or previewing the look by itself. This item's own
// `_currentSkinIsLocked` is not touched, so a preview is marked, and later undone, on the parts.
void MultipleSkinsItem::SetSkin(const std::string& id) {
  for (const Ref<SkinnableItemBase>& part : skinnableItems) part->SetSkin(id);
  // The whole dresses its parts in its own current look when it loads, before they load theirs: were that look never
  // to follow the player's choice, each launch would put the parts back into the first look and save that.
  if (!skinableItemSettings) return;
  const std::vector<SerializableSkinableItemSettingsBase*> variants = skinableItemSettings->GetBaseSkinsSettings();
  // An empty id is resolved to the first variant's, since the locked flag and the current look are
  // stored under real ids.
  const std::string chosen = id.empty() && !variants.empty() ? variants.front()->id : id;
  if (!GetSaveManager().GetSkinLockedState(skinableItemSettings->id, chosen)) UpdateCurrentSkin(chosen);
}

}  // namespace Game
