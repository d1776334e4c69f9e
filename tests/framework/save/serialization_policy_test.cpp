/*
 * Checks which types and fields the scene serializer accepts and when it calls a type's hooks. The
 * types below carry the cases: one without a description, one that depends on its template
 * argument, and one with a marked field, a former name and hooks.
 */
#include "framework/save/serialization_policy.h"

#include "support/game_test.h"

namespace Framework::Core::Managers::SaveSystem {
namespace {

using BinarySerialization::SerializerInput;
using BinarySerialization::SerializerOutput;
using Engine::TypeBuilder;
using Engine::TypeOf;

struct Undescribed {};

template <class T>
struct Box {
  static void Describe(TypeBuilder<Box>& type) { type.template TemplateArguments<T>().Field("a", &Box::content); }

  T content;
};

struct Meter {
  static void Describe(TypeBuilder<Meter>& type) {
    type.Field("stored", &Meter::stored).FormerName("a").Field("live", &Meter::live, Engine::NotSerialized);
  }
  void OnBeforeSerialize() { stored += live; }
  void OnAfterDeserialize() { live += 10 * stored; }

  int stored = 0, live = 0;
};

using SceneSerializerTest = Testing::GameTest;

TEST_F(SceneSerializerTest, OnlyDescribedRecordsAreTaken) {
  auto serializer = CreateSceneSerializer();
  EXPECT_TRUE(serializer.PreCacheType(TypeOf<std::vector<Box<std::string>>>()));
  EXPECT_TRUE(serializer.PreCacheType(TypeOf<Engine::Vec3>()));
  EXPECT_FALSE(serializer.PreCacheType(TypeOf<std::shared_ptr<Undescribed>>()));
  // Box is described, but its argument is not, and that is enough to refuse the whole.
  EXPECT_FALSE(serializer.PreCacheType(TypeOf<Box<Undescribed>>()));
  EXPECT_FALSE(serializer.PreCacheType(TypeOf<Engine::Ref<Engine::GameObject>>()));
}

TEST_F(SceneSerializerTest, HooksRunOnceAroundTheUnmarkedFields) {
  auto serializer = CreateSceneSerializer();
  SerializerOutput output;
  // The hook turns stored into 0 + 4, and live is left out. Reading gives 10 * 4 = 40; a second
  // call of the first hook would make it 80.
  ASSERT_TRUE(serializer.Serialize(output, std::make_shared<Meter>(Meter{.live = 4})));
  ASSERT_TRUE(serializer.Serialize(output, Box<int>{7}));

  SerializerInput input(output.Buffer());
  Meter meter;
  ASSERT_TRUE(serializer.TryDeserialize(input, meter));
  EXPECT_EQ(meter.live, 40);
  ASSERT_TRUE(serializer.TryDeserialize(input, meter));
  // Box wrote 7 as "a", the former name of stored. The result is 70 and not 40 + 70, so the old
  // live does not survive reading.
  EXPECT_EQ(meter.live, 70) << "read under its former name";
}

TEST_F(SceneSerializerTest, ThePredicateHasTheLastWordOnFields) {
  EngineSerializationPolicy policy;
  policy.ShouldSerializeField = [](const Engine::Field& field) { return field.name == "live"; };
  // The predicate refuses stored, and its yes to live does not lift the NotSerialized mark: both
  // have to agree.
  for (const Engine::Field& field : TypeOf<Meter>().Fields()) EXPECT_FALSE(policy.ShouldSerialize(field));
}

}  // namespace
}  // namespace Framework::Core::Managers::SaveSystem
