/*
 * Holds the data of items that can change their look, and gives all kinds of them one way to list,
 * find, name and check their variants. An item is an asset with a list of skins, whose type
 * depends on whether it swaps a sprite, several sprites, a skeleton skin or a template. The shared
 * methods reach these lists through GetBaseSkinsSettings and so need to know only the common base.
 * Ids tie it together: OnAfterLoad may generate them, the Find methods look them up, and Check
 * reports those that are empty or shared.
 */
#include "game/collections/skins/skin_settings.h"

#include "engine/core/log.h"

namespace Game {

using namespace Engine;

REGISTER_TYPE(SerializableSkinableItemSettingsBase, "SerializableSkinableItemSettingsBase");
REGISTER_TYPE(SkinableItemSettings, "SkinableItemSettings");
REGISTER_TYPE(SpriteSkinsSettings, "SpriteSkinsSettings");
REGISTER_TYPE(MultipleSpritesSettings, "MultipleSpritesSettings");
REGISTER_TYPE(SpritesSettings, "SpritesSettings");
REGISTER_TYPE(SkeletonSkinsSettings, "SkeletonSkinsSettings");
REGISTER_TYPE(TemplateSkinSettings, "TemplateSkinSettings");
REGISTER_TYPE(SpriteSkinableItemSettings, "SpriteSkinableItemSettings");
REGISTER_TYPE(SpritesSkinableItemSettings, "SpritesSkinableItemSettings");
REGISTER_TYPE(SkeletonSkinableItemSettings, "SkeletonSkinableItemSettings");
REGISTER_TYPE(TemplateSkinableItemSettings, "TemplateSkinableItemSettings");
REGISTER_TYPE(MultipleSkinsSettings, "MultipleSkinsSettings");

// The fields that the variants have in common. The id is what FindVariant compares, and
// OnAfterLoad overwrites it when the item has autoSetIds.
void SerializableSkinableItemSettingsBase::Describe(TypeBuilder<SerializableSkinableItemSettingsBase>& type) {
  type.Field("id", &SerializableSkinableItemSettingsBase::id)
      .Field("skinPreview", &SerializableSkinableItemSettingsBase::skinPreview)
      .Field("ShowInSideBar", &SerializableSkinableItemSettingsBase::ShowInSideBar)
      .Field("socketLocalPositions", &SerializableSkinableItemSettingsBase::socketLocalPositions);
}

void SpriteSkinsSettings::Describe(TypeBuilder<SpriteSkinsSettings>& type) {
  type.Base<SerializableSkinableItemSettingsBase>()
      .Field("sprite", &SpriteSkinsSettings::sprite)
      .Field("color", &SpriteSkinsSettings::color);
}

// Names no base, unlike the types around it, so it has no id or preview of its own.
void MultipleSpritesSettings::Describe(TypeBuilder<MultipleSpritesSettings>& type) {
  type.Field("sprite", &MultipleSpritesSettings::sprite).Field("color", &MultipleSpritesSettings::color);
}

void SpritesSettings::Describe(TypeBuilder<SpritesSettings>& type) {
  type.Base<SerializableSkinableItemSettingsBase>().Field("spritesSettings", &SpritesSettings::spritesSettings);
}

void SkeletonSkinsSettings::Describe(TypeBuilder<SkeletonSkinsSettings>& type) {
  type.Base<SerializableSkinableItemSettingsBase>().Field("skeletonSkinName", &SkeletonSkinsSettings::skeletonSkinName);
}

void TemplateSkinSettings::Describe(TypeBuilder<TemplateSkinSettings>& type) {
  type.Base<SerializableSkinableItemSettingsBase>().Field("skinTemplate", &TemplateSkinSettings::skinTemplate);
}

void SkinableItemSettings::Describe(TypeBuilder<SkinableItemSettings>& type) {
  type.Base<Asset>()
      .Field("SkinIcon", &SkinableItemSettings::SkinIcon)
      .Field("id", &SkinableItemSettings::id)
      .Field("autoSetIds", &SkinableItemSettings::autoSetIds)
      .Field("IncludeInHandler", &SkinableItemSettings::IncludeInHandler);
}

void SpriteSkinableItemSettings::Describe(TypeBuilder<SpriteSkinableItemSettings>& type) {
  type.Base<SkinableItemSettings>().Field("skins", &SpriteSkinableItemSettings::skins);
}

void SpritesSkinableItemSettings::Describe(TypeBuilder<SpritesSkinableItemSettings>& type) {
  type.Base<SkinableItemSettings>().Field("skins", &SpritesSkinableItemSettings::skins);
}

void SkeletonSkinableItemSettings::Describe(TypeBuilder<SkeletonSkinableItemSettings>& type) {
  type.Base<SkinableItemSettings>().Field("skins", &SkeletonSkinableItemSettings::skins);
}

void TemplateSkinableItemSettings::Describe(TypeBuilder<TemplateSkinableItemSettings>& type) {
  type.Base<SkinableItemSettings>().Field("skins", &TemplateSkinableItemSettings::skins);
}

// The list is published as skinableItemSettings though the member is called skins, so data for
// this type must use the longer name.
void MultipleSkinsSettings::Describe(TypeBuilder<MultipleSkinsSettings>& type) {
  type.Base<SkinableItemSettings>().Field("skinableItemSettings", &MultipleSkinsSettings::skins);
}

// Keeps the order of the variants, so an index into this list fits GetBaseSkinsSettings too.
std::vector<std::pair<std::string, Ref<Picture>>> SkinableItemSettings::SkinsInfo() const {
  std::vector<std::pair<std::string, Ref<Picture>>> info;
  for (const SerializableSkinableItemSettingsBase* variant : GetBaseSkinsSettings()) {
    info.emplace_back(variant->id, variant->skinPreview);
  }
  return info;
}

// The cast picks the non-const overload; without it this method would call itself without end.
// Nothing is changed through it, and the pointers are handed on as const.
std::vector<const SerializableSkinableItemSettingsBase*> SkinableItemSettings::GetBaseSkinsSettings() const {
  std::vector<const SerializableSkinableItemSettingsBase*> all;
  for (SerializableSkinableItemSettingsBase* variant :
       const_cast<SkinableItemSettings&>(*this).GetBaseSkinsSettings()) {
    all.push_back(variant);
  }
  return all;
}

// Returns the first match, or null when there is none. The pointer refers to the item's own
// variant, so the caller must not delete it.
const SerializableSkinableItemSettingsBase* SkinableItemSettings::FindVariant(std::string_view variantId) const {
  for (const SerializableSkinableItemSettingsBase* variant : GetBaseSkinsSettings()) {
    if (variant->id == variantId) return variant;
  }
  return nullptr;
}

// Searches all items of every kind one by one. If two share an id, the one that Assets::All lists
// first is returned, and Check reports the clash.
Ref<SkinableItemSettings> SkinableItemSettings::FindById(std::string_view itemId) {
  for (const Ref<SkinableItemSettings>& settings : Assets::All<SkinableItemSettings>()) {
    if (settings->id == itemId) return settings;
  }
  return nullptr;
}

// There is no editor to name the variants as they are authored, so they are named as they load.
void SkinableItemSettings::OnAfterLoad() {
  if (!autoSetIds) return;
  int index = 0;
  // An item named Hat with three variants gets Hat0, Hat1 and Hat2, replacing any authored ids.
  // The number is the position in the list, so inserting or moving a variant renames those after
  // it, and whatever is keyed by the old ids then means another look.
  for (SerializableSkinableItemSettingsBase* variant : GetBaseSkinsSettings()) {
    variant->id = Name() + std::to_string(index++);
  }
  // Unlike the variants' ids, an authored item id is kept.
  if (id.empty()) {
    id = Name();
    Log::Info("{} Auto generated id {} for {} scriptable!", GetType().ShortName(), id, Name());
  }
}

// Reports everything it finds and doesn't stop at the first problem.
void SkinableItemSettings::Check(Findings& findings) const {
  if (id.empty()) findings.Report(fmt::format("{} has no skin id", Name()));
  const auto variants = GetBaseSkinsSettings();
  if (variants.empty()) findings.Report(fmt::format("{} has no skins", Name()));
  for (std::size_t i = 0; i < variants.size(); ++i) {
    if (variants[i]->id.empty()) findings.Report(fmt::format("{}: skin {} has no id", Name(), i));
    // Looks only at earlier variants, so each pair is reported once: three equal ids give the
    // pairs 0 and 1, 0 and 2, 1 and 2. Two empty ids count as equal as well.
    for (std::size_t j = 0; j < i; ++j) {
      if (variants[j]->id == variants[i]->id) {
        findings.Report(fmt::format("{}: skins {} and {} have the same id {}", Name(), j, i, variants[i]->id));
      }
    }
  }
  // The game data keys skins by these ids, so two items sharing one would share their looks.
  for (const Ref<SkinableItemSettings>& other : Assets::All<SkinableItemSettings>()) {
    // The item itself is in the list and has to be left out. Two items with the same id each
    // report the other when they are checked.
    if (other.Get() != this && other->id == id) {
      findings.Report(fmt::format("{} has the skin id {} of {}", Name(), id, other->Name()));
    }
  }
}

}  // namespace Game
