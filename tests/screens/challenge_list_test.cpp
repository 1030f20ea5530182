// The duel list: one row per opponent in table order, the three looks of a
// row by the ladder position, a locked row that cannot be opened, an open
// row that opens its duel, the rows redrawn when a reward has been taken,
// and the list opened from the main screen.

#include <gtest/gtest.h>

#include <string>

#include "core/controllers/AudioController.h"
#include "core/controllers/ResourceManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "tests/screens/challenge_fixture.h"

namespace tolve::test {
namespace {

// Opens the duel list at a chosen ladder position and compares what its rows show with the
// opponent table and with sprites loaded by path. StartAt sets the position, OpenList shows the
// panel, and Rows reads the row components back for checking. Taps go through the harness at
// screen positions or object paths, so whatever lies on top of a button matters as much as the
// button. The later tests also follow the events and sounds that these actions raise.
engine::SpritePtr Sprite(std::string_view path) {
  return ResourceManager::Instance().Load<engine::Sprite>(path, ResourceType::Sprite);
}

class ChallengeListTest : public ChallengeTest {
 protected:
  // Lets one frame pass before handing the list back. The result can be null, so callers assert on
  // it before reading rows.
  ChallengeListUI* OpenList() {
    auto* list = Open<ChallengeListUI>(Screens::kChallengeListUI);
    harness_->StepFrames(1);
    return list;
  }
  // Taps the middle of an object on screen (the rows share their names, so
  // a path would always find the first).
  void TapObject(engine::SceneObject* object) {
    // Layout runs first so that the bounds read next match the current arrangement; a stale
    // rectangle would send the tap elsewhere.
    engine::UiLayout::Run();
    harness_->TapAt(object->GetTransform().WorldBounds().Center());
  }
};

TEST_F(ChallengeListTest, ListsEveryOpponentInTableOrderWithNameIconAndPower) {
  StartAt(0);
  ASSERT_NE(OpenList(), nullptr);
  const auto rows = Rows();
  ASSERT_EQ(rows.size(), GlobalConfig::ChallengeConfig.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(Row(i).id);
    EXPECT_EQ(rows[i]->Index(), static_cast<std::int32_t>(i));
    EXPECT_EQ(rows[i]->nameTxt->GetText(), Row(i).name);
    EXPECT_EQ(rows[i]->capacityText->GetText(), "Power " + Row(i).attack.ToString());
    EXPECT_EQ(rows[i]->icon->GetSprite(), Sprite("sprites/challenge/" + Row(i).id));
    // Two missing sprites would compare equal as null, so this check keeps the comparison above
    // meaningful.
    ASSERT_NE(rows[i]->icon->GetSprite(), nullptr);
  }
  // The streamed front() is evaluated only when the check fails, which is when errors_ has an
  // element.
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

enum class Look { Locked, Open, Beaten };

struct LadderCase {
  const char* name;
  std::int32_t beaten;  // -1: every opponent
};

class ChallengeRowLooksTest : public ChallengeListTest, public ::testing::WithParamInterface<LadderCase> {};

TEST_P(ChallengeRowLooksTest, EachRowShowsBeatenOpenOrLockedByTheLadder) {
  const auto count = static_cast<std::int32_t>(GlobalConfig::ChallengeConfig.size());
  // The -1 case becomes the table's size, an index no row has, so every row falls on the beaten
  // side.
  const std::int32_t beaten = GetParam().beaten < 0 ? count : GetParam().beaten;
  StartAt(beaten);
  ASSERT_NE(OpenList(), nullptr);
  const auto rows = Rows();
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(count));
  int locked = 0;
  for (std::int32_t i = 0; i < count; ++i) {
    SCOPED_TRACE(i);
    const ChallengeListItem& row = *rows[static_cast<std::size_t>(i)];
    // With beaten = 3, rows 0 to 2 are Beaten, row 3 is Open and rows from 4 on are Locked.
    const Look look = i < beaten ? Look::Beaten : i == beaten ? Look::Open : Look::Locked;
    EXPECT_EQ(row.lockImage->ActiveSelf(), look == Look::Locked);
    // Open and locked rows share the button sprite and caption; the lock image alone tells them
    // apart.
    EXPECT_EQ(row.challengeBtn->GetSprite(),
              Sprite(look == Look::Beaten ? "sprites/ui/btn_done" : "sprites/ui/btn_challenge"));
    EXPECT_EQ(row.challengeBtnText->GetText(), look == Look::Beaten ? "Beaten" : "Challenge");
    locked += look == Look::Locked;
  }
  if (beaten == count) {
    EXPECT_EQ(locked, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Ladder, ChallengeRowLooksTest,
                         ::testing::Values(LadderCase{"NewPlayer", 0}, LadderCase{"ThreeBeaten", 3},
                                           LadderCase{"AllBeaten", -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChallengeListTest, ALockedRowCannotBeOpenedAndTheOpenRowOpensItsDuel) {
  StartAt(1);
  ASSERT_NE(OpenList(), nullptr);
  std::vector<SfxType> cues;
  // Added once the list is open, so a cue raised by opening it is not counted.
  const auto listener = AudioController::SfxRequested.Add([&cues](SfxType cue) { cues.push_back(cue); });
  Seconds(0.5);  // the list's opening animation

  // The lock lies over the button of a locked row and takes the tap.
  TapObject(Rows()[2]->challengeBtn->Owner());
  EXPECT_EQ(Duel(), nullptr);
  EXPECT_TRUE(cues.empty());

  TapObject(Rows()[1]->challengeBtn->Owner());
  ChallengeUI* duel = Duel();
  ASSERT_NE(duel, nullptr);
  EXPECT_EQ(duel->data.id, Row(1).id);
  // One cue in total: the tap on the locked row added none, the tap on the open row added its own.
  ASSERT_EQ(cues.size(), 1u);
  EXPECT_EQ(cues[0], SfxType::button);
  AudioController::SfxRequested.Remove(listener);
}

TEST_F(ChallengeListTest, RowsRedrawWhenTheListChangesAndAreBuiltAfreshWhenShownAgain) {
  StartAt(0);
  ChallengeListUI* list = OpenList();
  ASSERT_NE(list, nullptr);
  // Position 2 makes row 1 beaten, row 2 open and row 3 locked.
  DataController::Player.challengeIndex = 2;
  DataController::ChallengeListChanged.Raise();
  const auto rows = Rows();
  EXPECT_EQ(rows[1]->challengeBtnText->GetText(), "Beaten");
  EXPECT_FALSE(rows[2]->lockImage->ActiveSelf());
  EXPECT_TRUE(rows[3]->lockImage->ActiveSelf());

  list->Owner()->SetActive(false);
  list->Owner()->SetActive(true);
  harness_->StepFrames(1);
  // Old rows left beside the new ones would make this count exceed the table's size.
  EXPECT_EQ(Rows().size(), GlobalConfig::ChallengeConfig.size());
}

TEST_F(ChallengeListTest, TheMainScreensDuelButtonOpensTheListWhichLeavesTheCurrentPopup) {
  StartAt(0);
  ASSERT_EQ(DataController::CurrentPopup, PopupType::GameUI);
  ASSERT_TRUE(harness_->Tap("Canvas/SafeArea/GameUI/Pages/MainPage/challenge"));
  ChallengeListUI* list = List();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(DataController::CurrentPopup, PopupType::GameUI);
  Seconds(0.5);

  ASSERT_TRUE(harness_->Tap("Canvas/SafeArea/ChallengeListUI/Panel/Close"));
  // Closing has begun and the closed event has already been raised, while the panel still exists.
  EXPECT_TRUE(list->IsClosing());
  EXPECT_EQ(popupClosedCount, 1);
  Seconds(0.6);
  // Looks the list up again instead of using the earlier pointer, whose object is gone by now.
  EXPECT_EQ(List(), nullptr);
}

}  // namespace
}  // namespace tolve::test
