/*
 * Finds, builds and owns assets by type and name. A name is looked for among the entries of the
 * settings files, which are indexed once and built on first request, and then in the type's own
 * folder or loader. An asset read from YAML is adopted and named before its fields are filled in,
 * and OnAfterLoad follows; one from a loader arrives already made and is adopted afterwards. Owned
 * assets stay in _owned until Destroy or DestroyAll runs their hook and passes them to the world
 * to bury.
 */
#include "engine/content/asset_store.h"

#include "engine/content/loader.h"
#include "engine/content/templates.h"
#include "engine/reflect/cloner.h"
#include "engine/scene/world.h"

namespace Engine {

REGISTER_TYPE(Asset, "Engine.Asset");
REGISTER_TYPE(TextAsset, "Engine.TextAsset");

void Asset::Describe(TypeBuilder<Asset>& type) { type.Property("name", &Asset::Name); }

void TextAsset::Describe(TypeBuilder<TextAsset>& type) {
  type.Base<Asset>().Field("text", &TextAsset::text).Loader([](const std::string& path) -> std::unique_ptr<Asset> {
    std::optional<std::string> text = Content::ReadFile(path);
    if (!text) return nullptr;
    auto asset = std::make_unique<TextAsset>();
    asset->text = std::move(*text);
    return asset;
  });
}

void AssetStore::IndexSettings() {
  if (std::exchange(_indexed, true)) return;
  for (const std::string& name : Content::List("settings", ".yaml")) {
    const std::string path = "settings/" + name + ".yaml";
    // Overriding files wait for the second pass. Indexed here as well, their names could be
    // reported as duplicates of the ones they are meant to replace.
    if (std::ranges::find(_overriding, path) == _overriding.end()) Index(path, false);
  }
  for (const std::string& path : _overriding) Index(path, true);
}

void AssetStore::Index(const std::string& path, bool overrides) {
  Content::Attempt({}, [&] {
    const Node file = Content::ReadYaml(path);
    for (const auto& [name, description] : file.Entries()) {
      // A new name gets a null pointer here, which is then filled in. The map points into
      // _settings, so that container must not move its elements as it grows. An override is
      // written over the old entry, which keeps its place in the order of FindAll.
      Setting*& setting = _settingsByName[name.Text()];
      if (!setting)
        setting = &_settings.emplace_back(Setting{name, description});
      else if (overrides)
        *setting = {name, description};
      else
        Log::Error("{}: '{}' is already the name of {}", name.Where(), name.Text(), setting->name.Where());
    }
  });
}

void AssetStore::Override(const std::string& path) {
  _overriding.push_back(path);
  // Before indexing, the path just waits in the list; afterwards it has to be applied at once,
  // because IndexSettings runs only once.
  if (_indexed) Index(path, true);
}

// Resolves "like" by describing the other setting first and merging this one's fields into the
// result. The key comes from this setting if it names a type, and otherwise from the one it is
// like, so an entry with nothing but "like" is complete.
Node::Entry AssetStore::Describe(const Setting& setting, int depth) {
  Node::Entry described;
  if (const Node* like = setting.description.Find("like")) {
    const auto found = _settingsByName.find(like->Text());
    // The depth limit ends circles: a setting that is like itself fails on the call with depth 17
    // and doesn't recurse forever.
    if (found == _settingsByName.end() || depth > 16) like->Fail(fmt::format("can't be like '{}'", like->Text()));
    described = Describe(*found->second, depth + 1);
  }
  int types = 0;
  for (const auto& [key, fields] : setting.description.Entries()) {
    if (key.Text() == "like") continue;
    described = {key, fields.IsNull() ? described.value : TemplateExpander::Merge(described.value, fields)};
    ++types;
  }
  if (described.key.IsNull() || types > 1) setting.name.Fail("expected Name: {Type: {...}}");
  return described;
}

// A faulty description gives null, so that FindAll can pass over one bad entry and still return
// the others.
const Type* AssetStore::TypeOfSetting(const Setting& setting) {
  try {
    return Type::Find(Describe(setting).key.Text());
  } catch (const ContentError&) {
    return nullptr;
  }
}

Asset& AssetStore::Make(const Type& type, std::string name, const Node& origin) {
  // For other kinds of type this stays null, and the cast below turns null into the same failure
  // as an object that is no asset.
  std::unique_ptr<Object> made = type.GetKind() == Type::Kind::Object ? type.NewObject() : nullptr;
  if (!dynamic_cast<Asset*>(made.get())) origin.Fail(fmt::format("'{}' is not an asset", type.Name()));
  Asset& asset = Adopt(std::unique_ptr<Asset>(static_cast<Asset*>(made.release())));
  asset.SetName(std::move(name));
  return asset;
}

void AssetStore::Fill(Asset& asset, const Node& fields, const Node& origin, ContentReader& reader) {
  Content::Attempt(origin, [&] { reader.Read(fields, asset.GetType(), AddressOf(asset)); });
  Content::Attempt(origin, [&] { asset.OnAfterLoad(); });
  Findings own;
  // Only named settings must be unique among themselves: an inline asset is made anew with each load of its scene.
  Content::Verify(asset, origin, _settingsByName.contains(asset.Name()) ? _findings : own);
}

Asset* AssetStore::Load(Setting& setting) {
  if (setting.asset || setting.failed) return setting.asset;
  // Set before the attempt, so that a setting that can't be built isn't tried again on each
  // request. It stays true after a success too, so it means only that a load was begun.
  setting.failed = true;
  Content::Attempt(setting.name, [&] {
    const auto [key, fields] = Describe(setting);
    // Known before its fields are read, so that assets can refer to each other.
    setting.asset = Make(Content::TypeNamed(key), setting.name.Text(), key);
    ContentReader reader;
    Fill(*setting.asset, fields, setting.name, reader);
  });
  return setting.asset;
}

// Looks among the files already loaded for this type, then the settings, and only then on disk or
// in the loader. A setting thus wins over a file of the same name that hasn't been loaded yet.
Asset* AssetStore::Find(const Type& type, std::string_view name) {
  const bool hasFiles = type.GetLoader() || !type.AssetFolder().empty();
  if (hasFiles) {
    const auto& files = _files[&type];
    // A null entry is left behind when nothing was found. It doesn't count as an answer, so the
    // next request searches again.
    if (const auto found = files.find(name); found != files.end() && found->second) return found->second;
  }
  IndexSettings();
  if (const auto found = _settingsByName.find(name); found != _settingsByName.end()) {
    Asset* asset = Load(*found->second);
    // The template Find casts the result without a check, so a setting of another type must not be
    // returned under this name.
    if (asset && type.Ops().cast && type.Ops().cast(asset)) return asset;
  }
  if (!hasFiles) return nullptr;

  Ref<Asset>& asset = _files[&type][std::string(name)];
  const std::string path = fmt::format("{}/{}.yaml", type.AssetFolder(), name);
  Content::Attempt({}, [&] {
    if (!type.AssetFolder().empty() && Content::Exists(path)) {
      const Node fields = Content::ReadYaml(path);
      // Stored in the table before it is filled, so that a search for the same name during the
      // fill finds this asset and doesn't load a second one.
      asset = Make(type, std::string(name), fields);
      ContentReader reader;
      Fill(*asset, fields, fields, reader);
    } else if (std::unique_ptr<Asset> made = type.GetLoader() ? type.GetLoader()(std::string(name)) : nullptr) {
      asset = Adopt(std::move(made));
      asset->SetName(std::string(name));
      asset->OnAfterLoad();
    }
  });
  return asset;
}

std::vector<Asset*> AssetStore::FindAll(const Type& type) {
  IndexSettings();
  std::vector<Asset*> all;
  for (Setting& setting : _settings) {
    // The type is worked out from the description alone, so settings of other types aren't built
    // just to be rejected.
    const Type* actual = TypeOfSetting(setting);
    if (Asset* asset = actual && actual->IsA(type) ? Load(setting) : nullptr) all.push_back(asset);
  }
  return all;
}

// Takes ownership as a raw pointer.
Asset& AssetStore::Adopt(std::unique_ptr<Asset> asset) { return *_owned.emplace_back(asset.release()); }

Asset& AssetStore::Clone(const Asset& original) {
  Asset& copy = Make(original.GetType(), original.Name() + "(Clone)", {});
  {
    Cloner cloner;
    cloner.Pair(original, copy);
    cloner.CopyFields();
  }
  copy.OnAfterLoad();
  return copy;
}

Asset& AssetStore::MakeInline(const Node& description, const Type& type, ContentReader& reader) {
  const Node::Entry* last = description.Entries().empty() ? nullptr : &description.Entries().back();
  // The expected type's fields are checked first, so a key that is both a field and a type name is
  // read as a field. If a SoundGroup is expected, {loop: true} is read as its fields, while
  // {SoundGroup: {loop: true}} names the type and holds the fields one level down.
  const bool namesType = last && !type.FindField(last->key.Text()) && Type::Find(last->key.Text());
  Asset& asset = Make(namesType ? Content::TypeNamed(last->key) : type, description.Where(), description);
  if (!type.Ops().cast(&asset)) description.Fail(fmt::format("expected a {}", type.ShortName()));
  Fill(asset, namesType ? last->value : description, description, reader);
  return asset;
}

void AssetStore::LoadEverything() {
  IndexSettings();
  for (Setting& setting : _settings) Load(setting);
  for (const Type* type : Type::All()) {
    // Types that have only a loader are skipped, since they have no folder to list.
    if (type->AssetFolder().empty()) continue;
    for (const std::string& name : Content::List(type->AssetFolder(), ".yaml")) Find(*type, name);
  }
}

void AssetStore::Destroy(Asset& asset) {
  // An asset that is no longer owned is ignored, so destroying it twice runs its hook once.
  if (std::erase(_owned, &asset) == 0) return;
  Guarded(&asset, [&] { asset.OnDestroy(); });
  Service<World>().Bury(asset);
}

void AssetStore::DestroyAll() {
  // All hooks first, so that each asset still finds the others.
  for (std::size_t i = 0; i < _owned.size(); ++i) {
    // Fetched by index, with the size read anew each time, because a hook may adopt further assets
    // and make the list grow. Those get their hook in this loop too.
    Asset* asset = _owned[i];
    Guarded(asset, [&] { asset->OnDestroy(); });
  }
  for (Asset* asset : std::exchange(_owned, {})) Service<World>().Bury(*asset);
}

namespace Assets {

Asset* Find(const Type& type, std::string_view name) { return Service<AssetStore>().Find(type, name); }
std::vector<Asset*> FindAll(const Type& type) { return Service<AssetStore>().FindAll(type); }
Asset& Adopt(std::unique_ptr<Asset> asset) { return Service<AssetStore>().Adopt(std::move(asset)); }
Asset& Clone(const Asset& asset) { return Service<AssetStore>().Clone(asset); }
Event<>& Releasing() { return Service<AssetStore>().releasing; }
void ReleaseUnused() { Releasing().RaiseGuarded(); }
void ReportMissing(const Type& type, std::string_view name) {
  Log::Error("there is no {} '{}'", type.ShortName(), name);
}

// The name is taken by value because the coroutine still needs it a frame later, when a caller's
// string may be gone.
Task<Ref<Asset>> FindAsync(const Type* type, std::string name) {
  co_await NextFrame();
  co_return Find(*type, name);
}

}  // namespace Assets
}  // namespace Engine
