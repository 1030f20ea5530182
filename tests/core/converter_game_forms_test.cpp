// Cell forms of the game's own types: amounts, currency amounts, quest goals,
// trade-event options, lists of amounts and the enumerations.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config/CellConverterRegistry.h"
#include "core/config/CellConverters.h"
#include "core/config/ConfigRecords.h"
#include "tests/core/amount_test_print.h"

namespace TOLVE {
namespace {

using R = CellConverterRegistry;

TEST(NumberCell, ReadsTheAmountFormAndZeroForAnythingElse) {
  EXPECT_EQ(R::ConvertTo<Number>("12").rawValue, 12);
  EXPECT_EQ(R::ConvertTo<Number>("15%").type, Number::NumberType::Percentage);
  EXPECT_EQ(R::ConvertTo<Number>("1.5Wan").rawValue, 15000);
  // The lenient reading also gives the number a display text, so a bad cell shows as "0" and not
  // as an empty text.
  const Number bad = R::ConvertTo<Number>("twelve");
  EXPECT_EQ(bad.rawValue, 0);
  EXPECT_EQ(bad.ToString(), "0");
  EXPECT_EQ(R::ConvertTo<Number>("").rawValue, 0);
  // ... while an int cell that does not read is an error.
  EXPECT_THROW(R::ConvertTo<std::int32_t>("twelve"), FormatError);
}

TEST(NumberCell, StrictScopeRejectsUnreadableAmounts) {
  {
    // Strict reading lasts as long as this object lives, so the inner block sets its extent; the
    // check after the block sees the lenient rule again.
    NumberCellConverter::StrictScope strict;
    EXPECT_THROW(R::ConvertTo<Number>("twelve"), FormatError);
    EXPECT_THROW(R::ConvertTo<Number>(""), FormatError);
    // The scope also reaches amounts inside a composite cell: the id and the form are fine here,
    // and only "ten" is refused.
    EXPECT_THROW(R::ConvertTo<Currency>("(exp:ten)"), FormatError);
    EXPECT_EQ(R::ConvertTo<Number>("12").rawValue, 12);
  }
  EXPECT_EQ(R::ConvertTo<Number>("twelve").rawValue, 0);
}

TEST(CurrencyCell, ReadsIdAndAmount) {
  struct Case {
    const char* text;
    const char* id;
    std::int64_t amount;
  };
  // The outer brackets are optional and may be doubled. Parts after the amount are ignored, an
  // escaped colon belongs to the id, and the id may be empty. An amount that does not read counts
  // as 0, as in a Number cell.
  const Case cases[] = {
      {"(x:100)", "x", 100},        {"x:100", "x", 100},         {"(lingshi:1.5Wan)", "lingshi", 15000},
      {"(:0)", "", 0},              {"((x:5))", "x", 5},         {"(x:1:ignored)", "x", 1},
      {"(a\\:b:7)", "a:b", 7},      {"(x:)", "x", 0},            {"(x:junk)", "x", 0},
  };
  for (const Case& c : cases) {
    const Currency v = R::ConvertTo<Currency>(c.text);
    EXPECT_EQ(v.currency, c.id) << c.text;
    EXPECT_EQ(v.count.rawValue, c.amount) << c.text;
  }
  // Without a colon there is only one part, so the cell fails even in lenient reading, which
  // forgives bad amounts but not a missing one.
  for (const char* bad : {"(x)", "x", "", "()"}) EXPECT_THROW(R::ConvertTo<Currency>(bad), FormatError) << bad;
}

TEST(CurrencyCell, TooFewPartsIsAFormatErrorCarryingTheCause) {
  try {
    R::ConvertTo<Currency>("(x)");
    FAIL();
  } catch (const FormatError& e) {
    EXPECT_NE(std::string(e.what()).find("needs 2 parts"), std::string::npos) << e.what();
    // The pointer cast gives null when nothing is nested, so the assertion below must come before
    // the rethrow. The cause is the std::out_of_range raised for the absent part.
    const auto* nested = dynamic_cast<const std::nested_exception*>(&e);
    ASSERT_NE(nested, nullptr);
    EXPECT_THROW(nested->rethrow_nested(), std::out_of_range);
  }
}

TEST(CurrencyListCell, SplitsAtHashes) {
  const auto list = R::ConvertTo<std::vector<Currency>>("(a:1)#(b:2)");
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].currency, "a");
  EXPECT_EQ(list[1].count.rawValue, 2);
  EXPECT_TRUE(R::ConvertTo<std::vector<Currency>>("").empty());
  // The empty part between the two hashes is read as a Currency and fails, although a wholly empty
  // cell is an empty list.
  EXPECT_THROW(R::ConvertTo<std::vector<Currency>>("(a:1)##(b:2)"), FormatError);
}

// The target stays text whatever the goal type is, so "12" and "dl_1" are both accepted here and
// no number is checked.
TEST(QuestGoalCell, ReadsTypeAndTarget) {
  const ZhuXianItem goal = R::ConvertTo<ZhuXianItem>("(level:12)");
  EXPECT_EQ(goal.zhuxianType, "level");
  EXPECT_EQ(goal.zhuxianTarget, "12");
  EXPECT_EQ(R::ConvertTo<ZhuXianItem>("daolv:dl_1").zhuxianTarget, "dl_1");
  EXPECT_THROW(R::ConvertTo<ZhuXianItem>("(level)"), FormatError);
  EXPECT_THROW(R::ConvertTo<ZhuXianItem>(""), FormatError);
}

TEST(EventOptionCell, ReadsLabelResultAndRewards) {
  // '/' separates the three parts, and the third is itself a list of currency cells split at '#',
  // with its own brackets inside the outer pair.
  const auto option = R::ConvertTo<PaoShangEventOption>("(Go/Done/(a:1)#(b:2))");
  EXPECT_EQ(option.option, "Go");
  EXPECT_EQ(option.result, "Done");
  ASSERT_EQ(option.rewards.size(), 2u);
  EXPECT_EQ(option.rewards[0].currency, "a");
  EXPECT_EQ(option.rewards[0].count.rawValue, 1);
  EXPECT_EQ(option.rewards[1].currency, "b");
  EXPECT_EQ(option.rewards[1].count.rawValue, 2);

  // The escaped slash does not split the label and loses its backslash, so "Buy 1\/2" becomes "Buy
  // 1/2". A reward amount may be negative.
  const auto escaped = R::ConvertTo<PaoShangEventOption>("(Buy 1\\/2/You paid \\#3/(yuanbao:-3))");
  EXPECT_EQ(escaped.option, "Buy 1/2");
  EXPECT_EQ(escaped.result, "You paid \\#3");  // '#' is not this form's separator
  EXPECT_EQ(escaped.rewards[0].count.rawValue, -3);

  // An empty cell is a valid option with nothing in it, unlike an empty Currency or quest goal
  // cell, which fails.
  const auto empty = R::ConvertTo<PaoShangEventOption>("");
  EXPECT_EQ(empty.option, "");
  EXPECT_EQ(empty.result, "");
  EXPECT_TRUE(empty.rewards.empty());

  // The last slash matters: with it the rewards part is present but empty and gives no rewards;
  // without it there are only two parts, which is an error.
  EXPECT_EQ(R::ConvertTo<PaoShangEventOption>("(Go/Done/)").rewards.size(), 0u);
  EXPECT_THROW(R::ConvertTo<PaoShangEventOption>("(Go/Done)"), FormatError);
  EXPECT_THROW(R::ConvertTo<PaoShangEventOption>("(Go/Done/(a))"), FormatError);
}

// Names match in any letter case, and blanks around a number are ignored, so " 1 " and "xlv" give
// the same value.
TEST(EnumCell, ReadsNamesInAnyCaseAndNumbers) {
  EXPECT_EQ(R::ConvertTo<DialogType>("xlv"), DialogType::xlv);
  EXPECT_EQ(R::ConvertTo<DialogType>("PLAYER"), DialogType::player);
  EXPECT_EQ(R::ConvertTo<DialogType>(" 1 "), DialogType::xlv);
  EXPECT_EQ(R::ConvertTo<MissionType>("LianDan"), MissionType::liandan);
  EXPECT_EQ(R::ConvertTo<MissionType>("lingmai"), MissionType::lingmai);
  // Names joined by ',' combine bit by bit: 2 | 4 = 6.
  EXPECT_EQ(R::ConvertTo<MissionType>("xunbao, paoshang"), MissionType::store);
  // "xlv," fails because the comma leaves an empty name behind it; "1.5" is neither a name nor an
  // integer, and an empty cell does not fall back to a default value.
  for (const char* bad : {"", "  ", "nobody", "xlv,", "1.5", "99999999999"})
    EXPECT_THROW(R::ConvertTo<DialogType>(bad), FormatError) << bad;
}

}  // namespace
}  // namespace TOLVE
