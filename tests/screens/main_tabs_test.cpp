// The tab bar, the feature buttons and the companion strip: one page at a
// time with the current popup it stands for, panels opened by name (a panel
// not shipped is logged and opens nothing), the buttons the tutorial hides,
// and a portrait for each companion obtained.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config/GlobalConfig.h"
#include "core/controllers/ResourceManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/screens/main_fixture.h"

namespace tolve::test {
namespace {

// The two lists run in parallel: index i names a tab and the page it shows, so index 3 is
// tab_mijing with MiJingPage. Reordering one means reordering the other, and the expected popups
// in the first test as well.
constexpr const char* kTabs[] = {"tab_main", "tab_yunyou", "tab_lilian", "tab_mijing", "tab_store"};
constexpr const char* kPages[] = {"MainPage", "YunYouPage", "LiLianPage", "MiJingPage", "StorePage"};

class TabsTest : public MainScreenTest {
 protected:
  // Active() is also false for a node that does not exist, so a renamed page reads here as hidden.
  std::vector<bool> PagesShown() {
    std::vector<bool> shown;
    for (const char* page : kPages) shown.push_back(Active(std::string("Pages/") + page));
    return shown;
  }
  std::vector<bool> TabsInteractable() {
    std::vector<bool> on;
    for (const char* tab : kTabs) on.push_back(Node(std::string("TabBar/") + tab)->GetComponent<engine::Button>()->Interactable());
    return on;
  }
  // Builds the expected pattern for five tabs: Only(2, true) is {false, false, true, false,
  // false}. With value false it is the reverse, which suits the buttons, because the selected tab
  // is the one that cannot be pressed.
  static std::vector<bool> Only(std::size_t index, bool value) {
    std::vector<bool> v(5, !value);
    v[index] = value;
    return v;
  }
  // Closes the panel in front and waits until it is gone.
  void CloseFront() {
    // The front panel is taken to be the last child of the safe area, so nothing else may be added
    // there between opening the panel and this call. A failed assertion leaves only this helper,
    // and the test that called it goes on.
    engine::SceneObject* area = Controller().SafeArea.Get();
    auto* panel = area->Child(area->ChildCount() - 1)->GetComponent<Popup>();
    ASSERT_NE(panel, nullptr);
    panel->Close();
    H().AdvanceSeconds(0.6);
  }
};

TEST_F(TabsTest, TheTabBarShowsOnePageAtATimeAndSetsTheCurrentPopup) {
  Start();
  EXPECT_EQ(PagesShown(), Only(0, true));
  EXPECT_EQ(TabsInteractable(), Only(0, false));
  EXPECT_EQ(DataController::CurrentPopup, PopupType::GameUI);

  const PopupType expected[] = {PopupType::GameUI, PopupType::YunYou, PopupType::LiLian, PopupType::Mijing,
                                PopupType::Store};
  // Starts at 1 because tab 0 is already selected and would take no press. Ending on 3 leaves
  // tab_mijing selected for the repeated press after the loop.
  for (std::size_t i : {1, 2, 3, 4, 0, 3}) {
    SCOPED_TRACE(kTabs[i]);
    const int sounds = Played(SfxType::button);
    ASSERT_TRUE(TapMain(std::string("TabBar/") + kTabs[i]));
    EXPECT_EQ(PagesShown(), Only(i, true));
    EXPECT_EQ(TabsInteractable(), Only(i, false));
    EXPECT_EQ(DataController::CurrentPopup, expected[i]);
    EXPECT_EQ(Played(SfxType::button), sounds + 1);
  }
  // A selected tab takes no press: pressing it again changes nothing.
  const int sounds = Played(SfxType::button);
  // The tap itself still reports true on a disabled button, so only the unchanged sound count
  // shows that the press was ignored.
  ASSERT_TRUE(TapMain("TabBar/tab_mijing"));
  EXPECT_EQ(Played(SfxType::button), sounds);
}

TEST_F(TabsTest, ClosingAnyPanelMakesTheMainScreenCurrentWhateverPageShows) {
  Start();
  ASSERT_TRUE(TapMain("TabBar/tab_lilian"));
  ASSERT_EQ(DataController::CurrentPopup, PopupType::LiLian);
  // Raised directly, with no panel open: the event alone resets the current popup, which may then
  // differ from the page on show.
  DataController::PopupClosed.Raise();
  EXPECT_EQ(DataController::CurrentPopup, PopupType::GameUI);
  EXPECT_EQ(PagesShown(), Only(2, true)) << "the page stays";
}

TEST_F(TabsTest, ASavedStartTabIsSelectedWhenTheScreenOpens) {
  // Saved before Start(), as the tab is chosen during start-up; 3 is an index into kTabs.
  DataController::Save(Ids::kStartTabKey, std::int32_t{3});
  Start();
  EXPECT_EQ(PagesShown(), Only(3, true));
  EXPECT_EQ(DataController::CurrentPopup, PopupType::Mijing);
}

TEST_F(TabsTest, AFeatureButtonOpensItsPanelByNameOrLogsAMissingOne) {
  Start();
  ASSERT_TRUE(TapMain("Pages/MainPage/daolv"));
  EXPECT_EQ(StandInFeaturePanel::opened, std::vector<std::string>{"DaoLvUI"});
  // One cue has already played by the end of Start() and the tap adds the second.
  EXPECT_EQ(Played(SfxType::button), 2);
  CloseFront();

  // Panels not shipped yet: a log line each, nothing opens, nothing breaks.
  const int open = DataController::OpenPopupCount;
  for (const char* name : {"gongfa", "shenqi", "lingmai", "mission", "challenge", "paoshang", "xunbao", "setting",
                           "liandanlu", "doubleclick"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(TapMain(std::string("Pages/MainPage/") + name));
    EXPECT_EQ(DataController::OpenPopupCount, open);
  }
  EXPECT_TRUE(Logged("GongFaUI", engine::LogLevel::Error));
  EXPECT_TRUE(Logged("ChallengeListUI", engine::LogLevel::Error));
  EXPECT_TRUE(Logged("DoubleClickUI", engine::LogLevel::Error));
  ASSERT_TRUE(TapMain("TopBar/Attributes"));
  EXPECT_TRUE(Logged("AttributeUI", engine::LogLevel::Error));
  EXPECT_EQ(DataController::CurrentPopup, PopupType::GameUI);
  // The ten buttons of the loop add one cue each; closing the panel and tapping the attributes add
  // none.
  EXPECT_EQ(Played(SfxType::button), 2 + 10) << "every feature button sounds";
}

TEST_F(TabsTest, TheAutoClickOfferOpensOnlyWhileNoAutoClickTimeRemains) {
  player_.autoClickTime = 40;
  Start();
  ASSERT_TRUE(TapMain("Pages/MainPage/autoclick"));
  EXPECT_TRUE(StandInFeaturePanel::opened.empty());
  EXPECT_EQ(Played(SfxType::button), 2) << "the button still sounds";

  // Changes the live record, because player_ is only written to the save inside Start() and has no
  // effect afterwards.
  DataController::Player.autoClickTime = 0;
  ASSERT_TRUE(TapMain("Pages/MainPage/autoclick"));
  EXPECT_EQ(StandInFeaturePanel::opened, std::vector<std::string>{"AutoClickUI"});
  CloseFront();
  EXPECT_EQ(DataController::CurrentPopup, PopupType::GameUI) << "its close is heard";
}

// A saved tutorial position, and whether the break-through button and the other feature buttons
// should be visible there.
struct TutorialButtons {
  std::int32_t plot, step;
  bool upgrade, others;
};

class TutorialButtonsTest : public TabsTest, public ::testing::WithParamInterface<TutorialButtons> {};

TEST_P(TutorialButtonsTest, FeatureButtonsWaitForTheTutorial) {
  player_.currentPlot = GetParam().plot;
  player_.currentPlotStep = GetParam().step;
  Start();
  EXPECT_EQ(Active("Pages/MainPage/upgrade"), GetParam().upgrade);
  for (const char* name : {"daolv", "gongfa", "shenqi", "lingmai", "liandanlu", "xunbao", "setting", "mission",
                           "challenge", "paoshang", "autoclick", "doubleclick"}) {
    EXPECT_EQ(Active(std::string("Pages/MainPage/") + name), GetParam().others) << name;
  }
}

// Visibility does not simply grow with progress: upgrade shows at plot 2 step 1, is hidden again
// at 3 and at 4 step 0, and returns at 4 step 1. The other buttons first appear in the row for
// plot 5 step 1.
INSTANTIATE_TEST_SUITE_P(Plots, TutorialButtonsTest,
                         ::testing::Values(TutorialButtons{1, 1, false, false}, TutorialButtons{2, 0, false, false},
                                           TutorialButtons{2, 1, true, false}, TutorialButtons{3, 0, false, false},
                                           TutorialButtons{4, 0, false, false}, TutorialButtons{4, 1, true, false},
                                           TutorialButtons{5, 1, true, true}, TutorialButtons{6, 0, true, true}));

TEST_F(TabsTest, EveryCompanionObtainedHasAPortraitInTheStrip) {
  Start();
  engine::SceneObject* strip = Node("Pages/MainPage/Companions");
  EXPECT_EQ(strip->ChildCount(), 0u);
  ASSERT_GE(GlobalConfig::DaoLvConfig.size(), 3u);
  const DaoLvData& first = GlobalConfig::DaoLvConfig[0];
  const DaoLvData& third = GlobalConfig::DaoLvConfig[2];
  // The third row is marked before the first, so a strip built in the order of obtaining would
  // fail the checks below.
  DataController::MarkObtained(third.id, RewardType::daolv);
  DataController::MarkObtained(first.id, RewardType::daolv);
  DataController::DaoLvChanged.Raise();
  H().StepFrames(1);
  ASSERT_EQ(strip->ChildCount(), 2u);
  // In table order, each with the companion's portrait at its own size.
  auto* image = strip->Child(0)->Child(0)->GetComponent<engine::Image>();
  // Loaded again through the resource manager and compared as a pointer, so the check relies on
  // repeated loads of one portrait returning the same sprite.
  const engine::SpritePtr portrait = ResourceManager::Instance().LoadDaoLvSprite(first.id, true);
  EXPECT_EQ(image->GetSprite(), portrait);
  EXPECT_EQ(image->Owner()->GetTransform().Size(), portrait->NativeSize());
  EXPECT_EQ(strip->Child(1)->Child(0)->GetComponent<engine::Image>()->GetSprite(),
            ResourceManager::Instance().LoadDaoLvSprite(third.id, true));
}

}  // namespace
}  // namespace tolve::test
