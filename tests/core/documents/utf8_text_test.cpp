#include "documents/utf8_text.h"

#include <gtest/gtest.h>

namespace quillfen {
namespace {

TEST(Utf8TextTest, TellsWellFormedFromMalformed) {
  struct Case {
    std::string bytes;
    bool valid;
  } cases[] = {
      {"", true},
      {"Quillfen", true},
      {"90\xC2\xB0", true},          // degree sign
      {"\xE2\x82\xAC", true},        // euro sign
      {"\xF0\x9F\x98\x80", true},    // past the basic plane
      {"caf\xE9", false},            // Windows-1252 e acute
      {"\xC2", false},               // cut short
      {"\xC0\xAF", false},           // overlong
      {"\xE0\x80\xAF", false},       // overlong
      {"\xED\xA0\x80", false},       // surrogate
      {"\xF4\x90\x80\x80", false},   // past U+10FFFF
      {"\x80", false},               // stray continuation
      {std::string("a\0b", 3), true},
  };
  for (const auto& c : cases) EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.bytes;
}

TEST(Utf8TextTest, MalformedBytesBecomeQuestionMarks) {
  EXPECT_EQ(WellFormedUtf8("caf\xE9 90\xC2\xB0"), "caf? 90\xC2\xB0");
  EXPECT_EQ(WellFormedUtf8("\xED\xA0\x80!"), "???" "!");
  EXPECT_EQ(WellFormedUtf8("\xE2\x82"), "??");
}

TEST(Utf8TextTest, CountsCharactersNotBytes) {
  EXPECT_EQ(FirstCharacters("\xC3\xA9\xC3\xA9\xC3\xA9", 2), "\xC3\xA9\xC3\xA9");
  EXPECT_EQ(FirstCharacters("ab\xE2\x82\xAC" "c", 3), "ab\xE2\x82\xAC");
  EXPECT_EQ(FirstCharacters("abc", 0), "");
  EXPECT_EQ(FirstCharacters("abc", 10), "abc");
}

TEST(Utf8TextTest, DropsOnlyASequenceCutAtTheEnd) {
  struct Case {
    std::string bytes, kept;
  } cases[] = {
      {"ab\xC3", "ab"},
      {"ab\xE2\x82", "ab"},
      {"ab\xF0\x9F\x98", "ab"},
      {"ab\xC3\xA9", "ab\xC3\xA9"},
      {"ab\xE9", "ab"},  // a Windows-1252 letter looks like a cut lead byte
      {"abc", "abc"},
      {"\x80\x80\x80\x80", "\x80\x80\x80\x80"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(WithoutCutSequence(c.bytes), c.kept) << c.bytes;
}

}  // namespace
}  // namespace quillfen
