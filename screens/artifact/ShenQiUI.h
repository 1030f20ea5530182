#pragma once
// ShenQiUI: the artifact panel. Each time it becomes visible it lists
// one row per artifact of the table, in table order, and becomes the current
// popup; closing it tells the main screen.

#include "screens/common/TablePanel.h"

namespace TOLVE {

class ShenQiUI : public TablePanel {
 public:
  ShenQiUI();

 protected:
  void BuildRows() override;
};

}  // namespace TOLVE
