#pragma once
// XunBaoUI: the treasure hunt. Each draw button hunts with its number of
// draws through the hunt's rules (core/rules/XunBaoRules.h), which spend
// the tokens, draw and pay; the screen lists the prizes drawn, only those
// of the latest hunt. Too few tokens: the not-enough toast, and nothing is
// spent, drawn or listed.

#include <cstdint>
#include <utility>
#include <vector>

#include "core/config/ConfigRecords.h"
#include "core/controllers/Popup.h"
#include "engine/base/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace TOLVE {

class XunBaoUI : public Popup {
 public:
  // A draw button of the template and the draws it makes.
  struct DrawButton {
    engine::Ref<engine::Button> button;
    std::int32_t count = 1;
  };

  // ---- Set in the template ----------------------------------------------------
  engine::Ref<engine::SceneObject> itemParent;
  engine::Ref<engine::Text> xblText;
  std::vector<DrawButton> drawButtons;  // OnXunBaoClick(count)
  engine::Ref<engine::Button> closeButton;

  void OnXunBaoClick(std::int32_t count);
  void RefreshTokens();

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnDestroy() override;
  void OnClosing() override;

 private:
  std::vector<std::pair<engine::Ref<engine::Button>, engine::ListenerId>> listeners_;
};

}  // namespace TOLVE
