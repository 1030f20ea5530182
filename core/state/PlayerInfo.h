#pragma once
// The saved player record: story and tutorial progress, the click bonuses and
// per-second incomes bought so far, and the counters of several features.

#include <cstdint>
#include <tuple>

#include "core/amount/Number.h"
#include "core/state/RecordFields.h"

namespace TOLVE {

struct PlayerInfo {
  bool firstGame = false;             // the first-run narration is not finished
  std::int64_t firstEnterTime = 0;    // UTC Unix seconds of the first start
  std::int32_t lianDanluLevel = 0;    // alchemy furnace level
  bool useLiandanFire = false;        // the furnace's fire switch
  std::int32_t currentPlot = 0;       // story and tutorial chapter
  std::int32_t currentPlotStep = 0;   // step within the chapter
  std::int32_t xiulianClickCount = 0; // cultivation taps
  float gongfaAddClick = 0.f;         // click bonus from techniques (0.05 = 5 %)
  float shenqiAddClick = 0.f;         // click bonus from artifacts
  float daolvAddClick = 0.f;          // click bonus from companions
  Number lingmaiSecondAddExp;         // exp a second from spirit veins
  Number daoLvSecondAddExp;           // exp a second from companions
  Number xianyuSecondAddLingshi;      // spirit stones a second from holdings
  std::int32_t challengeIndex = 0;    // duel progress
  std::int32_t unlockGongFaIndex = 0; // technique unlock progress
  std::int32_t doubleMoneyLevel = 0;  // click multiplier
  std::int32_t autoClickTime = 0;     // seconds of auto-click left
  std::int32_t zhuxianIndex = 0;      // main-quest index
  std::int32_t shenqiCount = 0;       // artifacts obtained
  std::int32_t lianDanCount = 0;      // brews made
  std::int32_t mijingCount = 0;       // secret-realm runs made

  PlayerInfo() = default;
  // A new game: the three given fields; every other field zero, false, or a
  // Number without display text.
  PlayerInfo(bool firstGameValue, std::int32_t doubleMoneyLevelValue, std::int64_t firstEnterTimeValue)
      : firstGame(firstGameValue), firstEnterTime(firstEnterTimeValue), doubleMoneyLevel(doubleMoneyLevelValue) {}

  static constexpr auto Fields() {
    return std::tuple{Field("firstGame", &PlayerInfo::firstGame),
                      Field("firstEnterTime", &PlayerInfo::firstEnterTime),
                      Field("lianDanluLevel", &PlayerInfo::lianDanluLevel),
                      Field("useLiandanFire", &PlayerInfo::useLiandanFire),
                      Field("currentPlot", &PlayerInfo::currentPlot),
                      Field("currentPlotStep", &PlayerInfo::currentPlotStep),
                      Field("xiulianClickCount", &PlayerInfo::xiulianClickCount),
                      Field("gongfaAddClick", &PlayerInfo::gongfaAddClick),
                      Field("shenqiAddClick", &PlayerInfo::shenqiAddClick),
                      Field("daolvAddClick", &PlayerInfo::daolvAddClick),
                      Field("lingmaiSecondAddExp", &PlayerInfo::lingmaiSecondAddExp),
                      Field("daoLvSecondAddExp", &PlayerInfo::daoLvSecondAddExp),
                      Field("xianyuSecondAddLingshi", &PlayerInfo::xianyuSecondAddLingshi),
                      Field("challengeIndex", &PlayerInfo::challengeIndex),
                      Field("unlockGongFaIndex", &PlayerInfo::unlockGongFaIndex),
                      Field("doubleMoneyLevel", &PlayerInfo::doubleMoneyLevel),
                      Field("autoClickTime", &PlayerInfo::autoClickTime),
                      Field("zhuxianIndex", &PlayerInfo::zhuxianIndex),
                      Field("shenqiCount", &PlayerInfo::shenqiCount),
                      Field("lianDanCount", &PlayerInfo::lianDanCount),
                      Field("mijingCount", &PlayerInfo::mijingCount)};
  }
};

}  // namespace TOLVE
