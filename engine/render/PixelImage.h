#pragma once
// A picture's pixels read back from a PNG file (tests compare the colours a
// frame was drawn with).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct PixelImage {
  int width = 0, height = 0;
  std::vector<std::uint32_t> argb;  // rows from the top

  // The pixel at x from the left and y from the top.
  Color At(int x, int yFromTop) const;

  // Null (and a log line) when the file cannot be read.
  static std::optional<PixelImage> Load(const std::string& path);
};

}  // namespace engine
