#pragma once

#include "services/files/file_client.h"

namespace Ads::Config {

/// The values of `network` in the priority list. Only three of them have an installer.
namespace AdNetworkNames {
inline constexpr const char* AdMob = "admob";
inline constexpr const char* IronSource = "ironsource";
inline constexpr const char* Kidoz = "kidoz";
inline constexpr const char* SuperAwesomeAds = "super_awesome_ads";
inline constexpr const char* Huawei = "huawei";
inline constexpr const char* Mock = "mock";
}  // namespace AdNetworkNames

/// The asset named `T::ResourcesConfigName`. Fails if there is none.
template <class T>
Engine::Task<Engine::Ref<T>> LoadSettingsAsync() {
  const Engine::Ref<T> settings = co_await Engine::Assets::LoadAsync<T>(T::ResourcesConfigName);
  if (settings) co_return settings;
  throw std::runtime_error(fmt::format("Failed to load {} make sure its in resources with name {} !",
                                       Engine::TypeOf<T>().ShortName(), T::ResourcesConfigName));
}

struct AdNetworkInfo {
  static void Describe(Engine::TypeBuilder<AdNetworkInfo>& type);

  /// Lower is preferred.
  int priority = 0;
  std::string network;
  bool enabled = false;
};

/// The priority list. Of two entries with one name, the first counts.
struct AdNetworks {
  static void Describe(Engine::TypeBuilder<AdNetworks>& type);

  std::vector<AdNetworkInfo> config;

  bool Initialized() const { return !config.empty(); }
  const AdNetworkInfo* GetNetworkInfo(std::string_view networkName) const;

  // These warn if the list is empty.
  const AdNetworkInfo* GetAdNetworkInfo(std::string_view networkName) const;
  /// -1 for a network that isn't listed.
  int GetAdPriority(std::string_view networkName) const;
  bool GetAdEnabled(std::string_view networkName) const;
  bool GetAnyEnabled() const;
};

/// Where the priority list is published, and what to use when it can't be had.
class AdServerConfig : public Engine::Asset {
 public:
  static constexpr const char* ResourcesConfigName = "AdServerConfig";

  static void Describe(Engine::TypeBuilder<AdServerConfig>& type);

  /// The file's key, with {0} for the app's identifier. This build reads only the one for Android.
  std::string FallbackConfigurationKey, AndroidConfigurationKey, AmazonConfigurationKey, HuaweiConfigurationKey,
      IosConfigurationKey;
  /// With neither there is no data server, and the fallback list is used.
  Engine::Ref<Services::ScriptableFileClient> WebFileClientDev, WebFileClientRelease;

  Engine::Task<AdNetworks> InitializeAsync();

 private:
  std::vector<AdNetworkInfo> _config;
};

/// What each kind of ad is called at its network.
template <class Value>
class AdKeys : public Engine::Asset {
 public:
  struct AdUnitKey {
    static void Describe(Engine::TypeBuilder<AdUnitKey>& type) {
      type.Field("Android", &AdUnitKey::Android).Field("Ios", &AdUnitKey::Ios).Field("Huawei", &AdUnitKey::Huawei);
    }

    Value Android{}, Ios{}, Huawei{};
  };

  static void Describe(Engine::TypeBuilder<AdKeys>& type) {
    type.template Base<Engine::Asset>()
        .Field("_rewarded", &AdKeys::_rewarded)
        .Field("_interstitial", &AdKeys::_interstitial)
        .Field("_banner", &AdKeys::_banner);
  }

  const Value& Rewarded() const { return _rewarded.Android; }
  const Value& Interstitial() const { return _interstitial.Android; }
  const Value& Banner() const { return _banner.Android; }

 private:
  AdUnitKey _rewarded, _interstitial, _banner;
};

class AdKeyConfig : public AdKeys<int> {};
class AdKeyConfigString : public AdKeys<std::string> {};

}  // namespace Ads::Config
