// Saving while the file refuses writes: a frame's changes reach the file
// together or not at all, the game plays on as played, the player hears once
// that saving stopped and once that it works again, and after a restart every
// purchase has its payment.

#include "tests/core/state_fixture.h"

#include <signal.h>
#include <sys/resource.h>

#include "core/GameIds.h"
#include "core/rules/LianDanLuRules.h"
#include "core/rules/LingMaiRules.h"
#include "core/state/StateTexts.h"

namespace tolve::test {
namespace {

constexpr std::int64_t kStones = 100000;
constexpr std::int64_t kMaterial = 10000;
constexpr std::int32_t kFurnacePrice = 400;

class SaveFaultTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    vein_ = Vein("vein_a", 100, 10, 5, 2);
    // A furnace of ten rows, each level bought with 400 of its material.
    for (std::int32_t level = 0; level < 10; ++level) {
      LianDanLuData row;
      row.level = level;
      row.upgradeCount = kFurnacePrice;
      GlobalConfig::LianDanLuConfig.push_back(row);
    }
  }

  void BeginPlay() {
    Start();
    DataController::SetToastHandler([this](std::string text) { toasts_.push_back(std::move(text)); });
    DataController::SetAmount(C("lingshi", kStones));
    DataController::SetAmount(C(std::string(Ids::kFurnaceMaterial), kMaterial));
    DataController::EndFrame();
    ASSERT_EQ(RawSave(file_).Value("lingshi"), std::to_string(kStones));
  }

  // One frame of purchases through the game's rules: a spirit vein level
  // (a keyed level and an income in the player record) and a furnace level
  // (kept in the player record alone).
  void BuyFrame() {
    ASSERT_TRUE(LingMaiRules::Buy(vein_).result.Ok());
    ASSERT_TRUE(LianDanLuRules::Upgrade().Ok());
    DataController::EndFrame();
  }

  // Whatever the file holds, each purchase in it is paid and each payment
  // bought something.
  void ExpectEveryPurchasePaid() {
    const bool owned = DataController::IsObtained(vein_.id);
    const std::int32_t level = DataController::Load(vein_.id + std::string(Ids::kLevelSuffix), 0);
    const std::int32_t furnace = DataController::Player.lianDanluLevel;
    EXPECT_EQ(DataController::GetAmount("lingshi").rawValue, kStones - PaidForVein(vein_, owned, level));
    EXPECT_EQ(DataController::GetAmount(Ids::kFurnaceMaterial).rawValue, kMaterial - kFurnacePrice * furnace);
    EXPECT_EQ(DataController::Player.lingmaiSecondAddExp.rawValue,
              owned ? vein_.incomeBase.count.rawValue + vein_.incomeAdd.count.rawValue * level : 0);
  }

  LingMaiData vein_;
  std::vector<std::string> toasts_;
};

TEST_F(SaveFaultTest, AWriteLockHeldElsewhereDelaysTheFramesWithoutSplittingThem) {
  BeginPlay();
  RawSave other(file_);
  other.Exec("BEGIN IMMEDIATE");

  BuyFrame();
  BuyFrame();
  BuyFrame();
  WallClock::Advance(1);
  DataController::EndFrame();
  // The game plays on with what was bought; none of it is on file yet, not
  // even half of a frame.
  EXPECT_EQ(DataController::Player.lianDanluLevel, 3);
  EXPECT_EQ(DataController::Load(vein_.id + std::string(Ids::kLevelSuffix), 0), 2);
  {
    RawSave look(file_);
    EXPECT_EQ(look.Value("lingshi"), std::to_string(kStones));
    EXPECT_EQ(look.Value(vein_.id), std::nullopt);
  }
  EXPECT_EQ(toasts_, std::vector<std::string>{std::string(StateTexts::kSavingStopped)});
  EXPECT_TRUE(Warned("saving failed"));

  other.Exec("ROLLBACK");
  BuyFrame();
  EXPECT_EQ(toasts_, (std::vector<std::string>{std::string(StateTexts::kSavingStopped),
                                               std::string(StateTexts::kSavingWorksAgain)}));
  {
    RawSave look(file_);
    EXPECT_EQ(look.Value(vein_.id + std::string(Ids::kLevelSuffix)), "3");
  }

  Restart();
  EXPECT_EQ(DataController::Player.lianDanluLevel, 4);
  EXPECT_EQ(DataController::Load(vein_.id + std::string(Ids::kLevelSuffix), 0), 3);
  ExpectEveryPurchasePaid();
}

TEST_F(SaveFaultTest, ACommitIsOnlyReportedWhenItReachedTheFile) {
  BeginPlay();
  int commits = 0;
  DataController::SetCommitHandler([&](std::size_t) { ++commits; });
  RawSave other(file_);
  other.Exec("BEGIN IMMEDIATE");
  BuyFrame();
  DataController::SaveAll();
  EXPECT_EQ(commits, 0);
  other.Exec("ROLLBACK");
  DataController::EndFrame();
  EXPECT_EQ(commits, 1);
}

// A real write error: a child process whose files may not grow (as on a full
// disk) plays on through failing commits until the limit is lifted.
TEST_F(SaveFaultTest, AFileThatCannotGrowKeepsEveryPaymentWithItsPurchase) {
  DataController::Reset();
  const ChildReport child = RunInChild([&] {
    signal(SIGXFSZ, SIG_IGN);
    BeginPlay();
    BuyFrame();
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit original = limit;
    std::error_code ec;
    const auto journal = std::filesystem::file_size(file_.string() + "-wal", ec);
    if (ec) return std::string("no journal");
    limit.rlim_cur = static_cast<rlim_t>(std::max<std::uintmax_t>(journal, std::filesystem::file_size(file_)));
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("no limit");
    // Big enough that the journal must grow.
    DataController::Save("filler", std::string(64 * 1024, 'x'));
    BuyFrame();
    BuyFrame();
    const std::size_t toastsWhileFull = toasts_.size();
    if (setrlimit(RLIMIT_FSIZE, &original) != 0) return std::string("limit stuck");
    BuyFrame();
    DataController::Reset();
    return std::to_string(toastsWhileFull) + " " + std::to_string(toasts_.size()) + " " +
           (toasts_.size() == 2 && toasts_[0] == StateTexts::kSavingStopped &&
                    toasts_[1] == StateTexts::kSavingWorksAgain
                ? "notices-ok"
                : "notices-wrong");
  });
  ASSERT_EQ(child.exitCode, 0) << child.text;
  EXPECT_EQ(child.text, "1 2 notices-ok");
  Start();
  EXPECT_FALSE(DataController::TakeStartupNotice().has_value());
  EXPECT_EQ(DataController::Player.lianDanluLevel, 4);
  EXPECT_EQ(DataController::Load("filler", std::string()).size(), 64u * 1024u);
  ExpectEveryPurchasePaid();
}

}  // namespace
}  // namespace tolve::test
