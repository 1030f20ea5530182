// Currency display names.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/GameIds.h"
#include "core/amount/Currency.h"
#include "core/config/GlobalConfig.h"

namespace TOLVE {
namespace {

// Swaps the global artifact table for two known rows, so the expected names do not depend on
// config files. The real table is moved aside and moved back after each test, leaving later tests
// in the process unaffected.
class CurrencyName : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = std::move(GlobalConfig::ShenQiConfig);
    ShenQiData sword;
    sword.id = "sq_sword";
    sword.name = "Azure Sword";
    ShenQiData mirror;
    mirror.id = "sq_mirror";
    mirror.name = "Bronze Mirror";
    GlobalConfig::ShenQiConfig = {sword, mirror};
  }
  void TearDown() override { GlobalConfig::ShenQiConfig = std::move(saved_); }

 private:
  std::vector<ShenQiData> saved_;
};

TEST_F(CurrencyName, EveryKnownIdHasItsName) {
  for (const Ids::CurrencyName& known : Ids::kCurrencies)
    EXPECT_EQ(Currency(std::string(known.id), 1).GetDisplayName(), known.displayName) << known.id;
}

TEST_F(CurrencyName, ArtifactMaterialIsNamedAfterItsArtifact) {
  // A material's id is its artifact's id plus a suffix. The mirror is the second row, so a lookup
  // that merely took the first artifact would fail here.
  const std::string material = "sq_mirror" + std::string(Ids::kArtifactMaterialSuffix);
  EXPECT_EQ(Currency(material, 3).GetDisplayName(), "Bronze Mirror" + std::string(Ids::kArtifactMaterialNameSuffix));
}

TEST_F(CurrencyName, AnythingElseIsBlank) {
  EXPECT_EQ(Currency("nothing", 1).GetDisplayName(), "");
  EXPECT_EQ(Currency("", 1).GetDisplayName(), "");
  // A material whose artifact is not in the table has nothing to be named by.
  EXPECT_EQ(Currency("sq_lost" + std::string(Ids::kArtifactMaterialSuffix), 1).GetDisplayName(), "");
  // The suffix alone names no artifact either.
  EXPECT_EQ(Currency(std::string(Ids::kArtifactMaterialSuffix), 1).GetDisplayName(), "");
}

TEST(CurrencyValue, KeepsIdAndCount) {
  // 1.5Wan is 1.5 x 10000 = 15000. Raising the copy's count to 15001 must leave the original
  // alone: a Currency is a plain value that shares nothing with its copies.
  const Currency c("lingshi", Number("1.5Wan"));
  EXPECT_EQ(c.currency, "lingshi");
  EXPECT_EQ(c.count.rawValue, 15000);
  Currency copy = c;
  copy.count = copy.count + 1;
  EXPECT_EQ(c.count.rawValue, 15000);
}

}  // namespace
}  // namespace TOLVE
