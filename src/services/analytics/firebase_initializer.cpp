/*
 * Brings the service up in steps and keeps the outcome in one shared `Startup` state, which event
 * senders consult. The dependency check comes first, then the settings asset, then the modules one
 * after another.
 */
#include "services/analytics/firebase_initializer.h"

#include "engine/platform/device.h"
#include "services/analytics/analytics_sdk.h"
#include "services/analytics/firebase_modules.h"

namespace CasualFirebase {
namespace {

using State = FirebaseInitializer::FirebaseInitState;

// Begins as `Initializing`, so whoever asks before the start-up has run is told to wait, not that
// it failed.
struct Startup {
  State state = State::Initializing;
};

void SetState(State state) { Engine::Service<Startup>().state = state; }

void GiveUp(State state, std::string_view message) {
  Engine::Log::Warning("{} {}", LogPrefix, message);
  SetState(state);
}

// Lower-cases the model first, so the brand is found in any mix of capitals. The cast to `unsigned
// char` is needed because `tolower` is undefined for negative values.
bool IsUnsupportedDevice() {
  std::string model = Engine::Service<Engine::Device>().Model();
  for (char& c : model) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return model.find("huawei") != std::string::npos;
}

Engine::Task<> Start() {
  if (!co_await Services::IAnalyticsSdk::Current().CheckDependenciesAsync()) {
    co_return GiveUp(State::FailedToInitialize, "Firebase failed to initialize");
  }
  // Set before the settings are loaded, so events can already go out. It is not final: the checks
  // below can still turn it into `Disabled`.
  SetState(State::Initialized);

  const auto config = co_await FirebaseUtils::LoadAsync<FirebaseConfig>(FirebaseConfig::ResourcesConfigName);
  if (IsUnsupportedDevice()) co_return GiveUp(State::Disabled, "Firebase Huawei disabled. Check config file");
  const FirebaseConfig::FirebasePlatform platform = config->AndroidPlatform;
  if (!platform.InitializePlatform) co_return GiveUp(State::Disabled, "Firebase disabled. Check config file");
  for (const auto& module : platform.Systems) co_await module->Initialize();
}

}  // namespace

State FirebaseInitializer::InitState() { return Engine::Service<Startup>().state; }

Engine::Task<> FirebaseInitializer::InitializeSystem() {
  SetState(State::Initializing);
  try {
    co_await Start();
  } catch (const Engine::Cancelled&) {
    // The game is stopping.
  } catch (const std::exception& error) {
    // A failure after the dependency check, such as a missing settings asset, leaves the state
    // `Initialized`, so events keep flowing.
    Engine::Log::Error("{} {}", LogPrefix, error.what());
    // Others wait for as long as the state is `Initializing`.
    if (InitState() == State::Initializing) SetState(State::FailedToInitialize);
  }
}

}  // namespace CasualFirebase
