/*
 * Holds the table of screens the layout tests walk and looks entries up by name. A test passes a
 * name to CheckScreen, which finds the entry here, draws the screen to a PNG of that name and
 * fails for a listed template that is not on screen. The coverage test reads the same table from
 * the other side: it gathers the listed templates and compares them with the template files under
 * the asset root. One entry therefore serves both as an expectation for its own screen and as
 * proof that its templates are walked.
 */
#include "tests/layout/LayoutScreens.h"

namespace tolve::test {

// The table is a function-local static: it is built on the first call, whichever test makes it,
// and lives until the program ends. Callers get a const reference to that one table, so pointers
// and string views taken from it stay good across tests.
const std::vector<LayoutScreen>& LayoutScreens() {
  // An entry lists what must be on screen, not everything that may be; further templates there are
  // no failure. Paths are compared letter by letter with the file's path below the asset root,
  // with forward slashes and no extension: templates/rows/StoreItem.json is
  // "templates/rows/StoreItem". A list checked through CheckList needs two entries, as "gongfa"
  // and "gongfa-end", since that helper adds "-end" for the bottom position. Names must be unique
  // and fit for a file name. The fields are string views, so give them literals; a view of a
  // temporary string would dangle.
  static const std::vector<LayoutScreen> screens = {
      // The main screen.
      {"main-new-game", {"templates/scenes/Game", "templates/popups/GameUI"}},
      {"main-tutorial-upgrade", {"templates/popups/GameUI"}},
      {"main-tutorial-wandering-tab", {"templates/popups/GameUI"}},
      {"main-tutorial-trade-run", {"templates/popups/GameUI"}},
      {"main-tutorial-trip-start", {"templates/pages/YunYouUI", "templates/rows/YunYouItem"}},
      {"paoshang-tutorial-rules", {"templates/popups/PaoShangUI"}},
      {"main", {"templates/popups/GameUI", "templates/icons/CompanionIcon"}},
      {"main-quest", {"templates/popups/GameUI"}},
      {"main-quest-done", {"templates/popups/GameUI"}},
      {"main-notices", {"templates/effects/Toast", "templates/effects/CurrencyNotice", "templates/effects/ClickEffect"}},
      // The tab pages.
      {"yunyou-page", {"templates/pages/YunYouUI", "templates/rows/YunYouItem"}},
      {"yunyou-page-end", {"templates/pages/YunYouUI", "templates/rows/YunYouItem"}},
      {"yunyou-extra-drop-reward", {"templates/popups/RewardUI"}},
      {"lilian-page", {"templates/pages/LiLianUI", "templates/rows/LiLianItem"}},
      {"lilian-page-end", {"templates/pages/LiLianUI", "templates/rows/LiLianItem"}},
      {"lilian-enemies", {"templates/popups/LiLianEnemyUI", "templates/rows/LiLianEnemyItem"}},
      {"mijing-page", {"templates/pages/MiJingUI", "templates/rows/MiJingItem"}},
      {"mijing-page-end", {"templates/pages/MiJingUI", "templates/rows/MiJingItem"}},
      {"store-page", {"templates/pages/StoreUI", "templates/rows/StoreItem"}},
      {"store-page-end", {"templates/pages/StoreUI", "templates/rows/StoreItem"}},
      {"store-page-free", {"templates/pages/StoreUI", "templates/rows/StoreItem"}},
      {"store-quantity", {"templates/popups/StoreBuyItemUI"}},
      {"store-information", {"templates/popups/CurrencyUI"}},
      // The feature panels.
      {"attribute", {"templates/popups/AttributeUI", "templates/rows/AttributeItem"}},
      {"liandan", {"templates/popups/LianDanLuUI"}},
      {"liandan-no-fire", {"templates/popups/LianDanLuUI", "templates/effects/Toast"}},
      {"mission", {"templates/popups/MissionUI", "templates/rows/MissionItem"}},
      {"mission-end", {"templates/popups/MissionUI", "templates/rows/MissionItem"}},
      {"setting", {"templates/popups/SettingUI"}},
      {"xunbao-empty", {"templates/popups/XunBaoUI"}},
      {"xunbao-ten", {"templates/popups/XunBaoUI", "templates/rows/XunBaoItem"}},
      {"bonus-autoclick", {"templates/popups/AutoClickUI"}},
      {"rewarded-video", {"templates/services/RewardedVideo"}},
      {"bonus-doubleclick", {"templates/popups/DoubleClickUI"}},
      {"bonus-doubleclick-highest", {"templates/popups/DoubleClickUI"}},
      {"bonus-dropmoney", {"templates/popups/DropMoneyUI"}},
      {"daolv", {"templates/popups/DaoLvUI", "templates/rows/DaoLvItem"}},
      {"daolv-end", {"templates/popups/DaoLvUI", "templates/rows/DaoLvItem"}},
      {"gongfa", {"templates/popups/GongFaUI", "templates/rows/GongFaItem"}},
      {"gongfa-end", {"templates/popups/GongFaUI", "templates/rows/GongFaItem"}},
      {"lingmai", {"templates/popups/LingMaiUI", "templates/rows/LingMaiItem"}},
      {"lingmai-end", {"templates/popups/LingMaiUI", "templates/rows/LingMaiItem"}},
      {"shenqi", {"templates/popups/ShenQiUI", "templates/rows/ShenQiItem"}},
      {"shenqi-end", {"templates/popups/ShenQiUI", "templates/rows/ShenQiItem"}},
      // The story and rewards.
      {"narration-typing", {"templates/popups/FirstLoadingUI"}},
      {"narration", {"templates/popups/FirstLoadingUI"}},
      {"dialog-typing", {"templates/popups/DialogUI"}},
      {"dialog-tip", {"templates/popups/DialogUI"}},
      {"breakthrough", {"templates/popups/LevelUpUI", "templates/effects/LevelUpStrike"}},
      {"realm-reached", {"templates/popups/LevelUpSuccessUI"}},
      {"offline", {"templates/popups/OfflineEarnUI"}},
      {"reward", {"templates/popups/RewardUI"}},
      {"reward-companion", {"templates/popups/RewardUI"}},
      // Duels.
      {"challenge-list", {"templates/popups/ChallengeListUI", "templates/rows/ChallengeListItem"}},
      {"challenge-list-end", {"templates/popups/ChallengeListUI", "templates/rows/ChallengeListItem"}},
      {"duel-ready", {"templates/popups/ChallengeUI"}},
      {"duel-running",
       {"templates/popups/ChallengeUI", "templates/effects/ChallengeBulletPlayer", "templates/effects/ChallengeBulletBoss"}},
      {"result-first-win", {"templates/popups/ChallengeResultUI"}},
      {"result-win-again", {"templates/popups/ChallengeResultUI"}},
      {"result-lose", {"templates/popups/ChallengeResultUI"}},
      // The trade run and the holdings.
      {"paoshang-screen-new", {"templates/popups/PaoShangUI"}},
      {"paoshang-screen-run", {"templates/popups/PaoShangUI", "templates/rows/PaoShangItem", "templates/rows/PaoShangGeted"}},
      {"paoshang-screen-run-end",
       {"templates/popups/PaoShangUI", "templates/rows/PaoShangItem", "templates/rows/PaoShangGeted"}},
      {"paoshang-start", {"templates/popups/PaoShangStartConfimUI"}},
      {"paoshang-rules", {"templates/popups/PaoShangRuleUI"}},
      {"paoshang-event", {"templates/popups/PaoShangEventUI"}},
      {"paoshang-event-result", {"templates/popups/PaoShangEventUI"}},
      {"paoshang-capacity", {"templates/popups/PaoShangBuyQkdUI"}},
      {"paoshang-buy", {"templates/popups/PaoShangBuyItemUI"}},
      {"paoshang-sell", {"templates/popups/PaoShangSellItemUI"}},
      {"paoshang-price-tag", {"templates/popups/PaoShangPriceTagUI"}},
      {"paoshang-end", {"templates/popups/PaoShangEndUI"}},
      {"paoshang-shop", {"templates/popups/XianYuUI", "templates/rows/XianYuItem"}},
      {"paoshang-shop-end", {"templates/popups/XianYuUI", "templates/rows/XianYuItem"}},
      {"paoshang-owned", {"templates/popups/XianYuGetedUI", "templates/rows/XianYuGetedItem"}},
      {"paoshang-owned-end", {"templates/popups/XianYuGetedUI", "templates/rows/XianYuGetedItem"}},
      // The login scene, the services and the start-up error.
      {"login", {"templates/scenes/Login"}},
      {"login-loading", {"templates/scenes/Login"}},
      {"account-dialog", {"templates/services/AccountLogin"}},
      {"account-dialog-refused", {"templates/services/AccountLogin"}},
      {"account-dialog-named", {"templates/services/AccountLogin"}},
      {"config-error", {"templates/ui/ConfigError"}},
  };
  // Returning by reference matters to FindLayoutScreen, which hands out the address of an element;
  // from a copy that address would die with the copy.
  return screens;
}

// Finds the entry with exactly this name, case and "-end" suffix included. The result points into
// the static table: the caller does not own it and may keep it.
const LayoutScreen* FindLayoutScreen(std::string_view name) {
  // The loop variable must stay a reference, because its address is returned. The first match
  // wins, which is unambiguous as long as names are unique; the coverage test fails on a name used
  // twice.
  for (const LayoutScreen& s : LayoutScreens())
    if (s.name == name) return &s;
  // An unknown name gives null rather than an empty entry, which would pass with no template
  // required. CheckScreen asserts on the null before it draws, so a misspelt name stops there and
  // leaves no PNG behind.
  return nullptr;
}

}  // namespace tolve::test
