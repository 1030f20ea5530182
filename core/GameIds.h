#pragma once
// Every id and save key of the game, chosen once. Tables, screens and the save
// store all use these exact texts.
//
// The save store has one flat key space: currency ids, row ids of the tables,
// row ids with one of the suffixes below and the fixed keys all live side by
// side, so none of them may equal another. No row id may end with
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

}  // namespace TOLVE::Ids
