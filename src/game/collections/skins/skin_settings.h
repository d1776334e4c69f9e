#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/math.h"
#include "engine/render/picture.h"
#include "engine/scene/game_object.h"

namespace Game {

/// One look of a skinnable item.
struct SerializableSkinableItemSettingsBase {
  static void Describe(Engine::TypeBuilder<SerializableSkinableItemSettingsBase>& type);

  /// Unique within the item.
  std::string id;
  /// Shown in the skins sidebar, and as the picture of a skin gift.
  Engine::Ref<Engine::Picture> skinPreview;
  bool ShowInSideBar = true;
  /// One per socket of the item, in the item's order.
  std::vector<Engine::Vec2> socketLocalPositions;
  /// The saved locked flag, as last read; never authored.
  bool Locked = false;
};

/// The looks of one skinnable item, first the free one. Its `id` keys the item's skin record in the game data.
class SkinableItemSettings : public Engine::Asset {
 public:
  static void Describe(Engine::TypeBuilder<SkinableItemSettings>& type);

  Engine::Ref<Engine::Picture> SkinIcon;
  std::string id;
  /// Variant i is named after the asset followed by i, and an empty `id` becomes the asset's name.
  bool autoSetIds = true;
  /// Its locked looks may be given away.
  bool IncludeInHandler = true;

  /// Variant id and preview, in variant order.
  virtual std::vector<std::pair<std::string, Engine::Ref<Engine::Picture>>> SkinsInfo() const;
  /// The variants, in order; they belong to the asset.
  virtual std::vector<SerializableSkinableItemSettingsBase*> GetBaseSkinsSettings() = 0;
  std::vector<const SerializableSkinableItemSettingsBase*> GetBaseSkinsSettings() const;
  /// Null if there is none of that id.
  const SerializableSkinableItemSettingsBase* FindVariant(std::string_view variantId) const;

  /// The asset whose `id` this is, or null.
  static Engine::Ref<SkinableItemSettings> FindById(std::string_view itemId);

  void Check(Engine::Findings& findings) const override;

 protected:
  void OnAfterLoad() override;
};

/// Settings that hold their variants as one list of `Variant`.
template <class Variant>
class SkinableItemSettingsOf : public SkinableItemSettings {
 public:
  std::vector<Variant> skins;

  std::vector<SerializableSkinableItemSettingsBase*> GetBaseSkinsSettings() override {
    std::vector<SerializableSkinableItemSettingsBase*> all;
    for (Variant& variant : skins) all.push_back(&variant);
    return all;
  }
  using SkinableItemSettings::GetBaseSkinsSettings;
};

struct SpriteSkinsSettings : SerializableSkinableItemSettingsBase {
  static void Describe(Engine::TypeBuilder<SpriteSkinsSettings>& type);

  Engine::Ref<Engine::Picture> sprite;
  Engine::Color color = Engine::Color::White();
};

struct MultipleSpritesSettings {
  static void Describe(Engine::TypeBuilder<MultipleSpritesSettings>& type);

  Engine::Ref<Engine::Picture> sprite;
  Engine::Color color = Engine::Color::White();
};

struct SpritesSettings : SerializableSkinableItemSettingsBase {
  static void Describe(Engine::TypeBuilder<SpritesSettings>& type);

  /// One per renderer of the item, in its order.
  std::vector<MultipleSpritesSettings> spritesSettings;
};

struct SkeletonSkinsSettings : SerializableSkinableItemSettingsBase {
  static void Describe(Engine::TypeBuilder<SkeletonSkinsSettings>& type);

  std::string skeletonSkinName;
};

struct TemplateSkinSettings : SerializableSkinableItemSettingsBase {
  static void Describe(Engine::TypeBuilder<TemplateSkinSettings>& type);

  Engine::Ref<Engine::GameObject> skinTemplate;
};

class SpriteSkinableItemSettings : public SkinableItemSettingsOf<SpriteSkinsSettings> {
 public:
  static void Describe(Engine::TypeBuilder<SpriteSkinableItemSettings>& type);
};

class SpritesSkinableItemSettings : public SkinableItemSettingsOf<SpritesSettings> {
 public:
  static void Describe(Engine::TypeBuilder<SpritesSkinableItemSettings>& type);
};

class SkeletonSkinableItemSettings : public SkinableItemSettingsOf<SkeletonSkinsSettings> {
 public:
  static void Describe(Engine::TypeBuilder<SkeletonSkinableItemSettings>& type);
};

class TemplateSkinableItemSettings : public SkinableItemSettingsOf<TemplateSkinSettings> {
 public:
  static void Describe(Engine::TypeBuilder<TemplateSkinableItemSettings>& type);
};

/// For an item made of other skinnable items: its ids are those that its parts carry as well.
class MultipleSkinsSettings : public SkinableItemSettingsOf<SerializableSkinableItemSettingsBase> {
 public:
  static void Describe(Engine::TypeBuilder<MultipleSkinsSettings>& type);
};

}  // namespace Game
