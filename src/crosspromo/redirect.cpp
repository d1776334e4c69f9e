/*
 * Turns taps on promoted games into opened store links that leave an install record, and gathers
 * impressions into short reports. A tap picks a link template, fills its patterns, stores the
 * record, opens the page and then reports the click. Impressions collect per placement until a
 * delay ends, the app pauses or a tap comes. `Initialize` has to come first, since it creates the
 * tracker and looks for a record of this app's own install. The base handler only logs its
 * reports; the derived one at the end sends them as analytics events and makes batches and the
 * install report wait for Firebase.
 */
#include "crosspromo/redirect.h"

#include "crosspromo/system.h"
#include "engine/platform/device.h"
#include "services/analytics/analytics_sdk.h"
#include "services/analytics/firebase_initializer.h"

namespace CrossPromo {
namespace {

// The size test runs first because `front` and `back` need a non-empty key. It also keeps the
// caller's `size() - 2` from wrapping; "{}" passes and yields an empty name.
bool IsBraced(std::string_view key) { return key.size() >= 2 && key.front() == '{' && key.back() == '}'; }

std::string WithoutDots(std::string text) {
  std::erase(text, '.');
  return text;
}

}  // namespace

// The entries are copied, so later additions to either replacer leave the other unchanged.
SimpleVarReplacer::SimpleVarReplacer(const SimpleVarReplacer* copyFrom) {
  if (!copyFrom) throw Engine::ArgumentNull("copyFrom");
  _replacementList = copyFrom->_replacementList;
}

void SimpleVarReplacer::AddEntry(const std::string& key, std::string value) {
  for (auto& [pattern, existing] : _replacementList) {
    if (pattern == key) {
      existing = std::move(value);
      return;
    }
  }
  _replacementList.emplace_back("{" + key + "}", std::move(value));
}

// Patterns are filled one after another in list order, so a value that itself contains a later
// pattern gets that one filled too.
std::string SimpleVarReplacer::Replace(std::string input) const {
  for (const auto& [pattern, value] : _replacementList) {
    // The search resumes behind the inserted value. Otherwise a value containing its own pattern
    // would be replaced endlessly.
    for (std::size_t at = input.find(pattern); at != std::string::npos; at = input.find(pattern, at + value.size())) {
      input.replace(at, pattern.size(), value);
    }
  }
  return input;
}

void AddDynamicReplacements(const GameInfo& info, SimpleVarReplacer& replacer) {
  for (const StringDynamicProperty& option : info.StringOptions) {
    // The braces come off here because `AddEntry` puts them back: the key "{ID}" is passed as "ID"
    // and stored as "{ID}".
    if (IsBraced(option.Key)) replacer.AddEntry(option.Key.substr(1, option.Key.size() - 2), option.Value);
  }
}

// Adds the entry first and measures the real text, then takes both halves out again if it doesn't
// fit. The limit is exclusive, so the longest accepted report has 99 characters. `_targets` and
// `_indexes` must stay the same length, as they are read by the same index.
bool BundledImpressionData::TryAdd(std::string targetGame, int abIndex) {
  _targets.push_back(std::move(targetGame));
  _indexes.push_back(abIndex);
  if (GetTargetString().size() < MaxTargetString) return true;
  _targets.pop_back();
  _indexes.pop_back();
  return false;
}

std::string BundledImpressionData::GetTargetString() const {
  std::string text;
  for (std::size_t i = 0; i < _targets.size(); ++i) {
    if (i > 0) text += ';';
    text += _targets[i] + ":" + std::to_string(_indexes[i]);
  }
  return text;
}

// A placement can own several bundles. When one refuses the game for length, the search goes on to
// the next of that sender, and a new bundle opens after the last. Repeated games aren't merged:
// two showings give two entries.
void ImpressionBatcher::AddImpression(const std::string& sender, int abIndex, const std::string& targetGame) {
  for (BundledImpressionData& bundle : _bundledImpressions) {
    if (bundle.Sender() == sender && bundle.TryAdd(targetGame, abIndex)) return;
  }
  _bundledImpressions.emplace_back(sender).TryAdd(targetGame, abIndex);
}

Services::InstallTrackEntry CreateTrackEntry(const std::string& target, const Customizer& customizer) {
  Services::InstallTrackEntry entry;
  entry.SenderApplication = std::string(Engine::Service<Engine::Device>().ApplicationIdentifier());
  entry.TargetApplication = target;
  entry.Sender = customizer.FullPath();
  entry.Customizations = customizer.GetFullCustomizations();
  entry.SetTime(Engine::DateTime::Now());
  return entry;
}

bool IsWellFormedApplicationIdentifier(std::string_view identifier) {
  const auto isNameChar = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
  int names = 0;
  // `<=` lets the loop look once more after a final dot: "a." gives "a", then an empty name, which
  // fails, as does an empty identifier. "com.maker.game" ends its names at 3, 9 and 14, then
  // `start` is 15 and the loop stops with three names.
  for (std::size_t start = 0; start <= identifier.size(); ++names) {
    const std::size_t end = std::min(identifier.find('.', start), identifier.size());
    const std::string_view name = identifier.substr(start, end - start);
    if (name.empty() || !std::isalpha(static_cast<unsigned char>(name.front())) ||
        !std::ranges::all_of(name, isNameChar)) {
      return false;
    }
    start = end + 1;
  }
  // A single name such as "game" is not enough; at least one dot is required.
  return names >= 2;
}

bool IsOpenableUrl(std::string_view url) {
  static constexpr std::array<std::string_view, 4> Schemes = {"https", "http", "market", "itms-apps"};
  const std::size_t colon = url.find(':');
  if (colon == std::string_view::npos) return false;
  std::string scheme(url.substr(0, colon));
  // Schemes are compared in lower case, so "HTTPS:" is accepted like "https:".
  std::ranges::transform(scheme, scheme.begin(), [](unsigned char c) { return std::tolower(c); });
  // Rejects spaces, control characters and DEL anywhere in the link. The unsigned parameter lets
  // bytes from 0x80 up pass instead of counting as negative.
  const auto isPlain = [](unsigned char c) { return c > ' ' && c != 0x7f; };
  return std::ranges::find(Schemes, scheme) != Schemes.end() && std::ranges::all_of(url, isPlain);
}

void DefaultCrossPromoRedirectHandler::Initialize(CrossPromoSystem& system, const CrossPromoSettings& settings) {
  _urlPropertyKey = settings.UrlPropertyKey;
  _promoSystem = &system;
  // A paused app may not get to run the delayed send, so the batch goes out at once.
  Engine::Runtime::Current().PauseChanged.Subscribe(this, [this](bool paused) {
    if (paused) SendBatchesAsync();
  });
  _installTracker = std::make_unique<Services::AndroidFileInterfaceInstallTracker>();
  // Started after the tracker exists, because the check uses it.
  _installCheck = CheckInstall();
}

Engine::Task<> DefaultCrossPromoRedirectHandler::CheckInstall() {
  // Waiting comes first, so the record isn't even read when reports can't be sent.
  if (!co_await WaitAnalyticsReady()) co_return;
  const std::optional<Services::InstallTrackEntry> entry = co_await _installTracker->TryGetInstallTrackEntry();
  if (!entry) {
    Engine::Log::Info("Null track entry ");
    co_return;
  }
  Engine::Log::Info("This app installed from {}", entry->SenderApplication);
  SendInstallEvent(*entry);
}

void DefaultCrossPromoRedirectHandler::Redirect(const CrossPromoConfiguration& configuration, const GamesGroup& group,
                                                const ResolvedGameInfo& game, const Customizer& customizer) {
  // The most specific link wins: the game's own, then its group's, then the configuration's.
  // `game.Reference` must be set, as it is dereferenced without a test.
  const auto* url = TryGetProperty<StringDynamicProperty>(*game.Reference, _urlPropertyKey);
  if (!url) url = TryGetProperty<StringDynamicProperty>(group, _urlPropertyKey);
  if (!url) url = TryGetProperty<StringDynamicProperty>(configuration, _urlPropertyKey);
  if (!url) {
    Engine::Log::Error("Group {} and crosspromoconfig {} is missing property: {}", group.GroupKey,
                       configuration.PublicName, _urlPropertyKey);
    return;
  }
  RedirectAsync(url->Value, game.Info, customizer);
}

// The parameters are taken by value because the coroutine can outlive the call that started it.
// `target` refers into the game, which the shared pointer keeps alive across the wait.
Engine::Task<> DefaultCrossPromoRedirectHandler::RedirectAsync(std::string url, std::shared_ptr<const GameInfo> game,
                                                               Customizer customizer) {
  const std::string sender = customizer.FullPath();
  const std::string& target = game->BundleIdentifier;
  Engine::Log::Info("Click sender:{} Game:{}", sender, target);
  const std::string self(Engine::Service<Engine::Device>().ApplicationIdentifier());
  SimpleVarReplacer replacer;
  replacer.AddEntry("APPLICATION_IDENTIFIER", self);
  // For "com.maker.game" this variant is "commakergame".
  replacer.AddEntry("APPLICATION_IDENTIFIER_URL_SAFE", WithoutDots(self));
  replacer.AddEntry("TARGET_IDENTIFIER", target);
  replacer.AddEntry("TARGET_IDENTIFIER_URL_SAFE", WithoutDots(target));
  replacer.AddEntry("SENDER", sender);
  // Added after the built-in entries, so a game option "{SENDER}" lands behind the built-in one,
  // which is filled first.
  AddDynamicReplacements(*game, replacer);

  // The identifier comes from a downloaded document and names the record's file: anything but a plain application
  // identifier ("../x", "a/b") could write elsewhere, so such a tap leaves no record.
  if (!IsWellFormedApplicationIdentifier(target)) {
    Engine::Log::Error("Not recording the install of a malformed application identifier: {}", target);
  } else if (_installTracker) {
    // Awaited before the link opens, since opening a page can send this app to the background
    // before the record is written.
    co_await _installTracker->AddInstallTrackEntry(CreateTrackEntry(target, customizer));
  }

  url = replacer.Replace(std::move(url));
  Engine::Log::Info("URL: {}", url);
  // The link is downloaded too: only web and store pages may open, never a file, a program or another scheme.
  if (IsOpenableUrl(url)) {
    Engine::Service<Engine::Device>().OpenUrl(url);
  } else {
    Engine::Log::Error("Not opening a promotion link that is no web or store page: {}", url);
  }
  // Not awaited, so the click report below doesn't wait for the batches.
  SendBatchesAsync();
  SendClickEvent(*game, sender, customizer);
}

void DefaultCrossPromoRedirectHandler::Impression(const CrossPromoConfiguration*, const GamesGroup&,
                                                  const GameInfo& game, const Customizer& customizer) {
  const BundleIdentifierShortner* shortner = _promoSystem ? _promoSystem->IdentifierShortner() : nullptr;
  if (!shortner) return;
  const std::string sender = customizer.FullPath();
  if (const auto code = shortner->TryGetShortIdentifier(game.BundleIdentifier)) {
    _impressionBatcher.AddImpression(sender, GetABIndex(customizer.GetFullCustomizations(), sender), *code);
  } else {
    Engine::Log::Error("Could not get short id for: {} !", game.BundleIdentifier);
  }
  // A running delay is kept, not restarted. Impressions at 0, 2 and 5 seconds therefore leave
  // together about 6 seconds after the first, and steady showings can't postpone the report.
  if (!_sendBatch || _sendBatch->IsDone()) _sendBatch = SendLater();
}

Engine::Task<> DefaultCrossPromoRedirectHandler::SendLater() {
  co_await Engine::Milliseconds(ImpressionDelayMilliseconds);
  co_await SendBatchesAsync();
}

Engine::Task<> DefaultCrossPromoRedirectHandler::SendBatchesAsync() {
  if (co_await WaitAnalyticsReady()) {
    // The bundles are read after the wait, so impressions added meanwhile are included. Nothing
    // suspends between this loop and the clearing, so an overlapping send finds the list empty and
    // doesn't report them twice.
    for (const BundledImpressionData& bundle : _impressionBatcher.IterateImpressions()) SendImpression(bundle);
  }
  _impressionBatcher.ClearImpressions();
}

// The base reports only write to the log, so there is nothing to wait for.
Engine::Task<bool> DefaultCrossPromoRedirectHandler::WaitAnalyticsReady() { co_return true; }

void DefaultCrossPromoRedirectHandler::SendClickEvent(const GameInfo&, const std::string&, const Customizer&) {
  Engine::Log::Info("You should send click event to analytics!");
}

void DefaultCrossPromoRedirectHandler::SendImpression(const BundledImpressionData&) {
  Engine::Log::Info("You should send impression bunlde to analytics!");
}

void DefaultCrossPromoRedirectHandler::SendInstallEvent(const Services::InstallTrackEntry&) {
  Engine::Log::Info("You should send install event to analytics!");
}

}  // namespace CrossPromo

namespace {

using CasualFirebase::FirebaseInitializer;
using Services::AnalyticsParameter;

void Log(const std::string& name, Services::AnalyticsParameters parameters) {
  Services::IAnalyticsSdk::Current().LogEvent(name, parameters);
}

}  // namespace

void CrossPromoEventsHandler::SetupRedirectHandler() {
  CrossPromo::CrossPromoSystem::SetRedirectHandlerType<CrossPromoEventsHandler>();
}

void CrossPromoEventsHandler::ConnectTo(Engine::Runtime& runtime) {
  // The title reaches for the promotions while the first scene loads, and the first reach makes the handler: set
  // after that scene it would come too late, and nothing of this launch would be reported.
  runtime.BeforeFirstScene.Subscribe(&SetupRedirectHandler);
}

// Checks once a frame until initialization leaves its running state. A failure gives false, which
// makes the callers drop the batch or skip the install check.
Engine::Task<bool> CrossPromoEventsHandler::WaitAnalyticsReady() {
  using State = FirebaseInitializer::FirebaseInitState;
  while (FirebaseInitializer::InitState() == State::Initializing) co_await Engine::NextFrame();
  co_return FirebaseInitializer::InitState() != State::FailedToInitialize;
}

// Names the game by its full bundle identifier, while impressions carry short codes; comparing the
// two needs the mapping between them.
void CrossPromoEventsHandler::SendClickEvent(const CrossPromo::GameInfo& game, const std::string& sender,
                                             const CrossPromo::Customizer& customizer) {
  const int ab = CrossPromo::GetABIndex(customizer.GetFullCustomizations(), sender);
  Log("click", {{"target_game", game.BundleIdentifier}, {"placement", sender}, {"ab", double(ab)}});
}

// One event covers a whole bundle. The A/B index has no parameter of its own because each listed
// game carries it, as in "k3:0".
void CrossPromoEventsHandler::SendImpression(const CrossPromo::BundledImpressionData& bundle) {
  Log("impression", {{"game_list", bundle.GetTargetString()}, {"placement", bundle.Sender()}});
}

// Runs in the promoted app, so the placement and customizations come from the record the sending
// app left. The index is worked out from the same two inputs as for the click.
void CrossPromoEventsHandler::SendInstallEvent(const Services::InstallTrackEntry& entry) {
  const int ab = CrossPromo::GetABIndex(entry.Customizations, entry.Sender);
  Log("install", {{"sender_game", entry.SenderApplication}, {"placement", entry.Sender}, {"ab", double(ab)}});
}
