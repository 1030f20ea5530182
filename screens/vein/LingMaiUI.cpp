/*
 * Names the popup type for the shared table panel and supplies its rows from the vein table
 * through the shared row builder.
 */
#include "screens/vein/LingMaiUI.h"

#include "core/config/GlobalConfig.h"
#include "screens/common/RowList.h"
#include "screens/vein/LingMaiItem.h"
#include "screens/vein/LingMaiTexts.h"

namespace TOLVE {

LingMaiUI::LingMaiUI() : TablePanel(PopupType::LingMai) {}

void LingMaiUI::BuildRows() {
  RowList::Build<LingMaiItem>(itemParent.Get(), LingMaiTexts::kRowTemplate, GlobalConfig::LingMaiConfig);
}

}  // namespace TOLVE
