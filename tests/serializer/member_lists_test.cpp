/*
 * Checks custom serializers that list their members by hand under chosen ids instead of hashed
 * names. BagSerializer registers a backing field, a property, a plain field and an array with a
 * ClassMemberAdder, and the tests compare the stored bytes and the handling of bad registrations.
 */
#include "serializer/member_lists.h"

#include "serializer_test.h"

namespace BinarySerialization {
namespace {

struct Bag {
  static void Describe(Engine::TypeBuilder<Bag>& type) {
    type.Field("_size", &Bag::size)
        .Property(
            "Weight", [](Bag& bag) { return bag.weight; }, [](Bag& bag, uint8_t weight) { bag.weight = weight; });
  }
  bool operator==(const Bag&) const = default;

  uint8_t size = 0, weight = 0, colour = 0;
  std::optional<std::vector<uint8_t>> items;
};

class BagSerializer : public CustomClassSerializer<Bag, std::optional<Bag>> {
  void LocalInit(ClassMemberAdder<Bag>& adder) override {
    // Finds the field described as _size.
    adder.AddBackingField(5, "Size");
    adder.AddProperty<uint8_t>(-3, "Weight");
    adder.AddField<uint8_t>(
        2, [](Bag& bag, uint8_t colour) { bag.colour = colour; }, [](const Bag& bag) { return bag.colour; });
    // A length of -1 stands for no list at all, so null and empty stay apart; the setter turns a
    // negative length back into null.
    adder.AddArrayField<uint8_t>(
        9, [](const Bag& bag) { return bag.items ? static_cast<int>(bag.items->size()) : -1; },
        [](const Bag& bag, int i) { return bag.items->at(i); },
        [](Bag& bag, int length) {
          bag.items = length < 0 ? std::nullopt : std::optional(std::vector<uint8_t>(length));
        },
        [](Bag& bag, int i, uint8_t item) { bag.items->at(i) = item; });
  }
};

TEST_F(SerializerTest, ListedMembersAreStoredByTheirIds) {
  serializer.TryGetProvider<CustomSerializerProvider>()->Bind<std::optional<Bag>, BagSerializer>();
  const std::string header = " 00 00 00 04 | FD FF FF FF 01 | 02 00 00 00 01 | 05 00 00 00 01 | 09 00 00 00 0E | ";
  // Members go by signed id, so -3 comes first and the values read weight, colour, size. The
  // leading 20 is 32 bytes: 1 for the count, 4 * 5 for the entries, 3 single values and 8 for the
  // array.
  ExpectStoredAs(std::optional(Bag{1, 2, 3, {{7, 8}}}), "20" + header + "02 03 01 | 04 00 00 00 01 02 07 08");
  ExpectStoredAs(std::optional(Bag{1, 2, 3, std::vector<uint8_t>()}), "1E" + header + "02 03 01 | 02 00 00 00 01 00");
  ExpectStoredAs(std::optional(Bag{1, 2, 3}), "1C" + header + "02 03 01 | FF FF FF FF");

  // Id 4 is unknown and its value is skipped, id 5 sets the size to 6, and the members not listed
  // keep what they had.
  const std::string older = Bytes("0D 00 00 00 02 | 04 00 00 00 01 | 05 00 00 00 01 | 63 06");
  EXPECT_TRUE(Filled(std::optional(Bag{1, 2, 3}), older) == (Bag{6, 2, 3}));
}

TEST_F(SerializerTest, BadMembersAreLoggedAndRepeatedIdsRefused) {
  ClassMemberAdder<Bag> adder(serializer);
  EXPECT_FALSE(adder.AddField(1, "missing"));
  EXPECT_TRUE(TakeError("custom serializer, cannot get field missing"));
  adder.AddProperty<float>(1, "Weight");
  EXPECT_TRUE(TakeError("cannot get property Weight"));
  // Succeeds because the two failed attempts above did not use up the id.
  EXPECT_TRUE(adder.AddField(1, "_size"));
  EXPECT_THAT([&] { adder.AddField(1, "_size"); }, FailsWith("Hash already added!"));
}

}  // namespace
}  // namespace BinarySerialization
