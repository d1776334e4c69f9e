/*
 * Checks a hash table keyed by engine types, from construction through growth to clearing, and the
 * prime arithmetic that picks its slot counts. The capacities expected of the table agree with the
 * helper results in the last test.
 */
#include "serializer/type_dictionary.h"

#include <gmock/gmock.h>

namespace BinarySerialization {
namespace {

using Engine::TypeOf;

TEST(TypeDictionaries, RefuseNoRoomAndTakeAPrimeNumberOfSlots) {
  for (const int capacity : {0, -1}) {
    EXPECT_THAT([&] { TypeDictionary<int> dictionary(capacity); },
                testing::ThrowsMessage<std::out_of_range>(testing::StrEq("Negative capacity or 0 for dictionary!")));
  }
  // The requested capacity is doubled before it is rounded up to a prime: 1024 becomes 2048, then
  // 2333.
  EXPECT_EQ(TypeDictionary<int>(1).Capacity(), 3);
  EXPECT_EQ(TypeDictionary<int>(1024).Capacity(), 2333);
}

TEST(TypeDictionaries, KeepEveryEntryAsTheyGrow) {
  const Engine::Type* types[] = {&TypeOf<int8_t>(),  &TypeOf<uint8_t>(),  &TypeOf<int16_t>(), &TypeOf<uint16_t>(),
                                 &TypeOf<int32_t>(), &TypeOf<uint32_t>(), &TypeOf<float>(),   &TypeOf<double>()};
  TypeDictionary<int> dictionary(1);
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(dictionary.Add(*types[i], i));
  // Adding a known key returns false but still replaces the value, hence the 10 expected below.
  EXPECT_FALSE(dictionary.Add(*types[0], 10));
  // 3 slots grow to 7 at the second entry, and to 17 at the fifth.
  EXPECT_EQ(dictionary.Capacity(), 17);
  EXPECT_EQ(dictionary.Count(), 8);
  for (int i = 0; i < 8; ++i) {
    int value = -1;
    EXPECT_TRUE(dictionary.TryGetValue(*types[i], value));
    EXPECT_EQ(value, i == 0 ? 10 : i);
  }
  EXPECT_FALSE(dictionary.ContainsKey(TypeOf<bool>()));
  EXPECT_THAT(dictionary.Values(), testing::UnorderedElementsAre(10, 1, 2, 3, 4, 5, 6, 7));

  dictionary.Clear();
  EXPECT_EQ(dictionary.Count(), 0);
  EXPECT_FALSE(dictionary.ContainsKey(*types[3]));
  EXPECT_TRUE(dictionary.Add(*types[3], 3));
}

TEST(PrimeHelpers, FindPrimesInTheTableAndBeyondIt) {
  using namespace PrimeHelpers;
  // 9 and 25 catch a trial division that stops just before the square root.
  for (const auto& [number, prime] : std::initializer_list<std::pair<int, bool>>{
           {2, true}, {4, false}, {9, false}, {25, false}, {7199371, true}, {MaxPrimeArrayLength, true}}) {
    EXPECT_EQ(IsPrime(number), prime) << number;
  }
  EXPECT_EQ(GetPrime(2), 3);
  EXPECT_EQ(GetPrime(2048), 2333);
  EXPECT_EQ(GetPrime(7199369), 7199369);
  EXPECT_EQ(GetPrime(7199370), 7199371);
  EXPECT_EQ(ExpandPrime(1), 3);
  EXPECT_EQ(ExpandPrime(1024), 2333);
  EXPECT_EQ(ExpandPrime(MaxPrimeArrayLength / 2), MaxPrimeArrayLength);
  // Doubling 1 << 30 overflows a signed int, so the result has to be held at the largest prime
  // instead of going negative.
  EXPECT_EQ(ExpandPrime(1 << 30), MaxPrimeArrayLength);
}

}  // namespace
}  // namespace BinarySerialization
