#pragma once

#include "engine/engine.h"
#include "engine/render/texture.h"
#include "services/files/file_client.h"

namespace Services {

/// Templates and their pictures in one downloadable file.
///
/// The file is "VBUNDLE1" and then entries of a name and a body, each after its length as four little-endian bytes.
/// "x.png" is the picture "bundle:x", and "x.yaml" the template "x". Nothing in it can run: a template may hold only
/// components that draw or lay out, and can't extend or refer to the game's templates.
class AssetBundle : public Engine::Asset {
 public:
  /// Throws `std::invalid_argument` or `ContentError` if the bytes are damaged or hold anything else.
  static Engine::Ref<AssetBundle> Open(std::string_view bytes, std::string name);

  /// Lets bundles hold a component of that type too. It must only draw, animate or answer touches through code of its
  /// own: wired calls (`onClick`, an animator's `events`) stay refused.
  static void AllowComponent(std::string type);

  /// Dormant, for `Instantiate`; null if the bundle has none of that name.
  Engine::Ref<Engine::GameObject> LoadTemplate(const std::string& name) const;

 private:
  /// Where its files appear among the content.
  std::string _folder;
};

/// Null if the client has no such file, or (logged) if it is no picture. The client's errors reach the caller.
Engine::Task<std::shared_ptr<Engine::Texture>> CreateTextureFromKeyAsync(IFileClient* client, std::string key,
                                                                         Engine::CancellationToken token = {});
/// Named after the key; null if the client has no such file. The client's errors, and those of `Open`, reach the
/// caller.
Engine::Task<Engine::Ref<AssetBundle>> LoadBundleFromKeyAsync(IFileClient* client, std::string key,
                                                              Engine::CancellationToken token = {});

}  // namespace Services
