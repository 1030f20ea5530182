// The frame-end commit: what a frame writes reaches the file together with
// the records, at the end of the frame and at least once a second, and the
// last-exit time on file never falls behind the time played.

#include "tests/core/state_fixture.h"

#include "core/GameIds.h"

namespace tolve::test {
namespace {

class FrameCommitTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    GlobalConfig::YunYouConfig = {Trip("trip_a", {C("exp", 1)})};
    Start();
    DataController::SaveAll();
  }
  std::string TripOnFile() {
    return RawSave(file_).Value("trip_a" + std::string(Ids::kTripRecordSuffix)).value_or("");
  }
};

// A purchase within one frame: the payment goes to the store, what it bought
// (a started trip) only to the in-memory record. Neither is on file before
// the frame ends; both are after.
TEST_F(FrameCommitTest, APaymentAndWhatItBoughtCommitTogetherAtTheFrameEnd) {
  DataController::Spend(C("lingshi", 20), PopupType::YunYou);
  DataController::YunYouRecords[0].running = true;
  DataController::YunYouRecords[0].roundsLeft = 1;
  EXPECT_EQ(DataController::GetAmount("lingshi").rawValue, 280);  // reads see the open write
  EXPECT_EQ(RawSave(file_).Value("lingshi"), std::nullopt);
  EXPECT_EQ(TripOnFile().find("\"running\":true"), std::string::npos);

  DataController::EndFrame();
  EXPECT_EQ(RawSave(file_).Value("lingshi"), "280");
  EXPECT_NE(TripOnFile().find("\"running\":true"), std::string::npos);
}

TEST_F(FrameCommitTest, QuietFramesCommitOncePerSecondWithTheTimeAsLastExit) {
  DataController::Player.xiulianClickCount = 5;  // in memory only
  DataController::EndFrame();
  RawSave raw(file_);
  EXPECT_EQ(raw.Value(std::string(Ids::kPlayerKey))->find("\"xiulianClickCount\":5"), std::string::npos);

  WallClock::Advance(1);
  DataController::EndFrame();
  EXPECT_NE(raw.Value(std::string(Ids::kPlayerKey))->find("\"xiulianClickCount\":5"), std::string::npos);
  EXPECT_EQ(raw.Value(std::string(Ids::kLastExitKey)), WallClock::FormatUtc(kStartTime + 1));
  // The offline check keeps the time loaded at start-up.
  EXPECT_EQ(DataController::LastExitTime, "");

  WallClock::Advance(30);
  DataController::EndFrame();
  EXPECT_EQ(raw.Value(std::string(Ids::kLastExitKey)), "2026-12-30T04:33:44Z");
}

TEST_F(FrameCommitTest, ARestartAfterPlayingPaysNoOfflineTimeForThePlay) {
  WallClock::Advance(3600);  // an hour of play, committed as it goes
  DataController::EndFrame();
  WallClock::Advance(120);   // then two minutes away
  DataController::Reset();   // the process is gone without a pause
  Start();
  EXPECT_EQ(DataController::GetOfflineMinutes(), 2);
}

TEST_F(FrameCommitTest, ASoundToggleSavesTheCurrentTimeNotTheLoadedOne) {
  RawSave(file_).Exec("UPDATE entries SET value = '2026-12-29T00:00:00Z' WHERE key = 'save.lastexit'");
  DataController::Reset();
  Start();
  EXPECT_EQ(DataController::LastExitTime, "2026-12-29T00:00:00Z");
  WallClock::Advance(600);
  DataController::ToggleSound();
  EXPECT_FALSE(DataController::Settings.isAudioOn);
  RawSave raw(file_);  // SaveAll commits at once
  EXPECT_EQ(raw.Value(std::string(Ids::kLastExitKey)), WallClock::FormatUtc(kStartTime + 600));
  EXPECT_NE(raw.Value(std::string(Ids::kSettingsKey))->find("\"isAudioOn\":false"), std::string::npos);
  EXPECT_EQ(DataController::LastExitTime, "2026-12-29T00:00:00Z");
}

TEST_F(FrameCommitTest, ThePauseSavesTheExitTimeItSet) {
  WallClock::Advance(5);
  DataController::LastExitTime = WallClock::FormatUtc(WallClock::NowUnixSeconds());
  DataController::SaveAll();
  EXPECT_EQ(RawSave(file_).Value(std::string(Ids::kLastExitKey)), DataController::LastExitTime);
}

}  // namespace
}  // namespace tolve::test
