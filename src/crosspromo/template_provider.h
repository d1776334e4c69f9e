#pragma once

#include "services/files/asset_bundle.h"

namespace CrossPromo {

/// Where one view's template lives: in a bundle of the data server, and as a built-in copy.
struct EntryData {
  static void Describe(Engine::TypeBuilder<EntryData>& type);

  std::string BundleFileKey = "Assets/bundle/platform/bundle";
  std::string NameInBundle = "ExampleName";
  /// The built-in template's name.
  std::string ResourcesKey = "ExampleName";
};

struct PlatformEntryData : EntryData {
  static void Describe(Engine::TypeBuilder<PlatformEntryData>& type);

  /// As `Device::Platform` names it.
  std::string Platform;
};

/// Loads a view's template from its bundle, or the built-in copy when the bundle can't be had: once per load, shared
/// by all who ask, until `Unload`.
class TemplateProvider : public Engine::Asset {
 public:
  static void Describe(Engine::TypeBuilder<TemplateProvider>& type);

  bool LoadedFromBundle() const { return _bundle != nullptr; }
  const EntryData& GetData(std::string_view platform) const;

  /// Null, logged, when neither the bundle nor the built-in copy has it.
  Engine::Task<Engine::Ref<Engine::GameObject>> LoadTemplateAsync(Services::IFileClient& client,
                                                                  Engine::CancellationToken token);
  /// Brings the bundle into the client's cache; whether the client had it.
  Engine::Task<bool> FetchRequiredDependenciesAsync(Services::IFileClient& client, Engine::CancellationToken token);
  /// Stops a load and lets go of the bundle. Returns at once.
  void Unload();

  /// Bundles are stored ready to load, so the file is answered as it is.
  static Engine::Task<std::filesystem::path> Decompress(std::filesystem::path file, Engine::CancellationToken token);

 private:
  Engine::Task<Engine::Ref<Engine::GameObject>> LoadAsync(Services::IFileClient& client,
                                                          Engine::CancellationToken token);
  Engine::Task<Engine::Ref<Engine::GameObject>> LoadFromBundleAsync(Services::IFileClient& client,
                                                                    Engine::CancellationToken token);
  Engine::Ref<Engine::GameObject> LoadFromResources() const;
  Engine::Task<> UnloadAsync(Engine::Task<Engine::Ref<Engine::GameObject>> task);
  void ReleaseBundle();

  Engine::Ref<Services::AssetBundle> _bundle;
  Engine::Ref<Engine::GameObject> _template;
  std::optional<Engine::CancellationSource> _cancellationTokenSource;
  std::optional<Engine::Task<Engine::Ref<Engine::GameObject>>> _task;
  std::vector<PlatformEntryData> _platformSetup;
  EntryData _fallbackSetup;
  bool _decompressBundle = true;
};

}  // namespace CrossPromo
