/*
 * Answers store requests with the errors and values set in the asset's fields. The request methods
 * all go through Reply, which logs the request and hands back the chosen error; RequestReview and
 * GetUpdateInfo add a result only when that error is NoError.
 */
#include "services/store/app_store.h"

#include "services/stand_in.h"

namespace Services {

REGISTER_TYPE(LocalStore, "LocalStore");
REGISTER_ENUM(StoreError, "StoreError", NoError, StoreUnavailable, UpdateNotAllowed, UpdateUnavailable, Declined,
              DownloadFailed, InstallFailed);

IAppStore& IAppStore::Current() { return ProvidedOrStandIn<IAppStore, LocalStore>("LocalStore"); }

void LocalStore::Describe(Engine::TypeBuilder<LocalStore>& type) {
  type.Base<Engine::Asset>()
      .Field("updateAvailable", &LocalStore::updateAvailable)
      .Field("daysOffered", &LocalStore::daysOffered)
      .Field("reviewError", &LocalStore::reviewError)
      .Field("launchError", &LocalStore::launchError)
      .Field("checkError", &LocalStore::checkError)
      .Field("updateError", &LocalStore::updateError)
      .Field("installError", &LocalStore::installError)
      .Property("OpenedUrlCount", [](LocalStore& self) { return static_cast<int>(self.openedUrls.size()); })
      .Property("LastOpenedUrl",
                [](LocalStore& self) { return self.openedUrls.empty() ? std::string() : self.openedUrls.back(); });
}

Engine::Task<StoreError> LocalStore::Reply(std::string request, StoreError error) {
  Engine::Log::Info("[Store] {}", request);
  // These two errors skip the wait, so the task can be done as soon as the caller has it.
  // AndroidInAppUpdater checks for exactly that before it awaits the request.
  if (error != StoreError::UpdateNotAllowed && error != StoreError::UpdateUnavailable) co_await Engine::NextFrame();
  co_return error;
}

Engine::Task<IAppStore::Answer<IAppStore::ReviewTicket>> LocalStore::RequestReview() {
  Answer<ReviewTicket> answer{co_await Reply("review requested", reviewError), {}};
  // Counts up before use, so the first ticket is 1. A failed request uses up no number.
  if (answer.error == StoreError::NoError) answer.result = ReviewTicket{++_ticketsIssued};
  co_return answer;
}

Engine::Task<StoreError> LocalStore::LaunchReview(ReviewTicket ticket) {
  return Reply(fmt::format("review window {}", static_cast<int>(ticket)), launchError);
}

Engine::Task<IAppStore::Answer<IAppStore::UpdateInfo>> LocalStore::GetUpdateInfo() {
  Answer<UpdateInfo> answer{co_await Reply("update check", checkError), {}};
  if (answer.error == StoreError::NoError) {
    // The days are passed on even if no update is available, so a caller should look at the
    // availability first.
    answer.result = {updateAvailable ? UpdateAvailability::Available : UpdateAvailability::NotAvailable, daysOffered};
  }
  co_return answer;
}

// The kind changes only the logged text. Download and installation have separate errors, so a
// flexible update can be made to fail at either step.
Engine::Task<StoreError> LocalStore::StartUpdate(UpdateKind kind) {
  return Reply(kind == UpdateKind::Immediate ? "immediate update" : "flexible update", updateError);
}

Engine::Task<StoreError> LocalStore::CompleteUpdate() { return Reply("installing", installError); }

}  // namespace Services
