/*
 * Turns a sprite and its draw settings into quads or a triangle fan for a Painter. The setters for
 * drawing state drop a value equal to the current one, so MarkChanged runs only on a real change.
 * Draw combines the colour's alpha with the multiplier and hands over to one routine per type; the
 * sliced one falls back to the simple one when there is nothing to slice. A fade is kept as state
 * that OnUpdate advances through SetAlphaMultiplier, asking for another frame until it ends.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/FramePacing.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Painter.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

float Clamp01(float v) {
  // Comparisons with NaN are false, so std::clamp would let it through unchanged.
  if (std::isnan(v)) return 0;
  return std::clamp(v, 0.0f, 1.0f);
}

// Where a ray from the centre of r at the given angle (degrees) leaves r.
Vec2 EdgePoint(RectF r, float degrees) {
  Vec2 c = r.Center();
  float rad = degrees * kPi / 180.0f;
  float dx = std::cos(rad), dy = std::sin(rad);
  float hw = r.w * 0.5f, hh = r.h * 0.5f;
  // Distance along the ray to the vertical sides (tx) and the horizontal sides (ty); the smaller
  // one is hit first. A direction with almost no movement on an axis gets a huge distance, which
  // avoids dividing by zero and lets the other axis win. In a 100 by 50 rect at 0 degrees, tx is
  // 50 and the point is the middle of the right side.
  float tx = std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f;
  float ty = std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f;
  float t = std::min(tx, ty);
  return {c.x + dx * t, c.y + dy * t};
}

float Wrap360(float a) {
  // fmod keeps the sign of its input: -90 stays -90 here and becomes 270 below.
  a = std::fmod(a, 360.0f);
  return a < 0 ? a + 360.0f : a;
}

}  // namespace

void Image::SetSprite(SpritePtr sprite) {
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  MarkChanged();
}

void Image::SetType(Type type) {
  if (type == type_) return;
  type_ = type;
  MarkChanged();
}

void Image::SetPreserveAspect(bool on) {
  if (on == preserveAspect_) return;
  preserveAspect_ = on;
  MarkChanged();
}

void Image::SetFillMethod(FillMethod method) {
  if (method == fillMethod_) return;
  fillMethod_ = method;
  MarkChanged();
}

void Image::SetFillOrigin(FillOrigin origin) {
  if (origin == fillOrigin_) return;
  fillOrigin_ = origin;
  MarkChanged();
}

void Image::SetFillClockwise(bool clockwise) {
  if (clockwise == fillClockwise_) return;
  fillClockwise_ = clockwise;
  MarkChanged();
}

void Image::SetFillAmount(float amount) {
  amount = Clamp01(amount);
  if (amount == fillAmount_) return;
  fillAmount_ = amount;
  MarkChanged();
}

void Image::SetNativeSize() {
  if (!sprite_) return;
  GetTransform().SetSize(sprite_->NativeSize());
}

void Image::SetAlphaMultiplier(float value) {
  value = Clamp01(value);
  if (value == alphaMultiplier_) return;
  alphaMultiplier_ = value;
  MarkChanged();
}

void Image::CrossFadeAlpha(float target, float duration, bool ignoreTimeScale) {
  target = Clamp01(target);
  // Negated so that a NaN duration also ends here; past this point OnUpdate can divide by the
  // duration. Clearing fading_ stops a running fade from overwriting the target on the next
  // update.
  if (!(duration > 0)) {
    fading_ = false;
    SetAlphaMultiplier(target);
    return;
  }
  fading_ = true;
  // Starts from the multiplier as it stands, so a fade that replaces an unfinished one does not
  // jump.
  fadeFrom_ = alphaMultiplier_;
  fadeTo_ = target;
  fadeDuration_ = duration;
  fadeElapsed_ = 0;
  fadeRealTime_ = ignoreTimeScale;
  fadeStartReal_ = Time::RealTimeSinceStartup();
  FramePacing::RequestFrame();
}

void Image::OnUpdate(float dt) {
  if (!fading_) return;
  if (fadeRealTime_) {
    // Measured from the start stamp, not summed, so dt plays no part in a real-time fade.
    fadeElapsed_ = static_cast<float>(Time::RealTimeSinceStartup() - fadeStartReal_);
  } else {
    fadeElapsed_ += dt;
  }
  // Capped so that a late frame does not overshoot. Fading 1 to 0 over 0.5 s, 0.2 s in, gives t =
  // 0.4 and a multiplier of 0.6.
  float t = std::min(1.0f, fadeElapsed_ / fadeDuration_);
  SetAlphaMultiplier(fadeFrom_ + (fadeTo_ - fadeFrom_) * t);
  if (t >= 1) {
    fading_ = false;
  } else {
    FramePacing::RequestFrame();
  }
}

void Image::Draw(Painter& painter) {
  Color c = EffectiveColor();
  c.a *= alphaMultiplier_;
  if (c.a <= 0) return;
  switch (type_) {
    case Type::Simple: DrawSimple(painter, c); break;
    case Type::Sliced: DrawSliced(painter, c); break;
    case Type::Filled: DrawFilled(painter, c); break;
  }
}

RectF Image::DrawnRect() const {
  RectF r = GetTransform().LocalRect();
  if (preserveAspect_ && sprite_) {
    Vec2 n = sprite_->NativeSize();
    if (n.x > 0 && n.y > 0 && r.w > 0 && r.h > 0) {
      // The smaller ratio fits both axes: a 50 by 50 sprite in a 200 by 100 rect gives s = 2, so
      // 100 by 100 with 50 free on the left and right.
      float s = std::min(r.w / n.x, r.h / n.y);
      Vec2 size{n.x * s, n.y * s};
      r = {r.x + (r.w - size.x) * 0.5f, r.y + (r.h - size.y) * 0.5f, size.x, size.y};
    }
  }
  return r;
}

// Preserve-aspect takes effect only through this call; the sliced grid and the filled shapes use
// the full local rect.
void Image::DrawSimple(Painter& p, Color c) { p.DrawQuad(GetTransform(), DrawnRect(), c, sprite_.get()); }

SpriteBorder Image::Border() const {
  if (border_) return *border_;
  return sprite_ ? sprite_->Border() : SpriteBorder{};
}

void Image::OverrideBorder(SpriteBorder border) {
  // An empty optional never equals a plain value, so a first override is stored even when it is
  // all zeros, which then makes DrawSliced draw a simple quad.
  if (border_ == border) return;
  border_ = border;
  MarkChanged();
}

void Image::DrawSliced(Painter& p, Color c) {
  if (!sprite_ || Border().IsZero()) {
    DrawSimple(p, c);
    return;
  }
  const Transform& t = GetTransform();
  RectF r = t.LocalRect();
  Vec2 n = sprite_->NativeSize();
  SpriteBorder b = Border();
  // Borders keep their native size (one native pixel per reference unit)
  // unless the rect is too small for them.
  float l = b.left, rt = b.right, bt = b.bottom, tp = b.top;
  if (l + rt > r.w && l + rt > 0) {
    // Shrinks both borders in proportion: 30 and 10 in a rect 20 wide become 15 and 5, leaving a
    // middle column of no width that the loop skips.
    float k = r.w / (l + rt);
    l *= k;
    rt *= k;
  }
  if (bt + tp > r.h && bt + tp > 0) {
    float k = r.h / (bt + tp);
    bt *= k;
    tp *= k;
  }
  const float xs[4] = {r.x, r.x + l, r.x + r.w - rt, r.x + r.w};
  const float ys[4] = {r.y, r.y + bt, r.y + r.h - tp, r.y + r.h};
  // Texture cuts use the unshrunk borders, so a squeezed corner still shows all of its art.
  const float us[4] = {0, b.left / n.x, 1 - b.right / n.x, 1};
  const float vs[4] = {0, b.bottom / n.y, 1 - b.top / n.y, 1};
  Vec2 ws = t.WorldScale();
  Vec2 pixels{n.x * ws.x, n.y * ws.y};
  for (int iy = 0; iy < 3; ++iy) {
    for (int ix = 0; ix < 3; ++ix) {
      RectF q{xs[ix], ys[iy], xs[ix + 1] - xs[ix], ys[iy + 1] - ys[iy]};
      RectF uv{us[ix], vs[iy], us[ix + 1] - us[ix], vs[iy + 1] - vs[iy]};
      if (q.w <= 0 || q.h <= 0 || uv.w <= 0 || uv.h <= 0) continue;
      p.DrawQuad(t, q, c, sprite_.get(), uv, pixels);
    }
  }
}

void Image::DrawFilled(Painter& p, Color c) {
  const float a = fillAmount_;
  if (a <= 0) return;
  const Transform& t = GetTransform();
  RectF r = t.LocalRect();
  Vec2 ws = t.WorldScale();
  // The whole sprite's size on screen, so the texture does not change with
  // the fill.
  Vec2 pixels{std::fabs(r.w) * ws.x, std::fabs(r.h) * ws.y};
  if (a >= 1) {
    p.DrawQuad(t, r, c, sprite_.get(), {0, 0, 1, 1}, pixels);
    return;
  }
  if (fillMethod_ == FillMethod::Horizontal) {
    // Any origin other than Right fills from the left. Quad and texture are cropped alike, so the
    // sprite is uncovered, not squashed: a quarter from the right of a 200 wide rect starts at 150
    // with u from 0.75.
    bool fromRight = fillOrigin_ == FillOrigin::Right;
    RectF q{fromRight ? r.x + r.w * (1 - a) : r.x, r.y, r.w * a, r.h};
    RectF uv{fromRight ? 1 - a : 0, 0, a, 1};
    p.DrawQuad(t, q, c, sprite_.get(), uv, pixels);
    return;
  }
  if (fillMethod_ == FillMethod::Vertical) {
    bool fromTop = fillOrigin_ == FillOrigin::Top;
    RectF q{r.x, fromTop ? r.y + r.h * (1 - a) : r.y, r.w, r.h * a};
    RectF uv{0, fromTop ? 1 - a : 0, 1, a};
    p.DrawQuad(t, q, c, sprite_.get(), uv, pixels);
    return;
  }
  // Radial: a fan from the centre, swept from the origin's side.
  float start = 90;
  switch (fillOrigin_) {
    case FillOrigin::Top: start = 90; break;
    case FillOrigin::Right: start = 0; break;
    case FillOrigin::Bottom: start = 270; break;
    case FillOrigin::Left: start = 180; break;
  }
  const float sweep = a * 360.0f;
  // Angles grow counter-clockwise with y up, so a clockwise sweep runs through falling angles.
  const float dir = fillClockwise_ ? -1.0f : 1.0f;
  std::vector<float> angles{0};
  Vec2 ctr = r.Center();
  for (Vec2 corner : {Vec2{r.x, r.y}, Vec2{r.x + r.w, r.y}, Vec2{r.x + r.w, r.y + r.h}, Vec2{r.x, r.y + r.h}}) {
    float ang = std::atan2(corner.y - ctr.y, corner.x - ctr.x) * 180.0f / kPi;
    // The corner's distance along the sweep. A corner inside the sweep needs its own vertex, or
    // the fan would cut straight across it. For a square from Top, clockwise at 0.25, the sweep is
    // 90: the upper right corner lies at 45 and is kept, the lower right at 135 and is dropped.
    float along = Wrap360((ang - start) * dir);
    if (along > 0 && along < sweep) angles.push_back(along);
  }
  angles.push_back(sweep);
  // Corners were added in rect order; the fan needs its rim points in sweep order.
  std::sort(angles.begin(), angles.end());
  std::vector<MeshVertex> v;
  std::vector<int> idx;
  auto uvOf = [&](Vec2 q) { return Vec2{r.w != 0 ? (q.x - r.x) / r.w : 0, r.h != 0 ? (q.y - r.y) / r.h : 0}; };
  v.push_back({ctr, uvOf(ctr)});
  for (float along : angles) {
    Vec2 e = EdgePoint(r, start + dir * along);
    v.push_back({e, uvOf(e)});
  }
  // Vertex 0 is the centre, and each triangle joins it to two neighbouring rim points.
  for (int i = 1; i + 1 < static_cast<int>(v.size()); ++i) {
    idx.push_back(0);
    idx.push_back(i);
    idx.push_back(i + 1);
  }
  p.DrawMesh(t, v, idx, c, sprite_.get(), pixels);
}

}  // namespace engine
