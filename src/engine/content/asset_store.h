#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/reader.h"

namespace Engine {

/// Owns the assets and loads each on first use. Game code reaches it through `Assets`.
class AssetStore {
 public:
  Asset* Find(const Type& type, std::string_view name);
  std::vector<Asset*> FindAll(const Type& type);
  Asset& Adopt(std::unique_ptr<Asset> asset);
  /// Lets content name an asset that was made at run time, as if it came from a file.
  void Publish(Asset& asset) { _files[&asset.GetType()][asset.Name()] = asset; }
  Asset& Clone(const Asset& original);
  /// From `{Type: {...}}`, or from the bare fields of a `type`.
  Asset& MakeInline(const Node& description, const Type& type, ContentReader& reader);
  /// Lets the assets of this settings file replace those of the same name.
  void Override(const std::string& path);
  void LoadEverything();
  void Destroy(Asset& asset);
  void DestroyAll();

  Event<> releasing;

 private:
  struct Setting {
    Node name, description;
    Ref<Asset> asset;
    bool failed = false;
  };

  void IndexSettings();
  void Index(const std::string& path, bool overrides);
  /// The `Type: {...}` of a setting, merged over that of the one it is `like`.
  Node::Entry Describe(const Setting& setting, int depth = 0);
  /// Null if its type is unknown to this program.
  const Type* TypeOfSetting(const Setting& setting);
  Asset* Load(Setting& setting);
  Asset& Make(const Type& type, std::string name, const Node& origin);
  void Fill(Asset& asset, const Node& fields, const Node& origin, ContentReader& reader);

  bool _indexed = false;
  std::vector<std::string> _overriding;
  std::deque<Setting> _settings;
  std::map<std::string, Setting*, std::less<>> _settingsByName;
  std::map<const Type*, std::map<std::string, Ref<Asset>, std::less<>>> _files;
  std::vector<Asset*> _owned;
  Findings _findings;
};

}  // namespace Engine
