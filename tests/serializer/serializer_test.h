/*
 * Round-trips values through one serializer and compares the result with hand-written byte
 * listings. Each helper opens its own stream, so a write and a read never share a position, while
 * the serializer member serves them all.
 */
#pragma once

#include "bytes.h"
#include "serializer/binary_serializer.h"
#include "support/game_test.h"

namespace BinarySerialization {

/// A serializer with the default providers and a policy that takes everything.
class SerializerTest : public Testing::GameTest {
 protected:
  template <class T>
  std::string Written(const T& value) {
    SerializerOutput output;
    EXPECT_TRUE(serializer.Serialize(output, value));
    return std::string(output.Buffer());
  }

  /// Also checks that reading stops exactly at the end.
  template <class T>
  T Filled(T value, std::string_view bytes) {
    // The value arrives by copy and is populated in place, so a test can pass an object that
    // already holds data.
    SerializerInput input(bytes);
    EXPECT_TRUE(serializer.TryPopulateObject(input, value));
    EXPECT_EQ(input.Remaining(), 0u);
    return value;
  }

  template <class T>
  void ExpectStoredAs(const T& value, const std::string& listing) {
    EXPECT_EQ(Written(value), Bytes(listing)) << listing;
    // The string from Bytes lives until this full expression ends, so the view that Filled reads
    // from stays valid.
    EXPECT_TRUE(Filled(T(), Bytes(listing)) == value) << listing;
  }

  BinarySerializer serializer{std::make_unique<OpenPolicy>(), GetDefaultProviders(), DataTypesDatabase(),
                              std::make_unique<Logger>()};

 private:
  struct OpenPolicy : ISerializationPolicy {
    bool ShouldSerialize(const Engine::Type&) const override { return true; }
    bool ShouldSerialize(const Engine::Field&) const override { return true; }
    std::vector<std::string_view> GetAlternateNames(const Engine::Field& field) const override {
      return field.formerNames;
    }
  };

  struct Logger : ILogger {
    void Error(std::string_view error) override { Engine::Log::Error("{}", error); }
  };
};

}  // namespace BinarySerialization
