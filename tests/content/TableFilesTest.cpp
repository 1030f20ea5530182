// The shipped table files load, strictly, and keep the file rules that the
// loader relies on.

#include <gtest/gtest.h>

#include <cctype>
#include <regex>
#include <string>

#include "core/config/CellConverterRegistry.h"
#include "core/config/ConversionErrors.h"
#include "core/config/TableNames.h"
#include "tests/content/ShippedContent.h"

namespace TOLVE::ContentTest {
namespace {

TEST(ShippedTables, LoadWithStrictAmounts) {
  try {
    LoadShippedTables();
  } catch (const std::exception& e) {
    FAIL() << e.what();
  }
  EXPECT_FALSE(GlobalConfig::LevelConfig.empty());
  EXPECT_FALSE(GlobalConfig::Configuration.empty());
}

// Puts the default converters back even when a check fails half-way.
struct DefaultConvertersAfterwards {
  ~DefaultConvertersAfterwards() { CellConverterRegistry::RegisterDefaults(); }
};

TEST(ShippedTables, AmountsArePlainWholeNumbers) {
  // A unit suffix ("1.5Wan") or a percentage would load, but balances and
  // prices are meant to be exact whole numbers; read every amount cell
  // through a converter that accepts nothing else.
  DefaultConvertersAfterwards restore;
  CellConverterRegistry::RegisterParser<Number>([](std::string_view text) {
    static const std::regex plain("-?[0-9]+");
    if (!std::regex_match(text.begin(), text.end(), plain)) {
      throw FormatError("amount \"" + std::string(text) + "\" is not a plain whole number");
    }
    return Number::FromString(text);
  });
  try {
    GlobalConfig::LoadAll(FileTableSource(AssetsDir()));
  } catch (const std::exception& e) {
    FAIL() << e.what();
  }
}

TEST(ShippedTables, FilesFollowTheTableRules) {
  for (std::string_view name : TableNames::kLoadOrder) {
    SCOPED_TRACE(std::string(name));
    const std::string text = TableText(name);
    ASSERT_FALSE(text.empty());
    // A final line break would be read as one more row of one empty cell.
    EXPECT_NE(text.back(), '\n');
    EXPECT_NE(text.back(), '\r');

    const auto rows = CsvReader::Read(text);
    ASSERT_GE(rows.size(), 2u) << "a header and at least one row";
    const std::size_t columns = rows.front().size();
    for (std::size_t r = 0; r < rows.size(); ++r) {
      // Cells beyond the record's last column would be ignored silently and
      // a short row fails, so every row has exactly the header's cells.
      EXPECT_EQ(rows[r].size(), columns) << "row " << r + 1;
      for (std::size_t c = 0; c < rows[r].size(); ++c) {
        const std::string& cell = rows[r][c];
        // Nothing is trimmed: a stray blank would become part of an id.
        const bool padded = !cell.empty() && (std::isspace(static_cast<unsigned char>(cell.front())) ||
                                               std::isspace(static_cast<unsigned char>(cell.back())));
        EXPECT_FALSE(padded) << "row " << r + 1 << " column " << c + 1 << ": \"" << cell << "\"";
      }
    }
  }
}

}  // namespace
}  // namespace TOLVE::ContentTest
