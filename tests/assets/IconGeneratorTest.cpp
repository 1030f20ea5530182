// The icon generator on small tables of its own: the table reading rules, the
// choice of glyph and tint, unsafe and repeated ids, the manifest, and that
// what it writes is a picture.

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <map>
#include <string>

#include "tools/artgen/Catalog.h"
#include "tools/artgen/Tables.h"

namespace assets_test {
namespace {

using artgen::GeneratedFile;
using artgen::IconSet;
using artgen::Manifest;

const IconSet& SetFor(std::string_view table) {
  for (const IconSet& s : artgen::IconSets()) {
    if (s.table == table) return s;
  }
  throw std::runtime_error("no icon set for " + std::string(table));
}

std::map<std::string, std::string> Generate(std::string_view table, const std::string& csv,
                                            const std::string& manifestText, std::vector<std::string>& warnings) {
  const Manifest manifest = artgen::ParseManifest(manifestText);
  EXPECT_TRUE(manifest.problems.empty());
  std::map<std::string, std::string> out;
  for (auto& f : artgen::GenerateTableIcons(SetFor(table), artgen::ParseTable(csv), manifest, warnings)) {
    out[f.path] = f.svg;
  }
  return out;
}

TEST(TableReading, FollowsTheGameTableRules) {
  struct Case {
    const char* text;
    std::vector<std::vector<std::string>> rows;  // rows after the header
  };
  const Case cases[] = {
      {"id,name\na,b\nc,d", {{"a", "b"}, {"c", "d"}}},
      {"id,name\r\na,b\r\nc,d", {{"a", "b"}, {"c", "d"}}},
      {"id,name\ra,b\rc,d", {{"a", "b"}, {"c", "d"}}},
      {"id,name\na,\"x, y\"", {{"a", "x, y"}}},
      {"id,name\na,\"say \"\"hi\"\"\"", {{"a", "say \"hi\""}}},
      {"id,name\na,\"two\nlines\"", {{"a", "two\nlines"}}},
      {"id,name\na,\"ab\"cd", {{"a", "abcd"}}},
      {"id,name\na,b\n", {{"a", "b"}, {""}}},  // a final line break makes one more, empty row
      {"only a header", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto rows = artgen::ParseTable(c.text);
    ASSERT_EQ(rows.size(), c.rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].cells, c.rows[i]);
      EXPECT_EQ(rows[i].number, static_cast<int>(i) + 2);
    }
  }
}

TEST(TableReading, CurrencyCells) {
  const auto c = artgen::ParseCurrencyCell("(lingshi:2000)");
  ASSERT_TRUE(c.has_value());
  EXPECT_EQ(c->id, "lingshi");
  EXPECT_EQ(c->amount, 2000);
  EXPECT_FALSE(artgen::ParseCurrencyCell("lingshi:2000").has_value());
  EXPECT_FALSE(artgen::ParseCurrencyCell("(lingshi)").has_value());
}

// Row ids become file names: anything that could leave the icon folder, or
// that no file system takes, is refused with a warning that names the row.
TEST(IconGenerator, RefusesIdsThatCannotNameAFile) {
  std::vector<std::string> warnings;
  const auto files = Generate("LingMaiConfig",
                              "id,name\nlingmai_ok,Spring\n../../escape,Evil\nsub/dir,Bad\nwith space,Bad\n,Empty\n"
                              "lingmai_ok,Again",
                              "", warnings);
  EXPECT_EQ(files.size(), 1u);
  EXPECT_TRUE(files.count("sprites/lingmai/lingmai_ok.svg"));
  ASSERT_EQ(warnings.size(), 4u);  // three unsafe ids and one repeat; the empty id is just skipped
  EXPECT_NE(warnings[0].find("row 3"), std::string::npos);
  EXPECT_NE(warnings[0].find("../../escape"), std::string::npos);
  EXPECT_NE(warnings[3].find("repeats"), std::string::npos);
  for (const auto& [path, svg] : files) EXPECT_EQ(path.find(".."), std::string::npos);
}

TEST(IconGenerator, MakesEveryNameTheScreensLoad) {
  std::vector<std::string> warnings;
  const auto companions = Generate("DaoLvConfig", "id,name\nd1,Lan Yue", "", warnings);
  EXPECT_TRUE(companions.count("sprites/daolv/d1.svg"));
  EXPECT_TRUE(companions.count("sprites/daolv/d1_portrait.svg"));
  const auto opponents = Generate("ChallengeConfig", "id,name\nc1,Blood Demon", "", warnings);
  EXPECT_TRUE(opponents.count("sprites/challenge/c1.svg"));
  EXPECT_TRUE(opponents.count("sprites/challenge/c1_portrait.svg"));
  EXPECT_TRUE(opponents.count("sprites/challenge/c1_bar.svg"));
  const auto artifacts = Generate("ShenQiConfig", "id,name\ns1,Bell", "", warnings);
  EXPECT_TRUE(artifacts.count("sprites/shenqi/s1.svg"));
  EXPECT_TRUE(artifacts.count("sprites/currency/s1_sp.svg")) << "the artifact's own material";
  EXPECT_TRUE(warnings.empty());

  // The names the generator makes are the ones it promises.
  for (const IconSet& set : artgen::IconSets()) {
    for (const std::string& name : artgen::SpriteNamesFor(set, "x")) {
      EXPECT_EQ(name.rfind("sprites/", 0), 0u) << name;
    }
  }
}

// The same table always gives the same files, so rebuilds change nothing.
TEST(IconGenerator, IsDeterministic) {
  const std::string csv = "id,name\na1,Qingfeng Sword\na2,Odd Thing\na3,Another Thing";
  std::vector<std::string> w1, w2;
  EXPECT_EQ(Generate("ShenQiConfig", csv, "", w1), Generate("ShenQiConfig", csv, "", w2));
}

// Keywords in the name pick the glyph, hand picks win over keywords, and
// rows without either still differ from each other.
TEST(IconGenerator, ChoosesGlyphsByPickThenKeywordThenHash) {
  const std::string manifest =
      "keyword artifact bell bell chime\n"
      "keyword artifact sword sword blade\n"
      "pick ShenQiConfig a3 glyph=sword tint=gold\n";
  std::vector<std::string> warnings;
  const auto files = Generate("ShenQiConfig",
                              "id,name\na1,Bronze Heaven Bell\na2,Blade of Dawn\na3,Chime That Is A Sword\n"
                              "a4,Odd Thing\na5,Other Thing",
                              manifest, warnings);
  const auto bell = artgen::GenerateTableIcons(SetFor("ShenQiConfig"), artgen::ParseTable("id,name\nx,Bell"),
                                               artgen::ParseManifest(manifest), warnings)[0].svg;
  const auto sword = artgen::GenerateTableIcons(SetFor("ShenQiConfig"), artgen::ParseTable("id,name\nx,Sword"),
                                                artgen::ParseManifest(manifest), warnings)[0].svg;
  EXPECT_EQ(files.at("sprites/shenqi/a1.svg"), bell);
  EXPECT_EQ(files.at("sprites/shenqi/a2.svg"), sword);
  // a3's name says "chime" but the pick says sword, in gold (not the sword's
  // own azure).
  const auto goldSword =
      artgen::GenerateTableIcons(SetFor("ShenQiConfig"), artgen::ParseTable("id,name\nx,Anything"),
                                 artgen::ParseManifest("pick ShenQiConfig x glyph=sword tint=gold"), warnings)[0].svg;
  EXPECT_EQ(files.at("sprites/shenqi/a3.svg"), goldSword);
  EXPECT_NE(goldSword, sword);
  EXPECT_NE(files.at("sprites/shenqi/a4.svg"), files.at("sprites/shenqi/a5.svg"));
}

TEST(IconGenerator, ManifestProblemsNameTheLine) {
  const Manifest m = artgen::ParseManifest(
      "# comment\n"
      "keyword artifact nosuchglyph word\n"
      "pick ShenQiConfig a1 tint=plaid\n"
      "keyword artifact bell\n"
      "frobnicate\n"
      "pick ShenQiConfig a2 glyph=bell   # fine\n");
  ASSERT_EQ(m.problems.size(), 4u);
  EXPECT_NE(m.problems[0].find("line 2"), std::string::npos);
  EXPECT_NE(m.problems[0].find("nosuchglyph"), std::string::npos);
  EXPECT_NE(m.problems[1].find("line 3"), std::string::npos);
  EXPECT_NE(m.problems[3].find("line 5"), std::string::npos);
  EXPECT_EQ(m.picks.count("ShenQiConfig/a2"), 1u);
}

// Store goods and treasure prizes show the currency they grant, more of it
// as more copies: the bigger of two spirit-stone rows draws more shapes.
TEST(IconGenerator, GrantsShowTheirCurrencyAndAmount) {
  std::vector<std::string> warnings;
  const auto files = Generate("StoreConfig",
                              "id,name,item,price\nsmall,Gift,(lingshi:500),(video:1)\n"
                              "big,Chest,(lingshi:2000),(xianyuanshi:20)\ndew,Dew,(xianlu:1),(lingshi:100)",
                              "", warnings);
  // Each copy of the granted item is drawn as one placed glyph group.
  auto copies = [](const std::string& svg) {
    long n = 0;
    for (auto at = svg.find("<g transform=\"translate"); at != std::string::npos;
         at = svg.find("<g transform=\"translate", at + 1)) {
      ++n;
    }
    return n;
  };
  EXPECT_EQ(copies(files.at("sprites/store/small.svg")), 1);
  EXPECT_EQ(copies(files.at("sprites/store/big.svg")), 2);
  EXPECT_EQ(copies(files.at("sprites/store/dew.svg")), 1);
  EXPECT_TRUE(warnings.empty());
}

TEST(IconGenerator, EverythingItWritesRasterises) {
  std::vector<std::string> warnings;
  std::vector<GeneratedFile> all = artgen::GenerateCurrencyIcons();
  const auto ui = artgen::GenerateInterfaceIcons();
  all.insert(all.end(), ui.begin(), ui.end());
  const Manifest none;
  for (const IconSet& set : artgen::IconSets()) {
    const auto icons = artgen::GenerateTableIcons(
        set, artgen::ParseTable("id,name,c,d\nt1,Flame Moon Bell Tea House,(lingshi:5),(exp:9)\nt2,Plain,3,(qigan:1)"),
        none, warnings);
    all.insert(all.end(), icons.begin(), icons.end());
  }
  IMG_Init(0);
  for (const GeneratedFile& f : all) {
    SCOPED_TRACE(f.path);
    SDL_RWops* rw = SDL_RWFromConstMem(f.svg.data(), static_cast<int>(f.svg.size()));
    SDL_Surface* s = IMG_LoadSVG_RW(rw);
    SDL_RWclose(rw);
    ASSERT_NE(s, nullptr) << IMG_GetError();
    EXPECT_GT(s->w, 0);
    SDL_FreeSurface(s);
  }
}

}  // namespace
}  // namespace assets_test
