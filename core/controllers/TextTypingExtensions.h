#pragma once
// The typewriter effect of the story dialog and the first-run narration: a
// text tween that types the target text into a label over a duration.
// Tags of rich text take no time and never show in half. The tween's target
// is the label, so killing the label's tweens (or destroying it) stops the
// typing. Ease and completion are the caller's.

#include <string>

#include "engine/motion/Tween.h"

namespace engine {
class Text;
}

namespace TOLVE {

class TextTypingExtensions {
 public:
  TextTypingExtensions() = delete;

  // From the label's text now to `text` over `duration` seconds.
  static engine::Tween TypeText(engine::Text& label, std::string text, float duration, bool richText);
};

}  // namespace TOLVE
