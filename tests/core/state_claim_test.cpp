// One running game per save: a second copy on the same save touches
// nothing, says that the game is already running, and the first plays on.

#include "tests/core/state_fixture.h"

#include "core/GameIds.h"
#include "core/state/SaveLock.h"
#include "core/state/StateTexts.h"

namespace tolve::test {
namespace {

class SaveClaimTest : public StateTest {
 protected:
  // The save's files as bytes: the database and its journal.
  std::string Bytes() { return ReadFile(file_) + '\x1f' + ReadFile(file_.string() + "-wal"); }
};

TEST_F(SaveClaimTest, ASecondCopyTouchesNothingAndSaysTheGameIsRunning) {
  GlobalConfig::YunYouConfig = {Trip("trip_a", {})};
  Start();
  DataController::SetAmount(C("lingshi", 777));
  DataController::YunYouRecords[0].running = true;
  DataController::EndFrame();
  const std::string before = Bytes();

  const ChildReport second = RunInChild([&] {
    std::string report = DataController::ClaimSave(file_) ? "claimed" : "refused";
    DataController::OpenSave(file_);
    DataController::LoadAll();
    DataController::Add(C("lingshi", 5), PopupType::None);
    DataController::YunYouRecords[0].roundsLeft = 9;
    DataController::EndFrame();
    DataController::SaveAll();
    report += DataController::GetSaveState() == DataController::SaveState::AlreadyRunning ? " running" : " opened";
    report += " " + DataController::TakeStartupNotice().value_or("(no notice)");
    DataController::Reset();
    return report;
  });
  EXPECT_EQ(second.exitCode, 0);
  EXPECT_EQ(second.text, "refused running " + std::string(StateTexts::kAlreadyRunning));
  EXPECT_EQ(Bytes(), before);

  // The first copy saves on as before.
  DataController::Add(C("lingshi", 1), PopupType::None);
  DataController::EndFrame();
  EXPECT_EQ(RawSave(file_).Value("lingshi"), "778");

  // Once it has ended, the save can be claimed again.
  DataController::Reset();
  const ChildReport next = RunInChild([&] { return DataController::ClaimSave(file_) ? "claimed" : "refused"; });
  EXPECT_EQ(next.text, "claimed");
}

TEST_F(SaveClaimTest, AKilledGameLeavesNoClaimBehind) {
  const ChildReport killed = RunInChild([&] {
    Start();
    DataController::SetAmount(C("lingshi", 42));
    DataController::EndFrame();
    kill(getpid(), SIGKILL);
    return std::string("still alive");
  });
  EXPECT_EQ(killed.exitCode, -1);
  Start();
  EXPECT_EQ(DataController::GetSaveState(), DataController::SaveState::Opened);
  EXPECT_EQ(DataController::GetAmount("lingshi").rawValue, 42);
}

TEST_F(SaveClaimTest, ClaimingTheSameSaveTwiceInOneGameIsOneClaim) {
  ASSERT_TRUE(DataController::ClaimSave(file_));
  EXPECT_TRUE(DataController::ClaimSave(dir_ / "." / "save.db"));
  Start();
  EXPECT_EQ(DataController::GetSaveState(), DataController::SaveState::Opened);
  SaveLock other;
  EXPECT_EQ(SaveLock::Acquire(file_, other), SaveLock::Result::HeldElsewhere);
}

}  // namespace
}  // namespace tolve::test
