#pragma once

#include "engine/engine.h"

namespace CasualFirebase {

inline constexpr std::string_view LogPrefix = "<color=cyan>[Casual-Firebase]</color>";

/// One step of the service's start-up. With nothing overridden it is only switched on or off.
class FirebaseModulesBase : public Engine::Asset {
 public:
  static void Describe(Engine::TypeBuilder<FirebaseModulesBase>& type);

  bool ShouldActivate = true;

  /// False if the module is switched off.
  Engine::Task<bool> Initialize();

 protected:
  FirebaseModulesBase() = default;
  virtual Engine::Task<> Activate() { return {}; }
};

/// Attaches the event assets, which can send from then on.
class FirebaseAnalyticsModule : public FirebaseModulesBase {
 public:
  static void Describe(Engine::TypeBuilder<FirebaseAnalyticsModule>& type);

  bool PrintAnalyticsEvents = false;

 private:
  Engine::Task<> Activate() override;
};

/// Fetches the remote settings. Modules listed after it wait for that.
class FirebaseRemoteModule : public FirebaseModulesBase {
  Engine::Task<> Activate() override;
};

/// Logs the deep links that reach the app.
class FirebaseDynamicModule : public FirebaseModulesBase {
 public:
  static void Describe(Engine::TypeBuilder<FirebaseDynamicModule>& type);

  std::string LinkDomain;

 private:
  Engine::Task<> Activate() override;
};

class FirebaseCrashlyticsModule : public FirebaseModulesBase {};

/// Which modules start on which platform.
class FirebaseConfig : public Engine::Asset {
 public:
  static constexpr const char* ResourcesConfigName = "FirebaseConfig";

  struct FirebasePlatform {
    static void Describe(Engine::TypeBuilder<FirebasePlatform>& type);

    bool InitializePlatform = false;
    /// Started in this order, one at a time.
    std::vector<Engine::Ref<FirebaseModulesBase>> Systems;

    template <class T>
    Engine::Ref<T> FindModule() const {
      for (const auto& module : Systems) {
        if (const Engine::Ref<T> match = module.template As<T>()) return match;
      }
      return nullptr;
    }
  };

  static void Describe(Engine::TypeBuilder<FirebaseConfig>& type);

  /// This build reads only the first.
  FirebasePlatform AndroidPlatform, IosPlatform, AmazonPlatform, HuaweiPlatform;
};

}  // namespace CasualFirebase
