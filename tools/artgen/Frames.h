#pragma once
// The frames of generated row icons: a rounded square for things and places,
// a circle for people. A frame is a deep indigo body lit from above in the
// subject's tint, a gold rim of the one stroke width and a soft shadow.

#include "tools/artgen/Colour.h"
#include "tools/artgen/SvgDoc.h"

namespace artgen {

// Draws the frame on the 128 grid (the subject is drawn over it).
void SquareFrame(SvgDoc& doc, const Colour& tint);
void RoundFrame(SvgDoc& doc, const Colour& tint);
// The rim of a round frame, drawn after its subject so that it covers the
// subject's lower edge.
void RoundRim(SvgDoc& doc);

// The circle a round frame's subject must stay inside (centre 64, 64).
inline constexpr double kRoundFrameInner = 50;

}  // namespace artgen
