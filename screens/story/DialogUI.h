#pragma once
// DialogUI: the story dialog of the current tutorial plot. It types the
// plot's lines one after the other under the speaker's name, 15 characters
// a second. A tap while a line is typing shows the whole line; the next tap
// moves on. After the last line a tap runs the callback and closes the
// dialog.
//
// A tap is a press and a release of the primary pointer, both while the
// dialog is the topmost panel: the release of a tap that began on another
// screen (the one that opened this dialog) does not page it.

#include <cstdint>
#include <functional>

#include "core/config/ConfigRecords.h"
#include "core/controllers/Popup.h"
#include "core/controllers/ScreenSetups.h"
#include "engine/core/Object.h"
#include "engine/motion/Tween.h"

namespace engine {
class Text;
}

namespace TOLVE {

class DialogUI : public Popup, public DialogPanel {
 public:
  // ---- Set in the template ----------------------------------------------------
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> dialogText;
  engine::Ref<engine::Text> tipText;

  // Plays the lines of the player's current plot; onDone runs after the last.
  void Show(std::function<void()> onDone) override;

  std::int32_t LineIndex() const { return lineIndex; }
  bool IsTyping() const { return lineTween.IsActive(); }
  // Seconds the line on screen takes to type.
  float LineDuration() const { return lineTween.Duration(); }

 protected:
  void OnUpdate(float dt) override;
  void OnDestroy() override;

 private:
  void ShowLine();
  void ShowTip();
  bool TipShown() const;

  std::function<void()> onDone;
  JuQingData plot;
  std::int32_t lineIndex = 0;
  engine::Tween lineTween;
  // The pointer went down while this dialog was in front.
  bool pressSeen = false;
};

}  // namespace TOLVE
