#pragma once
// Colours of the game's art and the named tints that icons are coloured with.
// The palette itself is described in assets/ART.md; these are its values.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace artgen {

struct Colour {
  double r = 0, g = 0, b = 0;  // 0..255

  static Colour Hex(std::string_view hex);  // "#RRGGBB"
  std::string Str() const;                  // "#rrggbb"
  Colour Mix(const Colour& other, double t) const;
  Colour Lighter(double t) const;  // towards white
  Colour Darker(double t) const;   // towards the ink colour
};

// The fixed palette.
namespace palette {
inline const Colour kInk = Colour::Hex("#140f35");        // outlines, deepest night
inline const Colour kNight = Colour::Hex("#1b1747");      // panel body
inline const Colour kIndigo = Colour::Hex("#2a2466");
inline const Colour kDusk = Colour::Hex("#5b4a9e");       // violet haze
inline const Colour kJadeDeep = Colour::Hex("#0f5c52");
inline const Colour kJade = Colour::Hex("#1f8a76");
inline const Colour kJadeLight = Colour::Hex("#8ee3c8");
inline const Colour kGoldDeep = Colour::Hex("#9a6a1c");
inline const Colour kGold = Colour::Hex("#f2c95b");
inline const Colour kGoldLight = Colour::Hex("#fff1b8");
inline const Colour kIvory = Colour::Hex("#f6f0e1");
inline const Colour kCinnabar = Colour::Hex("#c2413b");
inline const Colour kPeach = Colour::Hex("#f2a98f");
}  // namespace palette

// A named colour that an icon's subject is painted in.
struct Tint {
  std::string_view name;
  Colour base;
};

// The tints a generated icon may take, in a fixed order (ids pick by hash).
const std::vector<Tint>& Tints();
// The tint of that name; the first tint (jade) when the name is unknown.
const Tint& TintNamed(std::string_view name);
bool HasTint(std::string_view name);

// A stable 32-bit hash (FNV-1a with a final mixing step) so an id always
// gets the same look.
std::uint32_t StableHash(std::string_view text);

}  // namespace artgen
