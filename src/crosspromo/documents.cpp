/*
 * Names the fields of the promotion documents for the type system and looks up their options. A
 * lookup gathers an object's six option lists into one ordered list of pointers and takes the
 * first match. Each weighted option carries an offset, which `GetEntry` adds to an install's place
 * in [0, 1) to pick a variant; `ABIdentifier` supplies such a place from a number kept in the
 * preferences.
 */
#include "crosspromo/documents.h"

#include <random>

#include "engine/platform/preferences.h"

namespace CrossPromo {
namespace {

/// Records are also made while documents are parsed on pooled threads, away from the game's generator.
double FreshOffset() {
  // Each thread seeds and keeps its own generator, so records made at the same time need no lock.
  thread_local std::mt19937_64 generator{std::random_device{}()};
  return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}

constexpr std::string_view ABIdentifierKey = "CrossPromoABIdentifier";
constexpr int LargestInt = 2147483647;

}  // namespace

void DynamicProperty::Describe(Engine::TypeBuilder<DynamicProperty>& type) { type.Field("Key", &DynamicProperty::Key); }

void BooleanDynamicProperty::Describe(Engine::TypeBuilder<BooleanDynamicProperty>& type) {
  type.Base<DynamicProperty>().Field("Value", &BooleanDynamicProperty::Value);
}

void StringDynamicProperty::Describe(Engine::TypeBuilder<StringDynamicProperty>& type) {
  type.Base<DynamicProperty>().Field("Value", &StringDynamicProperty::Value);
}

void TextureAssetDynamicProperty::Describe(Engine::TypeBuilder<TextureAssetDynamicProperty>& type) {
  type.Base<DynamicProperty>().Field("Value", &TextureAssetDynamicProperty::Value);
}

ABPropertyBase::ABPropertyBase() : Offset(FreshOffset()) {}

void ABPropertyBase::BeforeWrite() {
  // Exactly 0 counts as not drawn yet. Other values stay, since a new offset would move installs
  // to other variants.
  if (Offset == 0) Offset = FreshOffset();
}

void ABPropertyBase::Describe(Engine::TypeBuilder<ABPropertyBase>& type) {
  type.Base<DynamicProperty>().Field("Offset", &ABPropertyBase::Offset);
}

void ABBooleanDynamicProperty::Describe(Engine::TypeBuilder<ABBooleanDynamicProperty>& type) {
  type.Base<ABPropertyBase>().Field("Values", &ABBooleanDynamicProperty::Values);
}

void ABStringDynamicProperty::Describe(Engine::TypeBuilder<ABStringDynamicProperty>& type) {
  type.Base<ABPropertyBase>().Field("Values", &ABStringDynamicProperty::Values);
}

void ABTextureAssetDynamicProperty::Describe(Engine::TypeBuilder<ABTextureAssetDynamicProperty>& type) {
  type.Base<ABPropertyBase>().Field("Values", &ABTextureAssetDynamicProperty::Values);
}

// Lays the variants end to end, each as long as its weight, and finds the one under the shifted
// place. With weights 1 and 3, `Offset` 0.7 and `percent` 0.5, x is 1.2 and wraps to 0.2; 0.2 * 4
// rounds up to 1, which the first sum covers: index 0. The result points into `Values`, so it
// lasts only while that list is unchanged.
const ABTextureAssetDynamicProperty::Entry* ABTextureAssetDynamicProperty::GetEntry(double percent, int& index) const {
  index = 0;
  if (Values.empty()) return nullptr;
  double x = Offset + percent;
  if (x > 1.0) x -= 1.0;
  std::vector<int> sums;
  int sum = 0;
  for (const Entry& entry : Values) sums.push_back(sum += entry.Weight);
  const auto target = static_cast<float>(std::ceil(x * sum));
  // The last variant is the fallback when no sum reaches the target: `Offset` 1.5 and `percent`
  // 0.8 still leave x at 1.3 after the one wrap.
  index = static_cast<int>(Values.size()) - 1;
  for (std::size_t i = 0; i < sums.size(); ++i) {
    if (target <= static_cast<float>(sums[i])) {
      index = static_cast<int>(i);
      break;
    }
  }
  return &Values[index];
}

void HaveDynamicProperties::Describe(Engine::TypeBuilder<HaveDynamicProperties>& type) {
  type.Field("BooleanOptions", &HaveDynamicProperties::BooleanOptions)
      .Field("AssetOptions", &HaveDynamicProperties::AssetOptions)
      .Field("StringOptions", &HaveDynamicProperties::StringOptions)
      .Field("ABBooleanOptions", &HaveDynamicProperties::ABBooleanOptions)
      .Field("ABAssetOptions", &HaveDynamicProperties::ABAssetOptions)
      .Field("ABStringOptions", &HaveDynamicProperties::ABStringOptions);
}

// The pointers lead into this object's own lists, so they must not outlive it or a change to those
// lists.
std::vector<const DynamicProperty*> HaveDynamicProperties::GetOptions() const {
  std::vector<const DynamicProperty*> options;
  const auto add = [&](const auto& list) {
    for (const auto& option : list) options.push_back(&option);
  };
  // This order settles duplicate keys: a text beats a flag, and plain options beat weighted ones.
  add(StringOptions);
  add(BooleanOptions);
  add(AssetOptions);
  add(ABStringOptions);
  add(ABBooleanOptions);
  add(ABAssetOptions);
  return options;
}

const DynamicProperty* TryGetProperty(const HaveDynamicProperties& properties, std::string_view search) {
  for (const DynamicProperty* option : properties.GetOptions()) {
    if (option->Key == search) return option;
  }
  return nullptr;
}

bool IsFlagSet(const HaveDynamicProperties& properties, std::string_view key) {
  // The typed lookup keeps a text of the same key from hiding the flag. A weighted flag does not
  // derive from `BooleanDynamicProperty`, so it is passed over too.
  const auto* flag = TryGetProperty<BooleanDynamicProperty>(properties, key);
  return flag && flag->Value;
}

void GameInfo::Describe(Engine::TypeBuilder<GameInfo>& type) {
  type.Base<HaveDynamicProperties>()
      .Field("BundleIdentifier", &GameInfo::BundleIdentifier)
      .Field("PublicName", &GameInfo::PublicName);
}

void GameInfoReference::Describe(Engine::TypeBuilder<GameInfoReference>& type) {
  type.Base<HaveDynamicProperties>().Field("GameInfoKey", &GameInfoReference::GameInfoKey);
}

void GamesGroup::Describe(Engine::TypeBuilder<GamesGroup>& type) {
  type.Base<HaveDynamicProperties>().Field("GroupKey", &GamesGroup::GroupKey).Field("Items", &GamesGroup::Items);
}

void CrossPromoConfiguration::Describe(Engine::TypeBuilder<CrossPromoConfiguration>& type) {
  type.Base<HaveDynamicProperties>()
      .Field("PublicName", &CrossPromoConfiguration::PublicName)
      .Field("Groups", &CrossPromoConfiguration::Groups);
}

void BundleIdentifierShortner::Entry::Describe(Engine::TypeBuilder<Entry>& type) {
  type.Field("ShortIdentifier", &Entry::ShortIdentifier).Field("BundleIdentifier", &Entry::BundleIdentifier);
}

void BundleIdentifierShortner::Describe(Engine::TypeBuilder<BundleIdentifierShortner>& type) {
  type.Field("_entries", &BundleIdentifierShortner::_entries);
}

std::optional<std::string> BundleIdentifierShortner::TryGetShortIdentifier(std::string_view bundleIdentifier) const {
  for (const Entry& entry : _entries) {
    if (entry.BundleIdentifier == bundleIdentifier) return entry.ShortIdentifier;
  }
  return std::nullopt;
}

namespace {

/// Read once a run, so that every pick of the run sees the same identifier.
struct ABIdentifierOfTheRun {
  std::optional<double> value;
};

}  // namespace

double ABIdentifier() {
  std::optional<double>& identifier = Engine::Service<ABIdentifierOfTheRun>().value;
  if (identifier) return *identifier;
  if (!Engine::Preferences::HasKey(ABIdentifierKey)) {
    // The upper bound is exclusive, so at most 2147483646 is stored and the quotient below stays
    // under 1.
    Engine::Preferences::SetInt(ABIdentifierKey, Engine::Random::Range(0, LargestInt));
  }
  // Without the cast this would be an integer division, giving 0. A stored 1073741824 gives about
  // 0.5.
  identifier = static_cast<double>(Engine::Preferences::GetInt(ABIdentifierKey)) / LargestInt;
  return *identifier;
}

}  // namespace CrossPromo
