#pragma once
// YunYouUI: the wandering page. It lists one row per trip of the wandering
// table.

#include "screens/common/TabPage.h"

namespace TOLVE {

class YunYouUI : public TabPage {
 public:
  // Each row is given its record and its index in the table.
  void Build() override;
};

}  // namespace TOLVE
