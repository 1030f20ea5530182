#pragma once
// Names of the game's screens and where their templates are.
//
// A popup panel's template is the popup path format filled with its screen
// name ("templates/popups/RewardUI"); the openers of the scene controller,
// the main screen's buttons and every panel that opens another use these
// names, so a screen is always found under the same text.

#include <string_view>

namespace TOLVE::Screens {

// {0} = the screen name.
inline constexpr std::string_view kPopupPathFormat = "templates/popups/{0}";

// ---- Opened by the scene controller ---------------------------------------
inline constexpr std::string_view kGameUI = "GameUI";                    // the main screen
inline constexpr std::string_view kFirstLoadingUI = "FirstLoadingUI";    // first-run narration
inline constexpr std::string_view kRewardUI = "RewardUI";
inline constexpr std::string_view kDialogUI = "DialogUI";                // story dialog
inline constexpr std::string_view kChallengeUI = "ChallengeUI";          // a duel
inline constexpr std::string_view kChallengeResultUI = "ChallengeResultUI";
inline constexpr std::string_view kDropMoneyUI = "DropMoneyUI";          // flying-treasure offer
inline constexpr std::string_view kLevelUpUI = "LevelUpUI";              // break-through animation
inline constexpr std::string_view kLevelUpSuccessUI = "LevelUpSuccessUI";  // realm reached
inline constexpr std::string_view kOfflineEarnUI = "OfflineEarnUI";

// ---- Feature panels of the main screen --------------------------------------
inline constexpr std::string_view kAttributeUI = "AttributeUI";
inline constexpr std::string_view kChallengeListUI = "ChallengeListUI";
inline constexpr std::string_view kPaoShangUI = "PaoShangUI";
inline constexpr std::string_view kAutoClickUI = "AutoClickUI";
inline constexpr std::string_view kDoubleClickUI = "DoubleClickUI";
inline constexpr std::string_view kXunBaoUI = "XunBaoUI";
inline constexpr std::string_view kSettingUI = "SettingUI";
inline constexpr std::string_view kDaoLvUI = "DaoLvUI";
inline constexpr std::string_view kLingMaiUI = "LingMaiUI";
inline constexpr std::string_view kShenQiUI = "ShenQiUI";
inline constexpr std::string_view kMissionUI = "MissionUI";
inline constexpr std::string_view kLianDanLuUI = "LianDanLuUI";
inline constexpr std::string_view kGongFaUI = "GongFaUI";
inline constexpr std::string_view kXianYuUI = "XianYuUI";

// ---- Panels opened by other panels -------------------------------------------
inline constexpr std::string_view kStoreBuyItemUI = "StoreBuyItemUI";
inline constexpr std::string_view kCurrencyUI = "CurrencyUI";  // what a store good is for
inline constexpr std::string_view kLiLianEnemyUI = "LiLianEnemyUI";
inline constexpr std::string_view kXianYuGetedUI = "XianYuGetedUI";
inline constexpr std::string_view kPaoShangStartConfimUI = "PaoShangStartConfimUI";
inline constexpr std::string_view kPaoShangEventUI = "PaoShangEventUI";
inline constexpr std::string_view kPaoShangBuyQkdUI = "PaoShangBuyQkdUI";
inline constexpr std::string_view kPaoShangBuyItemUI = "PaoShangBuyItemUI";
inline constexpr std::string_view kPaoShangSellItemUI = "PaoShangSellItemUI";
inline constexpr std::string_view kPaoShangPriceTagUI = "PaoShangPriceTagUI";
inline constexpr std::string_view kPaoShangEndUI = "PaoShangEndUI";

}  // namespace TOLVE::Screens

// The two scenes of the game and the templates they are built from.
namespace TOLVE::Scenes {
inline constexpr std::string_view kLogin = "login";
inline constexpr std::string_view kGame = "game";
inline constexpr std::string_view kLoginTemplate = "templates/scenes/Login";
inline constexpr std::string_view kGameTemplate = "templates/scenes/Game";
}  // namespace TOLVE::Scenes
