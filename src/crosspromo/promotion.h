#pragma once

#include "crosspromo/documents.h"
#include "services/files/file_client.h"
#include "services/fileservice/install_tracker.h"

namespace CrossPromo {

using Services::FullABCustomization;

/// A group's entry with the app's own document.
struct ResolvedGameInfo {
  ResolvedGameInfo(std::shared_ptr<const GameInfoReference> reference, std::shared_ptr<const GameInfo> info);

  std::shared_ptr<const GameInfoReference> Reference;
  std::shared_ptr<const GameInfo> Info;
};

struct ABCustomization {
  std::string Name, Option;
  int OptionIndex = 0;
  bool IsMainAB = false;
};

/// The placement that shows an app or was tapped, such as "title" holding "cornerbanner".
struct Customizer {
  std::string Name;
  std::vector<ABCustomization> Customizations;
  std::shared_ptr<const Customizer> Children;

  /// "title.cornerbanner".
  std::string FullPath() const;
  /// Each choice with the path of the placement that made it, outermost first.
  std::vector<FullABCustomization> GetFullCustomizations(const std::string* parent = nullptr) const;
};

/// The index of the placement's main A/B choice; -1 when it has none.
int GetABIndex(std::span<const FullABCustomization> customizations, std::string_view sender);

/// The options that a view needs its group to have, each of a kind or of any.
class RequiredPropertiesList {
 public:
  using Kind = std::function<bool(const DynamicProperty&)>;
  struct Required {
    Kind kind;
    std::string key;
  };

  template <class T>
  RequiredPropertiesList& Add(std::string key) {
    _required.push_back({[](const DynamicProperty& p) { return dynamic_cast<const T*>(&p) != nullptr; }, key});
    return *this;
  }
  RequiredPropertiesList& AddUntyped(std::string key) {
    _required.push_back({nullptr, std::move(key)});
    return *this;
  }
  /// The first one the group lacks, or has of another kind; none when it has them all.
  std::optional<Required> FindMissing(const GamesGroup& group) const;

 private:
  std::vector<Required> _required;
};

/// Downloads this app's configuration and hands each group to those who asked for its key.
class CrossPromoConfigTracker : public Engine::Tracked {
 public:
  using GroupCallback = std::function<void(const std::shared_ptr<const GamesGroup>&)>;
  using Subscription = std::shared_ptr<const GroupCallback>;

  explicit CrossPromoConfigTracker(Services::IFileClient& client) : _client(client) {}

  /// Null, and logged, when there is no such document or it doesn't parse. The client's errors reach the caller.
  Engine::Task<std::shared_ptr<const CrossPromoConfiguration>> UpdateConfigAsync(std::string configurationKey,
                                                                                 Engine::CancellationToken token);

  /// Calls back at once when the group is known. Keep the answer to unsubscribe.
  Subscription SubscribeGroupChange(GroupCallback callback, const std::string& key);
  void UnsubscribeGroupChange(const Subscription& subscription, const std::string& key);

  std::shared_ptr<const CrossPromoConfiguration> Configuration() const { return _configuration; }
  Engine::Event<const CrossPromoConfiguration&> ConfigurationChanged;

 private:
  struct StateData {
    std::vector<Subscription> callbacks;
    std::shared_ptr<const GamesGroup> currentValue;
    const GamesGroup* lastAnnounced = nullptr;
  };

  Services::IFileClient& _client;
  std::shared_ptr<const CrossPromoConfiguration> _configuration;
  std::map<std::string, StateData, std::less<>> _groups;
};

/// The documents of a group's apps, in order. Fails with "Could not get game info! " and the key if one is missing.
Engine::Task<std::vector<ResolvedGameInfo>> LoadInfosAsync(std::vector<GameInfoReference> references,
                                                           Services::IFileClient& client,
                                                           Engine::CancellationToken token, bool trySync = false);

/// The A/B picture of that key: its file key, variant index and whether there are several variants.
struct AbTexture {
  std::string key;
  int index = 0;
  bool multiple = false;
};
std::optional<AbTexture> TryGetAbTexture(const GameInfo& info, std::string_view key);
inline std::optional<AbTexture> TryGetIcon(const GameInfo& info) { return TryGetAbTexture(info, "game_icon"); }
inline std::optional<AbTexture> TryGetGameBanner(const GameInfo& info) { return TryGetAbTexture(info, "game_banner"); }
inline std::optional<AbTexture> TryGetHorizontalBanner(const GameInfo& info) {
  return TryGetAbTexture(info, "horizontal_banner_icon");
}

/// Which of the maker's apps are on this device, and opening them: `Service<IAppHandler>()`. A desktop has no such
/// apps, so the answer there is always no; a platform or a test provides its own.
class IAppHandler {
 public:
  virtual ~IAppHandler() = default;
  virtual bool IsAppInstalled(const std::string& identifier) = 0;
  /// Whether it opened.
  virtual bool OpenApp(const std::string& identifier) = 0;
};

class DesktopAppHandler : public IAppHandler {
 public:
  bool IsAppInstalled(const std::string&) override { return false; }
  bool OpenApp(const std::string&) override { return false; }
};

/// Answers from the sibling apps that stand in for the platform's file services: an app is installed when its folder
/// is there. Each app it opened is listed.
class SiblingAppHandler : public IAppHandler {
 public:
  bool IsAppInstalled(const std::string& identifier) override;
  bool OpenApp(const std::string& identifier) override;

  std::vector<std::string> opened;
};

IAppHandler& AppHandler();
bool IsAppInstalled(const GameInfo& info);
bool TryOpenApp(const GameInfo& info);

}  // namespace CrossPromo
