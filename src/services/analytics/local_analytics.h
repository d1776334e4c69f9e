#pragma once

#include "services/analytics/analytics_sdk.h"

namespace Services {

/// Stands in for the analytics service: events go to the log, and remote settings come from content.
class LocalAnalytics : public Engine::Asset, public IAnalyticsSdk {
 public:
  enum class Fault { None, Unavailable, CheckThrows, Throttled, FetchFails, FetchThrows, FetchPending };

  static void Describe(Engine::TypeBuilder<LocalAnalytics>& type);

  Engine::Event<const std::string&, const AnalyticsParameters&> EventLogged;

  /// JSON texts by key.
  std::map<std::string, std::string> remoteValues;
  Fault fault = Fault::None;

  Engine::Task<bool> CheckDependenciesAsync() override;
  void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
  Engine::Task<FetchInfo> FetchAsync() override;
  Engine::Task<> ActivateAsync() override;
  std::string GetValue(const std::string& key) const override;

  /// An event as it is logged: `name key=value key=value`.
  static std::string Format(const std::string& name, const AnalyticsParameters& parameters);

 private:
  std::map<std::string, std::string> _fetched, _active;
  std::string _lastEvent;
};

}  // namespace Services
