#pragma once
// LiLianUI: the training page. It lists one row per training area.

#include "screens/common/TabPage.h"

namespace TOLVE {

class LiLianUI : public TabPage {
 public:
  // Each row is given its record and its index in the table.
  void Build() override;
};

}  // namespace TOLVE
