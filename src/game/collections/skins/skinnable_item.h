#pragma once

#include "engine/animation/skeleton_sprite.h"
#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"
#include "game/collections/skins/skin_settings.h"

namespace Framework::Core {
class Clickable;
class Socket;
}  // namespace Framework::Core
namespace Framework::Core::Managers::SaveSystem {
class SaveManager;
struct SkinJsonInfo;
}  // namespace Framework::Core::Managers::SaveSystem

namespace Game {

/// The pictures of an item's select-skin button; only the icon changes.
class ShowSkinsUIGraphicsReferences : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<ShowSkinsUIGraphicsReferences>& type);

  Engine::Ref<Engine::Sprite> background, icon, line;
};

/// A room item that can change its look. The saved current look is always one that is unlocked; a locked one is only
/// shown while the skins view previews it.
class SkinnableItemBase : public Engine::Behaviour {
 public:
  using SkinJsonInfo = Framework::Core::Managers::SaveSystem::SkinJsonInfo;

  static void Describe(Engine::TypeBuilder<SkinnableItemBase>& type);

  /// Its select-skin button was shown, which is how the item is selected.
  Engine::Event<SkinnableItemBase&> OnSelectedSkinableItem, OnHiddenSelectSkinButton;

  Engine::Ref<SkinableItemSettings> skinableItemSettings;
  bool displaySelectSkinUiButton = true;

  const std::string& CurrentSkinId() const { return _currentSkinId; }
  bool CurrentSkinIsLocked() const { return _currentSkinIsLocked; }

  /// Applies the saved look, and makes the item's record on its first run.
  virtual void LoadCurrentSkin();
  /// The item's looks with their saved locked flags, which it stores on the way; none for settings of a wrong kind.
  virtual std::optional<std::vector<SkinJsonInfo>> GetSkinJsonInfo();
  bool SaveSkin();
  void SaveCurrentSkin();
  virtual void UpdateCurrentSkin(const std::string& id);
  /// An empty id is the first look. A locked look is shown but not kept.
  virtual void SetSkin(const std::string& id);
  void ShowSelectSkinUI();
  void HideSelectSkinUI();

  virtual bool AreSettingsOfCorrectType() const = 0;

 protected:
  void OnCreate() override;
  virtual void InitShowUIButton();
  virtual void SetSkinLockedProperty(const std::string& id, SerializableSkinableItemSettingsBase& variant);
  virtual void SetSocketPositions(const SerializableSkinableItemSettingsBase& variant);
  virtual void SetSkinInternal(const SerializableSkinableItemSettingsBase& variant) = 0;

  Framework::Core::Managers::SaveSystem::SaveManager& GetSaveManager();
  void ShowSelectSkinUIInternal();

  Engine::Ref<Framework::Core::Clickable> showSelectSkinUi;
  std::vector<Engine::Ref<Framework::Core::Socket>> sockets;
  std::string _currentSkinId;
  bool _currentSkinIsLocked = false;

 private:
  friend class MultipleSkinsItem;

  /// The item this one is a part of, whose record says which looks are unlocked.
  Engine::Ref<SkinnableItemBase> _whole;
  Engine::Ref<Framework::Core::Managers::SaveSystem::SaveManager> _saveManager;
};

/// The settings kind that an item kind takes, and the look it applies.
template <class Settings, class Variant>
class SkinnableItemOf : public SkinnableItemBase {
 public:
  bool AreSettingsOfCorrectType() const override { return skinableItemSettings.template As<Settings>() != nullptr; }

 protected:
  void SetSkinInternal(const SerializableSkinableItemSettingsBase& variant) override {
    Apply(static_cast<const Variant&>(variant));
  }
  virtual void Apply(const Variant& variant) = 0;
};

class SpriteSkinableItem : public SkinnableItemOf<SpriteSkinableItemSettings, SpriteSkinsSettings> {
 public:
  static void Describe(Engine::TypeBuilder<SpriteSkinableItem>& type);

 protected:
  void Apply(const SpriteSkinsSettings& variant) override;

  Engine::Ref<Engine::Sprite> spriteRenderer;
};

class SpritesSkinableItem : public SkinnableItemOf<SpritesSkinableItemSettings, SpritesSettings> {
 public:
  static void Describe(Engine::TypeBuilder<SpritesSkinableItem>& type);

 protected:
  void Apply(const SpritesSettings& variant) override;

  std::vector<Engine::Ref<Engine::Sprite>> multipleSpritesRenderersSettings;
};

class SkeletonSkinableItem : public SkinnableItemOf<SkeletonSkinableItemSettings, SkeletonSkinsSettings> {
 public:
  static void Describe(Engine::TypeBuilder<SkeletonSkinableItem>& type);

 protected:
  void Apply(const SkeletonSkinsSettings& variant) override;

  Engine::Ref<Engine::SkeletonSprite> skeletonAnimation;
};

class TemplateSkinableItem : public SkinnableItemOf<TemplateSkinableItemSettings, TemplateSkinSettings> {
 public:
  static void Describe(Engine::TypeBuilder<TemplateSkinableItem>& type);

 protected:
  void Apply(const TemplateSkinSettings& variant) override;

  Engine::Ref<Engine::Transform> instantiateTarget;
};

/// An item made of other skinnable items on the same object, which it dresses by the same ids and which show no
/// button of their own.
class MultipleSkinsItem : public SkinnableItemBase {
 public:
  static void Describe(Engine::TypeBuilder<MultipleSkinsItem>& type);

  bool AreSettingsOfCorrectType() const override { return true; }
  void SetSkin(const std::string& id) override;

 protected:
  void OnCreate() override;
  void SetSkinInternal(const SerializableSkinableItemSettingsBase&) override {}

  std::vector<Engine::Ref<SkinnableItemBase>> skinnableItems;
};

}  // namespace Game
