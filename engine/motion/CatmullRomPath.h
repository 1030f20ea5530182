#pragma once
// A smooth curve through a list of points (Catmull-Rom), walked at an even
// speed: PointAt(f) is the point a fraction f of the curve's length along it.
// The length is measured by cutting each stretch between two points into
// `resolution` straight pieces.

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class CatmullRomPath {
 public:
  CatmullRomPath() = default;
  CatmullRomPath(std::vector<Vec3> points, int resolution);

  // f is held within [0, 1]; 0 gives the first point and 1 exactly the last.
  Vec3 PointAt(float f) const;
  float Length() const { return total_; }
  bool Empty() const { return points_.empty(); }

 private:
  // Point at parameter u (0..1) of stretch i, between points i and i + 1.
  Vec3 Evaluate(std::size_t i, float u) const;

  std::vector<Vec3> points_;
  int resolution_ = 10;
  // Length walked at the end of each piece, in order; piece k of stretch i
  // is entry i * resolution + k.
  std::vector<float> walked_;
  float total_ = 0;
};

}  // namespace engine
