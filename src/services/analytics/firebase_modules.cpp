/*
 * Holds the optional parts of the start-up as assets, each with its own switch. The start-up code
 * awaits `Initialize` on the listed modules in turn; that checks the switch and then calls the
 * module's `Activate`, which loads a data asset or subscribes to the service. An error thrown in
 * `Activate` is not caught here, so it ends the start-up and the modules further down the list do
 * not run.
 */
#include "services/analytics/firebase_modules.h"

#include "services/analytics/firebase_initializer.h"
#include "services/analytics/generic_event.h"
#include "services/analytics/remote_module_data.h"

namespace CasualFirebase {

REGISTER_TYPE(FirebaseModulesBase, "CasualFirebase.FirebaseModulesBase");
REGISTER_TYPE(FirebaseAnalyticsModule, "CasualFirebase.FirebaseAnalyticsModule");
REGISTER_TYPE(FirebaseRemoteModule, "CasualFirebase.FirebaseRemoteModule");
REGISTER_TYPE(FirebaseDynamicModule, "CasualFirebase.FirebaseDynamicModule");
REGISTER_TYPE(FirebaseCrashlyticsModule, "CasualFirebase.FirebaseCrashlyticsModule");
REGISTER_TYPE(FirebaseConfig, "CasualFirebase.FirebaseConfig");

void FirebaseModulesBase::Describe(Engine::TypeBuilder<FirebaseModulesBase>& type) {
  type.Base<Engine::Asset>().Field("ShouldActivate", &FirebaseModulesBase::ShouldActivate);
}

// A module that is switched off counts as a normal outcome: it returns false without throwing, and
// the next one goes ahead.
Engine::Task<bool> FirebaseModulesBase::Initialize() {
  if (!ShouldActivate) {
    Engine::Log::Info("{} {} module not active", LogPrefix, GetType().Name());
    co_return false;
  }
  co_await Activate();
  co_return true;
}

void FirebaseAnalyticsModule::Describe(Engine::TypeBuilder<FirebaseAnalyticsModule>& type) {
  type.Base<FirebaseModulesBase>().Field("PrintAnalyticsEvents", &FirebaseAnalyticsModule::PrintAnalyticsEvents);
}

Engine::Task<> FirebaseAnalyticsModule::Activate() {
  using Data = FirebaseAnalyticsModuleData;
  // `LoadAsync` throws if the asset is missing, so `data` needs no null check.
  const auto data = co_await FirebaseUtils::LoadAsync<Data>(Data::ResourcesConfigName);
  data->AttachEvents();
  // The module's setting replaces whatever the data asset had for this flag.
  data->PrintSentEvents = PrintAnalyticsEvents;
}

Engine::Task<> FirebaseRemoteModule::Activate() {
  using Data = FirebaseRemoteModuleData;
  const auto data = co_await FirebaseUtils::LoadAsync<Data>(Data::ResourcesConfigName);
  // Awaited, so the modules listed after this one start only when it has finished.
  co_await data->InitializeRemoteAsync();
}

void FirebaseDynamicModule::Describe(Engine::TypeBuilder<FirebaseDynamicModule>& type) {
  type.Base<FirebaseModulesBase>().Field("LinkDomain", &FirebaseDynamicModule::LinkDomain);
}

Engine::Task<> FirebaseDynamicModule::Activate() {
  // The link is optional, and is tested before it is read because an event can come without an
  // address. Links are only logged here.
  Services::IAnalyticsSdk::Current().LinkReceived.Subscribe(this, [](const std::optional<std::string>& link) {
    if (link) {
      Engine::Log::Warning("[FirebaseDynamicLinkModule] DynamicLink: Received link: {}", *link);
    } else {
      Engine::Log::Warning("[FirebaseDynamicLinkModule] DynamicLink null args");
    }
  });
  Engine::Log::Warning("[FirebaseDynamicLinkModule] DynamicLink: Receiver set");
  // Nothing is awaited, so this is an ordinary function and not a coroutine. It returns an empty
  // task to fit the interface.
  return {};
}

void FirebaseConfig::FirebasePlatform::Describe(Engine::TypeBuilder<FirebasePlatform>& type) {
  type.Field("InitializePlatform", &FirebasePlatform::InitializePlatform).Field("Systems", &FirebasePlatform::Systems);
}

// Each platform has its own switch and module list. The order of `Systems` matters, as the modules
// are started in that order.
void FirebaseConfig::Describe(Engine::TypeBuilder<FirebaseConfig>& type) {
  type.Base<Engine::Asset>()
      .Field("AndroidPlatform", &FirebaseConfig::AndroidPlatform)
      .Field("IosPlatform", &FirebaseConfig::IosPlatform)
      .Field("AmazonPlatform", &FirebaseConfig::AmazonPlatform)
      .Field("HuaweiPlatform", &FirebaseConfig::HuaweiPlatform);
}

}  // namespace CasualFirebase
