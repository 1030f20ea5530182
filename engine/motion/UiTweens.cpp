// Tweens of images and texts: colour, alpha, typing.

#include "engine/motion/Tweens.h"
#include "engine/motion/ValueTween.h"
#include "engine/render/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {

// Both callbacks hold a bare pointer, so the graphic must outlive the tween's use of it; the
// target key lets Kill and IsTweening find the tween by graphic.
Tween Tweens::ColorTo(Graphic& g, Color end, float duration) {
  Graphic* graphic = &g;
  return ColorTo([graphic] { return graphic->GetColor(); }, [graphic](Color c) { graphic->SetColor(c); }, end, duration)
      .SetTarget(g);
}

Tween Tweens::Fade(Graphic& g, float alpha, float duration) {
  Graphic* graphic = &g;
  return Float([graphic] { return graphic->Alpha(); }, [graphic](float a) { graphic->SetAlpha(a); }, alpha, duration)
      .SetTarget(g);
}

// The getter supplies the old text, whose tail stays visible behind the typed characters until the
// new line covers it.
Tween Tweens::Type(Text& text, std::string line, float duration, bool richText) {
  Text* t = &text;
  return String([t] { return t->GetText(); }, [t](const std::string& s) { t->SetText(s); }, std::move(line), duration,
                richText)
      .SetTarget(text);
}

}  // namespace engine
