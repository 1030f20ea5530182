#pragma once
// Character art: companions and duel opponents, drawn from a handful of
// features (skin, hair colour and style, ornaments, robe tint, a stern look
// for opponents) that an id picks deterministically and a name can steer
// ("Elder ..." gets a beard, "... Demon" horns).

#include <string>
#include <string_view>

#include "tools/artgen/Colour.h"

namespace artgen {

enum class HairTop { None, TopKnot, TwinBuns, HighBun, Circlet };
enum class Fringe { Parted, Bangs, Swept };
enum class Feature { None, Horns, Beard, Mask, Crown, Hood, Ears };

struct FigureLook {
  Colour skin;
  Colour hair;
  Colour robe;
  Colour eyes;
  Colour aura;
  Fringe fringe = Fringe::Parted;
  HairTop top = HairTop::None;
  bool longHair = true;
  bool flower = false;
  bool stern = false;
  Feature feature = Feature::None;
};

FigureLook CompanionLook(std::string_view id, std::string_view name);
FigureLook OpponentLook(std::string_view id, std::string_view name);
// A hand-picked robe tint (manifest) replaces the hashed one.
void SetRobe(FigureLook& look, const Colour& robe);

// Whole SVG documents.
std::string FigurePortrait(const FigureLook& look, double width, double height);
std::string FigureIcon(const FigureLook& look, double size);

}  // namespace artgen
