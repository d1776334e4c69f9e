#pragma once

#include "engine/core/date_time.h"
#include "services/fileservice/file_interface_connection.h"

namespace Services {

/// One A/B choice that was in force for a promotion.
struct FullABCustomization {
  static void Describe(Engine::TypeBuilder<FullABCustomization>& type);

  std::string Path, Key, Value;
  int ValueIndex = 0;
  bool IsMainAB = false;
};

/// What a promoting app leaves for the promoted one when the player taps the promotion.
struct InstallTrackEntry {
  static void Describe(Engine::TypeBuilder<InstallTrackEntry>& type);

  Engine::DateTime Time() const { return Engine::DateTime::FromBinary(_generateTime); }
  void SetTime(Engine::DateTime time) { _generateTime = time.ToBinary(); }

  std::string SenderApplication, TargetApplication;
  /// The placement that was tapped.
  std::string Sender;
  std::vector<FullABCustomization> Customizations;

 private:
  std::int64_t _generateTime = 0;
};

class IInstallTracker {
 public:
  virtual ~IInstallTracker() = default;

  /// The promotion that led to this install, if one was tapped within the hour. A record is given out only once.
  virtual Engine::Task<std::optional<InstallTrackEntry>> TryGetInstallTrackEntry() = 0;
  /// Replaces the record for the same app. Never fails; failures are logged.
  virtual Engine::Task<> AddInstallTrackEntry(InstallTrackEntry entry) = 0;
};

/// Keeps records in this app's own file service, and looks for its own in those of the other apps.
class AndroidFileInterfaceInstallTracker : public Engine::Tracked, public IInstallTracker {
 public:
  static constexpr std::string_view FolderName = "CrossPromoInstallTracker";
  static constexpr int CancelationTokenWaitMiliseconds = 15'000;

  AndroidFileInterfaceInstallTracker();
  explicit AndroidFileInterfaceInstallTracker(std::string appIdentifier);

  Engine::Task<std::optional<InstallTrackEntry>> TryGetInstallTrackEntry() override;
  Engine::Task<> AddInstallTrackEntry(InstallTrackEntry entry) override;

 private:
  std::string _appIdentifier;
  Engine::Task<FileInterfaceConnection::Pointer> _connectTask;
};

}  // namespace Services
