#pragma once

#include "engine/engine.h"

namespace Services {

enum class StoreError {
  NoError,
  StoreUnavailable,
  UpdateNotAllowed,
  UpdateUnavailable,
  Declined,
  DownloadFailed,
  InstallFailed
};

/// The store's review window and in-app updates. Requests answer on the main thread.
class IAppStore {
 public:
  template <class T>
  struct Answer {
    StoreError error = StoreError::NoError;
    std::optional<T> result;
  };

  /// Good for one launch of the review window.
  enum class ReviewTicket : int {};
  enum class UpdateAvailability { Unknown, NotAvailable, Available, InProgress };
  enum class UpdateKind { Flexible, Immediate };

  struct UpdateInfo {
    UpdateAvailability availability = UpdateAvailability::Unknown;
    /// How long this device has been offered it, if the store knows.
    std::optional<int> daysOffered;
  };

  static IAppStore& Current();

  virtual ~IAppStore() = default;

  virtual Engine::Task<Answer<ReviewTicket>> RequestReview() = 0;
  /// What the player chose stays with the store.
  virtual Engine::Task<StoreError> LaunchReview(ReviewTicket ticket) = 0;

  /// A request that is refused outright is done at once.
  virtual Engine::Task<Answer<UpdateInfo>> GetUpdateInfo() = 0;
  /// A flexible update is only downloaded; `CompleteUpdate` installs it.
  virtual Engine::Task<StoreError> StartUpdate(UpdateKind kind) = 0;
  virtual Engine::Task<StoreError> CompleteUpdate() = 0;
};

/// Stands in for the store: it logs each request and answers as content says, a frame later.
class LocalStore : public Engine::Asset, public IAppStore {
 public:
  static void Describe(Engine::TypeBuilder<LocalStore>& type);

  bool updateAvailable = false;
  std::optional<int> daysOffered;
  StoreError reviewError{}, launchError{}, checkError{}, updateError{}, installError{};

  Engine::Task<Answer<ReviewTicket>> RequestReview() override;
  Engine::Task<StoreError> LaunchReview(ReviewTicket ticket) override;
  Engine::Task<Answer<UpdateInfo>> GetUpdateInfo() override;
  Engine::Task<StoreError> StartUpdate(UpdateKind kind) override;
  Engine::Task<StoreError> CompleteUpdate() override;

  /// Store pages and other links the game asked the device to open, in order.
  void RecordOpenedUrl(const std::string& url) { openedUrls.push_back(url); }
  std::vector<std::string> openedUrls;

 private:
  Engine::Task<StoreError> Reply(std::string request, StoreError error);

  int _ticketsIssued = 0;
};

}  // namespace Services
