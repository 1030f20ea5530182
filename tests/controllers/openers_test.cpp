// The screen openers: each opens its screen by name and makes its set-up
// call; a screen that is missing opens nothing; the offline earnings open
// only when there are minutes and an income, and otherwise (or when the
// screen is missing) the continuation runs at once.

#include <algorithm>
#include <functional>
#include <string>

#include "core/controllers/Popup.h"
#include "core/controllers/ResourceManager.h"
#include "core/controllers/ScreenNames.h"
#include "core/controllers/ScreenSetups.h"
#include "engine/assets/ComponentRegistry.h"
#include "tests/controllers/ControllerFixture.h"
#include "tests/support/TempAssets.h"

namespace tolve::test {
namespace {

// What the test screens were told.
struct Told {
  // Empty means that no test screen has been set up since the last reset.
  std::string screen;
  std::string values;
  // Kept rather than run, so a test chooses when the screen is "done" and can check that nothing
  // ran earlier.
  std::function<void()> callback;
};
// The screens are created from templates by the component registry, so a test has no instance to
// hand a recorder to; they report through this global instead. It must be reset between checks.
Told gTold;

// Replaces the whole record, callback included, so only the latest set-up call can be seen.
void Tell(std::string screen, std::string values, std::function<void()> callback = {}) {
  gTold = {std::move(screen), std::move(values), std::move(callback)};
}

// Popup lets the object be opened as a screen, and RewardPanel receives the opener's set-up call.
// The other test screens pair the two in the same way.
class TestReward : public Popup, public RewardPanel {
 public:
  void ShowReward(RewardType type, std::string id, std::string content, std::function<void()> onClose) override {
    // The arguments are joined into one string so that a single comparison covers them: daolv,
    // "d1" and "a companion" give "7/d1/a companion".
    Tell("RewardUI", std::to_string(static_cast<int>(type)) + "/" + id + "/" + content, std::move(onClose));
  }
};
class TestDialog : public Popup, public DialogPanel {
 public:
  void Show(std::function<void()> onDone) override { Tell("DialogUI", "", std::move(onDone)); }
};
class TestChallenge : public Popup, public ChallengePanel {
 public:
  void Setup(const ChallengeData& opponent) override { Tell("ChallengeUI", opponent.id); }
};
class TestChallengeResult : public Popup, public ChallengeResultPanel {
 public:
  void Setup(bool win, const ChallengeData& opponent, Popup* duel) override {
    // The duel is recorded by its owner's name, which shows that the right popup was passed on; a
    // null duel leaves that part empty.
    Tell("ChallengeResultUI", std::string(win ? "win" : "loss") + "/" + opponent.id + "/" + (duel ? duel->Owner()->Name() : ""));
  }
};
class TestLevelUp : public Popup, public LevelUpPanel {
 public:
  void SetOnDone(std::function<void()> onDone) override { Tell("LevelUpUI", "", std::move(onDone)); }
};
class TestLevelUpSuccess : public Popup, public LevelUpSuccessPanel {
 public:
  void Setup(std::string realm, std::function<void()> onClose) override {
    Tell("LevelUpSuccessUI", realm, std::move(onClose));
  }
};
class TestOffline : public Popup, public OfflineEarnPanel {
 public:
  void Show(std::int32_t minutes, std::function<void()> then) override {
    Tell("OfflineEarnUI", std::to_string(minutes), std::move(then));
  }
};

// The controller tests' assets plus a test panel for each opener's screen
// (all but those a test leaves out).
class OpenerTest : public ControllerTest {
 protected:
  void SetUp() override {
    ControllerTest::SetUp();
    gTold = {};
    using engine::ComponentRegistry;
    // These names must match the types Prepare writes into the templates, which are "Test"
    // followed by the screen's name.
    ComponentRegistry::Register<TestReward>("TestRewardUI");
    ComponentRegistry::Register<TestDialog>("TestDialogUI");
    ComponentRegistry::Register<TestChallenge>("TestChallengeUI");
    ComponentRegistry::Register<TestChallengeResult>("TestChallengeResultUI");
    ComponentRegistry::Register<TestLevelUp>("TestLevelUpUI");
    ComponentRegistry::Register<TestLevelUpSuccess>("TestLevelUpSuccessUI");
    ComponentRegistry::Register<TestOffline>("TestOfflineEarnUI");
  }
  void TearDown() override {
    assets_.reset();
    ControllerTest::TearDown();
  }

  // Call this before StartGame, so that the game starts with the temporary assets in place.
  // Screens named in leaveOut get no test template, which is how a test makes one missing.
  void Prepare(const std::vector<std::string>& leaveOut = {}) {
    const std::filesystem::path from = ControllerAssetRoot();
    assets_ = std::make_unique<TempAssets>("controllers-openers");
    CopyAssetFolders(from, assets_->Root(), {"style.json", "tables", "settings", "fonts", "sprites/ui", "templates"});
    for (const char* screen : {"RewardUI", "DialogUI", "ChallengeUI", "ChallengeResultUI", "LevelUpUI",
                               "LevelUpSuccessUI", "OfflineEarnUI", "DropMoneyUI"}) {
      if (std::find(leaveOut.begin(), leaveOut.end(), screen) != leaveOut.end()) continue;
      // DropMoneyUI has no set-up call to record, so a plain Popup will do; RewardUI, for example,
      // gets TestRewardUI.
      const std::string type = std::string(screen) == "DropMoneyUI" ? "Popup" : "Test" + std::string(screen);
      assets_->Write("templates/popups/" + std::string(screen) + ".json",
                     R"({"name": ")" + std::string(screen) + R"(", "components": [{"type": ")" + type + R"("}]})");
    }
  }

  std::unique_ptr<TempAssets> assets_;
};

TEST_F(OpenerTest, EachOpenerOpensItsScreenAndMakesItsSetUpCall) {
  Prepare();
  SavePlayer(false);
  StartGame();
  GameController& gc = Controller();
  ChallengeData opponent;
  opponent.id = "rival";
  int calls = 0;
  auto count = [&calls] { ++calls; };
  // Declared outside the table because the challenge result case fills it in when it runs.
  Popup* duel = nullptr;

  struct Case {
    std::function<void()> open;
    std::string screen;
    std::string values;
    bool hasCallback;
  };
  const Case cases[] = {
      {[&] { gc.ShowReward(RewardType::daolv, "d1", "a companion", count); }, "RewardUI", "7/d1/a companion", true},
      {[&] { gc.ShowDialog(count); }, "DialogUI", "", true},
      {[&] { gc.ShowChallenge(opponent); }, "ChallengeUI", "rival", false},
      {[&] {
         // The result needs a live duel popup. Opening it directly, not through ShowChallenge,
         // makes no set-up call, so the record holds only what the result screen was told.
         duel = ResourceManager::Instance().OpenPopup<Popup>(Screens::kChallengeUI);
         gc.ShowChallengeResult(true, opponent, duel);
       },
       "ChallengeResultUI", "win/rival/ChallengeUI", false},
      {[&] { gc.ShowLevelUp(count); }, "LevelUpUI", "", true},
      {[&] { gc.ShowLevelUpSuccess("Zhuji Early", count); }, "LevelUpSuccessUI", "Zhuji Early", true},
  };
  for (const Case& c : cases) {
    // Without the reset, an opener that skipped its set-up call could be judged by the previous
    // case's record.
    gTold = {};
    c.open();
    EXPECT_EQ(gTold.screen, c.screen);
    EXPECT_EQ(gTold.values, c.values) << c.screen;
    EXPECT_EQ(static_cast<bool>(gTold.callback), c.hasCallback) << c.screen;
    // Calling back() on an empty vector is undefined, so the test stops here instead.
    ASSERT_FALSE(SafeAreaChildren().empty());
    EXPECT_EQ(SafeAreaChildren().back(), c.screen);
    if (gTold.callback) gTold.callback();
  }
  // The reward, dialog, level-up and level-up success cases pass the counter; the two challenge
  // cases have no callback.
  EXPECT_EQ(calls, 4);  // each callback handed on as it was

  // The last two openers tell the test screens nothing, so only the topmost child shows that they
  // worked.
  gc.ShowDropMoney();
  EXPECT_EQ(SafeAreaChildren().back(), "DropMoneyUI");
  gc.OpenGameUI();
  EXPECT_EQ(SafeAreaChildren().back(), "GameUI");
}

TEST_F(OpenerTest, AScreenThatIsMissingOpensNothingAndRunsNothing) {
  Prepare({"RewardUI", "LevelUpUI"});
  SavePlayer(false);
  StartGame();
  const auto before = SafeAreaChildren();
  int calls = 0;
  Controller().ShowReward(RewardType::exp, "exp", "100", [&] { ++calls; });
  Controller().ShowLevelUp([&] { ++calls; });
  // Gives a callback that was put off to a later frame the chance to run and be counted. Unlike
  // the offline earnings, these openers drop the callback when their screen is missing.
  harness_->StepFrames(2);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(SafeAreaChildren(), before);
  EXPECT_TRUE(Logged("RewardUI", engine::LogLevel::Error));
  EXPECT_TRUE(Logged("LevelUpUI", engine::LogLevel::Error));
}

struct OfflineCase {
  const char* name;
  std::int64_t secondsAway;  // < 0: a first start, no last exit
  std::int64_t stonesPerSecond;
  bool screenThere;
  std::int32_t shownMinutes;  // 0: no screen, the continuation runs at once
};

class OfflineEarnings : public OpenerTest, public ::testing::WithParamInterface<OfflineCase> {};

TEST_P(OfflineEarnings, OpenOnlyWithMinutesAndAnIncome) {
  const OfflineCase c = GetParam();
  Prepare(c.screenThere ? std::vector<std::string>{} : std::vector<std::string>{"OfflineEarnUI"});
  SavePlayer(false);
  // Written before StartGame so that the exit time is there when the game starts. 7200 seconds
  // before kStartTime gives 120 minutes; a negative value writes no key at all, as on a first
  // start.
  if (c.secondsAway >= 0) DataController::Save(Ids::kLastExitKey, WallClock::FormatUtc(kStartTime - c.secondsAway));
  StartGame();
  // Set on the player once the game is running and before the check below, which depends on it.
  DataController::Player.xianyuSecondAddLingshi = Number(c.stonesPerSecond);

  int thens = 0;
  Controller().CheckOfflineEarnings([&] { ++thens; });
  if (c.shownMinutes > 0) {
    EXPECT_EQ(gTold.screen, "OfflineEarnUI");
    EXPECT_EQ(gTold.values, std::to_string(c.shownMinutes));
    // The opener must not run the continuation itself while the screen shows, or it would run
    // twice once the screen called it.
    EXPECT_EQ(thens, 0);  // the screen runs it when it is done
    ASSERT_TRUE(gTold.callback);
    gTold.callback();
    EXPECT_EQ(thens, 1);
  } else {
    EXPECT_EQ(gTold.screen, "");
    EXPECT_EQ(thens, 1);
  }

  // The minutes are taken by the first call: a second one never opens it.
  gTold = {};
  // Every case now has an income, so only the lack of minutes can keep the screen shut. In the
  // case that began without income, this shows that the first call used up the minutes although it
  // opened nothing.
  DataController::Player.xianyuSecondAddLingshi = Number(5);
  Controller().CheckOfflineEarnings([&] { ++thens; });
  EXPECT_EQ(gTold.screen, "");
  // One run from the first call and one at once from this call, whichever way the first went.
  EXPECT_EQ(thens, 2);
}

// Thirty seconds make no whole minute, and a day's 1440 minutes are cut to 720. The missing screen
// case has both minutes and income, so the absent template alone decides it. The names become test
// names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, OfflineEarnings,
    ::testing::Values(OfflineCase{"TwoHoursWithAnIncome", 2 * 3600, 5, true, 120},
                      OfflineCase{"TwoHoursWithoutIncome", 2 * 3600, 0, true, 0},
                      OfflineCase{"ThirtySeconds", 30, 5, true, 0},
                      OfflineCase{"ADayIsCappedAt720", 24 * 3600, 5, true, 720},
                      OfflineCase{"FirstStart", -1, 5, true, 0},
                      OfflineCase{"ScreenMissing", 2 * 3600, 5, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tolve::test
