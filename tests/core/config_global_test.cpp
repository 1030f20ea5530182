// Loading every table into GlobalConfig.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/config/GlobalConfig.h"
#include "core/config/TableNames.h"

namespace TOLVE {
namespace {

// Tables in memory, by asset path; every table starts as a header only.
class MemoryTables {
 public:
  // A header-only table loads as an empty list, so a test fills just the tables it checks while
  // LoadAll still finds a text for each name in kLoadOrder.
  MemoryTables() {
    for (std::string_view name : TableNames::kLoadOrder) Set(name, "header");
  }
  void Set(std::string_view table, std::string text) { files_[TableAssetPath(table)] = std::move(text); }
  void Remove(std::string_view table) { files_.erase(TableAssetPath(table)); }
  // The returned function holds this, not a copy of the map: it must not outlive the MemoryTables
  // object, and a later Set or Remove shows through it.
  TableSource Source() const {
    return [this](std::string_view path) -> std::optional<std::string> {
      auto it = files_.find(std::string(path));
      // nullopt stands for a table that does not exist, which LoadAll reports as MissingTable.
      if (it == files_.end()) return std::nullopt;
      return it->second;
    };
  }

 private:
  std::map<std::string, std::string> files_;
};

class GlobalConfigLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    tables_.Set(TableNames::kLevel, "level,name,showAni\n1,Lianqi,0\n4,Zhuji,1");
    tables_.Set(TableNames::kShenQi, "h\nsq_sword,Azure Sword,0.05,0.01,(lingshi:100),(lingshi:10)");
    tables_.Set(TableNames::kConfiguration, "_key,_value,_desc\nClickExpBase,20,tap\nClickExpStep,2,step");
  }
  // The lists are static, so they outlive the fixture and would leak into the next test. The
  // temporary MemoryTables lives until the full expression ends, so its source stays valid during
  // the load.
  void TearDown() override {
    // Leave empty lists for the other tests.
    GlobalConfig::LoadAll(MemoryTables().Source());
  }
  MemoryTables tables_;
};

TEST_F(GlobalConfigLoad, FillsEveryListAndTheSettings) {
  GlobalConfig::LoadAll(tables_.Source());
  ASSERT_EQ(GlobalConfig::LevelConfig.size(), 2u);
  EXPECT_EQ(GlobalConfig::LevelConfig[1].name, "Zhuji");
  ASSERT_EQ(GlobalConfig::ShenQiConfig.size(), 1u);
  EXPECT_EQ(GlobalConfig::ShenQiConfig[0].priceBase.count.rawValue, 100);
  EXPECT_TRUE(GlobalConfig::MissionConfig.empty());
  EXPECT_EQ(GlobalConfig::Configuration.at("ClickExpBase"), 20);
  EXPECT_EQ(GlobalConfig::Configuration.size(), 2u);
  EXPECT_EQ(&GlobalConfig::Instance(), &GlobalConfig::Instance());
}

TEST_F(GlobalConfigLoad, ReadsTheTablesInTheirOrder) {
  std::vector<std::string> asked;
  const TableSource inner = tables_.Source();
  GlobalConfig::LoadAll([&](std::string_view path) {
    asked.emplace_back(path);
    return inner(path);
  });
  // Fatal on purpose: the loop below indexes kLoadOrder by positions in asked, so the sizes must
  // agree first.
  ASSERT_EQ(asked.size(), TableNames::kLoadOrder.size());
  for (std::size_t i = 0; i < asked.size(); ++i) EXPECT_EQ(asked[i], TableAssetPath(TableNames::kLoadOrder[i]));
}

TEST_F(GlobalConfigLoad, LoadingAgainGivesFreshListsWithTheSameContent) {
  GlobalConfig::LoadAll(tables_.Source());
  // auto makes a copy here, so neither the edit below nor the second load can change what first
  // holds.
  const auto first = GlobalConfig::LevelConfig;
  GlobalConfig::LevelConfig[0].name = "changed by a reader";
  GlobalConfig::LoadAll(tables_.Source());
  ASSERT_EQ(GlobalConfig::LevelConfig.size(), first.size());
  EXPECT_EQ(GlobalConfig::LevelConfig[0].name, "Lianqi");
}

struct Failure {
  const char* name;
  std::string_view table;
  std::string text;  // empty: the table is missing
  TableLoadError::Kind kind;
  const char* cell;
};

class GlobalConfigLoadFails : public GlobalConfigLoad, public ::testing::WithParamInterface<Failure> {};

// A load must be all or nothing. The first load fills the lists, the second fails at one table,
// and the lists must still hold the first load's content.
TEST_P(GlobalConfigLoadFails, LeavesEveryListAsItWas) {
  GlobalConfig::LoadAll(tables_.Source());
  const Failure& f = GetParam();
  // Changes to tables before and after the failing one must not show either.
  tables_.Set(TableNames::kLevel, "h\n99,Other,0");
  // ZhuXianConfig was empty after the first load, so one record in it afterwards would show that a
  // failed load had been partly stored.
  tables_.Set(TableNames::kZhuXian, "h\nz1,Reach level 2,(level:2),(lingshi:10)");
  if (f.text.empty()) tables_.Remove(f.table);
  else tables_.Set(f.table, f.text);
  try {
    GlobalConfig::LoadAll(tables_.Source());
    FAIL() << "loaded";
  } catch (const TableLoadError& e) {
    EXPECT_EQ(e.kind(), f.kind);
    EXPECT_EQ(e.table(), f.table);
    EXPECT_EQ(e.cell(), f.cell);
  }
  // The replaced level table has a single row, so two levels starting with Lianqi can only come
  // from the first load.
  ASSERT_EQ(GlobalConfig::LevelConfig.size(), 2u);
  EXPECT_EQ(GlobalConfig::LevelConfig[0].name, "Lianqi");
  EXPECT_TRUE(GlobalConfig::ZhuXianConfig.empty());
  EXPECT_EQ(GlobalConfig::ShenQiConfig.size(), 1u);
  EXPECT_EQ(GlobalConfig::Configuration.size(), 2u);
}

// Cells count from A1 with the header as row 1. In MalformedCell, "half" is the fifth cell of the
// first data row, hence E2. In StrayLastLine the final line break opens row 3 with one empty cell;
// the text column A accepts it, so the error is the absent B3. In RepeatedSetting the second A
// stands in row 4, hence A4. A missing table has no cell to name.
INSTANTIATE_TEST_SUITE_P(
    Cases, GlobalConfigLoadFails,
    ::testing::Values(
        Failure{"MalformedCell", TableNames::kMiJing, "h\nmj1,Cave,(lingshi:5),(exp:1),half,10,10",
                TableLoadError::Kind::BadCell, "E2"},
        Failure{"ShortRow", TableNames::kStore, "h\ns1,Stones,(lingshi:100)", TableLoadError::Kind::ShortRow, "D2"},
        Failure{"StrayLastLine", TableNames::kXunBao, "h\nx1,Stone,1,(lingshi:1)\n", TableLoadError::Kind::ShortRow,
                "B3"},
        Failure{"RepeatedSetting", TableNames::kConfiguration, "_key,_value,_desc\nA,1,\nB,2,\nA,3,",
                TableLoadError::Kind::RepeatedSetting, "A4"},
        Failure{"MissingTable", TableNames::kYunYou, "", TableLoadError::Kind::MissingTable, ""}),
    [](const ::testing::TestParamInfo<Failure>& info) { return std::string(info.param.name); });

TEST_F(GlobalConfigLoad, RepeatedSettingErrorNamesTheName) {
  tables_.Set(TableNames::kConfiguration, "_key,_value,_desc\nA,1,\nA,3,");
  try {
    GlobalConfig::LoadAll(tables_.Source());
    FAIL();
  } catch (const TableLoadError& e) {
    EXPECT_STREQ(e.what(), "Configuration.csv, cell A3 (text): setting \"A\" appears twice");
  }
}

}  // namespace
}  // namespace TOLVE
