#pragma once
// Every id and save key of the game, chosen once. Tables, screens and the save
// store all use these exact texts.
//
// The save store has one flat key space: currency ids, row ids of the tables,
// row ids with one of the suffixes below and the fixed keys all live side by
// side, so none of them may equal another. Row ids are made of lower-case
// letters, digits and '_' only; the fixed keys and suffixes below hold '.' or
// '@', so no key built from them can meet a row id. No row id may end with
// kArtifactMaterialSuffix unless it is an artifact material.

#include <array>
#include <string_view>

namespace TOLVE::Ids {

// ---- Currency ids -------------------------------------------------------
inline constexpr std::string_view kExp = "exp";                 // experience
inline constexpr std::string_view kLingshi = "lingshi";         // spirit stones
inline constexpr std::string_view kLevel = "level";             // realm level
inline constexpr std::string_view kXianyuanshi = "xianyuanshi"; // second currency
inline constexpr std::string_view kTradePermit = "paoshangling";
inline constexpr std::string_view kTradeMoney = "yuanbao";
inline constexpr std::string_view kTianfu = "tianfu";   // talent: click bonus
inline constexpr std::string_view kJiyuan = "jiyuan";   // fortune: training rewards
inline constexpr std::string_view kMeili = "meili";     // charm: wandering rewards
inline constexpr std::string_view kQigan = "qigan";     // qi sense: furnace chance
inline constexpr std::string_view kLinggen = "linggen"; // spirit root: secret realms
inline constexpr std::string_view kHuntToken = "xunbaoling";
inline constexpr std::string_view kFurnaceFire = "danhuo";
inline constexpr std::string_view kFurnaceMaterial = "lushi";
inline constexpr std::string_view kRerollCurrency = "xisuidan";
inline constexpr std::string_view kStoreGood = "xianlu";

struct CurrencyName {
  std::string_view id;
  std::string_view displayName;
};

// The sixteen currencies with the names the player sees.
inline constexpr std::array<CurrencyName, 16> kCurrencies{{
    {kExp, "Exp"},
    {kLingshi, "Spirit Stones"},
    {kLevel, "Realm Level"},
    {kXianyuanshi, "Xianyuanshi"},
    {kTradePermit, "Trade Permit"},
    {kTradeMoney, "Yuanbao"},
    {kTianfu, "Talent"},
    {kJiyuan, "Fortune"},
    {kMeili, "Charm"},
    {kQigan, "Qi Sense"},
    {kLinggen, "Spirit Root"},
    {kHuntToken, "Hunt Token"},
    {kFurnaceFire, "Pill Fire"},
    {kFurnaceMaterial, "Furnace Stone"},
    {kRerollCurrency, "Marrow Pill"},
    {kStoreGood, "Immortal Dew"},
}};

// A price in this "currency" is paid by watching rewarded videos.
inline constexpr std::string_view kVideoPrice = "video";

// An artifact's own upgrade material: the artifact id followed by this
// three-character suffix; shown as the artifact's name plus the name suffix.
inline constexpr std::string_view kArtifactMaterialSuffix = "_sp";
inline constexpr std::string_view kArtifactMaterialNameSuffix = " Shard";

// ---- Default balance texts ----------------------------------------------
// A new game starts at realm level 1 with one trade permit (both read this
// text while nothing is saved) and with a small purse of spirit stones that
// pays the first break-through and the first wandering trip.
inline constexpr std::string_view kLevelDefault = "1";
inline constexpr std::string_view kStartingStones = "300";

// ---- Fixed save keys ----------------------------------------------------
// They hold a '.', which no currency id or row id contains, so they can never
// meet a row id.
inline constexpr std::string_view kPlayerKey = "save.player";
inline constexpr std::string_view kSettingsKey = "save.settings";
inline constexpr std::string_view kGameClockKey = "save.clock";
inline constexpr std::string_view kLastExitKey = "save.lastexit";
inline constexpr std::string_view kTradeRunKey = "save.paoshang";
inline constexpr std::string_view kStartTabKey = "save.starttab";  // read only

// ---- Key suffixes -------------------------------------------------------
// Appended to a row id. Each starts with '.', so "<id><suffix>" can never equal
// a plain row id, a currency id or another id with another suffix.
inline constexpr std::string_view kTripRecordSuffix = ".trip";          // YunYouConfig id -> trip progress
inline constexpr std::string_view kTrainingRecordSuffix = ".training";  // LiLianConfig id -> area progress
inline constexpr std::string_view kRealmRecordSuffix = ".realm";        // MiJingConfig id -> tickets
// The one level key shared by companions, spirit veins, artifacts, holdings.
inline constexpr std::string_view kLevelSuffix = ".lv";
inline constexpr std::string_view kStarSuffix = ".star";         // companion stars
inline constexpr std::string_view kLockSuffix = ".lock";         // attribute lock flag
inline constexpr std::string_view kVideoCountSuffix = ".videos";  // videos watched for a technique
inline constexpr std::string_view kRoundsSuffix = ".rounds";     // rounds chosen for a wandering trip

// ---- Daily keys ---------------------------------------------------------
// A daily key joins its stem and the local date (yyyy-mm-dd) with '@', a
// character no id contains, so "m1" + "12-01" can never meet "m11" + "2-01".
inline constexpr std::string_view kDailySeparator = "@";
// Today's counter of a mission type: {0} = the MissionType name, {1} = date.
inline constexpr std::string_view kDailyCounterFormat = "count.{0}@{1}";
// Prefixes that only need the date appended (the separator is included).
inline constexpr std::string_view kDropClaimPrefix = "dropclaims@";    // flying-treasure claims today
inline constexpr std::string_view kStoreVideoPrefix = "storevideos@";  // video-row purchases today
// A mission's claimed flag is the mission id + kDailySeparator + date.

// ---- Names of enumerations read from table cells ------------------------
// MissionType and DialogType cells hold these names; the daily counter key
// uses the MissionType name. Index = the enumeration's value.
inline constexpr std::array<std::string_view, 11> kMissionTypeNames{
    "yunyou", "mijing", "xunbao", "liandan", "paoshang", "daolv",
    "store", "autoclick", "nitiangaiming", "shenqi", "lingmai"};
inline constexpr std::array<std::string_view, 2> kDialogTypeNames{"player", "xlv"};

}  // namespace TOLVE::Ids

// Object names of the main screen's controls. The screen finds its feature
// buttons by these names, and the main quest's goal types reuse six of them.
namespace TOLVE::Buttons {
inline constexpr std::string_view kUpgrade = "upgrade";
inline constexpr std::string_view kChallenge = "challenge";
inline constexpr std::string_view kPaoShang = "paoshang";
inline constexpr std::string_view kAutoClick = "autoclick";
inline constexpr std::string_view kXunBao = "xunbao";
inline constexpr std::string_view kSetting = "setting";
inline constexpr std::string_view kDaoLv = "daolv";
inline constexpr std::string_view kLingMai = "lingmai";
inline constexpr std::string_view kShenQi = "shenqi";
inline constexpr std::string_view kMission = "mission";
inline constexpr std::string_view kDoubleClick = "doubleclick";
inline constexpr std::string_view kLianDanLu = "liandanlu";
inline constexpr std::string_view kGongFa = "gongfa";
// The wandering tab button, which the tutorial highlights.
inline constexpr std::string_view kWanderingTab = "tab_yunyou";
// Tags of the tap zone: the main screen's cultivation area and the duel area
// (the duel tag is the duel button's name).
inline constexpr std::string_view kMainTapTag = "xiulian";
inline constexpr std::string_view kDuelTapTag = kChallenge;
}  // namespace TOLVE::Buttons

// Goal types of the main quest (ZhuXianConfig cells "(type:target)").
namespace TOLVE::QuestGoals {
inline constexpr std::string_view kLevel = Ids::kLevel;           // target: realm level
inline constexpr std::string_view kAttribute = "attribute";       // target: any attribute value
inline constexpr std::string_view kArtifacts = Buttons::kShenQi;  // target: artifacts bought
inline constexpr std::string_view kAlchemy = Buttons::kLianDanLu; // target: brews made
inline constexpr std::string_view kSecretRealms = "mijing";       // target: secret-realm runs
inline constexpr std::string_view kDuels = Buttons::kChallenge;   // target: an opponent id
inline constexpr std::string_view kCompanions = Buttons::kDaoLv;  // target: a companion id
inline constexpr std::string_view kSpiritVeins = Buttons::kLingMai;  // target: a vein id
inline constexpr std::string_view kTechniques = Buttons::kGongFa;    // target: a technique id
inline constexpr std::string_view kObtained = "obtained";         // target: any obtained-flag key
}  // namespace TOLVE::QuestGoals

// Names of the settings (Configuration table) the game reads.
namespace TOLVE::ConfigKeys {
inline constexpr std::string_view kClickExpBase = "ClickExpBase";
inline constexpr std::string_view kClickExpStep = "ClickExpStep";
inline constexpr std::string_view kUpgradeLingshiBase = "UpgradeLingshiBase";
inline constexpr std::string_view kUpgradeLingshiStep = "UpgradeLingshiStep";
// Must be present; the experience price itself follows a fixed curve.
inline constexpr std::string_view kUpgradeExpBase = "UpgradeExpBase";
inline constexpr std::string_view kUpgradeExpStep = "UpgradeExpStep";
inline constexpr std::string_view kAutoClickSeconds = "AutoClickSeconds";
inline constexpr std::string_view kMaxClickMultiplier = "MaxClickMultiplier";
// The three flying-treasure keys are read without a default: they must exist.
inline constexpr std::string_view kDropExpFactor = "DropExpFactor";
inline constexpr std::string_view kDropLingshiBase = "DropLingshiBase";
inline constexpr std::string_view kDropLingshiStep = "DropLingshiStep";
inline constexpr std::string_view kDropInterval = "DropInterval";

// Every key above; the settings table must hold each of them.
inline constexpr std::array<std::string_view, 12> kAll{
    kClickExpBase, kClickExpStep, kUpgradeLingshiBase, kUpgradeLingshiStep,
    kUpgradeExpBase, kUpgradeExpStep, kAutoClickSeconds, kMaxClickMultiplier,
    kDropExpFactor, kDropLingshiBase, kDropLingshiStep, kDropInterval};
}  // namespace TOLVE::ConfigKeys
