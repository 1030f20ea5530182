#pragma once
// FirstLoadingUI: the first-run narration. On a player's very first start it
// types the opening line of the story, 8 characters a second, on a plain
// screen; once the line is complete a tip invites a tap. The tap fades the
// line out over 2 s, then the first plot begins and the main screen opens.
// Quitting before the fade ends leaves the game at its first start, so the
// narration shows again next time.

#include "core/controllers/Popup.h"
#include "engine/core/Object.h"
#include "engine/motion/Tween.h"

namespace engine {
class Text;
}

namespace TOLVE {

class FirstLoadingUI : public Popup {
 public:
  // ---- Set in the template ----------------------------------------------------
  engine::Ref<engine::Text> dialogTxt;
  engine::Ref<engine::Text> tipTxt;

  bool IsLeaving() const { return leaving; }
  bool IsTyping() const { return typing.IsActive(); }
  float TypingDuration() const { return typing.Duration(); }

 protected:
  void OnShow() override;
  void OnUpdate(float dt) override;

 private:
  void ShowTip();
  void Leave();
  void Finish();

  bool leaving = false;
  engine::Tween typing;
};

}  // namespace TOLVE
