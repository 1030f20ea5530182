#pragma once
// PaoShangPriceTagUI: the hint that this year's market holds goods at an
// extreme price: the goods' name and the table's line about it.

#include <string>
#include <vector>

#include "core/controllers/Popup.h"
#include "engine/core/Object.h"
#include "screens/common/ButtonListeners.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace TOLVE {

class PaoShangPriceTagUI : public Popup {
 public:
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> descText;
  std::vector<engine::Ref<engine::Button>> closeButtons;

  void Show(const std::string& title, const std::string& description);

 protected:
  void OnCreate() override;

 private:
  ButtonListeners buttons_;
};

}  // namespace TOLVE
