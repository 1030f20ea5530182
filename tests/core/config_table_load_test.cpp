// Reading one table into records.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/config/ConfigRecords.h"
#include "core/config/TableLoader.h"
#include "tests/core/amount_test_print.h"

namespace TOLVE {
namespace {

// A record with more than 26 columns, so cell addresses go past Z.
struct LongData {
  static constexpr std::string_view kRecordName = "LongData";
  std::string a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z, aa;
  // The 28th column and the only int, so a text placed there fails in a cell with a two-letter
  // column.
  std::int32_t ab = 0;
  static constexpr auto Columns() {
    return std::tuple{Column("a", &LongData::a),   Column("b", &LongData::b),   Column("c", &LongData::c),
                      Column("d", &LongData::d),   Column("e", &LongData::e),   Column("f", &LongData::f),
                      Column("g", &LongData::g),   Column("h", &LongData::h),   Column("i", &LongData::i),
                      Column("j", &LongData::j),   Column("k", &LongData::k),   Column("l", &LongData::l),
                      Column("m", &LongData::m),   Column("n", &LongData::n),   Column("o", &LongData::o),
                      Column("p", &LongData::p),   Column("q", &LongData::q),   Column("r", &LongData::r),
                      Column("s", &LongData::s),   Column("t", &LongData::t),   Column("u", &LongData::u),
                      Column("v", &LongData::v),   Column("w", &LongData::w),   Column("x", &LongData::x),
                      Column("y", &LongData::y),   Column("z", &LongData::z),   Column("aa", &LongData::aa),
                      Column("ab", &LongData::ab)};
  }
};

// Letters have no zero digit: after Z (26) comes AA = 1*26 + 1 = 27, and ZZ = 26*26 + 26 = 702 is
// followed by AAA. Columns count from 1 here, and CellAddress takes the column before the row.
TEST(CellAddress, ColumnLettersCountInBase26) {
  const std::pair<std::size_t, const char*> cases[] = {{1, "A"},   {13, "M"},   {26, "Z"},    {27, "AA"},
                                                       {28, "AB"}, {52, "AZ"},  {53, "BA"},   {702, "ZZ"},
                                                       {703, "AAA"}};
  for (const auto& [column, letters] : cases) EXPECT_EQ(ColumnLetters(column), letters) << column;
  EXPECT_EQ(CellAddress(3, 5), "C5");
  EXPECT_EQ(CellAddress(28, 12), "AB12");
}

TEST(TableLoad, SkipsTheHeaderAndReadsEachRowByColumn) {
  // The quotes keep the comma inside the name; without them the second row would split into four
  // cells and showAni would read the wrong one.
  const auto rows = LoadTableText<LevelData>("whatever header\n1,Lianqi,0\n4,\"Zhuji, the Foundation\",1", "T");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].level, 1);
  EXPECT_EQ(rows[0].name, "Lianqi");
  EXPECT_EQ(rows[1].name, "Zhuji, the Foundation");
  EXPECT_EQ(rows[1].showAni, 1);
  // Extra cells are ignored; a header-only table has no records.
  EXPECT_EQ(LoadTableText<LevelData>("h\n1,a,0,extra,more", "T").size(), 1u);
  EXPECT_TRUE(LoadTableText<LevelData>("only a header", "T").empty());
  EXPECT_TRUE(LoadTableText<LevelData>("", "T").empty());
}

TEST(TableLoad, FullRecordsAndEmptyLists) {
  // The second row leaves the cost cell empty between two commas. It still counts as a cell, so
  // the columns after it keep their places.
  const auto rows = LoadTableText<LianDanLuData>(
      "h\n0,Clay Furnace,5,Qi Pill,0.8,0.1,(lingshi:100)#(danhuo:1),3,2\n1,Iron,6,Pill,0.5,0.25,,1,1", "T");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].probaility, 0.8f);
  ASSERT_EQ(rows[0].cost.size(), 2u);
  EXPECT_EQ(rows[0].cost[1].currency, "danhuo");
  EXPECT_TRUE(rows[1].cost.empty());  // an empty list cell is an empty list

  // Two separators meet in this cell: the quotes protect the comma from the table reader, and '#'
  // then splits the text into dialog lines.
  const auto story = LoadTableText<JuQingData>("h\ns0,xlv,\"Wake up.#Tap, then breathe.\"", "T");
  EXPECT_EQ(story[0].type, DialogType::xlv);
  EXPECT_EQ(story[0].dialogs, (std::vector<std::string>{"Wake up.", "Tap, then breathe."}));
}

struct BadTable {
  const char* name;
  const char* text;
  TableLoadError::Kind kind;
  const char* cell;
  const char* fieldType;
  const char* message;
};

class TableLoadFails : public ::testing::TestWithParam<BadTable> {};

// Every part of the error is checked, the full message included, so a change of wording in
// TableLoadError has to be made in these cases as well.
TEST_P(TableLoadFails, NamesTableCellAndFieldType) {
  const BadTable& b = GetParam();
  try {
    LoadTableText<LevelData>(b.text, "LevelConfig.csv");
    FAIL() << "loaded";
  } catch (const TableLoadError& e) {
    EXPECT_EQ(e.kind(), b.kind);
    EXPECT_EQ(e.table(), "LevelConfig.csv");
    EXPECT_EQ(e.cell(), b.cell);
    EXPECT_EQ(e.fieldType(), b.fieldType);
    EXPECT_EQ(std::string(e.what()), b.message);
  }
}

// Letters count from 1 but the short-row message counts cells from 0: with 2 cells in the row, the
// absent third one is C2 in the address and "cell 2" in the text. StrayLastLine is a BadCell here
// because the first column of LevelData is an int, which rejects the empty cell before the missing
// ones matter; a table whose first column is text gets past A and reports ShortRow at B.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableLoadFails,
    ::testing::Values(
        BadTable{"BadInt", "h\n1,a,0\n2,b,yes", TableLoadError::Kind::BadCell, "C3", "int",
                 "LevelConfig.csv, cell C3 (int): \"yes\" does not read as int"},
        BadTable{"EmptyInt", "h\n,a,0", TableLoadError::Kind::BadCell, "A2", "int",
                 "LevelConfig.csv, cell A2 (int): \"\" does not read as int"},
        BadTable{"ShortRow", "h\n1,a", TableLoadError::Kind::ShortRow, "C2", "int",
                 "LevelConfig.csv, cell C2: the row has only 2 cells, but field showAni (int) of LevelData reads "
                 "cell 2"},
        // A final line break or a blank line is a row of one empty cell.
        BadTable{"StrayLastLine", "h\n1,a,0\n", TableLoadError::Kind::BadCell, "A3", "int",
                 "LevelConfig.csv, cell A3 (int): \"\" does not read as int"},
        BadTable{"BlankLine", "h\n\n1,a,0", TableLoadError::Kind::BadCell, "A2", "int",
                 "LevelConfig.csv, cell A2 (int): \"\" does not read as int"}),
    [](const ::testing::TestParamInfo<BadTable>& info) { return std::string(info.param.name); });

TEST(TableLoad, AddressesBeyondColumnZ) {
  std::string row;
  // Each "x," adds one filled cell. The 27 of them cover a to aa, so whatever is appended lands in
  // the 28th cell, AB, which is the int field.
  for (int i = 0; i < 27; ++i) row += "x,";
  try {
    LoadTableText<LongData>("h\n" + row + "notanint", "Long.csv");
    FAIL();
  } catch (const TableLoadError& e) {
    EXPECT_EQ(e.cell(), "AB2");
    EXPECT_EQ(e.fieldType(), "int");
  }
  EXPECT_EQ(LoadTableText<LongData>("h\n" + row + "7", "Long.csv")[0].ab, 7);
}

// The cell "(exp)" has one part where a Currency takes an id and an amount. The table error must
// give the place and also keep the converter's own reason, both in its message and as a nested
// exception.
TEST(TableLoad, BadCompositeCellKeepsItsCause) {
  try {
    LoadTableText<GongFaData>("h\ng1,Breath,0.05,(exp)", "GongFaConfig.csv");
    FAIL();
  } catch (const TableLoadError& e) {
    EXPECT_EQ(e.cell(), "D2");
    EXPECT_EQ(e.fieldType(), "Currency");
    EXPECT_NE(std::string(e.what()).find("needs 2 parts"), std::string::npos) << e.what();
    // If the error carried no nested exception, the reference cast would throw std::bad_cast,
    // which EXPECT_THROW reports as the wrong type.
    EXPECT_THROW(dynamic_cast<const std::nested_exception&>(e).rethrow_nested(), FormatError);
  }
}

// The same text is loaded three times: leniently, strictly and leniently again. "ten" is the third
// cell, so the strict load stops at C2. The last load shows that the strict setting is undone even
// when the load leaves by an exception.
TEST(TableLoad, StrictAmountsRejectWhatLenientReadsAsZero) {
  const char* text = "h\nc1,Bandit,ten,1.5,100,(lingshi:50)";
  const auto lenient = LoadTableText<ChallengeData>(text, "ChallengeConfig.csv");
  EXPECT_EQ(lenient[0].attack.rawValue, 0);
  try {
    LoadTableText<ChallengeData>(text, "ChallengeConfig.csv", AmountCheck::Strict);
    FAIL();
  } catch (const TableLoadError& e) {
    EXPECT_EQ(e.cell(), "C2");
    EXPECT_EQ(e.fieldType(), "Number");
  }
  // Strictness ends with the load.
  EXPECT_EQ(LoadTableText<ChallengeData>(text, "ChallengeConfig.csv")[0].attack.rawValue, 0);
}

// The source answers nullopt for every path. The loader is given the bare table name, while the
// message shows the asset path built from it, with the tables folder in front.
TEST(TableLoad, MissingTableIsAnError) {
  const TableSource none = [](std::string_view) { return std::optional<std::string>(); };
  try {
    LoadTable<LevelData>(none, "LevelConfig.csv");
    FAIL();
  } catch (const TableLoadError& e) {
    EXPECT_EQ(e.kind(), TableLoadError::Kind::MissingTable);
    EXPECT_EQ(std::string(e.what()), "config table tables/LevelConfig.csv not found");
  }
}

}  // namespace
}  // namespace TOLVE
