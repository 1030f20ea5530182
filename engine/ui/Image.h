#pragma once
// An image: a sprite (or a plain colour when it has none) over its rect.
//
// Draw types: simple (the sprite stretched over the rect, or fitted inside it
// with preserve-aspect), sliced (nine-slice by the sprite's borders), and
// filled (a horizontal, vertical or radial part of the sprite given by the
// fill amount, e.g. a progress bar or a cooldown mask). The fill amount is
// held within 0..1; not-a-number reads as 0.
//
// The alpha multiplier sits on top of the colour's alpha; CrossFadeAlpha
// moves it to a target over time.

#include <memory>
#include <optional>

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Horizontal: Left/Right; vertical: Bottom/Top; radial: where the sweep
  // starts (Top, Right, Bottom, Left).
  enum class FillOrigin { Left, Right, Bottom, Top };

  const SpritePtr& GetSprite() const { return sprite_; }
  void SetSprite(SpritePtr sprite);

  Type GetType() const { return type_; }
  void SetType(Type type);
  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool on);

  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method);
  FillOrigin GetFillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(FillOrigin origin);
  bool FillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise);
  float FillAmount() const { return fillAmount_; }
  // Held within 0..1; NaN gives 0.
  void SetFillAmount(float amount);

  // The part of the rect a simple image draws its sprite over, in local
  // space: the whole rect, or with preserve-aspect the centred part that
  // keeps the sprite's proportions.
  RectF DrawnRect() const;

  // The nine-slice borders: the sprite's own (stated in its file), unless
  // this image overrides them for a use that slices differently.
  SpriteBorder Border() const;
  void OverrideBorder(SpriteBorder border);

  // Sizes the rect to the sprite's native size (no change without a sprite).
  void SetNativeSize();

  float AlphaMultiplier() const { return alphaMultiplier_; }
  void SetAlphaMultiplier(float value);
  // Moves the alpha multiplier from its value now to target over duration
  // seconds (of game time, or real time with ignoreTimeScale). A duration of
  // 0 or less sets it at once.
  void CrossFadeAlpha(float target, float duration, bool ignoreTimeScale = false);

  void Draw(Painter& painter) override;

 protected:
  void OnUpdate(float dt) override;

 private:
  void DrawSimple(Painter& p, Color c);
  void DrawSliced(Painter& p, Color c);
  void DrawFilled(Painter& p, Color c);

  SpritePtr sprite_;
  std::optional<SpriteBorder> border_;
  Type type_ = Type::Simple;
  bool preserveAspect_ = false;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  FillOrigin fillOrigin_ = FillOrigin::Left;
  bool fillClockwise_ = true;
  float fillAmount_ = 1;
  float alphaMultiplier_ = 1;
  // Cross-fade in progress.
  bool fading_ = false;
  float fadeFrom_ = 1, fadeTo_ = 1, fadeDuration_ = 0, fadeElapsed_ = 0;
  bool fadeRealTime_ = false;
  double fadeStartReal_ = 0;
};

}  // namespace engine
