// The alchemy furnace: the three outcomes of a brew and their bands, the
// fire that saves a failed brew, the costs that are tested and paid, the
// upgrade level by level up to the last furnace, the fire switch, the
// buttons' looks and the panel's texts. The rules behind them are tested
// headless in tests/core/rules_liandan_test.cpp.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameIds.h"
#include "core/config/GlobalConfig.h"
#include "core/controllers/ResourceManager.h"
#include "core/controllers/ScreenNames.h"
#include "core/state/DataController.h"
#include "core/state/GameRandom.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/alchemy/LianDanLuUI.h"
#include "tests/screens/FirstHourFixture.h"

namespace tolve::test {
namespace {

using Outcome = LianDanLuUI::Outcome;

// Drives the alchemy panel by taps and by direct calls to its handlers, then reads the result from
// the global balances, the player record, the panel's texts and the toasts. A test starts a saved
// player with Start, sets the balances, opens the panel with OpenFurnace and scripts the rolls
// just before a brew. That order matters: the player's fire switch and furnace level are loaded at
// the start, while balances may also change under an open panel, which has to follow them. A
// scripted roll that is left over shows that a brew stopped before rolling.
constexpr std::string_view kPanelPath = "Canvas/SafeArea/LianDanLuUI/Panel";

std::int64_t Balance(std::string_view id) { return DataController::GetAmount(id).rawValue; }
// Replaces the amount held instead of adding to it, so a test can also lower a balance.
void SetBalance(std::string_view id, std::int64_t n) { DataController::SetAmount(Currency(std::string(id), Number(n))); }

class FurnaceTest : public FirstHourTest {
 protected:
  // A returning player at realm level 1 (a tap gives 20 experience) at the
  // first furnace (50 stones and 1 dew a brew, x30 experience, success
  // below 0.6, perfect below 0.05 + Qi Sense / 100).
  void Start(bool fireOn = false, std::int32_t furnaceLevel = 0) {
    // The switch and the level go into the saved player, so the game loads them as it would for
    // someone coming back.
    PlayerInfo player = ReturningPlayer();
    player.useLiandanFire = fireOn;
    player.lianDanluLevel = furnaceLevel;
    SaveAndStart(player);
  }
  LianDanLuUI* OpenFurnace() {
    // EXPECT is used because ASSERT cannot stand in a function that returns a value. Callers check
    // the returned pointer before using it.
    EXPECT_TRUE(harness_->Tap("Canvas/SafeArea/GameUI/Pages/MainPage/liandanlu"));
    return Panel<LianDanLuUI>(Screens::kLianDanLuUI);
  }
  // Gives exactly the price of that many brews at the first furnace and nothing over:
  // Affordable(2) sets 100 stones and 2 dew. Pill fire is left for the test to set.
  static void Affordable(std::int64_t brews) {
    SetBalance(Ids::kLingshi, 50 * brews);
    SetBalance(Ids::kStoreGood, brews);
  }
  // The name of the look the button shows.
  static std::string Look(const engine::Ref<engine::Button>& button) {
    // Sprites are compared as handles, not by their pixels, so this relies on the resource manager
    // giving the same sprite for the same name.
    const engine::SpritePtr& shown = button->Owner()->GetComponent<engine::Image>()->GetSprite();
    for (const char* name : {"sprites/ui/btn_primary", "sprites/ui/btn_secondary", "sprites/ui/btn_disabled"}) {
      if (shown == ResourceManager::Instance().Load<engine::Sprite>(name, ResourceType::Sprite)) return name;
    }
    return "<other>";
  }
  std::vector<std::string> Toasts() {
    std::vector<std::string> out;
    for (engine::SceneObject* c : SafeArea()->Children()) {
      // A toast that is already being destroyed can still be among the children and must not be
      // counted.
      if (c->Name() != "Toast" || c->IsBeingDestroyed()) continue;
      if (auto* t = c->GetComponentInChildren<engine::Text>(true)) out.push_back(t->GetText());
    }
    return out;
  }
};

// ---- Outcomes --------------------------------------------------------------------------

struct BrewCase {
  // Becomes the last part of the test's name, so it has to be unique and made of letters and
  // digits.
  const char* name;
  bool fireOn;
  std::int64_t fire;   // pill fire held
  // Each point adds 0.01 to the perfect chance.
  std::int64_t qigan;
  double roll;
  Outcome outcome;
  // Experience held after the brew.
  std::int64_t exp;
  std::int64_t fireLeft;
};

// FurnaceTest is no parameter test itself, so the parameter interface is added here and the plain
// TEST_F cases can go on using the same fixture.
class FurnaceOutcomeTest : public FurnaceTest, public ::testing::WithParamInterface<BrewCase> {};

TEST_P(FurnaceOutcomeTest, TheRollFallsInItsBand) {
  const BrewCase& c = GetParam();
  Start(c.fireOn);
  Affordable(1);
  SetBalance(Ids::kFurnaceFire, c.fire);
  SetBalance(Ids::kQigan, c.qigan);
  LianDanLuUI* furnace = OpenFurnace();
  ASSERT_NE(furnace, nullptr);

  // One roll is scripted and none may be left after the tap: the outcome is decided by a single
  // roll, also when the fire saves the brew.
  GameRandom::Script({c.roll});
  ASSERT_TRUE(harness_->Tap(std::string(kPanelPath) + "/Brew"));
  EXPECT_EQ(GameRandom::ScriptLeft(), 0u);
  EXPECT_EQ(furnace->LastOutcome(), c.outcome);
  EXPECT_EQ(Balance(Ids::kExp), c.exp);
  EXPECT_EQ(Balance(Ids::kFurnaceFire), c.fireLeft);
  // Paid and counted whatever the outcome.
  EXPECT_EQ(Balance(Ids::kLingshi), 0);
  EXPECT_EQ(Balance(Ids::kStoreGood), 0);
  EXPECT_EQ(DataController::GetMissionProgress(MissionType::liandan), 1);
  EXPECT_EQ(DataController::Player.lianDanCount, 1);
  // A rescued pill shows no failure message; the toast belongs to the failed outcome alone.
  EXPECT_EQ(Toasts(), c.outcome == Outcome::Failed ? std::vector<std::string>{"The pill crumbled to ash."}
                                                   : std::vector<std::string>{});
}

// The fields of a case are name, fire switched on, fire held, Qi Sense, roll, outcome, experience
// and fire left. A normal pill gives 20 experience a tap x 30 = 600. Rolls sit on a boundary and
// just under it, so that a change from < to <= would be caught.
INSTANTIATE_TEST_SUITE_P(
    Cases, FurnaceOutcomeTest,
    ::testing::Values(
        // Perfect below 0.05, normal up to 0.6, both strict; a perfect pill
        // pays three normal ones.
        BrewCase{"PerfectAtZero", false, 0, 0, 0.0, Outcome::Best, 1800, 0},
        BrewCase{"NormalAtThePerfectChance", false, 0, 0, 0.05, Outcome::Normal, 600, 0},
        BrewCase{"NormalJustBelowSuccess", false, 0, 0, 0.5999, Outcome::Normal, 600, 0},
        BrewCase{"FailsAtTheSuccessChance", false, 0, 0, 0.6, Outcome::Failed, 0, 0},
        BrewCase{"FailsAtOne", false, 5, 0, 1.0, Outcome::Failed, 0, 5},
        // Qi Sense 20 adds 0.2 to the perfect chance.
        BrewCase{"QiSenseWidensPerfect", false, 0, 20, 0.2499, Outcome::Best, 1800, 0},
        BrewCase{"QiSenseEdge", false, 0, 20, 0.25, Outcome::Normal, 600, 0},
        // Qi Sense 55: the perfect chance reaches the success chance and the
        // normal band is empty.
        BrewCase{"NoNormalBand", false, 0, 55, 0.5999, Outcome::Best, 1800, 0},
        BrewCase{"NoNormalBandFails", false, 0, 55, 0.6, Outcome::Failed, 0, 0},
        // The fire saves a failure as a normal pill and burns; a success
        // keeps it.
        BrewCase{"FireSavesAFailure", true, 2, 0, 0.9, Outcome::Rescued, 600, 1},
        BrewCase{"FireKeptOnANormalPill", true, 2, 0, 0.3, Outcome::Normal, 600, 2},
        BrewCase{"FireKeptOnAPerfectPill", true, 1, 0, 0.01, Outcome::Best, 1800, 1},
        BrewCase{"FireOffIsNotUsed", false, 2, 0, 0.9, Outcome::Failed, 0, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FurnaceTest, GainsFollowTheExperienceOfATapAtTheMomentOfTheBrew) {
  Start();
  Affordable(2);
  LianDanLuUI* furnace = OpenFurnace();
  ASSERT_NE(furnace, nullptr);
  EXPECT_EQ(furnace->addExpText->GetText(), "Qi Gathering Pill: +600 Exp");
  EXPECT_EQ(furnace->addBestExpText->GetText(), "Perfect Qi Gathering Pill: +1800 Exp");

  // Talent 100 doubles the tap: 40 a tap.
  SetBalance(Ids::kTianfu, 100);
  // The numbers below rest on this, so the test stops here if the talent does not give 40.
  ASSERT_EQ(DataController::GetClickExp().rawValue, 40);
  // The first brew rolls a normal pill, the second a perfect one.
  GameRandom::Script({0.3, 0.0});
  furnace->OnLianDan();
  // 40 x 30 = 1200, although the panel was opened when a tap gave 20: the gain is worked out at
  // the brew, not at the opening.
  EXPECT_EQ(Balance(Ids::kExp), 1200);
  furnace->OnLianDan();
  // The perfect pill adds 3 x 1200 = 3600 to the 1200 already held.
  EXPECT_EQ(Balance(Ids::kExp), 1200 + 3600);
  EXPECT_EQ(furnace->addExpText->GetText(), "Qi Gathering Pill: +1200 Exp") << "redrawn after the brew";
  EXPECT_EQ(DataController::Player.lianDanCount, 2);
}

// ---- Refusals ----------------------------------------------------------------------------

TEST_F(FurnaceTest, ABrewThatCannotBePaidChangesNothing) {
  struct Case {
    const char* name;
    bool fireOn;
    std::int64_t fire, stones, dew;
    const char* toast;
  };
  // Each case lacks one thing and has plenty of the others, so the toast names the true cause.
  // NoDew has the switch on with one fire held, which also shows that the fire is not burnt when
  // the dew is missing.
  const Case cases[] = {
      {"FireOnWithoutFire", true, 0, 500, 5, "Not enough Pill Fire"},
      {"TooFewStones", false, 0, 49, 5, "Not enough Spirit Stones"},
      {"NoDew", true, 1, 500, 0, "Not enough Immortal Dew"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The test framework calls these once a test, not once a case. Calling them by hand gives each
    // case a fresh game; the TearDown of the last case is the framework's own.
    TearDown();
    SetUp();
    Start(c.fireOn);
    SetBalance(Ids::kFurnaceFire, c.fire);
    SetBalance(Ids::kLingshi, c.stones);
    SetBalance(Ids::kStoreGood, c.dew);
    LianDanLuUI* furnace = OpenFurnace();
    ASSERT_NE(furnace, nullptr);
    // A roll of 0.0 would make a perfect pill, so a brew that slipped through would show in the
    // experience as well as in the unused roll.
    GameRandom::Script({0.0});
    furnace->OnLianDan();
    EXPECT_EQ(GameRandom::ScriptLeft(), 1u) << "no roll";
    EXPECT_EQ(Balance(Ids::kFurnaceFire), c.fire);
    EXPECT_EQ(Balance(Ids::kLingshi), c.stones);
    EXPECT_EQ(Balance(Ids::kStoreGood), c.dew);
    EXPECT_EQ(Balance(Ids::kExp), 0);
    EXPECT_EQ(DataController::GetMissionProgress(MissionType::liandan), 0);
    EXPECT_EQ(DataController::Player.lianDanCount, 0);
    EXPECT_EQ(Toasts(), std::vector<std::string>{c.toast});
  }
}

TEST_F(FurnaceTest, EveryCostEntryIsTestedAndPaidWhileTwoAreShown) {
  Start();
  // A furnace row of three costs: the third is short at first.
  GlobalConfig::LianDanLuConfig[0].cost.push_back(Currency(std::string(Ids::kFurnaceMaterial), Number(2)));
  Affordable(1);
  // One of the two that the added cost asks for.
  SetBalance(Ids::kFurnaceMaterial, 1);
  LianDanLuUI* furnace = OpenFurnace();
  ASSERT_NE(furnace, nullptr);
  // The panel has texts for the first two costs; the third is charged without being displayed.
  EXPECT_EQ(furnace->lingshiCostText->GetText(), "50/50");
  EXPECT_EQ(furnace->lingcaoCostText->GetText(), "1/1");

  furnace->OnLianDan();
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Not enough Furnace Stone"});
  // The stones alone would have sufficed, yet they are untouched: all costs are tested before the
  // first one is taken. Paying while testing would lose 50 stones here.
  EXPECT_EQ(Balance(Ids::kLingshi), 50);

  SetBalance(Ids::kFurnaceMaterial, 2);
  GameRandom::Script({0.3});
  furnace->OnLianDan();
  EXPECT_EQ(Balance(Ids::kLingshi), 0);
  EXPECT_EQ(Balance(Ids::kStoreGood), 0);
  EXPECT_EQ(Balance(Ids::kFurnaceMaterial), 0);
  EXPECT_EQ(Balance(Ids::kExp), 600);
}

// ---- Upgrades -------------------------------------------------------------------------------

TEST_F(FurnaceTest, UpgradesMoveOneRowAtATimeAndStopAtTheLast) {
  Start();
  const auto& rows = GlobalConfig::LianDanLuConfig;
  ASSERT_GE(rows.size(), 3u);
  // One short of the five that the first upgrade costs.
  SetBalance(Ids::kFurnaceMaterial, 4);
  LianDanLuUI* furnace = OpenFurnace();
  ASSERT_NE(furnace, nullptr);
  EXPECT_EQ(furnace->xtCostText->GetText(), "4/" + std::to_string(rows[0].upgradeCount));

  // Too little material: refused, nothing taken.
  furnace->OnUpgrade();
  EXPECT_EQ(DataController::Player.lianDanluLevel, 0);
  EXPECT_EQ(Balance(Ids::kFurnaceMaterial), 4);
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Not enough Furnace Stone"});

  // The first upgrade moves from row 0 to row 1.
  SetBalance(Ids::kFurnaceMaterial, 1000);
  ASSERT_TRUE(harness_->Tap(std::string(kPanelPath) + "/Upgrade"));
  EXPECT_EQ(DataController::Player.lianDanluLevel, 1);
  // The price stands in the row that is left, not in the one that is reached.
  EXPECT_EQ(Balance(Ids::kFurnaceMaterial), 1000 - rows[0].upgradeCount);
  EXPECT_EQ(furnace->nameText->GetText(), rows[1].name);
  EXPECT_EQ(furnace->danNameText->GetText(), rows[1].danName);

  // Up to the last row, which offers no upgrade and takes nothing.
  std::int64_t material = Balance(Ids::kFurnaceMaterial);
  // Each turn leaves row level and pays that row's price; the last row is never left. With three
  // rows the loop runs once, for level 1. Writing level + 1 < size avoids subtracting from an
  // unsigned size.
  for (std::size_t level = 1; level + 1 < rows.size(); ++level) {
    furnace->OnUpgrade();
    material -= rows[level].upgradeCount;
  }
  EXPECT_EQ(DataController::Player.lianDanluLevel, static_cast<std::int32_t>(rows.size()) - 1);
  EXPECT_EQ(Balance(Ids::kFurnaceMaterial), material);
  EXPECT_TRUE(furnace->AtLastLevel());
  EXPECT_FALSE(furnace->upgradeButton->Owner()->ActiveSelf());
  EXPECT_TRUE(furnace->maxLevelObj->ActiveSelf());
  // Calls the handler directly, past the hidden button, so the handler itself has to refuse at the
  // last level.
  furnace->OnUpgrade();
  EXPECT_EQ(DataController::Player.lianDanluLevel, static_cast<std::int32_t>(rows.size()) - 1);
  EXPECT_EQ(Balance(Ids::kFurnaceMaterial), material);
  EXPECT_EQ(furnace->nameText->GetText(), rows.back().name);
}

TEST_F(FurnaceTest, ALevelBeyondTheTableShowsAndBrewsAtTheLastFurnace) {
  // Level 99 stands for a saved level with no row in the table. It has to be held to the last row,
  // or the lookup would run past the end.
  Start(false, 99);
  const LianDanLuData& last = GlobalConfig::LianDanLuConfig.back();
  // Gives the last row's price exactly, whatever currencies it lists.
  for (const Currency& c : last.cost) SetBalance(c.currency, c.count.rawValue);
  LianDanLuUI* furnace = OpenFurnace();
  ASSERT_NE(furnace, nullptr);
  EXPECT_EQ(furnace->nameText->GetText(), last.name);
  EXPECT_TRUE(furnace->maxLevelObj->ActiveSelf());
  GameRandom::Script({0.3});
  furnace->OnLianDan();
  // The 20 experience of a tap times the last row's multiplier: the brew, like the name shown,
  // uses the last furnace.
  EXPECT_EQ(Balance(Ids::kExp), 20 * last.danMultExp);
}

// ---- The fire switch and the texts ----------------------------------------------------------

TEST_F(FurnaceTest, TheFireSwitchTurnsOnOnlyWithFireInStockAndIsSavedWithThePlayer) {
  Start();
  SetBalance(Ids::kFurnaceFire, 0);
  LianDanLuUI* furnace = OpenFurnace();
  ASSERT_NE(furnace, nullptr);
  EXPECT_FALSE(furnace->useFireToggle->ActiveSelf());
  // "Pill Fire (0)" cannot be ticked.
  ASSERT_TRUE(harness_->Tap(std::string(kPanelPath) + "/Fire"));
  EXPECT_FALSE(DataController::Player.useLiandanFire);
  EXPECT_FALSE(furnace->useFireToggle->ActiveSelf());
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Not enough Pill Fire"});

  // Set while the panel is open; the text must change without a press or a new opening.
  SetBalance(Ids::kFurnaceFire, 1);
  EXPECT_EQ(furnace->fireText->GetText(), "Pill Fire (1)") << "the fire held follows the balance";
  ASSERT_TRUE(harness_->Tap(std::string(kPanelPath) + "/Fire"));
  EXPECT_TRUE(DataController::Player.useLiandanFire);
  EXPECT_TRUE(furnace->useFireToggle->ActiveSelf());
  EXPECT_EQ(Balance(Ids::kFurnaceFire), 1) << "switching takes no fire";

  DataController::SaveAll();
  // Reads the saved record back instead of the live player, which would hold the switch even if it
  // were not saved.
  EXPECT_TRUE(DataController::Load(Ids::kPlayerKey, PlayerInfo()).useLiandanFire);
  // Off always works, with or without fire.
  SetBalance(Ids::kFurnaceFire, 0);
  furnace->OnUseFire();
  EXPECT_FALSE(DataController::Player.useLiandanFire);
  EXPECT_FALSE(furnace->useFireToggle->ActiveSelf());
}

TEST_F(FurnaceTest, TheBrewAndUpgradeButtonsLookUnpayableUntilTheirPricesAreHeld) {
  Start();
  // Stones are one short of 50 and furnace stones one short of 5, so a single unit later turns
  // each button.
  SetBalance(Ids::kLingshi, 49);
  SetBalance(Ids::kStoreGood, 1);
  SetBalance(Ids::kFurnaceMaterial, 4);
  LianDanLuUI* furnace = OpenFurnace();
  ASSERT_NE(furnace, nullptr);
  EXPECT_EQ(Look(furnace->brewButton), "sprites/ui/btn_disabled");
  EXPECT_EQ(Look(furnace->upgradeButton), "sprites/ui/btn_disabled");
  // Balances that arrive while the panel is open show at once.
  SetBalance(Ids::kLingshi, 50);
  EXPECT_EQ(Look(furnace->brewButton), "sprites/ui/btn_primary");
  EXPECT_EQ(furnace->lingshiCostText->GetText(), "50/50");
  SetBalance(Ids::kFurnaceMaterial, 5);
  // The payable look differs by button: primary for the brew, secondary for the upgrade.
  EXPECT_EQ(Look(furnace->upgradeButton), "sprites/ui/btn_secondary");
  // The brew spends the stones of the next one.
  GameRandom::Script({0.3});
  ASSERT_TRUE(harness_->Tap(std::string(kPanelPath) + "/Brew"));
  // The brew took the 50 stones and the 1 dew, so the next one cannot be paid.
  EXPECT_EQ(Look(furnace->brewButton), "sprites/ui/btn_disabled");
  // With the fire on, a brew also needs fire in stock.
  SetBalance(Ids::kLingshi, 50);
  SetBalance(Ids::kStoreGood, 1);
  SetBalance(Ids::kFurnaceFire, 1);
  furnace->OnUseFire();
  EXPECT_EQ(Look(furnace->brewButton), "sprites/ui/btn_primary");
  // The switch stays on while the stock falls to zero, so the brew is refused although stones and
  // dew are still held.
  SetBalance(Ids::kFurnaceFire, 0);
  EXPECT_EQ(Look(furnace->brewButton), "sprites/ui/btn_disabled");
}

TEST_F(FurnaceTest, ThePanelShowsTheFurnaceAndHandsBackWhenClosed) {
  Start(true);
  SetBalance(Ids::kLingshi, 380);
  SetBalance(Ids::kStoreGood, 2);
  SetBalance(Ids::kFurnaceFire, 3);
  SetBalance(Ids::kFurnaceMaterial, 2);
  SetBalance(Ids::kQigan, 12);
  LianDanLuUI* furnace = OpenFurnace();
  ASSERT_NE(furnace, nullptr);
  EXPECT_EQ(DataController::CurrentPopup, PopupType::LianDanLu);
  EXPECT_EQ(furnace->nameText->GetText(), "Clay Furnace");
  EXPECT_EQ(furnace->probailityText->GetText(), "Success 60%");
  // 0.05 from the furnace and 12 / 100 from Qi Sense make 17 %.
  EXPECT_EQ(furnace->bestProbailityText->GetText(), "Perfect 17%");
  EXPECT_EQ(furnace->xtCostText->GetText(), "2/5");
  EXPECT_EQ(furnace->danNameText->GetText(), "Qi Gathering Pill");
  EXPECT_EQ(furnace->danCountText->GetText(), "x1");
  // The cost texts read held / price, so the first number may be larger than the second.
  EXPECT_EQ(furnace->lingshiCostText->GetText(), "380/50");
  EXPECT_EQ(furnace->lingcaoCostText->GetText(), "2/1");
  EXPECT_EQ(furnace->fireText->GetText(), "Pill Fire (3)");
  EXPECT_TRUE(furnace->useFireToggle->ActiveSelf());
  EXPECT_FALSE(furnace->maxLevelObj->ActiveSelf());

  // The spends and the gain of a brew float up over the panel.
  const std::size_t notices = Controller().QueuedNoticeCount();
  GameRandom::Script({0.3});
  furnace->OnLianDan();
  // Stones spent, dew spent and experience gained make three. The roll of 0.3 is a normal pill, so
  // the fire is kept and adds no fourth.
  EXPECT_EQ(Controller().QueuedNoticeCount(), notices + 3);
  EXPECT_EQ(furnace->lingshiCostText->GetText(), "330/50");

  int closed = 0;
  // Holds a reference to closed and is declared after it, so it stops listening before the counter
  // goes out of scope.
  engine::Subscription heard(DataController::PopupClosed, [&] { ++closed; });
  ASSERT_TRUE(harness_->Tap(std::string(kPanelPath) + "/Close"));
  // Called straight after the tap, without stepping time on first. The 330 stones, 1 dew and 3
  // fire left would pay for another brew, so it is the closing state that has to stop it.
  furnace->OnLianDan();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(Balance(Ids::kLingshi), 330) << "a closing furnace brews no more";
  EXPECT_EQ(DataController::CurrentPopup, PopupType::GameUI);
}

}  // namespace
}  // namespace tolve::test
