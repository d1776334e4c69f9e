// Feeds any bytes to the scene save's reader. It may refuse them, but only by a `SerializationError`, and whatever it
// made of them must save and load again.
#include "engine/core/date_time.h"
#include "framework/save/savable.h"
#include "framework/save/scene_save_system.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

using namespace Framework::Core::Managers::SaveSystem;

/// One field of each kind that the serializer knows.
struct Everything {
  enum class Mood { Calm, Wild };

  static void Describe(Engine::TypeBuilder<Everything>& type) {
    type.Field("flag", &Everything::flag)
        .Field("count", &Everything::count)
        .FormerName("amount")
        .Field("mood", &Everything::mood)
        .Field("position", &Everything::position)
        .Field("date", &Everything::date)
        .Field("name", &Everything::name)
        .Field("nickname", &Everything::nickname)
        .Field("weights", &Everything::weights)
        .Field("words", &Everything::words)
        .Field("children", &Everything::children)
        .Field("next", &Everything::next);
  }

  bool flag = true;
  std::int64_t count = 3;
  Mood mood = Mood::Wild;
  Engine::Vec2 position{1, 2};
  Engine::DateTime date{2020, 2, 29};
  std::string name = "Zoë";
  std::optional<std::string> nickname;
  std::vector<float> weights{0.5f};
  std::vector<std::string> words{"a", ""};
  std::vector<Everything> children;
  std::shared_ptr<Everything> next;
};

class Keeper : public SavableBehaviour<Everything> {
 public:
  Everything& State() override { return _state; }

 private:
  Everything _state{.children = {Everything()}, .next = std::make_shared<Everything>()};
};

REGISTER_TYPE(Keeper, "Keeper");

constexpr std::string_view Objects = R"(
- name: a
  SavableParent: {}
  SavableObject: {}
  children:
    - {name: b, SavableObject: {}, Keeper: {_id: 1}, children: [{name: c, SavableParent: {}}]}
- {name: d, SavableObject: {_destroyIfNotInOldSave: true}, children: [{name: e, SavableParent: {}}]}
)";

class Harness {
 public:
  Harness() {
    constexpr Engine::Log::Level AboveErrors{static_cast<int>(Engine::Log::Level::Error) + 1};
    Engine::Log::SetPrintLevel(AboveErrors);
    Engine::Content::AddFile("scenes/Fuzzed.yaml", std::string(Objects));
    WithFreshScene([this](Engine::Scene& scene) { validSave = _system.Save(scene); });
  }

  void Try(std::string_view bytes) {
    WithFreshScene([&](Engine::Scene& scene) {
      try {
        _system.Load(bytes, scene);
      } catch (const BinarySerialization::SerializationError&) {
        return;
      }
      _system.Load(_system.Save(scene), scene);
    });
  }

  std::string validSave;

 private:
  void WithFreshScene(const std::function<void(Engine::Scene&)>& use) {
    const Engine::Ref<Engine::Scene> scene = Engine::Scenes::Load("Fuzzed");
    use(*scene);
    Engine::Scenes::UnloadAsync(scene);
    _runtime.Step();
  }

  Engine::Runtime _runtime{{}};
  SceneSaveSystem _system;
};

Harness& GetHarness() {
  // Never destroyed: the fuzzer ends by `exit`, in no order that the engine could rely on.
  static Harness* const harness = new Harness();
  return *harness;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  GetHarness().Try({reinterpret_cast<const char*>(data), size});
  return 0;
}

/// Starts from a valid save now and then, so that there is no corpus to keep up to date.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  if (seed % 32 == 0) size = GetHarness().validSave.copy(reinterpret_cast<char*>(data), maxSize);
  return LLVMFuzzerMutate(data, size, maxSize);
}
