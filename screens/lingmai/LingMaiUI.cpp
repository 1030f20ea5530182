/*
 * Sets the spirit-vein panel's popup type and fills itemParent with a row for each entry of
 * LingMaiConfig.
 */
#include "screens/lingmai/LingMaiUI.h"

#include "core/config/GlobalConfig.h"
#include "screens/common/RowList.h"
#include "screens/lingmai/LingMaiItem.h"
#include "screens/lingmai/LingMaiTexts.h"

namespace TOLVE {

LingMaiUI::LingMaiUI() : TablePanel(PopupType::LingMai) {}

void LingMaiUI::BuildRows() {
  RowList::Build<LingMaiItem>(itemParent.Get(), LingMaiTexts::kRowTemplate, GlobalConfig::LingMaiConfig);
}

}  // namespace TOLVE
