/*
 * A hunt runs in a fixed order: Hunt refuses a count of zero or less, prices the draws, checks the
 * balance, spends, and only then rolls and pays. Draw picks prizes without touching a balance, so
 * paying them is left to Hunt.
 */
#include "core/rules/XunBaoRules.h"

#include <string>

#include "core/GameIds.h"
#include "core/config/GlobalConfig.h"
#include "core/state/DataController.h"
#include "core/state/GameRandom.h"

namespace TOLVE::XunBaoRules {

Currency Price(std::int32_t draws) { return Currency(std::string(Ids::kHuntToken), Number(draws)); }

std::vector<XunBaoData> Draw(std::int32_t n) {
  const auto& prizes = GlobalConfig::XunBaoConfig;
  float total = 0;
  for (const XunBaoData& prize : prizes) total += prize.probability;
  std::vector<XunBaoData> drawn;
  for (std::int32_t i = 0; i < n; ++i) {
    const float r = GameRandom::Range(total);
    float sum = 0;
    for (const XunBaoData& prize : prizes) {
      sum += prize.probability;
      // The strict test skips a row of weight 0, whose sum has not moved. With weights 1, 0 and 3,
      // r = 1 fails at sums 1 and 1, then picks the third at 4.
      if (sum > r) {
        drawn.push_back(prize);
        break;
      }
    }
  }
  return drawn;
}

HuntResult Hunt(std::int32_t draws) {
  if (draws <= 0) return {RuleResult::Refused(RuleRefusal::Invalid), {}};
  const Currency price = Price(draws);
  if (!DataController::HasEnough(price)) return {RuleResult::Short(price), {}};
  DataController::Spend(price, PopupType::XunBao);
  HuntResult hunt{RuleResult::Done(), Draw(draws)};
  for (const XunBaoData& prize : hunt.drawn) DataController::Add(prize.reward, PopupType::XunBao);
  DataController::AddMissionProgress(MissionType::xunbao);
  return hunt;
}

}  // namespace TOLVE::XunBaoRules
