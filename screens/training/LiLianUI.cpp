/*
 * Fills the page from the training table; a record's position there becomes the row's index, by
 * which LiLianItem finds its state in DataController::LiLianRecords.
 */
#include "screens/training/LiLianUI.h"

#include <cstddef>
#include <cstdint>

#include "core/config/GlobalConfig.h"
#include "screens/common/RowList.h"
#include "screens/training/LiLianItem.h"
#include "screens/training/LiLianTexts.h"

namespace TOLVE {

void LiLianUI::Build() {
  RowList::Build<LiLianItem>(
      itemParent.Get(), LiLianTexts::kAreaRowTemplate, GlobalConfig::LiLianConfig,
      [](auto& row, const auto& record, std::size_t index) { row.Setup(record, static_cast<std::int32_t>(index)); });
}

}  // namespace TOLVE
