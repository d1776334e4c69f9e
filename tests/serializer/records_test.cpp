/*
 * Pins down the binary format byte by byte and then reads old, foreign and damaged data back. The
 * small types below are described through TypeBuilder, and the tests write them with Written or
 * ExpectStoredAs and read them into existing values with Filled. A record is its size in four
 * bytes, a count, a hash and type for each field, and then the values in the same order; a size of
 * FF FF FF FF means null. Stored data depends on these bytes, so a changed expectation means that
 * existing data is read differently.
 */
#include "serializer/records.h"

#include "engine/core/clock.h"
#include "serializer/custom_serializers.h"
#include "serializer_test.h"

// The hashes of the names a, b, c and d are 2A 03 00 00 to 2D 03 00 00.

namespace BinarySerialization {
namespace {

using Engine::DateTime;
using Engine::TypeBuilder;
using Text = std::optional<std::string>;

enum class Mood : int32_t { Calm, Merry = 7 };

struct One {
  static void Describe(TypeBuilder<One>& type) { type.Field("a", &One::a); }
  virtual ~One() = default;
  One(int a = -1) : a(a) {}
  bool operator==(const One&) const = default;

  int32_t a;
};

// The hash of thirst is negative as a signed number, so this field is stored ahead of the
// inherited one although the base is described first.
struct Derived : One {
  static void Describe(TypeBuilder<Derived>& type) { type.Base<One>().Field("thirst", &Derived::extra); }
  bool operator==(const Derived&) const = default;

  uint8_t extra = 9;
};

// Describes a second field named a beside the inherited one, so that their hashes collide.
struct Repeats : One {
  static void Describe(TypeBuilder<Repeats>& type) { type.Base<One>().Field("a", &Repeats::again); }

  int32_t again = 0;
};

// Each default is different and negative, which shows after reading exactly which fields the data
// left alone.
struct Newer {
  static void Describe(TypeBuilder<Newer>& type) {
    type.Field("d", &Newer::d).Field("renamed", &Newer::renamed).FormerName("b").Field("a", &Newer::a);
  }
  bool operator==(const Newer&) const = default;

  int32_t a = -1, renamed = -2, d = -3;
};

// The map has no stored form, so only the pointer is written; linked to one another, these give
// nesting of any depth.
struct Link {
  static void Describe(TypeBuilder<Link>& type) { type.Field("a", &Link::next).Field("b", &Link::unsupported); }

  std::shared_ptr<Link> next;
  std::map<std::string, int> unsupported;
};

std::shared_ptr<Link> Chain(int length) {
  return length == 0 ? nullptr : std::make_shared<Link>(Link{Chain(length - 1)});
}

struct Everything {
  static void Describe(TypeBuilder<Everything>& type) {
    type.Field("a", &Everything::names).Field("b", &Everything::when).Field("c", &Everything::children);
  }

  std::vector<Text> names{"x", std::nullopt};
  DateTime when{2000, 1, 1};
  std::vector<Everything> children;
};

TEST_F(SerializerTest, PlainValuesHaveTheirFixedBytes) {
  ExpectStoredAs(int32_t{-2}, "FE FF FF FF");
  ExpectStoredAs(1.0, "00 00 00 00 00 00 F0 3F");
  ExpectStoredAs(u'A', "41 00");
  ExpectStoredAs(Mood::Merry, "07 00 00 00");
  ExpectStoredAs(Text(), "00");
  // The top two bits hold the kind and the rest the ticks: the last byte 48 is 40 for UTC plus 08,
  // and a local date has 88.
  ExpectStoredAs(DateTime(2000, 1, 1, 0, 0, 0, DateTime::Kind::Utc), "00 40 E4 47 02 22 C1 48");
  EXPECT_TRUE(Filled(false, Bytes("02")));
  // Zero is the null text, which a plain string can only take as empty; the old content must not
  // survive.
  EXPECT_EQ(Filled(std::string("old"), Bytes("00")), "");
  EXPECT_THAT([&] { Filled(DateTime(), Bytes("FF FF FF FF FF FF FF 3F")); }, FailsWith("not a date"));
}

TEST_F(SerializerTest, ALocalDateKeepsItsInstantInAnotherTimeZone) {
  Engine::Service<Engine::Clock>().SetUtcOffset({2, 0, 0});
  // Two o'clock at an offset of +2 is midnight in UTC, so the bytes match those of the UTC date
  // above except for the kind. Read at -5, the same instant is 19:00 on the day before.
  const std::string bytes = Written(DateTime(2000, 1, 1, 2, 0, 0, DateTime::Kind::Local));
  EXPECT_EQ(bytes, Bytes("00 40 E4 47 02 22 C1 88"));
  Engine::Service<Engine::Clock>().SetUtcOffset({-5, 0, 0});
  EXPECT_EQ(Filled(DateTime(), bytes), DateTime(1999, 12, 31, 19));
}

TEST_F(SerializerTest, RecordsListTheirFieldsBySignedHash) {
  ExpectStoredAs(One(5), "0A 00 00 00 | 01 | 2A 03 00 00 06 | 05 00 00 00");
  ExpectStoredAs(std::optional(One(5)), "0A 00 00 00 | 01 | 2A 03 00 00 06 | 05 00 00 00");
  // The size 10 is 16 bytes: 1 for the count, 5 for each of two entries, 1 for the byte and 4 for
  // the number.
  ExpectStoredAs(Derived(), "10 00 00 00 | 02 | 95 7C 8C 8C 01 | 2A 03 00 00 06 | 09 | FF FF FF FF");
  EXPECT_EQ(Written(Link()), Bytes("0A 00 00 00 | 01 | 2A 03 00 00 0F | FF FF FF FF"));
}

TEST_F(SerializerTest, OldDataIsReadAfterFieldsChanged) {
  // Fields that are unknown or whose type no longer fits are stepped over by their stored type, so
  // the ones behind them are still found. In "retyped", two bytes are skipped for a, which keeps
  // -1, and d is read as 4. Bytes left over within the record's size are ignored.
  const std::tuple<const char*, const char*, Newer> cases[] = {
      {"added", "0A 00 00 00 01 2D 03 00 00 06 | 04 00 00 00", {.d = 4}},
      {"removed",
       "1B 00 00 00 03 2A 03 00 00 06 2C 03 00 00 0D 2D 03 00 00 06 | 01 00 00 00 02 78 00 04 00 00 00",
       {.a = 1, .d = 4}},
      {"renamed", "0A 00 00 00 01 2B 03 00 00 06 | 02 00 00 00", {.renamed = 2}},
      {"renamed and retyped", "07 00 00 00 01 2B 03 00 00 01 | 02", {}},
      {"retyped", "11 00 00 00 02 2A 03 00 00 05 2D 03 00 00 06 | 01 00 04 00 00 00", {.d = 4}},
      {"with more behind", "0C 00 00 00 01 2A 03 00 00 06 | 01 00 00 00 AA BB", {.a = 1}},
      {"null", "FF FF FF FF", {}}};
  for (const auto& [name, listing, expected] : cases) EXPECT_TRUE(Filled(Newer(), Bytes(listing)) == expected) << name;
  // A type without a known length cannot be skipped, so reading has to fail.
  EXPECT_THAT([&] { Filled(Newer(), Bytes("06 00 00 00 01 2C 03 00 00 63")); }, FailsWith("Unknown data type 99"));
}

TEST_F(SerializerTest, PointersAreFilledInPlaceCreatedOrCleared) {
  const auto existing = std::make_shared<One>();
  // The same pointer comes back, so others who hold the object see the new values.
  EXPECT_EQ(Filled(existing, Written(One(5))), existing);
  EXPECT_EQ(existing->a, 5);
  EXPECT_EQ(Filled(std::shared_ptr<One>(), Written(One(6)))->a, 6);
  EXPECT_EQ(Filled(existing, Bytes("FF FF FF FF")), nullptr);

  Derived derived;
  derived.extra = 3;
  const std::string bytes = Written(derived);
  SerializerInput input(bytes);
  std::shared_ptr<One> base;
  // The refusal must come before anything is consumed, since the next call reads the same input
  // from its start.
  EXPECT_THAT([&] { serializer.TryPopulateObject(input, Engine::TypeOf<Newer>(), base); }, FailsWith("non compatible"));
  ASSERT_TRUE(serializer.TryPopulateObject(input, Engine::TypeOf<Derived>(), base));
  EXPECT_EQ(dynamic_cast<Derived&>(*base).extra, 3);
}

TEST_F(SerializerTest, ListsHaveACountAndAnElementType) {
  ExpectStoredAs(std::vector<int32_t>{1, 2}, "0A 00 00 00 | 02 | 06 | 01 00 00 00 02 00 00 00");
  ExpectStoredAs(std::deque{true, false, true}, "05 00 00 00 03 04 01 00 01");
  ExpectStoredAs(std::vector<Text>{"x", std::nullopt}, "06 00 00 00 02 0D 02 78 00 00");
  ExpectStoredAs(std::vector<float>(), "01 00 00 00 00");
  ExpectStoredAs(std::optional<std::vector<float>>(), "FF FF FF FF");
  // An inner list carries its own size, count and type. The outer 0E is 14 bytes: 2 for count and
  // type, 7 for the first list and 5 for the empty one, which has no element type.
  ExpectStoredAs(std::vector<std::vector<uint8_t>>{{7}, {}},
                 "0E 00 00 00 02 0E | 03 00 00 00 01 01 07 | 01 00 00 00 00");
}

TEST_F(SerializerTest, ListsKeepTheirElementsOnlyWhenLongEnough) {
  using Longs = std::vector<int64_t>;
  // Two empty texts, which no list of numbers can take. A list of longs that is long enough is cut
  // to two and keeps its values, and a shorter one becomes two zeros; a list of bytes is zeroed in
  // either case.
  const std::string twoTexts = Bytes("04 00 00 00 02 0D 01 01");
  EXPECT_EQ(Filled(Longs{1, 2, 3}, twoTexts), (Longs{1, 2}));
  EXPECT_EQ(Filled(Longs{1}, twoTexts), (Longs{0, 0}));
  EXPECT_EQ(Filled(std::vector<uint8_t>{1, 2, 3}, twoTexts), (std::vector<uint8_t>{0, 0}));
  EXPECT_EQ(Filled(Longs{1}, Bytes("FF FF FF FF")), Longs());
  // The count spells 2147483647 in groups of seven bits, far more than the bytes that follow. It
  // has to be refused before room is made for it.
  EXPECT_THAT([&] { Filled(Longs(), Bytes("06 00 00 00 FF FF FF FF 07 07")); }, FailsWith("pass the stream"));
}

TEST_F(SerializerTest, CyclesFailAndLeaveTheSerializerUsable) {
  SerializerOutput output;
  // Depth stands in for a real cycle: 33 links are refused though none repeats, and 32 still pass.
  // Each link takes 10 bytes, 4 for the size, 1 for the count and 5 for the entry, and the closing
  // null takes 4.
  EXPECT_THROW(serializer.Serialize(output, Chain(33)), CircularReferenceException);
  EXPECT_EQ(Written(Chain(32)).size(), 32u * 10 + 4);
}

TEST_F(SerializerTest, ATypeThatCannotBePreparedFailsEveryTime) {
  // The second use guards against a half-prepared type being kept from the first failure and then
  // taken for a good one.
  for (int use = 0; use < 2; ++use) EXPECT_THAT([&] { Written(Repeats()); }, FailsWith("Field hash collision!"));

  serializer.TryGetProvider<CustomSerializerProvider>()->Bind<std::shared_ptr<Link>, NotImplementedCustomSerializer>();
  EXPECT_THAT([&] { Written(Link()); }, FailsWith("Data type is none!"));
  EXPECT_TRUE(TakeError("something went wrong!"));
}

TEST_F(SerializerTest, AnUnsupportedTypeWritesNothing) {
  SerializerOutput output;
  EXPECT_FALSE(serializer.Serialize(output, std::vector<std::map<std::string, int>>(1)));
  // Not even a size or count may remain, or the reader would lose its place.
  EXPECT_EQ(output.Buffer(), "");
}

TEST_F(SerializerTest, EndlessNestingCannotOverflowTheStack) {
  SerializerOutput output;
  std::vector<SizeTracker> open;
  // The nesting is written by hand because Serialize itself refuses such depth. Each level opens a
  // record with the single field a, holding another record.
  for (int depth = 0; depth < 100'000; ++depth) {
    open.push_back(output.BeginSizeTrack());
    output.WriteBytes(Bytes("01 2A 03 00 00 0F"));
  }
  output.WriteNull();
  // The sizes can be filled in only now, when everything inside each record has been written.
  for (const SizeTracker tracker : open) output.WriteSizeTrack(tracker);
  EXPECT_THAT([&] { Filled(Link(), output.Buffer()); }, FailsWith("nested too deeply"));
}

TEST_F(SerializerTest, AnyDamagedByteIsReadOrRefused) {
  const std::string sound = Written(Everything{.children = {Everything(), Everything()}});
  EXPECT_EQ(Filled(Everything(), sound).children.size(), 2u);
  int refused = 0;
  for (size_t place = 0; place < sound.size(); ++place) {
    // Each byte is replaced in turn by values at the edges of counts, type codes and signs.
    // Reading may succeed or throw a SerializationError; another exception or a crash fails the
    // test.
    for (const char damage : Bytes("00 01 0E 0F 7F 80 FF")) {
      std::string bytes = sound;
      bytes[place] = damage;
      SerializerInput input(bytes);
      Everything target;
      try {
        serializer.TryPopulateObject(input, target);
      } catch (const SerializationError&) {
        ++refused;
      }
    }
  }
  // Makes sure that the damage really reaches the checks and is not simply read over.
  EXPECT_GT(refused, 100);
}

}  // namespace
}  // namespace BinarySerialization
