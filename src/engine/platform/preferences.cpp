#include "engine/platform/preferences.h"

#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/reflect/json.h"

namespace Engine::Preferences {
namespace {

struct Entries {
  static void Describe(TypeBuilder<Entries>& type) {
    type.Field("ints", &Entries::ints).Field("floats", &Entries::floats).Field("texts", &Entries::texts);
  }

  bool Erase(const std::string& key) { return ints.erase(key) + floats.erase(key) + texts.erase(key) > 0; }

  std::map<std::string, int> ints;
  std::map<std::string, float> floats;
  std::map<std::string, std::string> texts;
};

class Store : public Tracked {
 public:
  Store() {
    Runtime::Current().PauseChanged.Subscribe(this, &Store::FlushIfPaused);
    Files::SaveFinished().Subscribe(this, &Store::Saved);
    Files::Load(
        _path, [this](const std::string& text) { entries = Json::Read<Entries>(text); }, true);
  }

  ~Store() override { Flush(); }

  /// A paused game may be ended without notice, so nothing waits then.
  void Changed() {
    _pending = true;
    FlushIfPaused();
  }

  void Flush() {
    if (std::exchange(_pending, false)) Files::Save(_path, Json::Write(entries));
  }

  Entries entries;

 private:
  void FlushIfPaused() {
    if (Runtime::Current().IsPaused()) Flush();
  }

  /// What failed is written again at the next flush, even with no change in between.
  void Saved(const std::filesystem::path& path, const std::optional<std::string>& error) {
    if (error && path == _path) _pending = true;
  }

  std::filesystem::path _path = Files::DataFolder() / "preferences.json";
  bool _pending = false;
};

template <class T>
T Get(std::map<std::string, T> Entries::*kind, std::string_view key, T fallback) {
  const auto& values = Service<Store>().entries.*kind;
  const auto found = values.find(std::string(key));
  return found != values.end() ? found->second : fallback;
}

template <class T>
void Set(std::map<std::string, T> Entries::*kind, const std::string& key, T value) {
  Store& store = Service<Store>();
  store.entries.Erase(key);
  (store.entries.*kind)[key] = std::move(value);
  store.Changed();
}

}  // namespace

int GetInt(std::string_view key, int fallback) { return Get(&Entries::ints, key, fallback); }
float GetFloat(std::string_view key, float fallback) { return Get(&Entries::floats, key, fallback); }
std::string GetString(std::string_view key, std::string_view fallback) {
  return Get(&Entries::texts, key, std::string(fallback));
}

void SetInt(std::string_view key, int value) { Set(&Entries::ints, std::string(key), value); }
void SetFloat(std::string_view key, float value) { Set(&Entries::floats, std::string(key), value); }
void SetString(std::string_view key, std::string_view value) {
  Set(&Entries::texts, std::string(key), std::string(value));
}

bool HasKey(std::string_view key) {
  const Entries& entries = Service<Store>().entries;
  const std::string name(key);
  return entries.ints.contains(name) || entries.floats.contains(name) || entries.texts.contains(name);
}

void DeleteKey(std::string_view key) {
  Store& store = Service<Store>();
  if (store.entries.Erase(std::string(key))) store.Changed();
}

void DeleteAll() {
  Store& store = Service<Store>();
  store.entries = {};
  store.Changed();
}

void Flush() { Service<Store>().Flush(); }

}  // namespace Engine::Preferences
