// The frame-end commit: what a frame writes reaches the file together with
// the records, at the end of the frame and at least once a second, and the
// last-exit time on file never falls behind the time played.

#include "tests/core/state_fixture.h"

#include "core/GameIds.h"
#include "core/rules/PaoShangRun.h"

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

// A frame that changes only a record (a trade-run step, a tutorial step) is
// committed at its end like any other.
TEST_F(FrameCommitTest, AFrameThatChangesOnlyARecordIsCommittedAtItsEnd) {
  DataController::Player.currentPlotStep = 3;
  DataController::PaoShang.areaIndex = 2;
  DataController::EndFrame();
  RawSave raw(file_);
  EXPECT_NE(raw.Value(std::string(Ids::kPlayerKey))->find("\"currentPlotStep\":3"), std::string::npos);
  EXPECT_NE(raw.Value(std::string(Ids::kTradeRunKey))->find("\"areaIndex\":2"), std::string::npos);
}

// The cargo's lots are shared and changed in place: a change inside a lot,
// and nothing else, is a change of the trade run too.
TEST_F(FrameCommitTest, AChangeInsideACargoLotIsSaved) {
  GlobalConfig::PaoShangItemConfig = {Good("rice", "10-10")};
  PaoShangInfo& run = DataController::PaoShang;
  PaoShangRun::StartRun(run);
  PaoShangRun::Buy(run, std::make_shared<paoShangGeted>(run.items[0], 5));
  DataController::EndFrame();
  run.geteds[0]->count = 3;
  DataController::EndFrame();
  EXPECT_NE(RawSave(file_).Value(std::string(Ids::kTradeRunKey))->find("\"count\":3"), std::string::npos);
}

// Only what changed is written: a value or record the frame did not change
// keeps whatever the file holds.
TEST_F(FrameCommitTest, OnlyTheChangedKeysAndRecordsAreWritten) {
  RawSave raw(file_);
  raw.Exec("UPDATE entries SET value = 'marked' WHERE key IN ('save.settings', 'trip_a.trip')");
  DataController::SetAmount(C("exp", 5));
  DataController::EndFrame();
  WallClock::Advance(1);
  DataController::EndFrame();
  EXPECT_EQ(raw.Value(std::string(Ids::kSettingsKey)), "marked");
  EXPECT_EQ(TripOnFile(), "marked");
  DataController::YunYouRecords[0].secondsLeft = 4;
  DataController::EndFrame();
  EXPECT_NE(TripOnFile().find("\"secondsLeft\":4"), std::string::npos);
  EXPECT_EQ(raw.Value(std::string(Ids::kSettingsKey)), "marked");
}

TEST_F(FrameCommitTest, QuietFramesCommitOncePerSecondWithTheTimeAsLastExit) {
  RawSave raw(file_);
  DataController::EndFrame();
  EXPECT_EQ(raw.Value(std::string(Ids::kLastExitKey)), WallClock::FormatUtc(kStartTime));
  WallClock::Advance(1);
  DataController::EndFrame();
  EXPECT_EQ(raw.Value(std::string(Ids::kLastExitKey)), WallClock::FormatUtc(kStartTime + 1));
  // The offline check keeps the time loaded at start-up.
  EXPECT_EQ(DataController::LastExitTime, "");

  WallClock::Advance(30);
  DataController::EndFrame();
  EXPECT_EQ(raw.Value(std::string(Ids::kLastExitKey)), "2026-12-30T04:33:44Z");
}

// The stored last-exit time never falls back: a clock set back a day pays
// no offline time and leaves the time on file; when the clock is right
// again, only the real time away is paid.
TEST_F(FrameCommitTest, AClockSetBackThenForwardPaysOnlyTheTimeAway) {
  WallClock::Advance(60);
  DataController::EndFrame();
  const std::string played = WallClock::FormatUtc(kStartTime + 60);
  DataController::Reset();

  WallClock::SetNow(kStartTime - 86400);  // set back a day
  Start();
  EXPECT_EQ(DataController::GetOfflineMinutes(), 0);
  for (int second = 0; second < 10; ++second) {
    WallClock::Advance(1);
    DataController::EndFrame();
  }
  DataController::LastExitTime = WallClock::FormatUtc(WallClock::NowUnixSeconds());  // the quit
  DataController::SaveAll();
  EXPECT_EQ(RawSave(file_).Value(std::string(Ids::kLastExitKey)), played);
  DataController::Reset();

  WallClock::SetNow(kStartTime + 60 + 10 * 60);  // right again, ten minutes later
  Start();
  EXPECT_EQ(DataController::LastExitTime, played);
  EXPECT_EQ(DataController::GetOfflineMinutes(), 10);
}

// Daily keys of days before yesterday go when a new day is first seen, at a
// start or while playing across midnight.
TEST_F(FrameCommitTest, DailyKeysOfPastDaysAreRemovedWhenADayBegins) {
  auto saveDaily = [](const std::string& date) {
    DataController::Save("count.yunyou@" + date, 1);
    DataController::Save("m_claim@" + date, true);
  };
  saveDaily("2026-12-27");
  saveDaily("2026-12-29");
  saveDaily("2026-12-30");
  saveDaily("2027-01-05");  // a clock that was ahead
  DataController::Save("not@daily", 1);
  DataController::EndFrame();
  Restart();
  RawSave raw(file_);
  auto dates = [&] {
    std::string out;
    for (const char* date : {"2026-12-27", "2026-12-29", "2026-12-30", "2026-12-31", "2027-01-05"})
      if (raw.Value(std::string("count.yunyou@") + date) && raw.Value(std::string("m_claim@") + date))
        out += std::string(out.empty() ? "" : " ") + date;
    return out;
  };
  DataController::EndFrame();
  EXPECT_EQ(dates(), "2026-12-29 2026-12-30 2027-01-05");
  EXPECT_EQ(DataController::Load("count.yunyou@2026-12-27", 0), 0);

  // Midnight passes while playing.
  WallClock::SetNow(kStartTime + 20 * 3600);
  saveDaily("2026-12-31");
  DataController::EndFrame();
  EXPECT_EQ(dates(), "2026-12-30 2026-12-31 2027-01-05");
  EXPECT_EQ(raw.Value("not@daily"), "1");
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
