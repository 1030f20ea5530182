#pragma once
// XunBaoUI: the treasure hunt. Each draw button spends its number of hunt
// tokens, one a draw, and makes that many independent draws over the prize
// table, each prize as likely as its weight (a weight of 0 is never drawn;
// the same prize can come up more than once). Every prize drawn is paid at
// once and listed; only the latest hunt is listed. A hunt counts once for
// the daily missions, however many draws it makes. Too few tokens: the
// not-enough toast, and nothing is spent, drawn or listed.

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
  // n weighted draws with replacement over the prize table, in draw order;
  // a draw that meets no prize (a draw of exactly the total weight, or a
  // total of 0) yields nothing.
  static std::vector<XunBaoData> Draw(std::int32_t n);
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
