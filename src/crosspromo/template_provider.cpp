/*
 * Supplies a view's template, preferring the one in a downloaded bundle and falling back on the
 * copy built into the app. `LoadTemplateAsync` starts one load and shares its task with later
 * callers until `Unload` cancels it and lets the bundle go. The task and its cancellation source
 * are set and cleared together, while `_bundle` and `_template` are filled only on the bundle
 * path.
 */
#include "crosspromo/template_provider.h"

#include "engine/content/asset_store.h"
#include "engine/platform/device.h"

namespace CrossPromo {

using Engine::GameObject;
using Engine::Ref;
using Engine::Task;

void EntryData::Describe(Engine::TypeBuilder<EntryData>& type) {
  type.Field("BundleFileKey", &EntryData::BundleFileKey)
      .Field("NameInBundle", &EntryData::NameInBundle)
      .Field("ResourcesKey", &EntryData::ResourcesKey);
}

void PlatformEntryData::Describe(Engine::TypeBuilder<PlatformEntryData>& type) {
  type.Base<EntryData>().Field("Platform", &PlatformEntryData::Platform);
}

void TemplateProvider::Describe(Engine::TypeBuilder<TemplateProvider>& type) {
  type.Base<Engine::Asset>()
      .Field("_platformSetup", &TemplateProvider::_platformSetup)
      .Field("_fallbackSetup", &TemplateProvider::_fallbackSetup)
      .Field("_decompressBundle", &TemplateProvider::_decompressBundle);
}
REGISTER_TYPE(TemplateProvider, "CrossPromo.TemplateProvider");

// The first entry for the platform wins. With a single entry for "Android", the platform "iOS"
// gets the fallback. The result refers into this provider, so it must not outlive it.
const EntryData& TemplateProvider::GetData(std::string_view platform) const {
  for (const PlatformEntryData& entry : _platformSetup) {
    if (entry.Platform == platform) return entry;
  }
  return _fallbackSetup;
}

// Hands the same path back unchanged; a cancelled token makes it throw instead.
Task<std::filesystem::path> TemplateProvider::Decompress(std::filesystem::path file, Engine::CancellationToken token) {
  token.ThrowIfCancelled();
  co_return file;
}

// Only fetches the file and opens nothing. A missing file gives false, while exceptions pass to
// the caller, which lets `UpdateConfiguration` retry when the internet is unreachable.
Task<bool> TemplateProvider::FetchRequiredDependenciesAsync(Services::IFileClient& client,
                                                            Engine::CancellationToken token) {
  Services::GetFileParameters parameters(GetData(Engine::Service<Engine::Device>().Platform()).BundleFileKey);
  parameters.Preprocess = &Decompress;
  const auto path = co_await client.GetFileAsync(std::move(parameters), token);
  co_return path && !path->empty();
}

Task<Ref<GameObject>> TemplateProvider::LoadTemplateAsync(Services::IFileClient& client,
                                                          Engine::CancellationToken token) {
  // Joining callers get the running or finished task; their own client and token are not used.
  if (_task) return *_task;
  _cancellationTokenSource = Engine::CancellationSource::Linked({token});
  _task = LoadAsync(client, _cancellationTokenSource->Token());
  return *_task;
}

Task<Ref<GameObject>> TemplateProvider::LoadAsync(Services::IFileClient& client, Engine::CancellationToken token) {
  if (Ref<GameObject> found = co_await LoadFromBundleAsync(client, token)) co_return found;
  // A cancelled load must not end with the built-in copy.
  token.ThrowIfCancelled();
  co_return LoadFromResources();
}

Task<Ref<GameObject>> TemplateProvider::LoadFromBundleAsync(Services::IFileClient& client,
                                                            Engine::CancellationToken token) {
  const EntryData& entry = GetData(Engine::Service<Engine::Device>().Platform());
  try {
    Services::GetFileParameters parameters(entry.BundleFileKey);
    parameters.Preprocess = &Decompress;
    const auto path = co_await client.GetFileAsync(std::move(parameters), token);
    // No file is an ordinary case, so it is not logged; null sends `LoadAsync` to the built-in
    // copy.
    if (!path || path->empty()) co_return nullptr;
    _bundle = co_await Services::LoadBundleFromKeyAsync(&client, entry.BundleFileKey, token);
  } catch (const Services::InternetNotReachableException&) {
    co_return nullptr;
  } catch (const std::invalid_argument& error) {
    // A damaged or forged bundle is as good as none: the built-in copy serves instead.
    Engine::Log::Error("Could not open the bundle {}: {}", entry.BundleFileKey, error.what());
    co_return nullptr;
  } catch (const Engine::ContentError& error) {
    Engine::Log::Error("Could not open the bundle {}: {}", entry.BundleFileKey, error.what());
    co_return nullptr;
  }
  if (!_bundle) co_return nullptr;
  co_await Engine::NextFrame();
  if (token.IsCancelled()) {
    // Released here because `UnloadAsync` frees the bundle only after a load that gave a template,
    // not after a cancelled one.
    ReleaseBundle();
    token.ThrowIfCancelled();
  }
  _template = _bundle->LoadTemplate(entry.NameInBundle);
  if (!_template) {
    Engine::Log::Error(
        "Could not find object {} in bundle! Make sure the generic type is a root one and the object name is correct!",
        entry.NameInBundle);
    // The bundle is of no use without its object; the null returned next leads to the built-in
    // copy.
    ReleaseBundle();
  }
  co_return _template;
}

Ref<GameObject> TemplateProvider::LoadFromResources() const {
  const EntryData& entry = GetData(Engine::Service<Engine::Device>().Platform());
  // The check needs the full path, the load only the key: "corner" is looked for as
  // "templates/corner.yaml".
  if (Engine::Content::Exists("templates/" + entry.ResourcesKey + ".yaml")) {
    return Engine::Content::LoadTemplate(entry.ResourcesKey);
  }
  Engine::Log::Error("Could not load {} from resources!", entry.ResourcesKey);
  return nullptr;
}

void TemplateProvider::Unload() {
  // No source means no load since the last `Unload`, so repeated calls do nothing.
  if (!_cancellationTokenSource) return;
  _cancellationTokenSource->Cancel();
  _cancellationTokenSource.reset();
  // Taken out of the member first, so that the next `LoadTemplateAsync` starts afresh instead of
  // joining the cancelled load.
  auto task = std::move(*_task);
  _task.reset();
  // `UnloadAsync` catches only cancellation, so awaiting a load that has already failed would
  // raise its error again.
  if (task.IsDone() && task.HasFailed()) return;
  UnloadAsync(std::move(task));
}

Task<> TemplateProvider::UnloadAsync(Task<Ref<GameObject>> task) {
  try {
    // Waits for a load still under way. For a built-in template `_bundle` is null and the release
    // does nothing.
    if (co_await task) ReleaseBundle();
  } catch (const Engine::Cancelled&) {
  }
}

void TemplateProvider::ReleaseBundle() {
  if (!_bundle) return;
  // The template came out of the bundle, so it goes first. It is null when the bundle lacked the
  // object or the load was cancelled before reading it.
  if (_template) Engine::Destroy(*_template);
  _template = nullptr;
  Engine::Service<Engine::AssetStore>().Destroy(*_bundle);
  _bundle = nullptr;
}

}  // namespace CrossPromo
