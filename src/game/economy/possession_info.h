#pragma once

#include "engine/render/picture.h"
#include "framework/utility/values/savable_value.h"

namespace Engine {
class Image;
}

namespace Game {

class PossessionsManager;

/// Something that the player can own any number of, and how it is obtained.
class PossessionInfo : public Engine::Asset {
 public:
  enum class PurchaseResult { Success = 0, CannotAfford = 1, Locked = 2, UnlockWithAd = 3 };

  static void Describe(Engine::TypeBuilder<PossessionInfo>& type);
  static Engine::Event<PossessionInfo&>& OnAcquiredAnyPossession();
  /// Puts the picture's own pivot on the parent's origin.
  static void SetImagePivotAndPosition(Engine::Image& image);
  /// How much an image must grow so that the part of its picture inside the borders fills its box.
  static float FitFactor(const Engine::Picture& picture);

  Engine::Event<> OnAcquired;

  /// For food also the key of its name.
  std::string ID;
  /// What analytics calls it. In content: `Name`.
  std::string Name_;
  Engine::Ref<Engine::Picture> Sprite;
  /// Shown where there is no sprite.
  Engine::Ref<Engine::Image> Template;
  Engine::Ref<Framework::SavableIntValue> Currency;
  /// Without one it is unlocked by an ad.
  int Price = 0;
  int QuantityPerPrice = 1;
  /// It can't be bought while this is true.
  Engine::Ref<Framework::Utility::ScriptableValue<bool>> Lockable;
  bool unlockFromAlbum = false;
  /// If positive, every launch gives one to a player who has none.
  int defaultCount = 0;
  bool UnlockableFromBuddyPass = false;
  /// How long an ad's unlock lasts.
  float ExpirationTimeInHours = 24;
  bool WatchedAdToUnlock = false;

  bool UnlockWithAd() const { return Price <= 0; }
  bool HasSprite() const { return Sprite != nullptr; }
  bool HasNoTemplate() const { return Template == nullptr; }
  Engine::Ref<PossessionsManager> PossessionManager() const;
  /// How many the player holds, expired or not.
  int Amount() const;

  /// A forced purchase is free and never refused.
  PurchaseResult TryToBuy(int quantity, bool forcePurchase);
  /// A new image of it under `parent`, whose other children go if `clearTransform`.
  Engine::Ref<Engine::Transform> InstantiatePossession(Engine::Transform& parent, bool clearTransform) const;

  void Check(Engine::Findings& findings) const override;
};

/// Every possession that exists. A type name is the class's own, so it doesn't match derived classes.
class PossessionInfos : public Engine::Asset {
 public:
  using List = std::vector<Engine::Ref<PossessionInfo>>;

  static void Describe(Engine::TypeBuilder<PossessionInfos>& type);

  /// For possessions that have a sprite.
  Engine::Ref<Engine::Image> DefaultTemplate;

  const List& InfosList() const { return _infosList; }
  /// The first with this id, or null.
  Engine::Ref<PossessionInfo> Find(std::string_view id) const;

  template <class T>
  bool TryGetInfo(std::string_view id, Engine::Ref<T>& info) const {
    info = Find(id).As<T>();
    return info != nullptr;
  }

  /// These ignore case.
  List GetInfosOfType(std::string typeName) const { return GetInfosOfType(std::span(&typeName, 1)); }
  List GetInfosOfType(std::span<const std::string> typeNames) const;

  template <class T>
  std::vector<Engine::Ref<T>> GetInfosOfType() const {
    std::vector<Engine::Ref<T>> found;
    for (const Engine::Ref<PossessionInfo>& info : _infosList) {
      if (const Engine::Ref<T> match = info.As<T>()) found.push_back(match);
    }
    return found;
  }

  void Check(Engine::Findings& findings) const override;

 private:
  List _infosList;
};

}  // namespace Game
