/*
 * Looks for an update and starts the one it finds. CheckForUpdate chooses between an immediate and
 * a flexible update and runs Update as a routine of its own. Failures end in the log, and nothing
 * here tries again.
 */
#include "framework/core/app/lazy_starter.h"
#include "services/store/app_store.h"

namespace Services {

/// Asks the store for a newer version a few seconds after the start. The update runs in the background, unless it has
/// been put off for too long.
class AndroidInAppUpdater : public Framework::Core::LazyStarter {
 public:
  static void Describe(Engine::TypeBuilder<AndroidInAppUpdater>& type) {
    type.Base<LazyStarter>().Field("_daysBeforeForcingUpdate", &AndroidInAppUpdater::_daysBeforeForcingUpdate);
  }

 private:
  void LazyStart() override { StartRoutine(CheckForUpdate()); }
  Engine::Routine CheckForUpdate();
  Engine::Routine Update(IAppStore::UpdateKind kind);

  int _daysBeforeForcingUpdate = 7;
};

REGISTER_TYPE(AndroidInAppUpdater, "AndroidInAppUpdater");

Engine::Routine AndroidInAppUpdater::CheckForUpdate() {
  const auto request = IAppStore::Current().GetUpdateInfo();
  // Result is read only if the request is already done, which is how an outright refusal shows.
  // Such a refusal gets its own message here and then the general one below.
  const StoreError refusal = request.IsDone() ? request.Result().error : StoreError::NoError;
  if (refusal == StoreError::UpdateNotAllowed) {
    Engine::Log::Error("Update type is not allowed for the available update!");
    co_await Engine::NextFrame();
  } else if (refusal == StoreError::UpdateUnavailable) {
    Engine::Log::Error("No updated app version available that has the same application ID and signing key!");
    co_await Engine::NextFrame();
  }

  const auto answer = co_await request;
  if (answer.error != StoreError::NoError) {
    Engine::Log::Error("Error checking for updates: {}", Engine::EnumName(answer.error));
  } else if (!answer.result) {
    Engine::Log::Error("Could not start update: appUpdateInfoResult is null!");
  } else if (answer.result->availability == IAppStore::UpdateAvailability::Available) {
    const std::optional<int> days = answer.result->daysOffered;
    // The limit itself doesn't count as overdue: with 7, an update offered for 7 days is still
    // flexible, and one offered for 8 is immediate. An unknown number of days means flexible.
    const bool overdue = days && *days > _daysBeforeForcingUpdate;
    StartRoutine(Update(overdue ? IAppStore::UpdateKind::Immediate : IAppStore::UpdateKind::Flexible));
  }
}

Engine::Routine AndroidInAppUpdater::Update(IAppStore::UpdateKind kind) {
  StoreError error = co_await IAppStore::Current().StartUpdate(kind);
  // A flexible update still has to be installed after its download. Reusing the variable lets one
  // log line cover a failure of either step.
  if (error == StoreError::NoError && kind == IAppStore::UpdateKind::Flexible) {
    error = co_await IAppStore::Current().CompleteUpdate();
  }
  if (error != StoreError::NoError) Engine::Log::Error("Could not complete update: {}", Engine::EnumName(error));
}

}  // namespace Services
