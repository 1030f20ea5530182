#pragma once
// CurrencyUI: the information popup of a store good: its name and what the
// currency it sells is for. It closes at a press anywhere or the Back key,
// but not during its first second, so the tap that opened it cannot also
// close it; a press still held when that second has passed closes it.

#include <string>

#include "core/controllers/Popup.h"
#include "engine/core/Object.h"
#include "screens/common/PanelInput.h"

namespace engine {
class Text;
}  // namespace engine

namespace TOLVE {

class CurrencyUI : public Popup {
 public:
  // Seconds during which presses are ignored.
  static constexpr float kIgnoreSeconds = 1.0f;

  // ---- Set in the template ----------------------------------------------------
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> descText;

  // ---- Set by the code --------------------------------------------------------
  float elapsed = 0;
  bool closed = false;

  void Show(std::string title, std::string description);

  bool OnBackKey() override;

 protected:
  void OnUpdate(float dt) override;
  void OnClosing() override;

 private:
  // The popup may be closed now by a press or the key.
  bool MayClose() const { return elapsed > kIgnoreSeconds && !closed && PanelInput::IsTopmost(*this); }
};

}  // namespace TOLVE
