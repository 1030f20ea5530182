/*
 * Provides the plain value types that layout and motion calculate with: vectors, a rectangle, a
 * colour and a 2-D affine transform. Operations return new values and leave their operands alone.
 * Transforms are composed from translation, rotation and scale, chained by multiplication, then
 * applied to points, directions or rectangles, or inverted to go back.
 */
#pragma once
// Small 2-D/3-D value types for layout and motion. Local y grows upward.

#include <algorithm>
#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
  constexpr bool operator==(const Vec2&) const = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec2 xy() const { return {x, y}; }
  constexpr bool operator==(const Vec3&) const = default;
};

// An axis-aligned rectangle: position of its lower-left corner and its size.
struct RectF {
  float x = 0, y = 0, w = 0, h = 0;
  // All four edges count as inside, so a point on the border between two touching rects is in
  // both. A negative w or h contains nothing.
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  constexpr Vec2 Min() const { return {x, y}; }
  constexpr Vec2 Max() const { return {x + w, y + h}; }
  constexpr Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
  constexpr bool operator==(const RectF&) const = default;
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // From 0-255 channel values.
  static constexpr Color Rgb8(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
};

// A 2-D affine transform: p' = (a*x + b*y + tx, c*x + d*y + ty).
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine2 Compose(Vec2 translate, float rotationDegrees, Vec2 scale) {
    float rad = rotationDegrees * 3.14159265358979f / 180.0f;
    float cs = std::cos(rad), sn = std::sin(rad);
    // Scale acts first, then counterclockwise rotation, then translation. With translate (5, 0),
    // 90 degrees and scale (2, 1), the point (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
    return {cs * scale.x, -sn * scale.y, sn * scale.x, cs * scale.y, translate.x, translate.y};
  }
  // The right operand is applied first: (A * B).Apply(p) equals A.Apply(B.Apply(p)), so a parent's
  // transform goes on the left of its child's.
  Affine2 operator*(const Affine2& o) const {
    return {a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c, c * o.b + d * o.d,
            a * o.tx + b * o.ty + tx, c * o.tx + d * o.ty + ty};
  }
  Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
  // Leaves out the translation, as fits directions and offsets, which have no position.
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + b * v.y, c * v.x + d * v.y}; }
  // The smallest axis-aligned rect that holds `r` once transformed.
  RectF ApplyBounds(RectF r) const {
    // Rotation can make any corner the extreme one, so all four are needed. A rect (0, 0, 2, 2)
    // turned by 90 degrees gives (-2, 0, 2, 2).
    const Vec2 c0 = Apply({r.x, r.y}), c1 = Apply({r.x + r.w, r.y}), c2 = Apply({r.x, r.y + r.h}),
               c3 = Apply({r.x + r.w, r.y + r.h});
    const float x0 = std::min({c0.x, c1.x, c2.x, c3.x}), x1 = std::max({c0.x, c1.x, c2.x, c3.x});
    const float y0 = std::min({c0.y, c1.y, c2.y, c3.y}), y1 = std::max({c0.y, c1.y, c2.y, c3.y});
    return {x0, y0, x1 - x0, y1 - y0};
  }
  float Determinant() const { return a * d - b * c; }
  Affine2 Inverse() const {
    float det = Determinant();
    // A zero scale on either axis flattens the plane and cannot be undone; the all-zero result
    // sends every point to the origin instead of dividing by zero.
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ib * ty), -(ic * tx + id * ty)};
  }
  // Scale along x and y, ignoring rotation (lengths of the basis vectors).
  Vec2 ScaleFactors() const { return {std::sqrt(a * a + c * c), std::sqrt(b * b + d * d)}; }
  // Read from where the x axis ends up, so a negative x scale shows as a half turn.
  float RotationDegrees() const { return std::atan2(c, a) * 180.0f / 3.14159265358979f; }
};

}  // namespace engine
