#pragma once
// GlobalConfig: the holder of the game's design data. At start-up LoadAll
// reads the 21 record tables and the settings table (core/config/TableNames.h)
// and keeps one list per table, in table order, plus the settings map
// Configuration (name -> integer). Everything else reads them directly and
// nothing changes them between loads. Before the first load they are empty.
//
// A load is all or nothing: every table is read into fresh lists first, and
// only when all of them (and the settings) have loaded are the lists put in
// place, together. A table that fails raises one TableLoadError (table, cell
// address, field type) and leaves every list as it was.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/ConfigRecords.h"
#include "core/config/TableLoader.h"

namespace TOLVE {

class GlobalConfig {
 public:
  // Name of the scene object that carries the holder in the running game.
  static constexpr std::string_view kHolderName = "GlobalConfig";

  // The holder, created on first use and kept to the end of the process.
  static GlobalConfig& Instance();

  // Setting name -> value.
  static inline std::map<std::string, std::int32_t, std::less<>> Configuration;
  static inline std::vector<AttributeData> AttributeConfig;
  static inline std::vector<LevelData> LevelConfig;
  static inline std::vector<DaoLvDialogData> DaoLvDialogConfig;
  static inline std::vector<ChallengeData> ChallengeConfig;
  static inline std::vector<LianDanLuData> LianDanLuConfig;
  static inline std::vector<JuQingData> JuQingConfig;
  static inline std::vector<MissionData> MissionConfig;
  static inline std::vector<GongFaData> GongFaConfig;
  static inline std::vector<ShenQiData> ShenQiConfig;
  static inline std::vector<LingMaiData> LingMaiConfig;
  static inline std::vector<DaoLvData> DaoLvConfig;
  static inline std::vector<PaoShangItemData> PaoShangItemConfig;
  static inline std::vector<PaoShangEventData> PaoShangEventConfig;
  static inline std::vector<XianYuData> XianYuConfig;
  static inline std::vector<YunYouData> YunYouConfig;
  static inline std::vector<LiLianData> LiLianConfig;
  static inline std::vector<LiLianEnemyData> LiLianEnemyConfig;
  static inline std::vector<StoreItemData> StoreConfig;
  static inline std::vector<MiJingData> MiJingConfig;
  static inline std::vector<XunBaoData> XunBaoConfig;
  static inline std::vector<ZhuXianData> ZhuXianConfig;

  // Reads every table from `source`, in the order of TableNames::kLoadOrder,
  // and replaces all lists and Configuration at once.
  static void LoadAll(const TableSource& source, AmountCheck check = AmountCheck::Lenient);

  // Reads one table into a new list.
  template <class T>
  static std::vector<T> LoadTable(const TableSource& source, std::string_view tableName,
                                  AmountCheck check = AmountCheck::Lenient) {
    return TOLVE::LoadTable<T>(source, tableName, check);
  }

 private:
  GlobalConfig() = default;
};

}  // namespace TOLVE
