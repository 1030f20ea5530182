#pragma once
// Sprites a test makes from SVG text, so that it knows every pixel they draw.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/Sprite.h"

namespace tolve::test {

// The sprite of a whole SVG text, or null when the text is not a picture.
inline engine::SpritePtr SpriteFromSvg(std::string_view svg, std::string name) {
  return engine::Sprite::FromBytes(std::vector<unsigned char>(svg.begin(), svg.end()), true, std::move(name));
}

// The sprite of an SVG body drawn on a w x h root whose view box is the same size.
inline engine::SpritePtr SvgSprite(std::string_view body, int w, int h, std::string name) {
  const std::string size = "width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) + "\" viewBox=\"0 0 " +
                           std::to_string(w) + " " + std::to_string(h) + "\"";
  return SpriteFromSvg("<svg xmlns=\"http://www.w3.org/2000/svg\" " + size + ">" + std::string(body) + "</svg>",
                       std::move(name));
}

}  // namespace tolve::test
