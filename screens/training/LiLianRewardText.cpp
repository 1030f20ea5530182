/*
 * Appends name, separator, amount and line end for each reward in turn; LiLianItem::Refresh and
 * LiLianEnemyItem::Setup cut the final line end themselves.
 */
#include "screens/training/LiLianRewardText.h"

#include "core/CommonTexts.h"
#include "screens/training/LiLianTexts.h"

namespace TOLVE {

std::string LiLianRewardText(const std::vector<Currency>& rewards) {
  std::string text(Texts::kBlank);
  for (const Currency& reward : rewards) {
    text += reward.GetDisplayName();
    text += Texts::kNameAmountSeparator;
    text += reward.count.ToString();
    text += LiLianTexts::kLineEnd;
  }
  return text;
}

}  // namespace TOLVE
