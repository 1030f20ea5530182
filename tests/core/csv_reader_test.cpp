// Splitting table texts into rows and cells.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config/CsvReader.h"

namespace TOLVE {
namespace {

using Rows = std::vector<CsvRow>;

// One table text with the rows expected from it. The name becomes part of the test's name, so it
// must be unique and made of letters and digits.
struct CsvCase {
  const char* name;
  std::string text;
  Rows rows;
};

class CsvRead : public ::testing::TestWithParam<CsvCase> {};

// Whole rows are compared, so a missing or extra empty cell fails as well as a wrong text.
TEST_P(CsvRead, GivesRowsOfCells) { EXPECT_EQ(CsvReader::Read(GetParam().text), GetParam().rows); }

// Empty text still gives one row with one empty cell, and a final line break opens such a row too.
// In "a\r\r\nb" the first CR is a break of its own and the CR LF after it is one more, which
// leaves an empty row between a and b. A quote starts quoting even in mid-cell, so a"b,c"d becomes
// the single cell ab,cd.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvRead,
    ::testing::Values(
        CsvCase{"Empty", "", {{""}}},
        CsvCase{"OneCell", "a", {{"a"}}},
        CsvCase{"EmptyCells", ",,", {{"", "", ""}}},
        CsvCase{"LineFeed", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
        CsvCase{"CrLf", "a,b\r\nc,d", {{"a", "b"}, {"c", "d"}}},
        CsvCase{"LoneCr", "a,b\rc,d", {{"a", "b"}, {"c", "d"}}},
        CsvCase{"CrCrLf", "a\r\r\nb", {{"a"}, {""}, {"b"}}},
        CsvCase{"TrailingBreakMakesARowOfOneEmptyCell", "a,b\n", {{"a", "b"}, {""}}},
        CsvCase{"BlankLineIsARow", "a\n\nb", {{"a"}, {""}, {"b"}}},
        CsvCase{"ShortRowsStayShort", "a,b,c\nd", {{"a", "b", "c"}, {"d"}}},
        CsvCase{"SpacesAreKept", " a , b ", {{" a ", " b "}}},
        CsvCase{"QuotedComma", "\"a,b\",c", {{"a,b", "c"}}},
        CsvCase{"QuotedLineBreaks", "\"a\nb\r\nc\",d\ne", {{"a\nb\r\nc", "d"}, {"e"}}},
        CsvCase{"DoubledQuote", "\"say \"\"hi\"\"\",x", {{"say \"hi\"", "x"}}},
        CsvCase{"TextAfterClosingQuoteStays", "\"ab\"cd,e", {{"abcd", "e"}}},
        CsvCase{"QuoteInsideACellStartsQuoting", "a\"b,c\"d,e", {{"ab,cd", "e"}}},
        CsvCase{"EmptyQuoted", "\"\",x", {{"", "x"}}},
        CsvCase{"UnclosedQuoteRunsToTheEnd", "a,\"b,c\nd", {{"a", "b,c\nd"}}},
        CsvCase{"Utf8PassesThrough", "名,\xE2\x82\xAC", {{"名", "\xE2\x82\xAC"}}}),
    [](const ::testing::TestParamInfo<CsvCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace TOLVE
