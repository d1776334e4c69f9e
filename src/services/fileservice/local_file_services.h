#pragma once

#include "services/fileservice/file_service.h"

namespace Services {

/// Stands in for the platform: an app is a folder in "SiblingApps" of the data folder, and its service answers from
/// another thread with real file descriptors.
class LocalFileServices : public Engine::Asset, public IFileServiceBinder {
 public:
  enum class Answer { Connect, Refuse, NullBinding, Silence, ConnectThenDie, ConnectThenDisconnect };

  static void Describe(Engine::TypeBuilder<LocalFileServices>& type);
  static std::filesystem::path FolderOf(const std::string& packageName);

  Binding GetBound(IConnectionCallbacks& callbacks, const std::string& packageName,
                   std::string_view serviceClass) override;
  std::vector<std::string> GetOthers() override;

  /// By package. An installed app that isn't listed connects.
  std::map<std::string, Answer> answers;

  /// Installs a sibling app, for a test to play what follows.
  void Install(const std::string& packageName);
  /// What the sibling leaves when this app's promotion is tapped there: a record for this app, made now.
  void LeaveInstallRecord(const std::string& senderPackage, const std::string& placement);
};

}  // namespace Services
