/*
 * Builds the wandering rows through the shared row builder and hands each its table index, because
 * the rules address a trip by that position.
 */
#include "screens/wandering/YunYouUI.h"

#include <cstddef>
#include <cstdint>

#include "core/config/GlobalConfig.h"
#include "screens/common/RowList.h"
#include "screens/wandering/YunYouItem.h"
#include "screens/wandering/YunYouTexts.h"

namespace TOLVE {

void YunYouUI::Build() {
  RowList::Build<YunYouItem>(
      itemParent.Get(), YunYouTexts::kRowTemplate, GlobalConfig::YunYouConfig,
      [](auto& row, const auto& record, std::size_t index) { row.Setup(record, static_cast<std::int32_t>(index)); });
}

}  // namespace TOLVE
