/*
 * Fetches the remote settings, activates them and gives each listed holder the text stored under
 * its key. InitializeRemoteAsync wraps the whole run and turns errors into warnings. Holders are
 * reached only after a successful fetch; with any other outcome they keep what they had.
 */
#include "services/analytics/remote_module_data.h"

#include "services/analytics/analytics_sdk.h"

namespace CasualFirebase {

using Services::IAnalyticsSdk;

namespace {

void Warn(std::string_view message) { Engine::Log::Warning("[FirebaseRemoteModule] {}", message); }

void WarnOf(const std::exception& error) { Warn(std::string("Fetch encountered an error: ") + error.what()); }

}  // namespace

REGISTER_TYPE(FirebaseRemoteDataHolderBase, "CasualFirebase.FirebaseRemoteDataHolderBase");
REGISTER_TYPE(FirebaseRemoteModuleData, "CasualFirebase.FirebaseRemoteModuleData");

void FirebaseRemoteDataHolderBase::Describe(Engine::TypeBuilder<FirebaseRemoteDataHolderBase>& type) {
  type.Base<Engine::Asset>()
      .Property("HasValidData", &FirebaseRemoteDataHolderBase::HasValidData)
      .Method("SetData", [](FirebaseRemoteDataHolderBase& self, const std::string& json) { self.SetData(json); });
}

void FirebaseRemoteDataHolderBase::SetData(const std::string& jsonData) {
  // Kept even if DataChanged throws on it. In that case OnDataSet isn't raised and HasValidData
  // stays as it was.
  _rawJsonData = jsonData;
  DataChanged(jsonData);
  OnDataSet.Raise();
  _hasValidData = true;
}

void FirebaseRemoteModuleData::DataSet::Describe(Engine::TypeBuilder<DataSet>& type) {
  type.Field("FirebaseId", &DataSet::FirebaseId).Field("RemoteDataHolder", &DataSet::RemoteDataHolder);
}

void FirebaseRemoteModuleData::Describe(Engine::TypeBuilder<FirebaseRemoteModuleData>& type) {
  type.Base<Engine::Asset>().Field("DataList", &FirebaseRemoteModuleData::DataList);
}

Engine::Task<> FirebaseRemoteModuleData::InitializeRemoteAsync() {
  Warn("Fetching data...");
  try {
    co_await Fetch();
  } catch (const Engine::Cancelled&) {
    // Cancellation goes on to whoever awaits this and isn't logged as a failed fetch, so this
    // handler has to stay ahead of the general one.
    throw;
  } catch (const std::exception& error) {
    WarnOf(error);
  }
}

Engine::Task<> FirebaseRemoteModuleData::Fetch() {
  const IAnalyticsSdk::FetchInfo info = co_await IAnalyticsSdk::Current().FetchAsync();
  if (info.status == IAnalyticsSdk::FetchStatus::Success) {
    // Has to come before the values are read, since GetValue serves activated values, not merely
    // fetched ones.
    co_await IAnalyticsSdk::Current().ActivateAsync();
    GetValuesFromJson();
    Warn(fmt::format("Remote data loaded and ready (last fetch time {}).", info.fetchTime.ToString()));
  } else if (info.status == IAnalyticsSdk::FetchStatus::Pending) {
    Warn("Latest Fetch call still pending.");
  } else if (info.failure == IAnalyticsSdk::FetchFailure::Throttled) {
    // A limit of 13:00 UTC is logged as 15:00 on a device at UTC+2.
    Warn("Fetch throttled until " + info.throttledUntil.ToLocalTime().ToString());
  } else if (info.failure == IAnalyticsSdk::FetchFailure::Error) {
    Warn("Fetch failed for unknown reason");
  }
}

void FirebaseRemoteModuleData::GetValuesFromJson() {
  for (const auto& [key, holder] : DataList) {
    if (!holder) continue;
    // Inside the loop, so one holder that refuses its text doesn't keep the later ones from
    // theirs.
    try {
      holder->SetData(IAnalyticsSdk::Current().GetValue(key));
      Engine::Log::Info("<color=cyan>[FirebaseRemoteModuleData]</color> Local values set for variant {}!", key);
    } catch (const std::exception& error) {
      WarnOf(std::runtime_error(key + ": " + error.what()));
    }
  }
  // Means that the round is over, even if some holders refused their texts; each holder's
  // HasValidData tells about its own. Unlike there, the flag is already set when handlers run.
  _hasValidRemoteData = true;
  OnDataSet.Raise();
}

}  // namespace CasualFirebase
