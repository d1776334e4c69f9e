/*
 * Gets a review ticket from the store and, after a pause, opens the review window with it.
 * Initialize must run first, because it puts the store into the shared ReviewConnection that
 * RequestRatingWindow reads; the Review routine then runs on the ManagerRunner.
 */
#include "services/store/rating_popup.h"

#include "framework/core/managers/manager_runner.h"
#include "services/store/app_store.h"

namespace Framework::Core {
namespace {

using Services::StoreError;

constexpr float SecondsBeforeWindow = 5;

struct ReviewConnection {
  Services::IAppStore* store = nullptr;
};

Engine::Routine Review(Services::IAppStore* store) {
  const auto ticket = co_await store->RequestReview();
  if (ticket.error != StoreError::NoError) {
    Engine::Log::Warning("[RatingPopup] Could not show rating window. ({}).", Engine::EnumName(ticket.error));
    co_return;
  }
  co_await Engine::Seconds(SecondsBeforeWindow);
  // A ticket without an error is expected to carry a result; value() would throw on an empty one.
  const StoreError error = co_await store->LaunchReview(ticket.result.value());
  if (error != StoreError::NoError) Engine::Log::Warning("Could not show rating window. ({})", Engine::EnumName(error));
}

}  // namespace

void RatingPopup::Initialize() { Engine::Service<ReviewConnection>().store = &Services::IAppStore::Current(); }

void RatingPopup::RequestRatingWindow() {
  Services::IAppStore* store = Engine::Service<ReviewConnection>().store;
  const auto runner = Managers::ManagerRunner::FindManagerRunner();
  // Either one missing means a warning and no request to the store.
  if (!store || !runner) {
    Engine::Log::Warning("[RatingPopup] Could not show rating window: it needs Initialize and a ManagerRunner.");
    return;
  }
  runner->StartRoutine(Review(store));
}

}  // namespace Framework::Core
