/*
 * Builds the typing tween by handing the label, text, duration and rich-text flag to the engine's
 * tween factory.
 */
#include "core/controllers/TextTypingExtensions.h"

#include <utility>

#include "engine/motion/Tweens.h"
#include "engine/ui/Text.h"

namespace TOLVE {

engine::Tween TextTypingExtensions::TypeText(engine::Text& label, std::string text, float duration, bool richText) {
  return engine::Tweens::Type(label, std::move(text), duration, richText);
}

}  // namespace TOLVE
