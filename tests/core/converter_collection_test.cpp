// List and map cells.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/config/CellConverterRegistry.h"

namespace TOLVE {
namespace {

using R = CellConverterRegistry;
using Ints = std::vector<std::int32_t>;
using Texts = std::vector<std::string>;

TEST(ListCell, ReadsPartsJoinedByHashes) {
  EXPECT_EQ(R::ConvertTo<Ints>("1#2#3"), (Ints{1, 2, 3}));
  EXPECT_EQ(R::ConvertTo<Ints>("5"), (Ints{5}));
  EXPECT_EQ(R::ConvertTo<Ints>(" -5 # 7 "), (Ints{-5, 7}));
  EXPECT_EQ(R::ConvertTo<Ints>(""), Ints{});  // an empty cell is an empty list
  // Adjacent hashes enclose an empty part. A text list keeps it, but an int list fails on it
  // because an empty text is not an int.
  EXPECT_EQ(R::ConvertTo<Texts>("a##b"), (Texts{"a", "", "b"}));
  // A backslash before '#' makes it part of the text, and the backslash itself is dropped.
  EXPECT_EQ(R::ConvertTo<Texts>("a\\#b#c"), (Texts{"a#b", "c"}));
  EXPECT_EQ(R::ConvertTo<Texts>("Line one.#Line two, with a comma."),
            (Texts{"Line one.", "Line two, with a comma."}));
  EXPECT_EQ(R::ConvertTo<std::vector<float>>("0.5#1e-2"), (std::vector<float>{0.5f, 0.01f}));
  // The last value fails by range, not by form: 3000000000 is above the int32 maximum of
  // 2147483647.
  for (const char* bad : {"1##2", "1#", "#1", "1#x", "1#2.5", "3000000000"})
    EXPECT_THROW(R::ConvertTo<Ints>(bad), FormatError) << bad;
}

TEST(MapCell, ReadsBracketGroups) {
  using TextToInt = std::map<std::string, std::int32_t>;
  EXPECT_EQ(R::ConvertTo<TextToInt>("[a,1][b,2]"), (TextToInt{{"a", 1}, {"b", 2}}));
  // Only the bracket groups count; text before or between them is skipped without an error.
  EXPECT_EQ(R::ConvertTo<TextToInt>("ignored [a,1] text [b,2] between"), (TextToInt{{"a", 1}, {"b", 2}}));
  EXPECT_EQ(R::ConvertTo<TextToInt>(""), TextToInt{});
  EXPECT_EQ((R::ConvertTo<std::map<std::int32_t, std::string>>("[1,one][2,two\\,too]")),
            (std::map<std::int32_t, std::string>{{1, "one"}, {2, "two,too"}}));
  EXPECT_EQ((R::ConvertTo<std::map<std::int32_t, std::int32_t>>("[1,10][2,20]")),
            (std::map<std::int32_t, std::int32_t>{{1, 10}, {2, 20}}));
  // Parts after the second are ignored, so an unescaped comma in a value cuts it short; the
  // escaped comma above keeps "two,too" whole.
  EXPECT_EQ((R::ConvertTo<std::map<std::string, std::string>>("[k,v,extra]")),
            (std::map<std::string, std::string>{{"k", "v"}}));

  try {
    // A repeated key is an error, so neither value silently wins.
    R::ConvertTo<TextToInt>("[a,1][a,2]");
    FAIL();
  } catch (const FormatError& e) {
    EXPECT_EQ(std::string(e.what()), "repeated key in a map cell: a");
  }
  // Keys repeat by value, not by text.
  EXPECT_THROW((R::ConvertTo<std::map<std::int32_t, std::int32_t>>("[1,1][01,2]")), FormatError);
  // A group needs both a key and a value, and the value must read as the map's value type.
  EXPECT_THROW(R::ConvertTo<TextToInt>("[a]"), FormatError);
  EXPECT_THROW(R::ConvertTo<TextToInt>("[a,x]"), FormatError);
}

}  // namespace
}  // namespace TOLVE
