#pragma once

#include "engine/core/date_time.h"
#include "engine/engine.h"

namespace Services {

struct AnalyticsParameter {
  using Value = std::variant<std::string, double>;

  std::string name;
  Value value;

  bool operator==(const AnalyticsParameter&) const = default;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

/// What the game needs of an analytics and remote-settings service. Everything answers on the main thread.
class IAnalyticsSdk {
 public:
  enum class FetchStatus { Success, Failure, Pending };
  enum class FetchFailure { Other, Throttled, Error };

  struct FetchInfo {
    FetchStatus status = FetchStatus::Pending;
    FetchFailure failure = FetchFailure::Other;
    Engine::DateTime throttledUntil, fetchTime;
  };

  static constexpr const char* ScreenNameParameter = "screen_name";
  static constexpr const char* ScreenClassParameter = "screen_class";

  static IAnalyticsSdk& Current();

  virtual ~IAnalyticsSdk() = default;

  /// With the link's address, if it has one.
  Engine::Event<const std::optional<std::string>&> LinkReceived;

  /// Whether the service can run on this device.
  virtual Engine::Task<bool> CheckDependenciesAsync() = 0;
  virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;

  virtual Engine::Task<FetchInfo> FetchAsync() = 0;
  /// Fetched values can be read once this is done.
  virtual Engine::Task<> ActivateAsync() = 0;
  /// Empty for an unknown key.
  virtual std::string GetValue(const std::string& key) const = 0;
};

}  // namespace Services
