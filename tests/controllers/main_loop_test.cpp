// The main loop: the one-second tick on every 51st fixed step and the
// notice slot on every 25th, auto-clicks, the two incomes, and the currency
// notices queued by clicks and grants.

#include <string>

#include "core/controllers/ScreenNames.h"
#include "engine/base/Event.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "tests/controllers/ControllerFixture.h"

namespace tolve::test {
namespace {

// Drives the game one fixed step at a time and checks on which steps the loop does its work. Steps
// are counted from BuildGame in SetUp, so a test that steps further before its first check shifts
// all its later numbers. A tick advances GameClock, makes an auto-click and pays the incomes; a
// notice slot takes notices from the controller's queue and puts one in the safe area. Clicks
// raised through MainClicked reach both the game and the fixture's own counter, so the tests can
// compare clicks made, balances, queue length and notices on screen.
class MainLoopTest : public ControllerTest {
 protected:
  void SetUp() override {
    ControllerTest::SetUp();
    SavePlayer(false);
    BuildGame();  // the loop starts here; every later frame is one fixed step
    clicks_ = engine::Subscription(DataController::MainClicked, [this] { ++clickCount_; });
  }
  void TearDown() override {
    // The handler captures this fixture, so it is dropped before the base tears the game down.
    clicks_.Reset();
    ControllerTest::TearDown();
  }

  int clickCount_ = 0;
  engine::Subscription clicks_;
};

// Three notices meet the slots at steps 25, 50 and 75, while the ticks fall on 51 and 102. The
// checks sit one step before and on each boundary, so a period off by one fails.
TEST_F(MainLoopTest, TheTickComesOnEvery51stStepAndTheNoticeSlotOnEvery25th) {
  Controller().QueueCurrencyNotice(C(Ids::kLingshi, 1), true);
  Controller().QueueCurrencyNotice(C(Ids::kLingshi, 2), true);
  Controller().QueueCurrencyNotice(C(Ids::kLingshi, 3), true);

  harness_->StepFixedSteps(24);
  EXPECT_EQ(CountInSafeArea("CurrencyNotice"), 0u);
  harness_->StepFixedSteps(1);  // step 25
  EXPECT_EQ(CountInSafeArea("CurrencyNotice"), 1u);
  harness_->StepFixedSteps(24);
  EXPECT_EQ(CountInSafeArea("CurrencyNotice"), 1u);
  EXPECT_EQ(DataController::GameClock, Number(0));
  harness_->StepFixedSteps(1);  // step 50: a notice slot, not yet a tick
  EXPECT_EQ(CountInSafeArea("CurrencyNotice"), 2u);
  EXPECT_EQ(DataController::GameClock, Number(0));
  harness_->StepFixedSteps(1);  // step 51
  EXPECT_EQ(DataController::GameClock, Number(1));
  harness_->StepFixedSteps(50);
  EXPECT_EQ(DataController::GameClock, Number(1));
  harness_->StepFixedSteps(1);  // step 102
  EXPECT_EQ(DataController::GameClock, Number(2));
  // The third notice went at step 75, and the slot at step 100 found the queue empty.
  EXPECT_EQ(Controller().QueuedNoticeCount(), 0u);
}

// Step 1275 is both the 25th tick and the 51st notice slot: the tick runs
// first, so the click it makes is shown in the same step.
TEST_F(MainLoopTest, AtStep1275TheTickRunsBeforeTheNoticeSlot) {
  // 1274 is 24 * 51 + 50, so 24 ticks have run and the next step completes both 25 * 51 and 51 *
  // 25.
  harness_->StepFixedSteps(1274);
  EXPECT_EQ(DataController::GameClock, Number(24));
  EXPECT_EQ(Controller().QueuedNoticeCount(), 0u);
  DataController::Player.autoClickTime = 1;
  const std::size_t before = CountInSafeArea("CurrencyNotice");
  harness_->StepFixedSteps(1);
  EXPECT_EQ(DataController::GameClock, Number(25));
  EXPECT_EQ(clickCount_, 1);
  // Had the slot run first, the click's notice would still be queued here and the count on screen
  // would not have grown.
  EXPECT_EQ(Controller().QueuedNoticeCount(), 0u);
  EXPECT_EQ(CountInSafeArea("CurrencyNotice"), before + 1);
}

TEST_F(MainLoopTest, AutoClickTimeClicksAtTheNextThreeTicksAndThenKeepsFalling) {
  DataController::Player.autoClickTime = 3;
  // Each row holds the total clicks and the time left after one more tick. From 3, the ticks leave
  // 2, 1 and 0 with a click each; later ticks go on to -1 and -2 without one, so a spent timer is
  // zero or less, not just zero.
  const int expected[][2] = {{1, 2}, {2, 1}, {3, 0}, {3, -1}, {3, -2}};
  for (const auto& [clicks, timeLeft] : expected) {
    harness_->StepFixedSteps(51);
    EXPECT_EQ(clickCount_, clicks);
    EXPECT_EQ(DataController::Player.autoClickTime, timeLeft);
  }
}

TEST_F(MainLoopTest, WithoutIncomesATickChangesNoBalanceButTheClockAdvances) {
  // These hold the test's premise: if a fresh save earned anything, unchanged balances would no
  // longer be the right result.
  ASSERT_EQ(DataController::GetExpPerSecond(), Number(0));
  ASSERT_EQ(DataController::Player.xianyuSecondAddLingshi, Number(0));
  const Number exp = DataController::GetAmount(Ids::kExp);
  const Number stones = DataController::GetAmount(Ids::kLingshi);
  // Counting the event catches a payment of zero, which the balance checks alone would miss.
  int changes = 0;
  engine::Subscription changed(DataController::CurrencyChanged, [&](Currency) { ++changes; });
  harness_->StepFixedSteps(51);
  EXPECT_EQ(DataController::GameClock, Number(1));
  EXPECT_EQ(DataController::GetAmount(Ids::kExp), exp);
  EXPECT_EQ(DataController::GetAmount(Ids::kLingshi), stones);
  EXPECT_EQ(changes, 0);
}

TEST_F(MainLoopTest, IncomesArePaidEveryTickAndNeverShowANotice) {
  DataController::Player.xianyuSecondAddLingshi = Number(7);
  const Number stones = DataController::GetAmount(Ids::kLingshi);
  // Three ticks pay 3 * 7 = 21. The ticks at 51 and 102 are followed by notice slots within these
  // 153 steps, so a notice from them would be on screen, while one from the tick at 153 would
  // still be queued; hence both checks below.
  harness_->StepFixedSteps(51 * 3);
  EXPECT_EQ(DataController::GetAmount(Ids::kLingshi), stones + 21);
  EXPECT_EQ(Controller().QueuedNoticeCount(), 0u);
  EXPECT_EQ(CountInSafeArea("CurrencyNotice"), 0u);
}

TEST_F(MainLoopTest, AClickOnTheMainScreenQueuesOneGainNoticeOfItsExperience) {
  harness_->StepFrames(2);
  // A click's gain is queued only while the main screen is the current popup, so this must hold
  // before the click.
  ASSERT_EQ(DataController::CurrentPopup, PopupType::GameUI);
  const Number exp = DataController::GetAmount(Ids::kExp);
  const Number perClick = DataController::GetClickExp() * DataController::Player.doubleMoneyLevel;
  DataController::MainClicked.Raise();
  EXPECT_EQ(DataController::GetAmount(Ids::kExp), exp + perClick);
  ASSERT_EQ(Controller().QueuedNoticeCount(), 1u);
  // With the two frames above this makes 27 steps, which pass the slot at 25 but not the one at
  // 50.
  harness_->StepFixedSteps(25);
  EXPECT_EQ(harness_->TextOf("Canvas/SafeArea/CurrencyNotice"), "+Exp x" + perClick.ToString());
}

TEST_F(MainLoopTest, TenFastClicksAreShownOneEveryHalfSecond) {
  harness_->StepFrames(2);  // to the first notice slot's phase: slots at 25, 50, ... steps
  const std::uint64_t start = engine::Time::FixedStepCount();
  for (int i = 0; i < 10; ++i) DataController::MainClicked.Raise();
  ASSERT_EQ(Controller().QueuedNoticeCount(), 10u);
  std::vector<std::uint64_t> shownAt;
  std::size_t queued = 10;
  // Ten slots need at most 250 steps, so the limit of 300 only ends the loop when notices stop
  // being taken.
  for (int step = 0; step < 300 && queued > 0; ++step) {
    harness_->StepFixedSteps(1);
    // A shorter queue marks a step that took a notice. Two taken in one step would add a single
    // entry and fail the size check below.
    if (Controller().QueuedNoticeCount() < queued) {
      queued = Controller().QueuedNoticeCount();
      shownAt.push_back(engine::Time::FixedStepCount() - start);
    }
  }
  ASSERT_EQ(shownAt.size(), 10u);
  for (std::size_t i = 1; i < shownAt.size(); ++i) EXPECT_EQ(shownAt[i] - shownAt[i - 1], 25u);
  EXPECT_LE(shownAt.front(), 25u);
}

TEST_F(MainLoopTest, NoticesAreQueuedOnlyForTheCurrentPopup) {
  DataController::CurrentPopup = PopupType::GameUI;
  DataController::Add(C(Ids::kLingshi, 5), PopupType::GameUI);
  DataController::Add(C(Ids::kLingshi, 5), PopupType::YunYou);
  DataController::Spend(C(Ids::kLingshi, 1), PopupType::GameUI);
  DataController::Add(C(Ids::kLingshi, 5), PopupType::None);
  // Only the gain and the spend given for GameUI count; the amounts given for YunYou and None
  // change the balance without a notice.
  EXPECT_EQ(Controller().QueuedNoticeCount(), 2u);

  DataController::CurrentPopup = PopupType::YunYou;
  DataController::MainClicked.Raise();  // a click while a tab page is in front
  EXPECT_EQ(Controller().QueuedNoticeCount(), 2u);

  // Assigning CurrentPopup opened no panel over the main screen, and both notices queued earlier
  // are still shown.
  harness_->StepFixedSteps(25);
  EXPECT_EQ(harness_->TextOf("Canvas/SafeArea/CurrencyNotice"), "+Spirit Stones x5");
  harness_->StepFixedSteps(25);
  // The first notice is still up and has the same name, so a path could find the wrong one; the
  // newest is the last child.
  auto children = SafeArea()->Children();
  auto* text = children.back()->GetComponentInChildren<engine::Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetText(), "-Spirit Stones x1");
}

}  // namespace
}  // namespace tolve::test
