// The attribute panel: the price by the number of locks, the re-roll
// button and its look, what a tapped re-roll pays, draws and shows, the
// toasts of a refused one, the rows' texts and locks. The rules behind them
// (prices, draws, refusals) are tested headless in
// tests/core/rules_attribute_test.cpp.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameIds.h"
#include "core/config/GlobalConfig.h"
#include "core/controllers/ResourceManager.h"
#include "core/controllers/ScreenNames.h"
#include "core/rules/AttributeRules.h"
#include "core/state/DataController.h"
#include "core/state/GameRandom.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "screens/attribute/AttributeItem.h"
#include "screens/attribute/AttributeUI.h"
#include "screens/main/GameUI.h"
#include "tests/screens/FirstHourFixture.h"

namespace tolve::test {
namespace {

// Each test starts a real game scene, puts balances and locks into the save through
// DataController, opens the panel with a tap on the main screen and then compares the panel's
// texts and sprites with what the save holds. Balances may change while the panel is open, because
// the panel and its rows follow them, but locks written straight to the save belong before it
// opens. A re-roll is made predictable by scripting GameRandom just before the tap. A test that
// opens the panel twice closes the first one and lets it disappear before tapping again.
constexpr std::string_view kPanelPath = "Canvas/SafeArea/AttributeUI/Panel";

std::int64_t Balance(std::string_view id) { return DataController::GetAmount(id).rawValue; }
void SetBalance(std::string_view id, std::int64_t n) { DataController::SetAmount(Currency(std::string(id), Number(n))); }
// Labels carry rich-text markup, so it is stripped and the expected strings can be written as
// plain words.
std::string Plain(const engine::Ref<engine::Text>& text) { return engine::RichText::Strip(text->GetText()); }

class AttributeTest : public FirstHourTest {
 protected:
  // The game is already running when a test body begins, so the balances a test sets replace those
  // of the returning player.
  void SetUp() override {
    FirstHourTest::SetUp();
    SaveAndStart(ReturningPlayer());
  }

  // Opens the panel the way the player does, from the main screen.
  AttributeUI* OpenPanel() {
    // The tap needs the main screen's button to be reachable, so an earlier panel must be gone
    // first. The result can be null, which callers check before using it.
    EXPECT_TRUE(harness_->Tap("Canvas/SafeArea/GameUI/TopBar/Attributes"));
    return Panel<AttributeUI>(Screens::kAttributeUI);
  }
  // Writes the save key directly and tells no open panel. Call it before OpenPanel; to change a
  // lock on an open panel, go through the row's OnLockClick or a tap.
  static void Lock(std::string_view id, bool locked = true) {
    DataController::Save(AttributeRules::LockKey(id), locked);
  }
  // Values come in the order of the config rows, so an expected list is read by row index.
  static std::vector<std::int64_t> Values() {
    std::vector<std::int64_t> out;
    for (const AttributeData& row : GlobalConfig::AttributeConfig) out.push_back(Balance(row.id));
    return out;
  }
  // The name of the look the re-roll button shows.
  static std::string Look(AttributeUI* panel) {
    // The sprite itself is compared with the one loaded under each name, so a new look for the
    // button must be added to the list below or it comes back as "<other>".
    const engine::SpritePtr& shown = panel->changeButton->Owner()->GetComponent<engine::Image>()->GetSprite();
    for (const char* name : {"sprites/ui/btn_primary", "sprites/ui/btn_disabled"}) {
      if (shown == ResourceManager::Instance().Load<engine::Sprite>(name, ResourceType::Sprite)) return name;
    }
    return "<other>";
  }
  std::vector<std::string> Toasts() {
    std::vector<std::string> out;
    for (engine::SceneObject* c : SafeArea()->Children()) {
      if (c->Name() != "Toast" || c->IsBeingDestroyed()) continue;
      if (auto* t = c->GetComponentInChildren<engine::Text>(true)) out.push_back(t->GetText());
    }
    return out;
  }
};

// ---- The price -----------------------------------------------------------------------

TEST_F(AttributeTest, ThePriceGrowsWithTheLocks) {
  // The rule behind the numbers: pills are the lock count but at least 1, and stones are 3000 per
  // lock. Two locks give 2 pills and 6000 stones; no locks still cost 1 pill.
  struct Case {
    int locks;
    std::int64_t pills;
    std::int64_t stones;  // 0: no stones entry
  };
  const Case cases[] = {{0, 1, 0}, {1, 1, 3000}, {2, 2, 6000}, {5, 5, 15000}};
  const auto& rows = GlobalConfig::AttributeConfig;
  // The last case locks five rows and expects the price of five, so another row count would make
  // the table wrong.
  ASSERT_EQ(rows.size(), 5u);
  SetBalance(Ids::kRerollCurrency, 7);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locks);
    // Writes false as well as true, so every row's lock is set afresh for each case whatever the
    // case before left.
    for (std::size_t i = 0; i < rows.size(); ++i) Lock(rows[i].id, static_cast<int>(i) < c.locks);
    AttributeUI* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    const std::vector<Currency> cost = panel->GetRerollCost();
    // Without locks the stones entry is absent, not present with a count of 0. The assertion also
    // guards the read of cost[1] below.
    ASSERT_EQ(cost.size(), c.stones ? 2u : 1u);
    EXPECT_EQ(cost[0].currency, Ids::kRerollCurrency);
    EXPECT_EQ(cost[0].count.rawValue, c.pills);
    if (c.stones) {
      EXPECT_EQ(cost[1].currency, Ids::kLingshi);
      EXPECT_EQ(cost[1].count.rawValue, c.stones);
    }
    EXPECT_EQ(panel->qysCostText->GetText(), "7/" + std::to_string(c.pills));
    EXPECT_EQ(panel->lingshiCostText->GetText(), c.stones ? Number(c.stones).ToString() : "");
    EXPECT_EQ(panel->lingshiCostObj->ActiveSelf(), c.stones != 0) << "no stone price shows without locks";
    panel->Close();
    Seconds(0.6);
  }
}

TEST_F(AttributeTest, ALockTappedOnARowIsSavedAtOnceAndRepricesTheReroll) {
  AttributeUI* panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->Items().size(), GlobalConfig::AttributeConfig.size());
  AttributeItem* first = panel->Items()[0].Get();
  const std::string id = first->data.id;
  EXPECT_FALSE(first->lockObj->ActiveSelf());

  // Each row's object is named after its attribute id, which is how the path finds its lock
  // button.
  ASSERT_TRUE(harness_->Tap(std::string(kPanelPath) + "/List/" + id + "/Lock"));
  EXPECT_TRUE(AttributeRules::IsLocked(id));
  EXPECT_TRUE(first->lockObj->ActiveSelf());
  EXPECT_EQ(panel->lingshiCostText->GetText(), "3000");

  // A new panel reads the lock from the save.
  panel->Close();
  Seconds(0.6);
  panel = OpenPanel();
  EXPECT_TRUE(panel->Items()[0]->lockObj->ActiveSelf());
  // The same click handler toggles: on a locked row it removes the lock, and the stone price goes
  // blank again.
  panel->Items()[0]->OnLockClick();
  EXPECT_FALSE(AttributeRules::IsLocked(id));
  EXPECT_FALSE(panel->Items()[0]->lockObj->ActiveSelf());
  EXPECT_EQ(panel->lingshiCostText->GetText(), "");
}

// ---- The re-roll -----------------------------------------------------------------------

TEST_F(AttributeTest, ARerollPaysDrawsEveryUnlockedAttributeAndCountsOnce) {
  const auto& rows = GlobalConfig::AttributeConfig;
  SetBalance(Ids::kRerollCurrency, 3);
  SetBalance(Ids::kLingshi, 10000);
  // A common starting value of 7 makes an untouched attribute easy to tell from a drawn one.
  for (std::size_t i = 0; i < rows.size(); ++i) SetBalance(rows[i].id, 7);
  // One lock sets the price at 1 pill and 3000 stones, so 3 and 10000 become 2 and 7000.
  Lock(rows[1].id);
  AttributeUI* panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  const std::size_t notices = Controller().QueuedNoticeCount();

  // Per unlocked attribute: the tier, then the value inside it. Talent: tier
  // 0 at its lowest; Charm: tier 2 (40..59) at its highest; Qi Sense: the
  // tier draw at the very end of the weights picks no tier, so no value
  // draw follows; Spirit Root: tier 5 (100..149) in the middle.
  GameRandom::Script({0.0, 0.0, 0.70, 0.999, 1.0, 0.99, 0.5});
  ASSERT_TRUE(harness_->Tap(std::string(kPanelPath) + "/Reroll"));
  // All seven scripted numbers must be used: two each for Talent, Charm and Spirit Root, one for
  // Qi Sense and none for the locked row. A draw spent on the locked row would shift all later
  // results.
  EXPECT_EQ(GameRandom::ScriptLeft(), 0u);
  // Charm gets 59, as 0.999 of the 20 values from 40 reaches the last one; Spirit Root gets 125,
  // halfway through the 50 values from 100. The two 7s are the locked row and the one that drew no
  // tier.
  EXPECT_EQ(Values(), (std::vector<std::int64_t>{1, 7, 59, 7, 125}));
  EXPECT_EQ(Balance(Ids::kRerollCurrency), 2);
  EXPECT_EQ(Balance(Ids::kLingshi), 7000);
  // Progress counts re-rolls, not attributes: three values changed here, yet it rises by 1.
  EXPECT_EQ(DataController::GetMissionProgress(MissionType::nitiangaiming), 1);
  EXPECT_EQ(Controller().QueuedNoticeCount(), notices + 2) << "both spends float up over the panel";
  EXPECT_EQ(panel->qysCostText->GetText(), "2/1");

  // The rows and the main screen show the new values.
  EXPECT_EQ(Plain(panel->Items()[2]->attributeText), "Charm   Good \u00b7 59");
  EXPECT_EQ(Plain(panel->Items()[2]->nameText), "Good \u00b7 Rare");
  GameUI* main = Panel<GameUI>(Screens::kGameUI);
  EXPECT_NE(engine::RichText::Strip(main->meiliText->GetText()).find("59"), std::string::npos);
}

TEST_F(AttributeTest, WithEveryAttributeLockedTheRerollIsRefusedWithAToastAndTakesNothing) {
  // Exactly the price of five locks, so the refusal can only come from the locks and not from a
  // shortage.
  SetBalance(Ids::kRerollCurrency, 5);
  SetBalance(Ids::kLingshi, 15000);
  for (const AttributeData& row : GlobalConfig::AttributeConfig) {
    SetBalance(row.id, 33);
    Lock(row.id);
  }
  AttributeUI* panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Look(panel), "sprites/ui/btn_disabled") << "nothing to re-roll";
  int sets = 0;
  // Subscribed after the balances are prepared, so only writes made by the tap count. It would
  // also catch a payment that is taken and then given back, which the final balances would hide.
  engine::Subscription counting(DataController::CurrencySet, [&](Currency) { ++sets; });
  ASSERT_TRUE(harness_->Tap(std::string(kPanelPath) + "/Reroll"));
  EXPECT_EQ(sets, 0);
  EXPECT_EQ(Values(), std::vector<std::int64_t>(5, 33));
  EXPECT_EQ(Balance(Ids::kRerollCurrency), 5);
  EXPECT_EQ(Balance(Ids::kLingshi), 15000);
  EXPECT_EQ(DataController::GetMissionProgress(MissionType::nitiangaiming), 0);
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Unlock an attribute to re-roll"});
}

TEST_F(AttributeTest, TheRerollButtonLooksUnpayableUntilThePriceIsHeld) {
  SetBalance(Ids::kRerollCurrency, 0);
  SetBalance(Ids::kLingshi, 2999);
  AttributeUI* panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Look(panel), "sprites/ui/btn_disabled");
  // A pill bought while the panel is open (the store, a reward) shows at once.
  SetBalance(Ids::kRerollCurrency, 1);
  // With no locks the price is one pill alone, so 2999 stones do not matter yet.
  EXPECT_EQ(Look(panel), "sprites/ui/btn_primary");
  EXPECT_EQ(panel->qysCostText->GetText(), "1/1");
  // A lock adds 3000 stones, one short.
  panel->Items()[0]->OnLockClick();
  EXPECT_EQ(Look(panel), "sprites/ui/btn_disabled");
  DataController::Add(Currency(std::string(Ids::kLingshi), Number(1)), PopupType::None);
  EXPECT_EQ(Look(panel), "sprites/ui/btn_primary");
  // The re-roll takes the last pill.
  ASSERT_TRUE(harness_->Tap(std::string(kPanelPath) + "/Reroll"));
  EXPECT_EQ(Balance(Ids::kRerollCurrency), 0);
  EXPECT_EQ(Look(panel), "sprites/ui/btn_disabled");
}

TEST_F(AttributeTest, AnUnaffordablePriceStopsTheRerollBeforeAnythingIsSpent) {
  struct Case {
    const char* name;
    std::int64_t pills;
    std::int64_t stones;
    bool lockOne;
    const char* toast;
  };
  const Case cases[] = {{"NoPill", 0, 0, false, "Not enough Marrow Pill"},
                        {"PillButTooFewStones", 1, 2999, true, "Not enough Spirit Stones"},
                        {"StonesButNoPill", 0, 5000, true, "Not enough Marrow Pill"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Runs the fixture's teardown and setup by hand to give each case a fresh game, with no toasts
    // or locks from the last one. The framework's own final TearDown then pairs with the last
    // SetUp.
    TearDown();
    SetUp();
    SetBalance(Ids::kRerollCurrency, c.pills);
    SetBalance(Ids::kLingshi, c.stones);
    if (c.lockOne) Lock(GlobalConfig::AttributeConfig[0].id);
    AttributeUI* panel = OpenPanel();
    const auto before = Values();
    // Calls the handler directly, so the refusal is shown to be its own and not an effect of the
    // button's state.
    panel->OnChangeAttributeClick();
    // In the second case the pill is affordable and the stones are one short; the pill must still
    // be there, so the whole price is checked before any part is paid.
    EXPECT_EQ(Balance(Ids::kRerollCurrency), c.pills);
    EXPECT_EQ(Balance(Ids::kLingshi), c.stones);
    EXPECT_EQ(Values(), before);
    EXPECT_EQ(DataController::GetMissionProgress(MissionType::nitiangaiming), 0);
    EXPECT_EQ(Toasts(), std::vector<std::string>{c.toast});
  }
}

// ---- The rows --------------------------------------------------------------------------

TEST_F(AttributeTest, ARowShowsTheGradeAndTierOfItsValue) {
  struct Case {
    std::int64_t value;
    const char* grade;
    const char* tier;
  };
  // Shipped tiers: Mortal <20, Fine <40, Rare <60, Epic <80, Legendary <100,
  // Heavenly <150. Grades by steps of 20, 100 sharing the top one.
  const Case cases[] = {{0, "Poor", "Mortal"},     {19, "Poor", "Mortal"},  {20, "Fair", "Fine"},
                        {45, "Good", "Rare"},      {80, "Superb", "Legendary"}, {99, "Superb", "Legendary"},
                        {100, "Superb", "Heavenly"}, {149, "Superb", "Heavenly"}, {150, "Superb", ""},
                        {-5, "Poor", "Mortal"}};
  AttributeUI* panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  AttributeItem* talent = panel->Items()[0].Get();
  // The loop writes Talent's balance, so the first row has to be Talent's for its texts to follow.
  ASSERT_EQ(talent->data.id, Ids::kTianfu);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    SetBalance(Ids::kTianfu, c.value);  // the row follows the set balance
    EXPECT_EQ(Plain(talent->attributeText), std::string("Talent   ") + c.grade + " \u00b7 " + std::to_string(c.value));
    // At 150, past the last tier, the tier name is empty and the text ends after the dot, while
    // the grade stays at the top one. A negative value falls into the lowest grade and tier.
    EXPECT_EQ(Plain(talent->nameText), std::string(c.grade) + " \u00b7 " + c.tier);
  }
  // Another attribute's balance leaves the row alone.
  const std::string before = talent->attributeText->GetText();
  SetBalance(Ids::kMeili, 90);
  EXPECT_EQ(talent->attributeText->GetText(), before);
}

TEST_F(AttributeTest, ThePanelListsEveryAttributeWithItsTipsAndHandsBackWhenClosed) {
  AttributeUI* panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(DataController::CurrentPopup, PopupType::Attribute);
  const auto& rows = GlobalConfig::AttributeConfig;
  ASSERT_EQ(panel->itemParent->ChildCount(), rows.size());
  std::string tips;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(panel->Items()[i]->data.id, rows[i].id);
    tips += (i ? "\n" : "") + rows[i].desc;
  }
  EXPECT_EQ(panel->tipText->GetText(), tips);

  int closed = 0;
  engine::Subscription heard(DataController::PopupClosed, [&] { ++closed; });
  ASSERT_TRUE(harness_->Tap(std::string(kPanelPath) + "/Close"));
  // The panel is still closing at this point and is destroyed only later, so the pointer can still
  // be used for the second call.
  panel->Close();
  EXPECT_EQ(closed, 1) << "closing twice is heard once";
  EXPECT_EQ(DataController::CurrentPopup, PopupType::GameUI);
  Seconds(0.6);
  EXPECT_EQ(Panel<AttributeUI>(Screens::kAttributeUI), nullptr);
  // Destroyed rows no longer listen.
  const std::size_t errors = errors_.size();
  SetBalance(Ids::kTianfu, 12);
  harness_->StepFrames(1);
  EXPECT_EQ(errors_.size(), errors);
}

}  // namespace
}  // namespace tolve::test
