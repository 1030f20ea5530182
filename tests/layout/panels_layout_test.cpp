// The feature panels of the main screen with the most demanding content:
// attributes, the alchemy furnace, missions, settings, the treasure hunt,
// the three bonus offers and the video they ask for, companions,
// techniques, spirit veins and artifacts.

#include "core/controllers/ScreenNames.h"
#include "core/rules/AttributeRules.h"
#include "core/rules/MissionRules.h"
#include "engine/core/Runtime.h"
#include "engine/services/RewardedVideoScreen.h"
#include "screens/alchemy/LianDanLuUI.h"
#include "screens/artifact/ShenQiUI.h"
#include "screens/attribute/AttributeItem.h"
#include "screens/attribute/AttributeUI.h"
#include "screens/bonus/AutoClickUI.h"
#include "screens/companion/DaoLvUI.h"
#include "screens/mission/MissionUI.h"
#include "screens/setting/SettingUI.h"
#include "screens/technique/GongFaUI.h"
#include "screens/treasurehunt/XunBaoUI.h"
#include "screens/vein/LingMaiUI.h"
#include "tests/layout/LayoutFixture.h"

namespace tolve::test {
namespace {

// These tests share one pattern: set up the saved or live state, open the panel on it, check the
// picture, and close the panel before the state changes for the next one. State set before a panel
// opens is there when it first draws, so no test here asks an open panel to refresh.
class PanelsLayout : public LayoutTest {
 protected:
  // A fatal assertion needs a function that returns void, so a missing panel is only recorded here
  // and null goes back. The caller has to assert on the result before it reads a member.
  template <class T>
  T* OpenPanel(std::string_view screen) {
    T* panel = this->template Open<T>(screen);
    EXPECT_NE(panel, nullptr) << screen;
    // Lets the panel run for a while, so that the picture is not taken in its first frame.
    Seconds(0.6);
    return panel;
  }
  // Runs 0.8 seconds after the close request, so that the old panel is out of the way before the
  // next one opens. Take the pointer as spent afterwards: callers that reopen a screen assign a
  // new one.
  void ClosePanel(Popup* panel) {
    panel->Close();
    Seconds(0.8);
  }
};

TEST_P(PanelsLayout, AttributesWithOneLocked) {
  StartDemanding(1);
  DataController::Save(AttributeRules::LockKey(Ids::kJiyuan), true);
  auto* panel = OpenPanel<AttributeUI>(Screens::kAttributeUI);
  ASSERT_NE(panel, nullptr);
  CheckScreen("attribute");
}

TEST_P(PanelsLayout, TheFurnaceWithTheFireOnAndWithNoFire) {
  // Arguments go by position, so the 6 and the 0 have to be written out to reach the edit of the
  // player record.
  StartDemanding(1, 6, 0, [](PlayerInfo& p) { p.useLiandanFire = true; });
  auto* panel = OpenPanel<LianDanLuUI>(Screens::kLianDanLuUI);
  ASSERT_NE(panel, nullptr);
  CheckScreen("liandan");
  ClosePanel(panel);
  DataController::Player.useLiandanFire = false;
  DataController::SetAmount(Currency(std::string(Ids::kFurnaceFire), Number(0)));
  // The last index of the furnace table: 10 rows give 9. The cast comes before the subtraction,
  // which keeps the arithmetic signed.
  DataController::Player.lianDanluLevel = static_cast<std::int32_t>(GlobalConfig::LianDanLuConfig.size()) - 1;
  panel = OpenPanel<LianDanLuUI>(Screens::kLianDanLuUI);
  ASSERT_NE(panel, nullptr);
  // With no fire the switch cannot be ticked: a tap says why and leaves it
  // off.
  Tap(panel->fireButton);
  EXPECT_FALSE(Shown(panel->useFireToggle));
  EXPECT_FALSE(DataController::Player.useLiandanFire);
  // Counted before the wait below, because notices go by with time.
  EXPECT_EQ(Toasts().size(), 1u);
  Seconds(0.5);
  CheckScreen("liandan-no-fire");
}

TEST_P(PanelsLayout, MissionsClaimedReadyAndUnderWay) {
  StartDemanding(1);
  const auto& missions = GlobalConfig::MissionConfig;
  ASSERT_GE(missions.size(), 2u);
  // The claim is stored under a key made from the mission's id, apart from its progress, so row 0
  // shows as claimed without any progress being added for it.
  DataController::MarkObtained(MissionRules::ClaimedKey(missions.at(0).id), RewardType::mission);
  // One call for each unit the mission asks for: a count of 5 makes five calls. Progress is
  // addressed by type, not by id, and row 1 is left unclaimed so that it stays ready.
  for (int i = 0; i < missions.at(1).count; ++i) DataController::AddMissionProgress(missions.at(1).type);
  auto* panel = OpenPanel<MissionUI>(Screens::kMissionUI);
  ASSERT_NE(panel, nullptr);
  CheckList(panel->Owner(), "mission");
}

TEST_P(PanelsLayout, SettingsWithTheMusicOff) {
  Setting settings;
  settings.isMusicOn = false;
  settings.isAudioOn = true;
  // Saved before the game starts, so that the start-up already finds the music off.
  DataController::Save(Ids::kSettingsKey, settings);
  StartDemanding(1);
  ASSERT_NE(OpenPanel<SettingUI>(Screens::kSettingUI), nullptr);
  CheckScreen("setting");
}

TEST_P(PanelsLayout, TheTreasureHuntBeforeAndAfterAHuntOfTen) {
  StartDemanding(1);
  auto* hunt = OpenPanel<XunBaoUI>(Screens::kXunBaoUI);
  ASSERT_NE(hunt, nullptr);
  CheckScreen("xunbao-empty");
  // Needs at least one draw button, as back() is undefined on an empty container. The last one is
  // the hunt of ten.
  Tap(hunt->drawButtons.back().button);
  // The floating notices of the draw have gone by.
  Seconds(8);
  CheckScreen("xunbao-ten");
}

TEST_P(PanelsLayout, TheBonusOffersAndTheirVideo) {
  StartDemanding(31);
  auto* autoClick = OpenPanel<AutoClickUI>(Screens::kAutoClickUI);
  ASSERT_NE(autoClick, nullptr);
  CheckScreen("bonus-autoclick");
  Seconds(1);  // the first video loads
  Tap(autoClick->offerButton);
  Seconds(1);
  ASSERT_NE(engine::Runtime::Get().FindObjectOfType<engine::RewardedVideoScreen>(), nullptr);
  CheckScreen("rewarded-video");
  engine::Runtime::Get().FindObjectOfType<engine::RewardedVideoScreen>()->CloseVideo();
  Seconds(1);
  // The offer was opened before the video and is still used here, so it has to outlive the video
  // screen.
  ClosePanel(autoClick);

  auto* doubleClick = OpenPanel<Popup>(Screens::kDoubleClickUI);
  CheckScreen("bonus-doubleclick");
  ClosePanel(doubleClick);
  // Changed between two openings, so that the same screen is checked at the lower level and again
  // at the highest.
  DataController::Player.doubleMoneyLevel = 3;
  doubleClick = OpenPanel<Popup>(Screens::kDoubleClickUI);
  CheckScreen("bonus-doubleclick-highest");
  ClosePanel(doubleClick);
  OpenPanel<Popup>(Screens::kDropMoneyUI);
  CheckScreen("bonus-dropmoney");
}

TEST_P(PanelsLayout, CompanionsObtainedStarredAndLocked) {
  StartDemanding(1);
  const auto& rows = GlobalConfig::DaoLvConfig;
  ASSERT_GE(rows.size(), 2u);
  DataController::MarkObtained(rows.at(0).id, RewardType::daolv);
  // Level and star are separate records, each under the companion's id plus a suffix. Row 0 gets
  // both, row 1 only a level, and later rows are not marked at all, which puts the different looks
  // in one list.
  DataController::Save(rows.at(0).id + std::string(Ids::kLevelSuffix), std::int32_t{100});
  DataController::Save(rows.at(0).id + std::string(Ids::kStarSuffix), std::int32_t{3});
  DataController::MarkObtained(rows.at(1).id, RewardType::daolv);
  DataController::Save(rows.at(1).id + std::string(Ids::kLevelSuffix), std::int32_t{99});
  auto* panel = OpenPanel<DaoLvUI>(Screens::kDaoLvUI);
  ASSERT_NE(panel, nullptr);
  CheckList(panel->Owner(), "daolv");
}

TEST_P(PanelsLayout, TechniquesLearnedOpenAndLocked) {
  // The unlock index stands at 1, just past row 0, which is marked as learned below.
  StartDemanding(1, 6, 0, [](PlayerInfo& p) { p.unlockGongFaIndex = 1; });
  DataController::MarkObtained(GlobalConfig::GongFaConfig.at(0).id, RewardType::gongfa);
  auto* panel = OpenPanel<GongFaUI>(Screens::kGongFaUI);
  ASSERT_NE(panel, nullptr);
  CheckList(panel->Owner(), "gongfa");
}

TEST_P(PanelsLayout, SpiritVeinsOwnedOpenAndLocked) {
  StartDemanding(1);
  DataController::MarkObtained(GlobalConfig::LingMaiConfig.at(0).id, RewardType::lingmai);
  // Ownership and level are stored apart, so both are set; the four-digit level gives the row a
  // wide number to fit.
  DataController::Save(GlobalConfig::LingMaiConfig.at(0).id + std::string(Ids::kLevelSuffix), std::int32_t{9999});
  auto* panel = OpenPanel<LingMaiUI>(Screens::kLingMaiUI);
  ASSERT_NE(panel, nullptr);
  CheckList(panel->Owner(), "lingmai");
}

TEST_P(PanelsLayout, ArtifactsOwnedAndNot) {
  StartDemanding(1);
  DataController::MarkObtained(GlobalConfig::ShenQiConfig.at(0).id, RewardType::shenqi);
  DataController::Save(GlobalConfig::ShenQiConfig.at(0).id + std::string(Ids::kLevelSuffix), std::int32_t{9999});
  auto* panel = OpenPanel<ShenQiUI>(Screens::kShenQiUI);
  ASSERT_NE(panel, nullptr);
  CheckList(panel->Owner(), "shenqi");
}

// Parameterised tests run only once their suite is instantiated with values, so the suite needs
// this line.
LAYOUT_WINDOWS(PanelsLayout);

}  // namespace
}  // namespace tolve::test
