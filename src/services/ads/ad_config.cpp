/*
 * Registers the fields of the ad settings, answers questions about the network priority list and
 * fetches that list. The published file is tried first, and the list kept in the asset takes its
 * place when there is no client, no file or no connection. A cancellation is passed on to the
 * caller instead.
 */
#include "services/ads/ad_config.h"

#include "engine/platform/device.h"
#include "services/build_kind.h"
#include "services/files/load_json.h"

namespace Ads::Config {
namespace {

void WarnIfEmpty(const AdNetworks& networks) {
  // An empty list only warns; the lookups go on and give null, -1 or false.
  if (!networks.Initialized()) Engine::Log::Warning("AdNetworks not initialized");
}

}  // namespace

REGISTER_TYPE(AdServerConfig, "Ads.Config.AdServerConfig");
REGISTER_TYPE(AdKeyConfig, "Ads.Config.AdKeyConfig");
REGISTER_TYPE(AdKeyConfigString, "Ads.Config.AdKeyConfigString");

void AdNetworkInfo::Describe(Engine::TypeBuilder<AdNetworkInfo>& type) {
  type.Field("priority", &AdNetworkInfo::priority)
      .Field("network", &AdNetworkInfo::network)
      .Field("enabled", &AdNetworkInfo::enabled);
}

void AdNetworks::Describe(Engine::TypeBuilder<AdNetworks>& type) { type.Field("config", &AdNetworks::config); }

const AdNetworkInfo* AdNetworks::GetNetworkInfo(std::string_view networkName) const {
  const auto found =
      std::find_if(config.begin(), config.end(), [&](auto& info) { return info.network == networkName; });
  // Points into the vector, so changing the list can leave the result dangling.
  return found != config.end() ? &*found : nullptr;
}

const AdNetworkInfo* AdNetworks::GetAdNetworkInfo(std::string_view networkName) const {
  WarnIfEmpty(*this);
  return GetNetworkInfo(networkName);
}

int AdNetworks::GetAdPriority(std::string_view networkName) const {
  const AdNetworkInfo* info = GetAdNetworkInfo(networkName);
  // Lower numbers are preferred, so a caller has to rule out -1 before it compares priorities.
  return info ? info->priority : -1;
}

bool AdNetworks::GetAdEnabled(std::string_view networkName) const {
  const AdNetworkInfo* info = GetAdNetworkInfo(networkName);
  return info && info->enabled;
}

bool AdNetworks::GetAnyEnabled() const {
  WarnIfEmpty(*this);
  return std::any_of(config.begin(), config.end(), [](const AdNetworkInfo& info) { return info.enabled; });
}

void AdServerConfig::Describe(Engine::TypeBuilder<AdServerConfig>& type) {
  type.Base<Engine::Asset>()
      .Field("_config", &AdServerConfig::_config)
      .Field("FallbackConfigurationKey", &AdServerConfig::FallbackConfigurationKey)
      .Field("AndroidConfigurationKey", &AdServerConfig::AndroidConfigurationKey)
      .Field("AmazonConfigurationKey", &AdServerConfig::AmazonConfigurationKey)
      .Field("HuaweiConfigurationKey", &AdServerConfig::HuaweiConfigurationKey)
      .Field("IosConfigurationKey", &AdServerConfig::IosConfigurationKey)
      .Field("WebFileClientDev", &AdServerConfig::WebFileClientDev)
      .Field("WebFileClientRelease", &AdServerConfig::WebFileClientRelease);
}

Engine::Task<AdNetworks> AdServerConfig::InitializeAsync() {
  // The pattern is data from the asset, so it can only be checked at run time. This stands outside
  // the try block: a malformed pattern throws to the caller and doesn't lead to the fallback list.
  const std::string key =
      fmt::format(fmt::runtime(AndroidConfigurationKey), Engine::Service<Engine::Device>().ApplicationIdentifier());
  Engine::Log::Info("Ad priority config key: {}", key);

  // A development build without a development client uses the release one; other builds never use
  // the development client.
  const auto client = Services::IsDevelopmentBuild && WebFileClientDev ? WebFileClientDev : WebFileClientRelease;
  if (!client) co_return AdNetworks{_config};
  try {
    if (auto published = co_await Services::LoadObjectFromJsonAsync<AdNetworks>(client.Get(), key))
      co_return *published;
    Engine::Log::Error("No ads configuration found");
  } catch (const Services::InternetNotReachableException&) {
    // Being offline is ordinary.
  } catch (const Engine::Cancelled&) {
    // Caught ahead of the general handler, so that a cancelled start isn't answered with the
    // fallback list.
    throw;
  } catch (const std::exception& error) {
    Engine::Log::Error("Could not read {}: {}", key, error.what());
  }
  // Reached when nothing was published, when offline and after a logged failure.
  co_return AdNetworks{_config};
}

}  // namespace Ads::Config
