#pragma once
// MiJingUI: the secret-realm page. It lists one row per realm of the
// secret-realm table.

#include "screens/common/TabPage.h"

namespace TOLVE {

class MiJingUI : public TabPage {
 public:
  // Each row is given its record and its index in the table.
  void Build() override;
};

}  // namespace TOLVE
