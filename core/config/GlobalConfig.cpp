/*
 * Fills the static design-data lists from a table source in two phases. LoadAll first reads the
 * tables into local lists and turns the settings records into a map, steps that may throw; after
 * that it only moves the locals into the static members. The function takes no lock, so a load
 * must not overlap with code that reads the lists.
 */
#include "core/config/GlobalConfig.h"

#include <utility>

#include "core/config/TableNames.h"

namespace TOLVE {

// The instance carries no data of its own: the lists are static members and can be read without
// calling this.
GlobalConfig& GlobalConfig::Instance() {
  static GlobalConfig holder;
  return holder;
}

// The tables load one after another and the first failure ends the load, so when several tables
// are bad only the earliest in this order is reported. The same check mode goes to each table, the
// settings included.
void GlobalConfig::LoadAll(const TableSource& source, AmountCheck check) {
  namespace N = TableNames;
  auto attribute = LoadTable<AttributeData>(source, N::kAttribute, check);
  auto level = LoadTable<LevelData>(source, N::kLevel, check);
  auto daoLvDialog = LoadTable<DaoLvDialogData>(source, N::kDaoLvDialog, check);
  auto challenge = LoadTable<ChallengeData>(source, N::kChallenge, check);
  auto lianDanLu = LoadTable<LianDanLuData>(source, N::kLianDanLu, check);
  auto juQing = LoadTable<JuQingData>(source, N::kJuQing, check);
  auto mission = LoadTable<MissionData>(source, N::kMission, check);
  auto gongFa = LoadTable<GongFaData>(source, N::kGongFa, check);
  auto shenQi = LoadTable<ShenQiData>(source, N::kShenQi, check);
  auto lingMai = LoadTable<LingMaiData>(source, N::kLingMai, check);
  auto daoLv = LoadTable<DaoLvData>(source, N::kDaoLv, check);
  auto paoShangItem = LoadTable<PaoShangItemData>(source, N::kPaoShangItem, check);
  auto paoShangEvent = LoadTable<PaoShangEventData>(source, N::kPaoShangEvent, check);
  auto xianYu = LoadTable<XianYuData>(source, N::kXianYu, check);
  auto yunYou = LoadTable<YunYouData>(source, N::kYunYou, check);
  auto liLian = LoadTable<LiLianData>(source, N::kLiLian, check);
  auto liLianEnemy = LoadTable<LiLianEnemyData>(source, N::kLiLianEnemy, check);
  auto store = LoadTable<StoreItemData>(source, N::kStore, check);
  auto miJing = LoadTable<MiJingData>(source, N::kMiJing, check);
  auto xunBao = LoadTable<XunBaoData>(source, N::kXunBao, check);
  auto zhuXian = LoadTable<ZhuXianData>(source, N::kZhuXian, check);

  const auto settings = LoadTable<ConfigurationData>(source, N::kConfiguration, check);
  // The transparent comparator std::less<> allows lookups by string_view without building a
  // std::string.
  std::map<std::string, std::int32_t, std::less<>> configuration;
  for (std::size_t i = 0; i < settings.size(); ++i) {
    // emplace leaves an existing entry alone and returns false in second, so a repeated name is an
    // error instead of being dropped unnoticed. The later of the two rows is reported: a repeat at
    // index 3 is file row 5.
    if (!configuration.emplace(settings[i]._key, settings[i]._value).second) {
      // Data row i is file row i + 2 (row 1 is the header); the name is in A.
      const std::string address = CellAddress(1, i + 2);
      throw TableLoadError(TableLoadError::Kind::RepeatedSetting, std::string(N::kConfiguration), address, "text",
                           engine::Format(TableTexts::kRepeatedSettingFormat, N::kConfiguration, address,
                                          settings[i]._key));
    }
  }

  // Everything has loaded: put it all in place at once (moves do not throw).
  AttributeConfig = std::move(attribute);
  // Each local list above needs its move here; without it the old list would stay in place beside
  // the new ones. The moves discard the former elements, so pointers and references into the lists
  // do not outlive a reload.
  LevelConfig = std::move(level);
  DaoLvDialogConfig = std::move(daoLvDialog);
  ChallengeConfig = std::move(challenge);
  LianDanLuConfig = std::move(lianDanLu);
  JuQingConfig = std::move(juQing);
  MissionConfig = std::move(mission);
  GongFaConfig = std::move(gongFa);
  ShenQiConfig = std::move(shenQi);
  LingMaiConfig = std::move(lingMai);
  DaoLvConfig = std::move(daoLv);
  PaoShangItemConfig = std::move(paoShangItem);
  PaoShangEventConfig = std::move(paoShangEvent);
  XianYuConfig = std::move(xianYu);
  YunYouConfig = std::move(yunYou);
  LiLianConfig = std::move(liLian);
  LiLianEnemyConfig = std::move(liLianEnemy);
  StoreConfig = std::move(store);
  MiJingConfig = std::move(miJing);
  XunBaoConfig = std::move(xunBao);
  ZhuXianConfig = std::move(zhuXian);
  Configuration = std::move(configuration);
}

}  // namespace TOLVE
