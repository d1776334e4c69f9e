#include "engine/platform/preferences.h"

#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/reflect/json.h"

#include <fmt/ranges.h>

namespace Engine::Preferences {
namespace {

struct Entries {
  static void Describe(TypeBuilder<Entries>& type) {
    type.Field("ints", &Entries::ints).Field("floats", &Entries::floats).Field("texts", &Entries::texts);
  }

  bool Erase(const std::string& key) { return ints.erase(key) + floats.erase(key) + texts.erase(key) > 0; }
  /// In how many sections; a save writes each key in one.
  size_t Count(const std::string& key) const { return ints.count(key) + floats.count(key) + texts.count(key); }

  std::map<std::string, int> ints;
  std::map<std::string, float> floats;
  std::map<std::string, std::string> texts;
};

/// The entries as a file holds them. Every save writes each section, and a value of its section's kind: a section or a
/// value that is null, missing or of another kind reads as none, and is damaged.
struct SavedEntries {
  static void Describe(TypeBuilder<SavedEntries>& type) {
    type.Field("ints", &SavedEntries::ints).Field("floats", &SavedEntries::floats).Field("texts", &SavedEntries::texts);
  }

  template <class T>
  using Section = std::optional<std::map<std::string, std::optional<T>>>;

  Section<int> ints;
  Section<float> floats;
  Section<std::string> texts;
};

/// What the keys of a pattern may hold: an int or a text that passes.
struct Rule {
  bool Matches(std::string_view key) const {
    const size_t star = pattern.find('*');
    if (star == std::string::npos) return key == pattern;
    const std::string_view before = std::string_view(pattern).substr(0, star);
    const std::string_view after = std::string_view(pattern).substr(star + 1);
    return key.size() >= before.size() + after.size() && key.starts_with(before) && key.ends_with(after);
  }

  /// Whether `entries` holds a value under `key` that passes, and under no other type.
  bool Holds(const Entries& entries, const std::string& key) const {
    if (entries.Count(key) != 1) return false;
    if (holdsInt) return entries.ints.contains(key) && holdsInt(entries.ints.at(key));
    return entries.texts.contains(key) && holdsText(entries.texts.at(key));
  }

  std::string pattern;
  std::function<bool(int)> holdsInt;
  std::function<bool(std::string_view)> holdsText;
  std::optional<int> fallback;
};

/// Kept apart from the store, so that rules declared before the first read check it as it is read.
struct Rules {
  const Rule* Find(std::string_view key) const {
    const auto found = std::ranges::find_if(list, [key](const Rule& rule) { return rule.Matches(key); });
    return found != list.end() ? &*found : nullptr;
  }

  std::vector<Rule> list;
};

std::string Shown(const Entries& entries, const std::string& key) {
  if (const auto found = entries.ints.find(key); found != entries.ints.end()) return std::to_string(found->second);
  if (const auto found = entries.floats.find(key); found != entries.floats.end())
    return fmt::format("{}", found->second);
  const std::string& text = entries.texts.at(key);
  return text.size() > 40 ? fmt::format("a text of {} bytes", text.size()) : Json::Write(text);
}

void CopyKey(const Entries& from, Entries& to, const std::string& key) {
  if (from.ints.contains(key)) to.ints[key] = from.ints.at(key);
  if (from.floats.contains(key)) to.floats[key] = from.floats.at(key);
  if (from.texts.contains(key)) to.texts[key] = from.texts.at(key);
}

class Store : public Tracked {
 public:
  Store() {
    Runtime::Current().PauseChanged.Subscribe(this, &Store::FlushIfPaused);
    Files::SaveFinished().Subscribe(this, &Store::Saved);
    Files::Load(
        _path,
        [this](const std::string& text) {
          std::vector<std::string> reasons = Parse(text, entries, &_lostSections, &_damaged);
          const Rules& rules = Service<Rules>();
          std::ranges::move(TakeOutDamaged(rules), std::back_inserter(reasons));
          if (!reasons.empty()) throw Files::DamagedValues(fmt::format("{}", fmt::join(reasons, ", ")));
          // A declared key, once saved, is in every save after: only the copy before this one tells if it was lost.
          if (!rules.list.empty()) throw Files::MissingValues("it may lack declared keys");
        },
        true, [this](const std::optional<std::string>& older) { return Mend(older); });
  }

  /// A rule declared after the file was read checks what it held the same way.
  void CheckAgain(const Rule& rule) {
    Rules one;
    one.list.push_back(rule);
    const std::vector<std::string> reasons = TakeOutDamaged(one);
    Files::FinishSaves();
    if (Mend(Files::ReadPreviousCopy(_path, true), one) || !reasons.empty()) {
      std::error_code unknown;
      if (std::filesystem::exists(_path, unknown)) {
        Files::KeepAside(_path, reasons.empty() ? "it lacks values that the copy before it holds"
                                                : fmt::format("{}", fmt::join(reasons, ", ")));
      }
    }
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
  /// Reads what `text` holds soundly into `read`, and returns why the rest is damaged: the names of the sections that
  /// it lacks go to `lost`, and the keys whose values are of another kind to `damaged`.
  static std::vector<std::string> Parse(const std::string& text, Entries& read, std::vector<std::string>* lost,
                                        std::vector<std::string>* damaged) {
    SavedEntries saved;
    Json::ReadTolerant(text, saved);
    read = {};
    std::vector<std::string> reasons;
    const auto take = [&]<class T>(const SavedEntries::Section<T>& section, std::map<std::string, T>& into,
                                   std::string_view name, std::string_view kind) {
      if (!section) {
        reasons.push_back(fmt::format("it has no {}", name));
        if (lost) lost->emplace_back(name);
        return;
      }
      for (const auto& [key, value] : *section) {
        if (value) {
          into[key] = *value;
        } else {
          reasons.push_back(fmt::format("{} holds no {}", key, kind));
          if (damaged) damaged->push_back(key);
        }
      }
    };
    take(saved.ints, read.ints, "ints", "int");
    take(saved.floats, read.floats, "floats", "float");
    take(saved.texts, read.texts, "texts", "text");
    return reasons;
  }

  void FlushIfPaused() {
    if (Runtime::Current().IsPaused()) Flush();
  }

  /// Takes each key whose value fails its rule out of `entries`, to be mended, and says why.
  std::vector<std::string> TakeOutDamaged(const Rules& rules) {
    std::vector<std::string> keys, reasons;
    for (const auto& [key, value] : entries.ints) keys.push_back(key);
    for (const auto& [key, value] : entries.floats) keys.push_back(key);
    for (const auto& [key, value] : entries.texts) keys.push_back(key);
    for (const std::string& key : keys) {
      const Rule* rule = rules.Find(key);
      if (!rule || rule->Holds(entries, key) || std::ranges::count(_damaged, key) > 0) continue;
      reasons.push_back(fmt::format("{} can't be {}", key, Shown(entries, key)));
      entries.Erase(key);
      _damaged.push_back(key);
    }
    return reasons;
  }

  /// Gives each damaged key its value in the `older` file, where that is sound, else its rule's fallback, else none;
  /// each key of a lost section, and each declared key that this file lacks, its value there too. Returns whether the
  /// `older` file held a declared key that this one lacks.
  bool Mend(const std::optional<std::string>& older, const Rules& rules = Service<Rules>()) {
    Entries before;
    try {
      if (older) Parse(*older, before, nullptr, nullptr);
    } catch (const std::exception&) {
      before = {};  // nothing to take from it
    }
    const auto sound = [&](const std::string& key) {
      const Rule* rule = rules.Find(key);
      return rule ? rule->Holds(before, key) : before.Count(key) == 1;
    };
    bool changed = false;
    for (const std::string& key : std::exchange(_damaged, {})) {
      changed = true;
      const Rule* rule = rules.Find(key);
      if (sound(key)) {
        CopyKey(before, entries, key);
        Log::Warning("Preferences {} is {} again, as saved before", key, Shown(entries, key));
      } else if (rule && rule->fallback) {
        entries.ints[key] = *rule->fallback;
        Log::Warning("Preferences {} is taken as {}", key, *rule->fallback);
      } else {
        Log::Warning("Preferences {} is left out, as though never saved", key);
      }
    }
    // The keys to look for in `older`: all of a lost section's, and the declared ones.
    std::vector<std::string> lostKeys;
    const auto add = [&](const auto& values, bool all) {
      for (const auto& [key, value] : values) {
        if ((all || rules.Find(key)) && std::ranges::count(lostKeys, key) == 0) lostKeys.push_back(key);
      }
    };
    const std::vector<std::string> lostSections = std::exchange(_lostSections, {});
    const auto lost = [&](std::string_view section) { return std::ranges::count(lostSections, section) > 0; };
    changed |= !lostSections.empty();
    add(before.ints, lost("ints"));
    add(before.floats, lost("floats"));
    add(before.texts, lost("texts"));
    bool found = false;
    for (const std::string& key : lostKeys) {
      const bool declared = rules.Find(key) != nullptr;
      if (entries.Count(key) > 0 || !sound(key)) continue;
      CopyKey(before, entries, key);
      Log::Warning("Preferences {} was missing, and is {} again, as saved before", key, Shown(entries, key));
      found |= declared;
      changed = true;
    }
    if (changed) _pending = true;
    return found;
  }

  /// What failed is written again at the next flush, even with no change in between.
  void Saved(const std::filesystem::path& path, const std::optional<std::string>& error) {
    if (error && path == _path) _pending = true;
  }

  std::filesystem::path _path = Files::DataFolder() / "preferences.json";
  bool _pending = false;
  /// Keys taken out while reading, and sections that the file lacked, until they are mended.
  std::vector<std::string> _damaged, _lostSections;
};

void Expect(Rule rule) {
  Service<Rules>().list.push_back(rule);
  if (Store* store = Runtime::Current().Find<Store>()) store->CheckAgain(rule);
}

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

bool HasKey(std::string_view key) { return Service<Store>().entries.Count(std::string(key)) > 0; }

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

void ExpectInt(std::string pattern, std::function<bool(int)> holds, std::optional<int> fallback) {
  Expect({.pattern = std::move(pattern), .holdsInt = std::move(holds), .fallback = fallback});
}

void ExpectText(std::string pattern, std::function<bool(std::string_view)> holds) {
  Expect({.pattern = std::move(pattern), .holdsText = std::move(holds)});
}

}  // namespace Engine::Preferences
