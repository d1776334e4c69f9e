#pragma once

#include "services/analytics/remote_module_data.h"

namespace Services {

/// A holder whose text becomes one record.
template <class Record>
class RemoteData : public CasualFirebase::FirebaseRemoteDataHolderBase {
 public:
  /// Absent until a value arrives.
  const std::optional<Record>& Data() const { return _data; }

 protected:
  std::optional<Record> _data;
};

/// The first of `entries` with this id, or null.
template <class Entry>
const Entry* FindById(const std::vector<Entry>& entries, std::string_view id) {
  const auto found = std::find_if(entries.begin(), entries.end(), [id](const Entry& entry) { return entry.id == id; });
  return found != entries.end() ? &*found : nullptr;
}

struct GeneralSettings {
  static void Describe(Engine::TypeBuilder<GeneralSettings>& type);

  int MiniGameUnlockWithAds = 0;
  /// The level from which a pet counts as evolved.
  int FirstEvolutionThreshold = 0;
  int CoinsRewardForWatchingAd = 0;
  std::string ABVariant;
  /// In seconds. With 0, their readers keep their own values.
  int InterstitialCooldown = 0, ToysTimerDuration = 0;
  bool EnableRewardedInterstitials = false;
  int StarCurrencyValue = 0;
  bool DiscountStoreItems = false;
};

/// Has data whenever it is valid: an empty or malformed text is refused.
class GeneralSettingsRemoteData : public RemoteData<GeneralSettings> {
  void DataChanged(const std::string& jsonData) override;
};

struct RemoteActorInfo {
  static void Describe(Engine::TypeBuilder<RemoteActorInfo>& type);

  std::string id, IngredientA, IngredientB;
  int RewardCoinsCounter = 0, RewardCoinsValue = 0, CurrencyCost = 0;
  int SleepTime = 0, HealTime = 0, PoopTime = 0;
};

struct RemoteActors {
  static void Describe(Engine::TypeBuilder<RemoteActors>& type);

  std::vector<RemoteActorInfo> actorsInfo;
};

/// An empty text is valid, and leaves it without data.
class ActorsInfoRemoteData : public RemoteData<RemoteActors> {
 public:
  const RemoteActorInfo* Find(std::string_view id) const { return _data ? FindById(_data->actorsInfo, id) : nullptr; }

 private:
  void DataChanged(const std::string& jsonData) override;
};

struct RemoteEggInfo {
  static void Describe(Engine::TypeBuilder<RemoteEggInfo>& type);

  /// Of the pet that hatches.
  std::string id;
  int SecondsToHatch = 0, TapsToHatch = 0, BottlesToGrow = 0;
  float TimeToSleep = 0;
};

struct RemoteEggs {
  static void Describe(Engine::TypeBuilder<RemoteEggs>& type);

  std::vector<RemoteEggInfo> firebaseRemoteConfigDataStructures;
};

/// An empty text is valid, and leaves it without data.
class EggsInfoRemoteData : public RemoteData<RemoteEggs> {
 public:
  const RemoteEggInfo* Find(std::string_view id) const {
    return _data ? FindById(_data->firebaseRemoteConfigDataStructures, id) : nullptr;
  }

 private:
  void DataChanged(const std::string& jsonData) override;
};

struct RemoteExample {
  static void Describe(Engine::TypeBuilder<RemoteExample>& type);

  int intExample = 0;
  std::string stringExample;
};

/// The smallest holder, to try a new key with: it logs what it gets.
class RemoteDataHolderExample : public RemoteData<RemoteExample> {
  void DataChanged(const std::string& jsonData) override;
};

}  // namespace Services
