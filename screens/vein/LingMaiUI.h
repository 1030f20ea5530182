#pragma once
// LingMaiUI: the spirit-vein panel. Each time it becomes visible it lists
// one row per vein of the table, in table order, and becomes the current
// popup; closing it tells the main screen.

#include "screens/common/TablePanel.h"

namespace TOLVE {

class LingMaiUI : public TablePanel {
 public:
  LingMaiUI();

 protected:
  void BuildRows() override;
};

}  // namespace TOLVE
