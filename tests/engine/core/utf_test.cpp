/*
 * Checks conversion between UTF-8, UTF-16 and UTF-32, including malformed input.
 */
#include "engine/core/utf.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Utf, ConvertsCharactersOfEveryLength) {
  const std::string text = "aé日🐾";
  EXPECT_EQ(Utf::ToUtf32(text), U"aé日🐾");
  EXPECT_EQ(Utf::ToUtf16(text), u"aé日🐾");
  EXPECT_EQ(Utf::ToUtf8(U"aé日🐾"), text);
  EXPECT_EQ(Utf::ToUtf8(u"aé日🐾"), text);
  // The first three characters take one unit each and the last a surrogate pair, which makes 5.
  EXPECT_EQ(Utf::Utf16Length(text), 5u);
}

TEST(Utf, MalformedInputLosesOnlyTheBrokenCharacter) {
  // In order: a stray continuation byte, a cut-off sequence, an overlong form, an encoded
  // surrogate, a value above U+10FFFF and an impossible byte. Each becomes one replacement
  // character.
  for (const std::string broken : {"\x80", "\xE6\x97", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
    EXPECT_EQ(Utf::ToUtf32("x" + broken + "y"), U"x\uFFFDy");
    EXPECT_EQ(Utf::ToUtf32(broken), U"\uFFFD");
  }
  EXPECT_EQ(Utf::ToUtf8(std::u16string{0xD83D, u'y', 0xDC3E}), "\uFFFDy\uFFFD");
}

}  // namespace
}  // namespace Engine
