/*
 * Hands TablePanel its popup type and, when asked for rows, passes the artifact table and the row
 * template to RowList::Build.
 */
#include "screens/artifact/ShenQiUI.h"

#include "core/config/GlobalConfig.h"
#include "screens/artifact/ShenQiItem.h"
#include "screens/artifact/ShenQiTexts.h"
#include "screens/common/RowList.h"

namespace TOLVE {

ShenQiUI::ShenQiUI() : TablePanel(PopupType::ShenQi) {}

void ShenQiUI::BuildRows() {
  RowList::Build<ShenQiItem>(itemParent.Get(), ShenQiTexts::kRowTemplate, GlobalConfig::ShenQiConfig);
}

}  // namespace TOLVE
