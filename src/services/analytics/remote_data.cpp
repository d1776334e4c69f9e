/*
 * Turns the JSON text of remote settings into typed records. The holder base's SetData calls
 * DataChanged, which parses the text and stores the record that Data and Find then serve. Parsing
 * comes before the assignment, so a text that throws leaves the earlier record in place. The
 * holders differ on an empty text: the general settings refuse it, while the actors and eggs drop
 * their data.
 */
#include "services/analytics/remote_data.h"

#include "engine/reflect/json.h"

namespace Services {
namespace {

template <class Record>
std::optional<Record> ReadOrNone(const std::string& json) {
  // An empty text counts as no document, so it never reaches the parser. Any other text has to
  // parse, or the reader's exception goes on to the caller of SetData.
  if (json.empty()) return std::nullopt;
  return Engine::Json::Read<Record>(json);
}

// The record sits one level down, as in {"generalSettings": {"ABVariant": "B"}}. The member is
// optional so that a missing key can be told from a record full of defaults.
struct GeneralSettingsDocument {
  static void Describe(Engine::TypeBuilder<GeneralSettingsDocument>& type) {
    type.Field("generalSettings", &GeneralSettingsDocument::generalSettings);
  }

  std::optional<GeneralSettings> generalSettings;
};

// The same kind of wrapper: {"DataSet": {"intExample": 5}} ends as a RemoteExample with intExample
// 5.
struct ExampleDocument {
  static void Describe(Engine::TypeBuilder<ExampleDocument>& type) { type.Field("DataSet", &ExampleDocument::DataSet); }

  RemoteExample DataSet;
};

}  // namespace

REGISTER_TYPE(GeneralSettingsRemoteData, "GeneralSettingsRemoteData");
REGISTER_TYPE(ActorsInfoRemoteData, "ActorsInfoRemoteData");
REGISTER_TYPE(EggsInfoRemoteData, "EggsInfoRemoteData");
REGISTER_TYPE(RemoteDataHolderExample, "CasualFirebase.RemoteDataHolderExample");

void GeneralSettings::Describe(Engine::TypeBuilder<GeneralSettings>& type) {
  // The strings are the keys expected in the JSON, so changing one cuts the field off from the
  // remote value.
  type.Field("MiniGameUnlockWithAds", &GeneralSettings::MiniGameUnlockWithAds)
      .Field("FirstEvolutionThreshold", &GeneralSettings::FirstEvolutionThreshold)
      .Field("CoinsRewardForWatchingAd", &GeneralSettings::CoinsRewardForWatchingAd)
      .Field("ABVariant", &GeneralSettings::ABVariant)
      .Field("InterstitialCooldown", &GeneralSettings::InterstitialCooldown)
      .Field("ToysTimerDuration", &GeneralSettings::ToysTimerDuration)
      .Field("EnableRewardedInterstitials", &GeneralSettings::EnableRewardedInterstitials)
      .Field("StarCurrencyValue", &GeneralSettings::StarCurrencyValue)
      .Field("DiscountStoreItems", &GeneralSettings::DiscountStoreItems);
}

void GeneralSettingsRemoteData::DataChanged(const std::string& jsonData) {
  const auto document = ReadOrNone<GeneralSettingsDocument>(jsonData);
  // Throwing keeps SetData from raising OnDataSet and from marking the holder valid, which is why
  // a valid holder of this type can be read without testing for data.
  if (!document || !document->generalSettings) throw Engine::JsonError("there are no generalSettings");
  _data = document->generalSettings;
}

void RemoteActorInfo::Describe(Engine::TypeBuilder<RemoteActorInfo>& type) {
  type.Field("id", &RemoteActorInfo::id)
      .Field("IngredientA", &RemoteActorInfo::IngredientA)
      .Field("IngredientB", &RemoteActorInfo::IngredientB)
      .Field("RewardCoinsCounter", &RemoteActorInfo::RewardCoinsCounter)
      .Field("RewardCoinsValue", &RemoteActorInfo::RewardCoinsValue)
      .Field("CurrencyCost", &RemoteActorInfo::CurrencyCost)
      .Field("SleepTime", &RemoteActorInfo::SleepTime)
      .Field("HealTime", &RemoteActorInfo::HealTime)
      .Field("PoopTime", &RemoteActorInfo::PoopTime);
}

void RemoteActors::Describe(Engine::TypeBuilder<RemoteActors>& type) {
  type.Field("actorsInfo", &RemoteActors::actorsInfo);
}

// After an empty text Find returns null for every id, yet SetData goes on to raise OnDataSet and
// mark the holder valid. Readers therefore have to handle null even then.
void ActorsInfoRemoteData::DataChanged(const std::string& jsonData) { _data = ReadOrNone<RemoteActors>(jsonData); }

void RemoteEggInfo::Describe(Engine::TypeBuilder<RemoteEggInfo>& type) {
  type.Field("id", &RemoteEggInfo::id)
      .Field("SecondsToHatch", &RemoteEggInfo::SecondsToHatch)
      .Field("TapsToHatch", &RemoteEggInfo::TapsToHatch)
      .Field("BottlesToGrow", &RemoteEggInfo::BottlesToGrow)
      .Field("TimeToSleep", &RemoteEggInfo::TimeToSleep);
}

void RemoteEggs::Describe(Engine::TypeBuilder<RemoteEggs>& type) {
  type.Field("firebaseRemoteConfigDataStructures", &RemoteEggs::firebaseRemoteConfigDataStructures);
}

void EggsInfoRemoteData::DataChanged(const std::string& jsonData) { _data = ReadOrNone<RemoteEggs>(jsonData); }

void RemoteExample::Describe(Engine::TypeBuilder<RemoteExample>& type) {
  type.Field("intExample", &RemoteExample::intExample).Field("stringExample", &RemoteExample::stringExample);
}

void RemoteDataHolderExample::DataChanged(const std::string& jsonData) {
  // Logged before parsing, so a text that turns out to be unreadable still appears in the log.
  Engine::Log::Warning("{}", jsonData);
  _data = Engine::Json::Read<ExampleDocument>(jsonData).DataSet;
}

}  // namespace Services
