// The training page with the shipped tables: attacks and kills with the
// fortune bonus, the hit-point bar and text, buying automatic fight and the
// timers fighting on, the lock, and the enemy list choosing the current
// enemy.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/rules/FeatureTimers.h"
#include "engine/ui/Image.h"
#include "screens/training/LiLianEnemyItem.h"
#include "screens/training/LiLianEnemyUI.h"
#include "screens/training/LiLianItem.h"
#include "tests/screens/tab_pages_fixture.h"

namespace tolve::test {
namespace {

// Bamboo Grove: Wild Boar (hp 2, (lingshi:3), auto (lingshi:60)), Grey Wolf
// (hp 3, (lingshi:7)#(exp:30), auto (lingshi:300)), Mountain Bandit (hp 4).
// Misty Marsh opens at level 13 (Zhuji Early).
constexpr std::size_t kBamboo = 0;
constexpr std::size_t kMarsh = 1;

class LiLianRowsTest : public TabPageTest {
 protected:
  void OpenPage(std::int64_t level, std::int64_t stones) {
    SetBalance(Ids::kLingshi, stones);
    Start(level);
    SelectTab(kTrainingTab);
    rows_ = Rows<LiLianItem>(kTrainingTab);
    ASSERT_EQ(rows_.size(), GlobalConfig::LiLianConfig.size());
  }
  LiLianItem& Row(std::size_t i) { return *rows_.at(i); }
  static LiLianAttack& Area(std::size_t i) { return DataController::LiLianRecords.at(i); }
  static Number Stones() { return DataController::GetAmount(Ids::kLingshi); }
  static const LiLianEnemyData& Enemy(std::string_view id) {
    for (const LiLianEnemyData& e : GlobalConfig::LiLianEnemyConfig)
      if (e.id == id) return e;
    throw std::runtime_error("no enemy " + std::string(id));
  }

  // Opens the area's enemy list with its change-enemy button.
  LiLianEnemyUI* OpenEnemies(LiLianItem& row) {
    Tap(row.changeEnemyBtn);
    Seconds(0.4);
    return Panel<LiLianEnemyUI>(Screens::kLiLianEnemyUI);
  }
  static std::vector<LiLianEnemyItem*> EnemyRows(LiLianEnemyUI& list) {
    return list.itemParent->GetComponentsInChildren<LiLianEnemyItem>(true);
  }

  std::vector<LiLianItem*> rows_;
};

TEST_F(LiLianRowsTest, AnAttackDealsOneDamageAndAKillPaysOnceTimesTheFortuneFactor) {
  OpenPage(1, 0);
  LiLianItem& bamboo = Row(kBamboo);
  EXPECT_EQ(TextOf(bamboo.enemyNameText), "Wild Boar");
  EXPECT_EQ(TextOf(bamboo.hpText), "2/2");
  EXPECT_EQ(TextOf(bamboo.currentRewardText), "Spirit Stones x3");
  EXPECT_FLOAT_EQ(bamboo.hpSlider->FillAmount(), 1.0f);

  Tap(bamboo.attackBtn);
  EXPECT_EQ(TextOf(bamboo.hpText), "1/2");
  EXPECT_FLOAT_EQ(bamboo.hpSlider->FillAmount(), 0.5f);
  EXPECT_EQ(Stones(), Number(0));

  // The fortune factor is 1 + balance / 100 in whole hundreds.
  const std::pair<std::int64_t, std::int64_t> cases[] = {{0, 3}, {99, 3}, {100, 6}, {199, 6}, {250, 9}};
  for (const auto& [fortune, paid] : cases) {
    SCOPED_TRACE(fortune);
    DataController::SetAmount(Currency(std::string(Ids::kJiyuan), Number(fortune)));
    Area(kBamboo).enemyHp = Number(1);
    const Number before = Stones();
    const std::size_t notices = Controller().QueuedNoticeCount();
    Tap(bamboo.attackBtn);
    EXPECT_EQ(Stones(), before + Number(paid));
    EXPECT_EQ(Area(kBamboo).enemyHp, Number(2));
    EXPECT_EQ(TextOf(bamboo.hpText), "2/2");
    EXPECT_FLOAT_EQ(bamboo.hpSlider->FillAmount(), 1.0f);
    // The gain floats up while the training page is the current popup.
    EXPECT_EQ(Controller().QueuedNoticeCount(), notices + 1);
  }
}

TEST_F(LiLianRowsTest, TheBarAndTheHitPointTextFollowTheRecord) {
  OpenPage(1, 0);
  LiLianItem& bamboo = Row(kBamboo);
  LiLianAttack& area = Area(kBamboo);
  struct Case {
    std::int64_t hp, full;
    float bar;
    std::string text;
  };
  // Amounts of 10000 and more show with their unit; a bar never runs below
  // empty or past full, and an enemy without hit points shows it empty.
  const Case cases[] = {{12345, 25000, 12345.0f / 25000.0f, "1.23Wan/2.5Wan"},
                        {-3, 5, 0.0f, "-3/5"},
                        {9, 5, 1.0f, "9/5"},
                        {0, 0, 0.0f, "0/0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hp);
    area.enemy.hp = Number(c.full);
    area.enemyHp = Number(c.hp);
    bamboo.Refresh();
    EXPECT_FLOAT_EQ(bamboo.hpSlider->FillAmount(), c.bar);
    EXPECT_EQ(TextOf(bamboo.hpText), c.text);
  }
}

TEST_F(LiLianRowsTest, BoughtAutomaticFightTakesOverAndTheTimersKillEveryHpSeconds) {
  OpenPage(1, 100);
  LiLianItem& bamboo = Row(kBamboo);
  EXPECT_EQ(TextOf(bamboo.unlockAutoCost), "60");
  Tap(bamboo.attackBtn);  // hp 1 of 2

  Tap(bamboo.unlockAutoBtn);
  EXPECT_EQ(Stones(), Number(40));
  EXPECT_EQ(Area(kBamboo).autoCount, 1);
  EXPECT_TRUE(Area(kBamboo).IsAutoFight());
  EXPECT_TRUE(Shown(bamboo.autoAttackText));
  EXPECT_FALSE(Shown(bamboo.attackBtn));
  EXPECT_FALSE(Shown(bamboo.unlockAutoBtn));
  // Called anyway (the button is hidden): no second payment, no manual hit.
  bamboo.OnUnlockAutoClick();
  bamboo.Attack();
  EXPECT_EQ(Stones(), Number(40));
  EXPECT_EQ(Area(kBamboo).autoCount, 1);
  EXPECT_EQ(Area(kBamboo).enemyHp, Number(1));

  // The timers deal 1 a second and the row redraws on each.
  TickLiLian();
  EXPECT_EQ(Stones(), Number(43));
  EXPECT_EQ(TextOf(bamboo.hpText), "2/2");
  TickLiLian();
  EXPECT_EQ(TextOf(bamboo.hpText), "1/2");
  TickLiLian();
  EXPECT_EQ(Stones(), Number(46));
  // Another area, not on automatic fight, keeps its hit points.
  EXPECT_EQ(Area(kMarsh).enemyHp, Area(kMarsh).enemy.hp);
}

TEST_F(LiLianRowsTest, AutomaticFightThatCannotBePaidShowsBothToastsAndChangesNothing) {
  OpenPage(1, 59);
  LiLianItem& bamboo = Row(kBamboo);
  const std::size_t toasts = Toasts().size();
  Tap(bamboo.unlockAutoBtn);
  EXPECT_EQ(Stones(), Number(59));
  EXPECT_EQ(Area(kBamboo).autoCount, 0);
  EXPECT_TRUE(Shown(bamboo.attackBtn));
  EXPECT_FALSE(Shown(bamboo.autoAttackText));
  const std::vector<std::string> now = Toasts();
  ASSERT_EQ(now.size(), toasts + 2);
  EXPECT_EQ(now.back(), "Auto-fight could not be bought");
}

// The lock is decided each time the page shows and whenever the realm
// level changes, not only when the page is built: reaching Zhuji Early
// opens Misty Marsh at once.
TEST_F(LiLianRowsTest, ALockedAreaNamesItsRealmAndOpensWhenTheRealmReachesIt) {
  OpenPage(12, 0);
  EXPECT_FALSE(Shown(Row(kBamboo).lockObj));
  EXPECT_TRUE(Shown(Row(kBamboo).unlockObj));
  EXPECT_TRUE(Shown(Row(kMarsh).lockObj));
  EXPECT_FALSE(Shown(Row(kMarsh).unlockObj));
  EXPECT_EQ(TextOf(Row(kMarsh).lockText), "Opens at Zhuji Early");

  // A break-through adds the level.
  DataController::Add(Currency(std::string(Ids::kLevel), Number(1)), PopupType::GameUI);
  EXPECT_FALSE(Shown(Row(kMarsh).lockObj));
  EXPECT_TRUE(Shown(Row(kMarsh).unlockObj));
  EXPECT_EQ(TextOf(Row(kMarsh).enemyNameText), Area(kMarsh).enemy.name);
  EXPECT_FALSE(TextOf(Row(kMarsh).unlockAutoCost).empty());
  const Number hp = Area(kMarsh).enemyHp;
  Tap(Row(kMarsh).attackBtn);
  EXPECT_EQ(Area(kMarsh).enemyHp, Number::SubtractInt(hp, 1));

  // A level set while the page is hidden shows when it is shown again.
  SelectTab(0);
  DataController::Save(std::string(Ids::kLevel), Number(12));
  SelectTab(kTrainingTab);
  EXPECT_TRUE(Shown(Row(kMarsh).lockObj));
  EXPECT_FALSE(Shown(Row(kMarsh).unlockObj));
}

TEST_F(LiLianRowsTest, TheEnemyListOffersTheEnemiesUpToTheFirstWithoutAutomaticFight) {
  OpenPage(1, 0);
  struct Case {
    std::int32_t autoCount;
    std::vector<std::string> expected;  // current, choose, or the lock text
  };
  const Case cases[] = {
      {0, {"current", "Auto-fight Wild Boar first", "Auto-fight Grey Wolf first"}},
      {1, {"current", "choose", "Auto-fight Grey Wolf first"}},
      {3, {"current", "choose", "choose"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.autoCount);
    Area(kBamboo).autoCount = c.autoCount;
    LiLianEnemyUI* list = OpenEnemies(Row(kBamboo));
    ASSERT_NE(list, nullptr);
    auto enemies = EnemyRows(*list);
    ASSERT_EQ(enemies.size(), 3u);
    for (std::size_t i = 0; i < enemies.size(); ++i) {
      LiLianEnemyItem& e = *enemies[i];
      EXPECT_EQ(e.index, static_cast<std::int32_t>(i));
      const std::string& want = c.expected[i];
      EXPECT_EQ(Shown(e.currentText), want == "current") << i;
      EXPECT_EQ(Shown(e.selectBtn), want == "choose") << i;
      const bool locked = want != "current" && want != "choose";
      EXPECT_EQ(Shown(e.lockText), locked) << i;
      if (locked) {
        EXPECT_EQ(TextOf(e.lockText), want);
      }
    }
    EXPECT_EQ(TextOf(enemies[1]->rewardText), "Spirit Stones x7\nExp x30");
    // The close button leaves the area as it was.
    Tap(list->closeBtn);
    Seconds(0.6);
    EXPECT_EQ(Panel<LiLianEnemyUI>(Screens::kLiLianEnemyUI), nullptr);
    EXPECT_EQ(Area(kBamboo).enemy.id, "enemy_boar");
  }
}

TEST_F(LiLianRowsTest, ChoosingAnEnemyMakesItCurrentAtFullHitPoints) {
  OpenPage(1, 1000);
  LiLianItem& bamboo = Row(kBamboo);
  Tap(bamboo.unlockAutoBtn);  // the boar fights automatically
  ASSERT_EQ(Area(kBamboo).autoCount, 1);
  TickLiLian();  // the boar at 1 of 2

  LiLianEnemyUI* list = OpenEnemies(bamboo);
  ASSERT_NE(list, nullptr);
  const std::int32_t listeners = static_cast<std::int32_t>(DataController::PopupClosed.ListenerCount());
  int closedEvents = 0;
  engine::Subscription closed(DataController::PopupClosed, [&] { ++closedEvents; });
  auto enemies = EnemyRows(*list);
  Tap(enemies.at(1)->selectBtn);
  EXPECT_TRUE(list->IsClosing());
  EXPECT_TRUE(Shown(enemies.at(1)->currentText));
  EXPECT_EQ(Area(kBamboo).enemyIndex, 1);
  EXPECT_EQ(Area(kBamboo).enemy.id, "enemy_wolf");
  EXPECT_EQ(Area(kBamboo).enemyHp, Number(3));
  // The wolf is not on automatic fight yet: the row offers its price.
  EXPECT_FALSE(Area(kBamboo).IsAutoFight());
  EXPECT_EQ(TextOf(bamboo.enemyNameText), "Grey Wolf");
  EXPECT_EQ(TextOf(bamboo.hpText), "3/3");
  EXPECT_EQ(TextOf(bamboo.currentRewardText), "Spirit Stones x7\nExp x30");
  EXPECT_EQ(TextOf(bamboo.unlockAutoCost), "300");
  EXPECT_TRUE(Shown(bamboo.attackBtn));
  EXPECT_FALSE(Shown(bamboo.autoAttackText));

  // A second choice while the list closes is not taken.
  Area(kBamboo).enemyHp = Number(2);
  enemies.at(0)->Select();
  EXPECT_EQ(Area(kBamboo).enemy.id, "enemy_wolf");
  EXPECT_EQ(Area(kBamboo).enemyHp, Number(2));
  // The list raises no popup-closed event: the training page stays current.
  Seconds(0.6);
  EXPECT_EQ(closedEvents, 0);
  EXPECT_EQ(DataController::CurrentPopup, PopupType::LiLian);
  EXPECT_EQ(static_cast<std::int32_t>(DataController::PopupClosed.ListenerCount()), listeners + 1);

  // Back to the boar: it fights automatically again, from full hit points.
  list = OpenEnemies(bamboo);
  ASSERT_NE(list, nullptr);
  Tap(EnemyRows(*list).at(0)->selectBtn);
  EXPECT_EQ(Area(kBamboo).enemyHp, Number(2));
  EXPECT_TRUE(Area(kBamboo).IsAutoFight());
  EXPECT_TRUE(Shown(bamboo.autoAttackText));
}

// The automatic fight's button shows whether its price can be paid now.
TEST_F(LiLianRowsTest, TheAutomaticFightButtonLooksUnpayableWhileItsPriceIsNotCovered) {
  OpenPage(1, 59);
  engine::SceneObject* buy = Row(kBamboo).unlockAutoBtn.Get();
  EXPECT_EQ(ButtonLook(buy), "sprites/ui/btn_disabled") << "59 of 60 stones";
  DataController::Add(Currency(std::string(Ids::kLingshi), Number(1)), PopupType::None);
  EXPECT_EQ(ButtonLook(buy), "sprites/ui/btn_secondary");
}

}  // namespace
}  // namespace tolve::test
