/*
 * Checks how records and plain values go to JSON text and back, with `Pet` as the record whose
 * described fields cover the kinds of value. Writing is compared with exact text, and reading is
 * tried in three strengths: `ReadInto` and `Read` forgive missing keys, `ReadWhole` demands them,
 * and `ReadTolerant` also empties optionals that hold the wrong kind. Refusals are checked by the
 * path in the message.
 */
#include "engine/reflect/json.h"

#include "support/game_test.h"

namespace Engine {
namespace {

struct Pet {
  enum class Mood : uint8_t { Calm, Happy = 7 };

  // The order here is the order of the keys in the written text, which the first test compares
  // literally.
  static void Describe(TypeBuilder<Pet>& type) {
    type.Field("name", &Pet::name)
        .FormerName("title")
        .Field("born", &Pet::born)
        .Field("id", &Pet::id)
        .Field("level", &Pet::level)
        .Field("weight", &Pet::weight)
        .Field("mood", &Pet::mood)
        .Field("hat", &Pet::hat)
        .Field("young", &Pet::young)
        .Field("body", &Pet::body)
        .Field("cached", &Pet::cached, NotSerialized);
  }

  std::string name = "Pip";
  int64_t born = 0;
  uint64_t id = 0;
  int level = 1;
  float weight = 2;
  Mood mood = Mood::Calm;
  std::optional<std::string> hat;
  std::vector<Pet> young;
  Ref<GameObject> body;
  int cached = 0;
};

TEST(Json, WritesCompactlyInDescribedOrderAndReadsBackExactly) {
  const Pet pet{.name = "\"é\"\n",
                .born = INT64_MIN + 1,
                .id = UINT64_MAX,
                .weight = 0.1f,
                .mood = Pet::Mood::Happy,
                .hat = "cap"};
  // Neither `cached`, which is marked as not serialized, nor the empty `body` appears in the text.
  const std::string text = Json::Write(pet);
  EXPECT_EQ(text, R"({"name":"\"é\"\n","born":-9223372036854775807,"id":18446744073709551615,"level":1,)"
                  R"("weight":0.1,"mood":7,"hat":"cap","young":[]})");
  EXPECT_EQ(Json::Write(Json::Read<Pet>(text)), text);

  // Bits are compared because `==` would take -0 for 0 and would never match NaN with itself.
  for (const float number : {1.0f / 3, 16777216.0f, -0.0f, 1e-45f, FLT_MAX, 7.038531e-26f, -INFINITY, NAN}) {
    EXPECT_EQ(std::bit_cast<uint32_t>(Json::Read<float>(Json::Write(number))), std::bit_cast<uint32_t>(number))
        << number;
  }
}

TEST(Json, KeepsWhatTheTextLacksAndIgnoresWhatTheRecordLacks) {
  Pet pet{.level = 5, .hat = "cap", .young = {{.level = 9}, {}}};
  // A null leaves the plain `weight` at 2 but clears the optional `hat`, and 3.0 passes as a whole
  // number. The list is replaced, not merged: its one new pet has the default level 1, not the 9
  // of the old first one.
  Json::ReadInto(R"({"title":"Bo","wings":[2],"hat":null,"weight":null,"born":3.0,"cached":4,"young":[{}]})", pet);
  EXPECT_EQ(pet.name, "Bo");
  EXPECT_EQ(pet.level, 5);
  EXPECT_EQ(pet.weight, 2);
  EXPECT_EQ(pet.born, 3);
  EXPECT_EQ(pet.cached, 0);
  EXPECT_FALSE(pet.hat);
  ASSERT_EQ(pet.young.size(), 1u);
  EXPECT_EQ(pet.young[0].level, 1);
}

TEST(Json, ReadsAWholeRecordOnlyWithEveryKeyOfItsOwn) {
  // Left without its closing brace and without `young`, so that each case below can add its own
  // ending.
  constexpr std::string_view keys = R"({"title":"Bo","born":0,"id":0,"level":1,"weight":2,"mood":0,"hat":null)";
  Pet pet;
  // A former name counts, an optional may be null, and the records inside may lack keys.
  Json::ReadWhole(std::string(keys) + R"(,"young":[{}]})", pet);
  EXPECT_EQ(pet.name, "Bo");
  ASSERT_EQ(pet.young.size(), 1u);
  for (const std::string& text :
       {std::string("{}"), std::string(keys) + "}", std::string(keys) + R"(,"young":null})",
        std::string(keys) + R"(,"young":[null]})", std::string(keys) + R"(,"young":[{"level":null}]})"}) {
    EXPECT_THROW(Json::ReadWhole(text, pet), JsonError) << text;
  }
  EXPECT_THAT([&] { Json::ReadWhole(R"({"name":"Bo"})", pet); },
              testing::ThrowsMessage<JsonError>(R"(expected "born" at /)"));
}

TEST(Json, ReadsTolerantlyAnOptionalThatHoldsAnotherKind) {
  const auto values = [](std::string_view text) { return Json::Read<std::vector<std::optional<int>>>(text); };
  std::vector<std::optional<int>> read;
  // 2147483648 is one more than an `int` holds, so it reads as empty like the wrong kinds do.
  // Every element keeps its place in the list.
  Json::ReadTolerant(R"([1,null,"2",1.5,true,{"a":[2]},2147483648,3])", read);
  EXPECT_EQ(read, (std::vector<std::optional<int>>{1, {}, {}, {}, {}, {}, {}, 3}));
  EXPECT_THROW(values(R"([1,"2"])"), JsonError);

  // Only where an optional stands: elsewhere it still throws, and says where.
  Pet pet;
  // The whole nested value under `hat` has to be skipped for `level` after it to be read.
  Json::ReadTolerant(R"({"hat":{"a":[{"b":1}]},"level":3})", pet);
  EXPECT_FALSE(pet.hat);
  EXPECT_EQ(pet.level, 3);
  EXPECT_THAT([&] { Json::ReadTolerant(R"({"hat":[1],"young":[{"level":"1"}]})", pet); },
              testing::ThrowsMessage<JsonError>("expected a whole number at /young/0/level"));
}

TEST(Json, RefusesWhatDoesNotFitAndSaysWhere) {
  // Well-formed text, 5000 records deep, which must end in a `JsonError` rather than exhaust the
  // stack.
  std::string deep;
  for (int i = 0; i < 5000; ++i) deep += R"({"young":[)";
  for (int i = 0; i < 5000; ++i) deep += "]}";
  for (const std::string text :
       {"", "null", "[]", "{", "{}x", R"({"name":1})", R"({"level":1.5})", R"({"level":"1"})",
        R"({"level":2147483648})", R"({"level":-2147483649})", R"({"id":-1})", R"({"mood":256})", R"({"born":1e30})",
        R"({"weight":1e999})", R"({"young":{}})", deep.c_str()}) {
    EXPECT_THROW(Json::Read<Pet>(text), JsonError) << text.substr(0, 40);
  }
  EXPECT_THAT([] { Json::Read<Pet>(R"({"young":[{},{"level":true}]})"); },
              testing::ThrowsMessage<JsonError>("expected a whole number at /young/1/level"));
}

}  // namespace
}  // namespace Engine
