/*
 * Builds a table of running curve lengths once, in the constructor, then uses it to turn a
 * fraction of the length into a point. PointAt searches the table for the piece holding the wanted
 * length, works back to a stretch and a parameter, and hands those to Evaluate. Fewer than two
 * points leave the table empty, so PointAt answers those cases before searching.
 */
#include "engine/motion/CatmullRomPath.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Distance(Vec3 a, Vec3 b) {
  Vec3 d = b - a;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

}  // namespace

// A resolution below 1 becomes 1, since it is a divisor here and in PointAt.
CatmullRomPath::CatmullRomPath(std::vector<Vec3> points, int resolution)
    : points_(std::move(points)), resolution_(std::max(1, resolution)) {
  if (points_.size() < 2) return;
  const std::size_t stretches = points_.size() - 1;
  walked_.reserve(stretches * static_cast<std::size_t>(resolution_));
  Vec3 previous = points_.front();
  for (std::size_t i = 0; i < stretches; ++i) {
    for (int k = 1; k <= resolution_; ++k) {
      Vec3 p = Evaluate(i, static_cast<float>(k) / static_cast<float>(resolution_));
      total_ += Distance(previous, p);
      walked_.push_back(total_);
      previous = p;
    }
  }
}

Vec3 CatmullRomPath::Evaluate(std::size_t i, float u) const {
  // The ends get a mirrored neighbour, so the curve leaves the first point
  // heading for the second and arrives at the last from the one before.
  const Vec3 p1 = points_[i];
  const Vec3 p2 = points_[i + 1];
  const Vec3 p0 = i > 0 ? points_[i - 1] : p1 * 2.0f - p2;
  const Vec3 p3 = i + 2 < points_.size() ? points_[i + 2] : p2 * 2.0f - p1;
  const float u2 = u * u, u3 = u2 * u;
  auto axis = [&](float a, float b, float c, float d) {
    // Gives exactly b at u = 0 and c at u = 1, so neighbouring stretches meet at their shared
    // point; a and d only shape the bend.
    return 0.5f * ((2 * b) + (-a + c) * u + (2 * a - 5 * b + 4 * c - d) * u2 + (-a + 3 * b - 3 * c + d) * u3);
  };
  return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y), axis(p0.z, p1.z, p2.z, p3.z)};
}

Vec3 CatmullRomPath::PointAt(float f) const {
  if (points_.empty()) return {};
  // Written as a negated test so that NaN also gives the first point.
  if (points_.size() == 1 || !(f > 0.0f)) return points_.front();
  if (f >= 1.0f) return points_.back();
  if (total_ <= 0) return points_.back();  // every point in one place
  const float want = f * total_;
  auto it = std::lower_bound(walked_.begin(), walked_.end(), want);
  if (it == walked_.end()) return points_.back();
  const std::size_t piece = static_cast<std::size_t>(it - walked_.begin());
  const float pieceEnd = *it;
  const float pieceStart = piece == 0 ? 0.0f : walked_[piece - 1];
  const float within = pieceEnd > pieceStart ? (want - pieceStart) / (pieceEnd - pieceStart) : 1.0f;
  // With resolution 10, piece 23 is stretch 2, k = 3; halfway through it, u is (3 + 0.5) / 10 =
  // 0.35.
  const std::size_t stretch = piece / static_cast<std::size_t>(resolution_);
  const float k = static_cast<float>(piece % static_cast<std::size_t>(resolution_));
  return Evaluate(stretch, (k + within) / static_cast<float>(resolution_));
}

}  // namespace engine
