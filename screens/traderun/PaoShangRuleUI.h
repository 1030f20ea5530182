#pragma once
// PaoShangRuleUI: the rules of the trade run, a plain panel whose template
// holds the text; its close controls close it.

#include <vector>

#include "core/controllers/Popup.h"
#include "engine/core/Object.h"
#include "screens/common/ButtonListeners.h"

namespace engine {
class Button;
}  // namespace engine

namespace TOLVE {

class PaoShangRuleUI : public Popup {
 public:
  std::vector<engine::Ref<engine::Button>> closeButtons;

 protected:
  void OnCreate() override;

 private:
  ButtonListeners buttons_;
};

}  // namespace TOLVE
