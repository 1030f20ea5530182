#pragma once
// GongFaUI: the technique panel. Each time it becomes visible it lists one
// row per technique of the table, in table order, and becomes the current
// popup; closing it tells the main screen.

#include "screens/common/TablePanel.h"

namespace TOLVE {

class GongFaUI : public TablePanel {
 public:
  GongFaUI();

 protected:
  void BuildRows() override;
};

}  // namespace TOLVE
