// The daily missions: the three states of a row, a claim paid once a day,
// missions sharing a counter, a target of zero, and the change of day with
// the panel open and after it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameIds.h"
#include "core/config/GlobalConfig.h"
#include "core/controllers/AudioController.h"
#include "core/controllers/ScreenNames.h"
#include "core/state/DataController.h"
#include "core/state/WallClock.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "screens/mission/MissionItem.h"
#include "screens/mission/MissionUI.h"
#include "tests/screens/FirstHourFixture.h"

namespace tolve::test {
namespace {

// Drives the missions panel in the running game scene and checks its row marks, texts and payouts
// against the balances. Progress goes into the counters of DataController, and the rows take their
// texts and marks from there when the panel opens, so a test counts first and opens afterwards, or
// closes and reopens to see later progress. A claim reaches the row by a tap or a direct
// OnGetClick, and its effect is read back from the balance and the mark. Missions added to
// GlobalConfig::MissionConfig must be in the table before the panel is opened.
constexpr std::string_view kPanelPath = "Canvas/SafeArea/MissionUI/Panel";

std::int64_t Balance(std::string_view id) { return DataController::GetAmount(id).rawValue; }

enum class Mark { Cant, Get, Geted };

// Reads the active flag of each mark itself, whatever its parents do. If the check of exactly one
// mark fails, the test still goes on: Geted wins over Get, and Cant is the answer when neither is
// active.
Mark MarkOf(const MissionItem& row) {
  const bool get = row.getBtn->ActiveSelf(), geted = row.getedBtn->ActiveSelf(), cant = row.cantBtn->ActiveSelf();
  EXPECT_EQ(get + geted + cant, 1) << "exactly one mark shows";
  return geted ? Mark::Geted : get ? Mark::Get : Mark::Cant;
}

MissionData Mission(std::string id, MissionType type, std::int32_t count, std::string_view currency, std::int64_t n) {
  MissionData m;
  m.id = std::move(id);
  // Built from m.id because the parameter id has already been moved from.
  m.name = "Mission " + m.id;
  m.type = type;
  m.count = count;
  m.reward = Currency(std::string(currency), Number(n));
  return m;
}

class MissionTest : public FirstHourTest {
 protected:
  void SetUp() override {
    FirstHourTest::SetUp();
    SaveAndStart(ReturningPlayer());
    // The comparison adds 1 for a button cue and 0 for other cues, so the total is the number of
    // button presses that sounded.
    sfx_ = AudioController::SfxRequested.Add([this](SfxType cue) { buttonSounds_ += cue == SfxType::button; });
  }
  void TearDown() override {
    // The listener captures this, so it is removed while the fixture still exists and before the
    // base class takes the scene down.
    AudioController::SfxRequested.Remove(sfx_);
    FirstHourTest::TearDown();
  }

  // Taps the real main screen button, so each call also adds one to buttonSounds_.
  MissionUI* OpenPanel() {
    EXPECT_TRUE(harness_->Tap("Canvas/SafeArea/GameUI/Pages/MainPage/mission"));
    return Panel<MissionUI>(Screens::kMissionUI);
  }
  // Calls Close directly, which adds no button sound, then lets the closing run out. Panel and row
  // pointers taken before this are to be fetched again after the next OpenPanel.
  void ClosePanel(MissionUI* panel) {
    panel->Close();
    Seconds(0.6);
  }
  // Uses ADD_FAILURE because the fatal ASSERT macros of gtest need a function returning void. An
  // unknown id therefore gives a failure and nullptr.
  static MissionItem* Row(MissionUI* panel, std::string_view id) {
    for (const auto& item : panel->Items())
      if (item->data.id == id) return item.Get();
    ADD_FAILURE() << "no row " << id;
    return nullptr;
  }
  // Progress belongs to the mission type, not to one mission, so missions of the same type move
  // forward together.
  static void Count(MissionType type, int times) {
    for (int i = 0; i < times; ++i) DataController::AddMissionProgress(type);
  }

  int buttonSounds_ = 0;
  engine::ListenerId sfx_ = 0;
};

TEST_F(MissionTest, AMissionGoesFromUnderWayToClaimableToClaimedAndPaysOnce) {
  // "Brew three pills": target 3, 2 Immortal Dew.
  Count(MissionType::liandan, 2);
  MissionUI* panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  MissionItem* row = Row(panel, "mission_liandan");
  EXPECT_EQ(row->countText->GetText(), "2/3");
  EXPECT_EQ(row->rewardText->GetText(), "2");
  EXPECT_EQ(MarkOf(*row), Mark::Cant);
  row->OnGetClick();
  EXPECT_EQ(Balance(Ids::kStoreGood), 0) << "an incomplete mission pays nothing";
  EXPECT_EQ(buttonSounds_, 1) << "only the main screen's button sounded";

  // One more brew counted; the open panel does not follow it.
  Count(MissionType::liandan, 1);
  EXPECT_EQ(MarkOf(*row), Mark::Cant);
  ClosePanel(panel);
  panel = OpenPanel();
  row = Row(panel, "mission_liandan");
  EXPECT_EQ(row->countText->GetText(), "3/3");
  EXPECT_EQ(MarkOf(*row), Mark::Get);

  const std::size_t notices = Controller().QueuedNoticeCount();
  // Goes through the real button, whose path contains the object name of the row, so the layout
  // and the wiring of the claim button are tested along with the payment.
  ASSERT_TRUE(harness_->Tap(std::string(kPanelPath) + "/Scroll/Content/" + row->Owner()->Name() + "/Claim"));
  EXPECT_EQ(Balance(Ids::kStoreGood), 2);
  EXPECT_EQ(MarkOf(*row), Mark::Geted);
  // Two taps on the main screen button and one on the claim button make 3; the direct OnGetClick
  // on the incomplete mission added none.
  EXPECT_EQ(buttonSounds_, 3);
  EXPECT_EQ(Controller().QueuedNoticeCount(), notices + 1) << "the gain floats up over the panel";
  // The claim is stored under the mission id joined with the day, which is why a new day finds no
  // claim.
  EXPECT_TRUE(DataController::IsObtained("mission_liandan@" + DataController::Today()));

  // A second press (a double tap) and a reopened panel pay nothing more.
  row->OnGetClick();
  ClosePanel(panel);
  panel = OpenPanel();
  EXPECT_EQ(MarkOf(*Row(panel, "mission_liandan")), Mark::Geted);
  EXPECT_EQ(Balance(Ids::kStoreGood), 2);
}

TEST_F(MissionTest, ACounterAboveTheTargetStillPaysOnceADay) {
  Count(MissionType::yunyou, 5);  // target 1, 5 xianyuanshi
  MissionUI* panel = OpenPanel();
  MissionItem* row = Row(panel, "mission_yunyou");
  // The text shows the raw counter, not one capped at the target.
  EXPECT_EQ(row->countText->GetText(), "5/1");
  row->OnGetClick();
  row->OnGetClick();
  // Two clicks leave 5, not 10: the payment is the reward once, neither per click nor per count
  // above the target.
  EXPECT_EQ(Balance(Ids::kXianyuanshi), 5);
  EXPECT_EQ(MarkOf(*row), Mark::Geted);
}

TEST_F(MissionTest, MissionsOfOneCounterAreClaimedEachOnItsOwnFlag) {
  auto& table = GlobalConfig::MissionConfig;
  table.push_back(Mission("mission_liandan_more", MissionType::liandan, 4, Ids::kLingshi, 500));
  table.push_back(Mission("mission_zero", MissionType::paoshang, 0, Ids::kXianyuanshi, 7));
  Count(MissionType::liandan, 3);
  MissionUI* panel = OpenPanel();
  ASSERT_EQ(panel->Items().size(), table.size());
  MissionItem* three = Row(panel, "mission_liandan");
  MissionItem* four = Row(panel, "mission_liandan_more");
  EXPECT_EQ(four->countText->GetText(), "3/4");
  EXPECT_EQ(MarkOf(*three), Mark::Get);
  EXPECT_EQ(MarkOf(*four), Mark::Cant);
  three->OnGetClick();
  EXPECT_EQ(MarkOf(*three), Mark::Geted);
  EXPECT_EQ(MarkOf(*four), Mark::Cant) << "the other mission keeps its own flag";

  // The fourth count brings the shared counter to 4, which completes the second mission while the
  // first stays claimed.
  Count(MissionType::liandan, 1);
  ClosePanel(panel);
  panel = OpenPanel();
  EXPECT_EQ(MarkOf(*Row(panel, "mission_liandan")), Mark::Geted);
  four = Row(panel, "mission_liandan_more");
  EXPECT_EQ(MarkOf(*four), Mark::Get);
  four->OnGetClick();
  // 300 were held before. The claim of mission_liandan pays in another currency, so the 500 comes
  // from this mission alone.
  EXPECT_EQ(Balance(Ids::kLingshi), 300 + 500);

  // A target of zero is claimable at once.
  MissionItem* zero = Row(panel, "mission_zero");
  EXPECT_EQ(MarkOf(*zero), Mark::Get);
  zero->OnGetClick();
  EXPECT_EQ(Balance(Ids::kXianyuanshi), 7);
}

TEST_F(MissionTest, EveryMissionStartsAgainAtLocalMidnight) {
  auto& table = GlobalConfig::MissionConfig;
  table.push_back(Mission("mission_zero", MissionType::paoshang, 0, Ids::kXianyuanshi, 7));
  // Five seconds before local midnight (local time is UTC here).
  const std::int64_t midnight = (kNow / 86400 + 1) * 86400;
  // The clock is set before counting so that the progress belongs to the day about to end.
  WallClock::SetNow(midnight - 5);
  Count(MissionType::yunyou, 1);
  Count(MissionType::mijing, 2);
  MissionUI* panel = OpenPanel();
  Row(panel, "mission_yunyou")->OnGetClick();
  Row(panel, "mission_zero")->OnGetClick();
  ASSERT_EQ(Balance(Ids::kXianyuanshi), 5 + 7);

  // Midnight passes with the panel open: the rows keep yesterday's marks,
  // and a claim pays only what today's counter has reached.
  WallClock::SetNow(midnight + 1);
  MissionItem* mijing = Row(panel, "mission_mijing");
  // This mark was drawn when the counter stood at 2 of 2, before midnight.
  EXPECT_EQ(MarkOf(*mijing), Mark::Get);
  mijing->OnGetClick();
  EXPECT_EQ(Balance(Ids::kXianyuanshi), 12) << "today's counter is 0 of 2";
  MissionItem* zero = Row(panel, "mission_zero");
  EXPECT_EQ(MarkOf(*zero), Mark::Geted);

  // Reopened: counters at 0, flags clear, so the zero-target mission pays
  // again today.
  ClosePanel(panel);
  panel = OpenPanel();
  for (const auto& item : panel->Items()) {
    SCOPED_TRACE(item->data.id);
    EXPECT_EQ(item->countText->GetText(), "0/" + std::to_string(item->data.count));
    // With the counters at 0, a row is claimable exactly when its target is 0 too.
    EXPECT_EQ(MarkOf(*item), item->data.count == 0 ? Mark::Get : Mark::Cant);
  }
  Row(panel, "mission_zero")->OnGetClick();
  EXPECT_EQ(Balance(Ids::kXianyuanshi), 19);
}

TEST_F(MissionTest, ThePanelListsTheTableInOrderAndHandsBackWhenClosed) {
  MissionUI* panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(DataController::CurrentPopup, PopupType::Mission);
  const auto& table = GlobalConfig::MissionConfig;
  ASSERT_EQ(panel->Items().size(), table.size());
  ASSERT_EQ(panel->itemParent->ChildCount(), table.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(panel->Items()[i]->data.id, table[i].id);
    EXPECT_EQ(panel->Items()[i]->nameText->GetText(), table[i].name);
    EXPECT_EQ(panel->Items()[i]->rewardText->GetText(), table[i].reward.count.ToString());
  }
  // The list is longer than its view and scrolls down to its last row.
  auto* scroll = harness_->Component<engine::ScrollView>(std::string(kPanelPath) + "/Scroll");
  ASSERT_NE(scroll, nullptr);
  // Measures anew on each call, because scrolling moves the row.
  const auto lastRow = [&] { return panel->Items().back()->GetTransform().WorldBounds(); };
  Seconds(0.5);  // the opening animation is over
  const engine::RectF view = scroll->GetTransform().WorldBounds();
  // Here y is the lower edge and grows upwards, so a smaller y means that the row reaches below
  // the view.
  EXPECT_LT(lastRow().y, view.y) << "the last row starts below the view";
  // Position 0 is the bottom end of the list; the frame stepped next lets the layout follow before
  // the bounds are read again.
  scroll->SetNormalizedPosition(0);
  harness_->StepFrames(1);
  EXPECT_GE(lastRow().y, view.y - 1);
  EXPECT_LE(lastRow().y + lastRow().h, view.y + view.h);

  int closed = 0;
  engine::Subscription heard(DataController::PopupClosed, [&] { ++closed; });
  ASSERT_TRUE(harness_->Tap(std::string(kPanelPath) + "/Close"));
  // The panel is already closing from the tap, so this second call must not raise PopupClosed
  // again.
  panel->Close();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(DataController::CurrentPopup, PopupType::GameUI);
}

TEST_F(MissionTest, AnEmptyMissionTableOpensAnEmptyList) {
  GlobalConfig::MissionConfig.clear();
  MissionUI* panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->Items().empty());
  EXPECT_EQ(panel->itemParent->ChildCount(), 0u);
}

}  // namespace
}  // namespace tolve::test
