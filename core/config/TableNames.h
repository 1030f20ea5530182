#pragma once
// Where the config tables are. Each table is one text asset whose path is
// kTableFolder followed by the table's name, e.g. "tables/LevelConfig.csv";
// the game ships them in assets/tables/. Each file is named after the list of
// GlobalConfig it fills.
//
// Format of every file: comma-separated cells, rows ending at LF, CRLF or a
// lone CR, double-quote quoting, row 1 a header that is skipped; column A is
// the first field of the record, B the second, and so on, in the order the
// record declares its fields (core/config/ConfigRecords.h). No line break
// after the last row.

#include <array>
#include <string_view>

namespace TOLVE::TableNames {

inline constexpr std::string_view kTableFolder = "tables/";

inline constexpr std::string_view kAttribute = "AttributeConfig.csv";
inline constexpr std::string_view kLevel = "LevelConfig.csv";
inline constexpr std::string_view kDaoLvDialog = "DaoLvDialogConfig.csv";
inline constexpr std::string_view kChallenge = "ChallengeConfig.csv";
inline constexpr std::string_view kLianDanLu = "LianDanLuConfig.csv";
inline constexpr std::string_view kJuQing = "JuQingConfig.csv";
inline constexpr std::string_view kMission = "MissionConfig.csv";
inline constexpr std::string_view kGongFa = "GongFaConfig.csv";
inline constexpr std::string_view kShenQi = "ShenQiConfig.csv";
inline constexpr std::string_view kLingMai = "LingMaiConfig.csv";
inline constexpr std::string_view kDaoLv = "DaoLvConfig.csv";
inline constexpr std::string_view kPaoShangItem = "PaoShangItemConfig.csv";
inline constexpr std::string_view kPaoShangEvent = "PaoShangEventConfig.csv";
inline constexpr std::string_view kXianYu = "XianYuConfig.csv";
inline constexpr std::string_view kYunYou = "YunYouConfig.csv";
inline constexpr std::string_view kLiLian = "LiLianConfig.csv";
inline constexpr std::string_view kLiLianEnemy = "LiLianEnemyConfig.csv";
inline constexpr std::string_view kStore = "StoreConfig.csv";
inline constexpr std::string_view kMiJing = "MiJingConfig.csv";
inline constexpr std::string_view kXunBao = "XunBaoConfig.csv";
inline constexpr std::string_view kZhuXian = "ZhuXianConfig.csv";
// The named integer settings (key, value, description).
inline constexpr std::string_view kConfiguration = "Configuration.csv";

// All 22, in the order GlobalConfig::LoadAll reads them.
inline constexpr std::array<std::string_view, 22> kLoadOrder{
    kAttribute, kLevel, kDaoLvDialog, kChallenge, kLianDanLu, kJuQing,
    kMission, kGongFa, kShenQi, kLingMai, kDaoLv, kPaoShangItem,
    kPaoShangEvent, kXianYu, kYunYou, kLiLian, kLiLianEnemy, kStore,
    kMiJing, kXunBao, kZhuXian, kConfiguration};

}  // namespace TOLVE::TableNames
