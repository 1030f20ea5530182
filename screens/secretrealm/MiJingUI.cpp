/*
 * Builds one row per realm and passes each its table index, because the row uses that position to
 * find its ticket record and to enter.
 */
#include "screens/secretrealm/MiJingUI.h"

#include <cstddef>
#include <cstdint>

#include "core/config/GlobalConfig.h"
#include "screens/common/RowList.h"
#include "screens/secretrealm/MiJingItem.h"
#include "screens/secretrealm/MiJingTexts.h"

namespace TOLVE {

void MiJingUI::Build() {
  RowList::Build<MiJingItem>(
      itemParent.Get(), MiJingTexts::kRowTemplate, GlobalConfig::MiJingConfig,
      [](auto& row, const auto& record, std::size_t index) { row.Setup(record, static_cast<std::int32_t>(index)); });
}

}  // namespace TOLVE
