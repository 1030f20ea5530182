#pragma once
// Internal: each glyph source file adds its glyphs to the library.

#include <vector>

#include "tools/artgen/Glyphs.h"

namespace artgen {

void AddArtifactGlyphs(std::vector<Glyph>& out);   // ArtifactGlyphs.cpp
void AddGoodsGlyphs(std::vector<Glyph>& out);      // GoodsGlyphs.cpp
void AddPlaceGlyphs(std::vector<Glyph>& out);      // PlaceGlyphs.cpp (holdings, veins)
void AddTechniqueGlyphs(std::vector<Glyph>& out);  // TechniqueGlyphs.cpp
void AddCurrencyGlyphs(std::vector<Glyph>& out);   // CurrencyGlyphs.cpp
void AddUiGlyphs(std::vector<Glyph>& out);         // UiGlyphs.cpp

}  // namespace artgen
