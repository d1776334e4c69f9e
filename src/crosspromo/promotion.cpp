/*
 * Turns the cross-promotion documents into objects that views can use. CrossPromoConfigTracker
 * loads the configuration, keeps it and calls back whoever subscribed to a group's key;
 * LoadInfosAsync then fetches the document behind each entry of a group. TryGetAbTexture picks the
 * variant of a picture to show, and a Customizer records such choices along the path of nested
 * placements, where GetABIndex finds the main one again. Questions about installed apps go through
 * AppHandler, so a platform or test can put its own answers in place of the desktop's.
 */
#include "crosspromo/promotion.h"

#include "services/files/load_json.h"
#include "services/fileservice/local_file_services.h"

namespace CrossPromo {

// The members are tested rather than the parameters, which have been moved from and are null by
// then.
ResolvedGameInfo::ResolvedGameInfo(std::shared_ptr<const GameInfoReference> reference,
                                   std::shared_ptr<const GameInfo> info)
    : Reference(std::move(reference)), Info(std::move(info)) {
  if (!Reference) throw Engine::ArgumentNull("reference");
  if (!Info) throw Engine::ArgumentNull("info");
}

std::string Customizer::FullPath() const { return Children ? Name + "." + Children->FullPath() : Name; }

// The path grows on the way down: a choice in "title" is listed under "title", one in its child
// "cornerbanner" under "title.cornerbanner".
std::vector<FullABCustomization> Customizer::GetFullCustomizations(const std::string* parent) const {
  const std::string path = parent ? *parent + "." + Name : Name;
  std::vector<FullABCustomization> full;
  for (const ABCustomization& choice : Customizations) {
    full.push_back({path, choice.Name, choice.Option, choice.OptionIndex, choice.IsMainAB});
  }
  if (Children) std::ranges::move(Children->GetFullCustomizations(&path), std::back_inserter(full));
  return full;
}

// The sender must be the full path, so "title" doesn't find a choice made in "title.cornerbanner".
int GetABIndex(std::span<const FullABCustomization> customizations, std::string_view sender) {
  for (const FullABCustomization& choice : customizations) {
    if (choice.Path == sender && choice.IsMainAB) return choice.ValueIndex;
  }
  return -1;
}

std::optional<RequiredPropertiesList::Required> RequiredPropertiesList::FindMissing(const GamesGroup& group) const {
  for (const Required& required : _required) {
    // A requirement without a kind is met by a property of whatever type, as long as the key
    // exists.
    const DynamicProperty* found = TryGetProperty(group, required.key);
    if (!found || (required.kind && !required.kind(*found))) return required;
  }
  return std::nullopt;
}

Engine::Task<std::shared_ptr<const CrossPromoConfiguration>> CrossPromoConfigTracker::UpdateConfigAsync(
    std::string configurationKey, Engine::CancellationToken token) {
  auto loaded = co_await Services::LoadObjectFromJsonAsync<CrossPromoConfiguration>(&_client, configurationKey, token);
  // The configuration and groups of an earlier load stay in place when this one yields nothing.
  if (!loaded) {
    Engine::Log::Error("Failed to get cross promo config {}", configurationKey);
    co_return nullptr;
  }
  auto configuration = std::make_shared<const CrossPromoConfiguration>(std::move(*loaded));
  _configuration = configuration;
  for (const GamesGroup& group : configuration->Groups) {
    StateData& state = _groups[group.GroupKey];
    // The group shares the configuration's lifetime.
    state.currentValue = std::shared_ptr<const GamesGroup>(configuration, &group);
    // Groups are compared by address, not content, so a newly loaded configuration is announced
    // even if its text is the same.
    if (state.lastAnnounced == &group) continue;
    state.lastAnnounced = &group;
    // The loop runs over a copy, because a callback may subscribe or unsubscribe and so change the
    // list. One removed meanwhile still gets this call.
    for (const Subscription& callback : std::vector(state.callbacks)) (*callback)(state.currentValue);
  }
  ConfigurationChanged.Raise(*configuration);
  co_return configuration;
}

CrossPromoConfigTracker::Subscription CrossPromoConfigTracker::SubscribeGroupChange(GroupCallback callback,
                                                                                    const std::string& key) {
  if (!callback) throw Engine::ArgumentNull("callback");
  auto subscription = std::make_shared<const GroupCallback>(std::move(callback));
  // An unknown key gets an entry too, where the callback waits until a configuration brings that
  // group.
  StateData& state = _groups[key];
  state.callbacks.push_back(subscription);
  if (state.currentValue) (*subscription)(state.currentValue);
  return subscription;
}

// The subscription is matched by pointer, since two std::function objects can't be compared. An
// unknown key is ignored.
void CrossPromoConfigTracker::UnsubscribeGroupChange(const Subscription& subscription, const std::string& key) {
  if (!subscription) throw Engine::ArgumentNull("callback");
  if (const auto found = _groups.find(key); found != _groups.end()) std::erase(found->second.callbacks, subscription);
}

Engine::Task<std::vector<ResolvedGameInfo>> LoadInfosAsync(std::vector<GameInfoReference> references,
                                                           Services::IFileClient& client,
                                                           Engine::CancellationToken token, bool trySync) {
  std::vector<Engine::Task<std::optional<GameInfo>>> loads;
  for (const GameInfoReference& reference : references) {
    loads.push_back(Services::LoadObjectFromJsonAsync<GameInfo>(&client, reference.GameInfoKey, token, trySync));
  }
  std::vector<ResolvedGameInfo> resolved;
  std::exception_ptr failure;
  for (std::size_t i = 0; i < loads.size(); ++i) {
    // Every load is waited for even once one has failed, as offline all of them do: a failure left unseen would be
    // reported as an error of its own.
    try {
      std::optional<GameInfo> info = co_await loads[i];
      if (failure) continue;
      // Thrown inside the try, so that a missing document takes the same way as a failed load: the
      // first failure in the order of the references is the one the caller gets.
      if (!info) throw std::runtime_error("Could not get game info! " + references[i].GameInfoKey);
      resolved.emplace_back(std::make_shared<const GameInfoReference>(references[i]),
                            std::make_shared<const GameInfo>(std::move(*info)));
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  }
  if (failure) std::rethrow_exception(failure);
  co_return resolved;
}

std::optional<AbTexture> TryGetAbTexture(const GameInfo& info, std::string_view key) {
  const auto* property = TryGetProperty<ABTextureAssetDynamicProperty>(info, key);
  if (!property) return std::nullopt;
  AbTexture texture;
  const auto* entry = property->GetEntry(ABIdentifier(), texture.index);
  if (!entry) return std::nullopt;
  texture.key = entry->Value;
  // Lets callers leave out a choice that was none: one value gives false, two give true.
  texture.multiple = property->Values.size() > 1;
  return texture;
}

bool SiblingAppHandler::IsAppInstalled(const std::string& identifier) {
  return std::ranges::count(Engine::Assets::Load<Services::LocalFileServices>("LocalFileServices")->GetOthers(),
                            identifier) > 0;
}

// Nothing is launched here; the identifier is only noted in the list.
bool SiblingAppHandler::OpenApp(const std::string& identifier) {
  if (!IsAppInstalled(identifier)) return false;
  opened.push_back(identifier);
  return true;
}

// The handler is looked up at each call, so one provided later takes effect from then on.
IAppHandler& AppHandler() {
  if (IAppHandler* provided = Engine::Runtime::Current().Find<IAppHandler>()) return *provided;
  return Engine::Service<DesktopAppHandler>();
}

bool IsAppInstalled(const GameInfo& info) { return AppHandler().IsAppInstalled(info.BundleIdentifier); }

bool TryOpenApp(const GameInfo& info) {
  IAppHandler& handler = AppHandler();
  return handler.IsAppInstalled(info.BundleIdentifier) && handler.OpenApp(info.BundleIdentifier);
}

}  // namespace CrossPromo
