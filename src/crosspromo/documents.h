#pragma once

#include "engine/core/random.h"
#include "engine/engine.h"

/// What the maker's other apps are, and how to show them: documents downloaded from the data server.
namespace CrossPromo {

/// One named option. Keys are compared exactly.
struct DynamicProperty {
  static void Describe(Engine::TypeBuilder<DynamicProperty>& type);
  virtual ~DynamicProperty() = default;

  std::string Key;
};

struct BooleanDynamicProperty : DynamicProperty {
  static void Describe(Engine::TypeBuilder<BooleanDynamicProperty>& type);
  bool Value = false;
};

struct StringDynamicProperty : DynamicProperty {
  static void Describe(Engine::TypeBuilder<StringDynamicProperty>& type);
  std::string Value;
};

/// `Value` is the file key of a picture.
struct TextureAssetDynamicProperty : DynamicProperty {
  static void Describe(Engine::TypeBuilder<TextureAssetDynamicProperty>& type);
  std::string Value;
};

/// Weighted variants. `Offset` shifts this property's split of the installs, so that different properties split them
/// independently; a document that gives none keeps the one drawn when the record was made.
struct ABPropertyBase : DynamicProperty {
  static void Describe(Engine::TypeBuilder<ABPropertyBase>& type);
  ABPropertyBase();

  /// Replaces an `Offset` of exactly 0 by a fresh one, as is done before a record is written out.
  void BeforeWrite();

  double Offset = 0;
};

template <class V>
struct ABEntry {
  static void Describe(Engine::TypeBuilder<ABEntry>& type) {
    type.Field("Weight", &ABEntry::Weight).Field("Value", &ABEntry::Value);
  }

  int Weight = 0;
  V Value{};
};

struct ABBooleanDynamicProperty : ABPropertyBase {
  using Entry = ABEntry<bool>;
  static void Describe(Engine::TypeBuilder<ABBooleanDynamicProperty>& type);
  std::vector<Entry> Values;
};

struct ABStringDynamicProperty : ABPropertyBase {
  using Entry = ABEntry<std::string>;
  static void Describe(Engine::TypeBuilder<ABStringDynamicProperty>& type);
  std::vector<Entry> Values;
};

struct ABTextureAssetDynamicProperty : ABPropertyBase {
  using Entry = ABEntry<std::string>;
  static void Describe(Engine::TypeBuilder<ABTextureAssetDynamicProperty>& type);

  /// The variant that an install at `percent` of [0, 1) gets, and its index; null when there are no variants.
  const Entry* GetEntry(double percent, int& index) const;

  std::vector<Entry> Values;
};

/// The six lists of options that every level of the documents may carry.
struct HaveDynamicProperties {
  static void Describe(Engine::TypeBuilder<HaveDynamicProperties>& type);

  /// Every option, texts first: the first of several with one key wins a lookup.
  std::vector<const DynamicProperty*> GetOptions() const;

  std::vector<BooleanDynamicProperty> BooleanOptions;
  std::vector<TextureAssetDynamicProperty> AssetOptions;
  std::vector<StringDynamicProperty> StringOptions;
  std::vector<ABBooleanDynamicProperty> ABBooleanOptions;
  std::vector<ABTextureAssetDynamicProperty> ABAssetOptions;
  std::vector<ABStringDynamicProperty> ABStringOptions;
};

/// The first option of that key, of any kind.
const DynamicProperty* TryGetProperty(const HaveDynamicProperties& properties, std::string_view search);

/// The first option of that key that is a `T`; options of other kinds are passed over.
template <class T>
const T* TryGetProperty(const HaveDynamicProperties& properties, std::string_view search) {
  for (const DynamicProperty* option : properties.GetOptions()) {
    if (option->Key != search) continue;
    if (const auto* typed = dynamic_cast<const T*>(option)) return typed;
  }
  return nullptr;
}

/// Whether a flag of that key is there and set.
bool IsFlagSet(const HaveDynamicProperties& properties, std::string_view key);

/// Swaps each element in turn with one drawn at random.
template <class T>
void Randomize(std::span<T> infos) {
  const int count = static_cast<int>(infos.size());
  for (int i = 0; i < count; ++i) std::swap(infos[Engine::Random::Range(0, count)], infos[i]);
}

template <class T>
void CheckRandomize(const HaveDynamicProperties& properties, std::span<T> infos, std::string_view propertyKey) {
  if (IsFlagSet(properties, propertyKey)) Randomize(infos);
}

/// When the flag is set, brings the elements that `shouldBeFirst` holds for to the front, in their order.
template <class T, class Predicate>
void CheckOrder(const HaveDynamicProperties& properties, std::span<T> infos, std::string_view orderProperty,
                Predicate shouldBeFirst) {
  if (!IsFlagSet(properties, orderProperty)) return;
  for (std::size_t i = 0; i < infos.size(); ++i) {
    if (shouldBeFirst(infos[i])) continue;
    for (std::size_t j = i + 1; j < infos.size(); ++j) {
      if (shouldBeFirst(infos[j])) {
        std::swap(infos[i], infos[j]);
        break;
      }
    }
  }
}

/// A promoted app's own document.
struct GameInfo : HaveDynamicProperties {
  static void Describe(Engine::TypeBuilder<GameInfo>& type);

  /// Its application identifier.
  std::string BundleIdentifier;
  std::string PublicName;
};

/// One entry of a group: where the app's document is, and options for this placement only.
struct GameInfoReference : HaveDynamicProperties {
  static void Describe(Engine::TypeBuilder<GameInfoReference>& type);

  std::string GameInfoKey;
};

/// A named list of apps; each banner or screen shows the group of its key.
struct GamesGroup : HaveDynamicProperties {
  static void Describe(Engine::TypeBuilder<GamesGroup>& type);

  std::string GroupKey;
  std::vector<GameInfoReference> Items;
};

/// What this app promotes.
struct CrossPromoConfiguration : HaveDynamicProperties {
  static void Describe(Engine::TypeBuilder<CrossPromoConfiguration>& type);

  std::string PublicName;
  std::vector<GamesGroup> Groups;
};

/// Short codes of application identifiers, to keep impression reports short.
class BundleIdentifierShortner {
 public:
  struct Entry {
    static void Describe(Engine::TypeBuilder<Entry>& type);
    std::string ShortIdentifier, BundleIdentifier;
  };

  static constexpr std::string_view Alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

  static void Describe(Engine::TypeBuilder<BundleIdentifierShortner>& type);

  /// The first entry's code.
  std::optional<std::string> TryGetShortIdentifier(std::string_view bundleIdentifier) const;

  std::vector<Entry> _entries;
};

/// This install's place in [0, 1) among all installs, the same at every launch.
double ABIdentifier();

}  // namespace CrossPromo
