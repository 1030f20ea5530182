/*
 * Builds one GongFaItem per record of GlobalConfig::GongFaConfig under itemParent, and leaves the
 * rest of the panel's behaviour to TablePanel.
 */
#include "screens/technique/GongFaUI.h"

#include "core/config/GlobalConfig.h"
#include "screens/common/RowList.h"
#include "screens/technique/GongFaItem.h"
#include "screens/technique/GongFaTexts.h"

namespace TOLVE {

GongFaUI::GongFaUI() : TablePanel(PopupType::GongFa) {}

void GongFaUI::BuildRows() {
  RowList::Build<GongFaItem>(itemParent.Get(), GongFaTexts::kRowTemplate, GlobalConfig::GongFaConfig);
}

}  // namespace TOLVE
