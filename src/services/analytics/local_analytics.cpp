/*
 * Implements the analytics SDK inside the process: events go to the log and remote settings come
 * from remoteValues. A fetch copies remoteValues to _fetched, activation copies that to _active,
 * and GetValue reads only _active, so a value shows up after both steps in that order.
 */
#include "services/analytics/local_analytics.h"

#include "services/stand_in.h"

namespace Services {

REGISTER_TYPE(LocalAnalytics, "LocalAnalytics");
REGISTER_ENUM(LocalAnalytics::Fault, "LocalAnalytics+Fault", None, Unavailable, CheckThrows, Throttled, FetchFails,
              FetchThrows, FetchPending);

IAnalyticsSdk& IAnalyticsSdk::Current() { return ProvidedOrStandIn<IAnalyticsSdk, LocalAnalytics>("LocalAnalytics"); }

void LocalAnalytics::Describe(Engine::TypeBuilder<LocalAnalytics>& type) {
  type.Base<Engine::Asset>()
      .Field("remoteValues", &LocalAnalytics::remoteValues)
      .Field("fault", &LocalAnalytics::fault)
      .Property("LastEvent", [](LocalAnalytics& self) { return self._lastEvent; });
}

Engine::Task<bool> LocalAnalytics::CheckDependenciesAsync() {
  co_await Engine::NextFrame();
  // The fault is read after the wait, so one set during that frame still counts.
  if (fault == Fault::CheckThrows) throw std::runtime_error("the dependency check broke down");
  co_return fault != Fault::Unavailable;
}

// The name "open" with type=egg and amount=3 gives "open type=egg amount=3"; without parameters it
// is the bare name.
std::string LocalAnalytics::Format(const std::string& name, const AnalyticsParameters& parameters) {
  std::string text = name;
  for (const AnalyticsParameter& parameter : parameters) {
    std::visit([&](const auto& value) { text += fmt::format(" {}={}", parameter.name, value); }, parameter.value);
  }
  return text;
}

void LocalAnalytics::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
  // Stored before EventLogged is raised, so a handler that reads LastEvent finds this event.
  _lastEvent = Format(name, parameters);
  Engine::Log::Info("[Analytics] {}", _lastEvent);
  EventLogged.Raise(name, parameters);
}

Engine::Task<IAnalyticsSdk::FetchInfo> LocalAnalytics::FetchAsync() {
  co_await Engine::NextFrame();
  const Engine::DateTime now = Engine::DateTime::UtcNow();
  switch (fault) {
    case Fault::FetchThrows: throw std::runtime_error("the fetch broke down");
    case Fault::Throttled: co_return FetchInfo{FetchStatus::Failure, FetchFailure::Throttled, now.AddHours(1), {}};
    case Fault::FetchFails: co_return FetchInfo{FetchStatus::Failure, FetchFailure::Error, {}, {}};
    case Fault::FetchPending: co_return FetchInfo{};
    // Unavailable and CheckThrows land here too, as they concern only the dependency check. The
    // other faults leave _fetched as it was.
    default: _fetched = remoteValues; co_return FetchInfo{FetchStatus::Success, FetchFailure::Other, {}, now};
  }
}

Engine::Task<> LocalAnalytics::ActivateAsync() {
  co_await Engine::NextFrame();
  _active = _fetched;
}

std::string LocalAnalytics::GetValue(const std::string& key) const {
  const auto found = _active.find(key);
  // An unknown key reads the same as one whose text is empty.
  return found != _active.end() ? found->second : std::string();
}

}  // namespace Services
