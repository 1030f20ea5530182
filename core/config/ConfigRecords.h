#pragma once
// The records of the config tables, one type per table. Each is a plain
// struct filled from one table row: the fields in declaration order are the
// columns A, B, C, ... of the table (listed in each Columns()). Field types
// and the cell forms they read (see core/config/CellConverterRegistry.h):
//   text            the cell as it stands
//   int, float      a decimal number ("12", "-3", "0.05", "1e3")
//   Number          "12", "15%", "1.5Wan"; an unreadable cell reads as 0
//   Currency        (id:amount), e.g. (lingshi:100); "no lock" is (:0)
//   list of X       parts joined by '#', e.g. (exp:10)#(lingshi:5); an empty
//                   cell is an empty list
//   ZhuXianItem     (type:target)
//   PaoShangEventOption  (label/result/rewards), rewards a list of Currency;
//                   an empty cell is an option that is not shown
//   DialogType, MissionType  a member name, e.g. xlv, liandan
// Inside list, currency and option cells, '\' before '#', ':' or '/' keeps
// that character as text.

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "core/amount/Currency.h"
#include "core/amount/Number.h"
#include "core/config/ConfigEnums.h"
#include "core/config/TableColumns.h"

namespace TOLVE {

// A main-quest goal: a goal kind (core/GameIds.h, TOLVE::QuestGoals) and its
// target (a whole number or an id, depending on the kind).
struct ZhuXianItem {
  std::string zhuxianType;
  std::string zhuxianTarget;

  ZhuXianItem() = default;
  ZhuXianItem(std::string type, std::string target)
      : zhuxianType(std::move(type)), zhuxianTarget(std::move(target)) {}
};

// One choice of a trade-run event: the button label, the text shown after
// the choice, and the gains and losses it applies. An empty label hides it.
struct PaoShangEventOption {
  std::string option;
  std::string result;
  std::vector<Currency> rewards;

  PaoShangEventOption() = default;
  PaoShangEventOption(std::string label, std::string resultText, std::vector<Currency> gains)
      : option(std::move(label)), result(std::move(resultText)), rewards(std::move(gains)) {}
};

// AttributeConfig: one re-rollable attribute.
struct AttributeData {
  static constexpr std::string_view kRecordName = "AttributeData";
  std::string id;                          // A currency id of the attribute
  std::string name;                        // B
  std::string desc;                        // C a line of the tip text
  std::vector<std::string> attributeNames; // D tier names
  std::vector<std::string> probabiltys;    // E tier weights, "0.5" or "50%"
  std::int32_t minValue = 0;               // F lower bound of tier 0
  std::vector<std::int32_t> maxValues;     // G exclusive upper bound per tier

  static constexpr auto Columns() {
    return std::tuple{Column("id", &AttributeData::id), Column("name", &AttributeData::name),
                      Column("desc", &AttributeData::desc),
                      Column("attributeNames", &AttributeData::attributeNames),
                      Column("probabiltys", &AttributeData::probabiltys),
                      Column("minValue", &AttributeData::minValue),
                      Column("maxValues", &AttributeData::maxValues)};
  }
};

// ChallengeConfig: one duel opponent.
struct ChallengeData {
  static constexpr std::string_view kRecordName = "ChallengeData";
  std::string id;          // A
  std::string name;        // B
  Number attack;           // C damage of each opponent hit
  float clickDelay = 0.f;  // D seconds between opponent hits
  Number hp;               // E starting hit points of both sides
  Currency reward;         // F prize of the first win

  static constexpr auto Columns() {
    return std::tuple{Column("id", &ChallengeData::id), Column("name", &ChallengeData::name),
                      Column("attack", &ChallengeData::attack),
                      Column("clickDelay", &ChallengeData::clickDelay),
                      Column("hp", &ChallengeData::hp), Column("reward", &ChallengeData::reward)};
  }
};

// Configuration.csv: one named setting; only GlobalConfig::Configuration
// keeps them.
struct ConfigurationData {
  static constexpr std::string_view kRecordName = "ConfigurationData";
  std::string _key;          // A setting name
  std::int32_t _value = 0;   // B
  std::string _desc;         // C for the table's editors

  static constexpr auto Columns() {
    return std::tuple{Column("_key", &ConfigurationData::_key),
                      Column("_value", &ConfigurationData::_value),
                      Column("_desc", &ConfigurationData::_desc)};
  }
};

// DaoLvConfig: one companion.
struct DaoLvData {
  static constexpr std::string_view kRecordName = "DaoLvData";
  std::string id;               // A
  std::string name;             // B
  Currency incomeBase;          // C exp per second when obtained
  Currency incomeAdd;           // D income step per level
  Currency priceBase;           // E price; the video marker means paid by videos
  Currency priceAdd;            // F upgrade price step and its currency
  Currency unlock;              // G (companion id:level), (:0) for no lock
  float lv20AddClick = 0.f;     // H
  float star1AddClick = 0.f;    // I
  float star2AddClick = 0.f;    // J
  float star3AddClick = 0.f;    // K
  float star4AddClick = 0.f;    // L
  float star5AddClick = 0.f;    // M

  static constexpr auto Columns() {
    return std::tuple{Column("id", &DaoLvData::id),
                      Column("name", &DaoLvData::name),
                      Column("incomeBase", &DaoLvData::incomeBase),
                      Column("incomeAdd", &DaoLvData::incomeAdd),
                      Column("priceBase", &DaoLvData::priceBase),
                      Column("priceAdd", &DaoLvData::priceAdd),
                      Column("unlock", &DaoLvData::unlock),
                      Column("lv20AddClick", &DaoLvData::lv20AddClick),
                      Column("star1AddClick", &DaoLvData::star1AddClick),
                      Column("star2AddClick", &DaoLvData::star2AddClick),
                      Column("star3AddClick", &DaoLvData::star3AddClick),
                      Column("star4AddClick", &DaoLvData::star4AddClick),
                      Column("star5AddClick", &DaoLvData::star5AddClick)};
  }
};

// DaoLvDialogConfig: one companion line.
struct DaoLvDialogData {
  static constexpr std::string_view kRecordName = "DaoLvDialogData";
  std::int32_t id = 0;   // A row number for the editors
  std::string dialog;    // B

  static constexpr auto Columns() {
    return std::tuple{Column("id", &DaoLvDialogData::id), Column("dialog", &DaoLvDialogData::dialog)};
  }
};

// GongFaConfig: one technique.
struct GongFaData {
  static constexpr std::string_view kRecordName = "GongFaData";
  std::string id;         // A
  std::string name;       // B
  float addClick = 0.f;   // C click-bonus fraction (0.05 = 5 %)
  Currency cost;          // D in exp, or the video marker with the video count

  static constexpr auto Columns() {
    return std::tuple{Column("id", &GongFaData::id), Column("name", &GongFaData::name),
                      Column("addClick", &GongFaData::addClick), Column("cost", &GongFaData::cost)};
  }
};

// JuQingConfig: one story step.
struct JuQingData {
  static constexpr std::string_view kRecordName = "JuQingData";
  std::string id;                    // A for the editors
  DialogType type = DialogType::player;  // B who speaks
  std::vector<std::string> dialogs;  // C the lines, in order

  static constexpr auto Columns() {
    return std::tuple{Column("id", &JuQingData::id), Column("type", &JuQingData::type),
                      Column("dialogs", &JuQingData::dialogs)};
  }
};

// LevelConfig: one realm, rows in rising level order.
struct LevelData {
  static constexpr std::string_view kRecordName = "LevelData";
  std::int32_t level = 0;    // A level at which the realm begins
  std::string name;          // B
  std::int32_t showAni = 0;  // C 1: reaching this level plays the break-through

  static constexpr auto Columns() {
    return std::tuple{Column("level", &LevelData::level), Column("name", &LevelData::name),
                      Column("showAni", &LevelData::showAni)};
  }
};

// LianDanLuConfig: one furnace level.
struct LianDanLuData {
  static constexpr std::string_view kRecordName = "LianDanLuData";
  std::int32_t level = 0;         // A for the editors
  std::string name;               // B
  std::int32_t upgradeCount = 0;  // C upgrade material for the next level
  std::string danName;            // D
  float probaility = 0.f;         // E chance of a normal success
  float bestProbaility = 0.f;     // F base chance of the best result
  std::vector<Currency> cost;     // G cost of one brew, at least two entries
  std::int32_t danCount = 0;      // H
  std::int32_t danMultExp = 0;    // I

  static constexpr auto Columns() {
    return std::tuple{Column("level", &LianDanLuData::level),
                      Column("name", &LianDanLuData::name),
                      Column("upgradeCount", &LianDanLuData::upgradeCount),
                      Column("danName", &LianDanLuData::danName),
                      Column("probaility", &LianDanLuData::probaility),
                      Column("bestProbaility", &LianDanLuData::bestProbaility),
                      Column("cost", &LianDanLuData::cost),
                      Column("danCount", &LianDanLuData::danCount),
                      Column("danMultExp", &LianDanLuData::danMultExp)};
  }
};

// LiLianConfig: one training area.
struct LiLianData {
  static constexpr std::string_view kRecordName = "LiLianData";
  std::string id;                   // A
  std::string name;                 // B
  Currency unlock;                  // C opens when the balance reaches count
  std::vector<std::string> enemys;  // D enemy ids, the first is the start

  static constexpr auto Columns() {
    return std::tuple{Column("id", &LiLianData::id), Column("name", &LiLianData::name),
                      Column("unlock", &LiLianData::unlock), Column("enemys", &LiLianData::enemys)};
  }
};

// LiLianEnemyConfig: one training enemy.
struct LiLianEnemyData {
  static constexpr std::string_view kRecordName = "LiLianEnemyData";
  std::string id;                 // A
  std::string name;               // B
  Number hp;                      // C
  std::vector<Currency> rewards;  // D per kill
  Currency unlockAutoCost;        // E price of automatic fight

  static constexpr auto Columns() {
    return std::tuple{Column("id", &LiLianEnemyData::id), Column("name", &LiLianEnemyData::name),
                      Column("hp", &LiLianEnemyData::hp),
                      Column("rewards", &LiLianEnemyData::rewards),
                      Column("unlockAutoCost", &LiLianEnemyData::unlockAutoCost)};
  }
};

// LingMaiConfig: one spirit vein.
struct LingMaiData {
  static constexpr std::string_view kRecordName = "LingMaiData";
  std::string id;       // A
  std::string name;     // B
  Currency priceBase;   // C price; its currency pays every upgrade too
  Currency priceAdd;    // D upgrade price step
  Currency incomeBase;  // E exp per second at the purchase
  Currency incomeAdd;   // F exp per second per upgrade
  Currency unlock;      // G count: the realm level at which it opens

  static constexpr auto Columns() {
    return std::tuple{Column("id", &LingMaiData::id),
                      Column("name", &LingMaiData::name),
                      Column("priceBase", &LingMaiData::priceBase),
                      Column("priceAdd", &LingMaiData::priceAdd),
                      Column("incomeBase", &LingMaiData::incomeBase),
                      Column("incomeAdd", &LingMaiData::incomeAdd),
                      Column("unlock", &LingMaiData::unlock)};
  }
};

// MiJingConfig: one secret realm.
struct MiJingData {
  static constexpr std::string_view kRecordName = "MiJingData";
  std::string id;                   // A
  std::string name;                 // B
  Currency cost;                    // C price of one entry
  std::vector<Currency> rewards;    // D paid on success
  float probability = 0.f;          // E chance of success
  std::int32_t cooldownMintue = 0;  // F minutes for a ticket to come back
  std::int32_t maxCount = 0;        // G most tickets held

  static constexpr auto Columns() {
    return std::tuple{Column("id", &MiJingData::id),
                      Column("name", &MiJingData::name),
                      Column("cost", &MiJingData::cost),
                      Column("rewards", &MiJingData::rewards),
                      Column("probability", &MiJingData::probability),
                      Column("cooldownMintue", &MiJingData::cooldownMintue),
                      Column("maxCount", &MiJingData::maxCount)};
  }
};

// MissionConfig: one daily mission.
struct MissionData {
  static constexpr std::string_view kRecordName = "MissionData";
  std::string id;                          // A
  std::string name;                        // B
  MissionType type = MissionType::yunyou;  // C the daily counter it counts
  std::int32_t count = 0;                  // D counter value that completes it
  Currency reward;                         // E

  static constexpr auto Columns() {
    return std::tuple{Column("id", &MissionData::id), Column("name", &MissionData::name),
                      Column("type", &MissionData::type), Column("count", &MissionData::count),
                      Column("reward", &MissionData::reward)};
  }
};

// PaoShangEventConfig: one trade-run event.
struct PaoShangEventData {
  static constexpr std::string_view kRecordName = "PaoShangEventData";
  std::string id;               // A
  std::string name;             // B title
  std::string desc;             // C text
  std::string condition;        // D "currency:min-max", both bounds included
  float probability = 0.f;      // E chance when reached, clamped to 0..1
  PaoShangEventOption optionA;  // F
  PaoShangEventOption optionB;  // G
  PaoShangEventOption optionC;  // H an empty cell hides the button

  static constexpr auto Columns() {
    return std::tuple{Column("id", &PaoShangEventData::id),
                      Column("name", &PaoShangEventData::name),
                      Column("desc", &PaoShangEventData::desc),
                      Column("condition", &PaoShangEventData::condition),
                      Column("probability", &PaoShangEventData::probability),
                      Column("optionA", &PaoShangEventData::optionA),
                      Column("optionB", &PaoShangEventData::optionB),
                      Column("optionC", &PaoShangEventData::optionC)};
  }
};

// PaoShangItemConfig: one trade good. Price bands are "min-max".
struct PaoShangItemData {
  static constexpr std::string_view kRecordName = "PaoShangItemData";
  std::string id;                  // A
  std::string name;                // B
  std::string ultraLowPrice;       // C
  std::string lowPrice;            // D
  std::string normalPrice;         // E
  std::string highPrice;           // F
  std::string ultraHighPrice;      // G
  std::string ultraLowPriceText;   // H price-tag text at the ultra-low band
  std::string ultraHighPriceText;  // I price-tag text at the ultra-high band

  static constexpr auto Columns() {
    return std::tuple{Column("id", &PaoShangItemData::id),
                      Column("name", &PaoShangItemData::name),
                      Column("ultraLowPrice", &PaoShangItemData::ultraLowPrice),
                      Column("lowPrice", &PaoShangItemData::lowPrice),
                      Column("normalPrice", &PaoShangItemData::normalPrice),
                      Column("highPrice", &PaoShangItemData::highPrice),
                      Column("ultraHighPrice", &PaoShangItemData::ultraHighPrice),
                      Column("ultraLowPriceText", &PaoShangItemData::ultraLowPriceText),
                      Column("ultraHighPriceText", &PaoShangItemData::ultraHighPriceText)};
  }
};

// ShenQiConfig: one artifact.
struct ShenQiData {
  static constexpr std::string_view kRecordName = "ShenQiData";
  std::string id;          // A also the stem of its material id "<id>_sp"
  std::string name;        // B also the stem of the material's name
  float incomeBase = 0.f;  // C click-bonus fraction at the purchase
  float incomeAdd = 0.f;   // D click-bonus fraction per upgrade
  Currency priceBase;      // E price; its currency pays every upgrade too
  Currency priceAdd;       // F upgrade price step

  static constexpr auto Columns() {
    return std::tuple{Column("id", &ShenQiData::id),
                      Column("name", &ShenQiData::name),
                      Column("incomeBase", &ShenQiData::incomeBase),
                      Column("incomeAdd", &ShenQiData::incomeAdd),
                      Column("priceBase", &ShenQiData::priceBase),
                      Column("priceAdd", &ShenQiData::priceAdd)};
  }
};

// StoreConfig: one store row.
struct StoreItemData {
  static constexpr std::string_view kRecordName = "StoreItemData";
  std::string id;    // A
  std::string name;  // B
  Currency item;     // C what one unit gives
  Currency price;    // D what it costs; the video marker means paid by videos

  static constexpr auto Columns() {
    return std::tuple{Column("id", &StoreItemData::id), Column("name", &StoreItemData::name),
                      Column("item", &StoreItemData::item), Column("price", &StoreItemData::price)};
  }
};

// XianYuConfig: one holding.
struct XianYuData {
  static constexpr std::string_view kRecordName = "XianYuData";
  std::string id;       // A
  std::string name;     // B
  Currency incomeBase;  // C spirit stones per second at the purchase
  Currency incomeAdd;   // D added per upgrade
  Currency priceBase;   // E price in trade money
  Currency priceAdd;    // F upgrade price step in trade money
  Currency startybAdd;  // G

  static constexpr auto Columns() {
    return std::tuple{Column("id", &XianYuData::id),
                      Column("name", &XianYuData::name),
                      Column("incomeBase", &XianYuData::incomeBase),
                      Column("incomeAdd", &XianYuData::incomeAdd),
                      Column("priceBase", &XianYuData::priceBase),
                      Column("priceAdd", &XianYuData::priceAdd),
                      Column("startybAdd", &XianYuData::startybAdd)};
  }
};

// XunBaoConfig: one treasure-hunt prize.
struct XunBaoData {
  static constexpr std::string_view kRecordName = "XunBaoData";
  std::string id;           // A
  std::string name;         // B
  float probability = 0.f;  // C weight in every draw; 0 is never drawn
  Currency reward;          // D

  static constexpr auto Columns() {
    return std::tuple{Column("id", &XunBaoData::id), Column("name", &XunBaoData::name),
                      Column("probability", &XunBaoData::probability),
                      Column("reward", &XunBaoData::reward)};
  }
};

// YunYouConfig: one wandering trip.
struct YunYouData {
  static constexpr std::string_view kRecordName = "YunYouData";
  std::string id;                   // A
  std::string name;                 // B
  Currency unlock;                  // C opens when the balance reaches count
  Currency cost;                    // D price of one round
  std::vector<Currency> rewards;    // E paid per round
  float extraDropProbility = 0.f;   // F chance per round of the extra drop
  Currency extraDropReward;         // G

  static constexpr auto Columns() {
    return std::tuple{Column("id", &YunYouData::id),
                      Column("name", &YunYouData::name),
                      Column("unlock", &YunYouData::unlock),
                      Column("cost", &YunYouData::cost),
                      Column("rewards", &YunYouData::rewards),
                      Column("extraDropProbility", &YunYouData::extraDropProbility),
                      Column("extraDropReward", &YunYouData::extraDropReward)};
  }
};

// ZhuXianConfig: one main-quest step.
struct ZhuXianData {
  static constexpr std::string_view kRecordName = "ZhuXianData";
  std::string id;    // A for the editors
  std::string name;  // B the quest text
  ZhuXianItem item;  // C the goal
  Currency reward;   // D

  static constexpr auto Columns() {
    return std::tuple{Column("id", &ZhuXianData::id), Column("name", &ZhuXianData::name),
                      Column("item", &ZhuXianData::item), Column("reward", &ZhuXianData::reward)};
  }
};

}  // namespace TOLVE
