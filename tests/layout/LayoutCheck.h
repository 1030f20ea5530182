#pragma once
// The layout check: looks at everything on screen now, as the last frame drew
// it, and reports what a player would see as broken:
//   - a text whose glyphs leave its own rect (after shrinking to fit, at
//     the smallest size it may shrink to), or leave the frame it sits on
//     (its nearest ancestor that draws a picture, else the canvas);
//   - two texts, or a text and an icon, drawn over each other;
//   - a control (button, slider, switch, text field) that a touch on it
//     does not reach, because another node that takes touches lies over
//     it, unless that node is one of the covers the game means to put
//     there (kAllowedCovers);
//   - an image with no sprite (a picture that failed to load draws a
//     white box), and sprites whose decoration does not fit their use
//     (the counter chip's icon glow with no icon on it; a label over the
//     badge of a video or beaten button);
//   - an amount under the tutorial's finger;
//   - a text drawn smaller than kReadableTextUnits, when asked.
// Each finding names the template, the node's path inside the template
// instance and the rects involved, in canvas reference units (origin at
// the canvas's lower-left corner, y up).
//
// Run it after a frame has drawn (Harness::RenderPng): texts are measured
// from the pictures they were drawn with.

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace tolve::test {

// The smallest text a player can read at the default window: 28 reference
// units, 14 pixels at 540x960 (the canvas is scaled by one half there).
// It is the art direction's size for small notes and the usual floor for
// secondary text on a desktop screen; the 22-26 unit captions the screens
// had (11-13 px) were hard to read. A label shrunk to fit counts at the
// size it is drawn.
inline constexpr float kReadableTextUnits = 28;

// What covers a control, or a text, on purpose: the lock of a locked row or
// screen that its screen asks to lie over its buttons, and the full-screen
// layers above everything. A node covers on purpose when it is the named
// node of an instance of the named template, or lies inside it.
struct AllowedCover {
  std::string_view templ;  // template path; empty for a node built in code
  std::string_view node;   // path from the instance root; empty: the whole instance
  std::string_view reason;
};

inline constexpr AllowedCover kAllowedCovers[] = {
    {"", "PopupOverlay", "the dim layer every panel puts behind itself covers the screen beneath it"},
    {"", "TutorialOverlay", "the tutorial darkens everything but the control it points at"},
    {"", "TutorialFinger", "the tutorial's finger rests on the control it points at (never on an amount)"},
    {"templates/services/RewardedVideo", "", "a video plays modal over the whole game"},
    {"templates/services/AccountLogin", "", "the account login dialog is modal"},
    {"templates/popups/ChallengeUI", "Cover", "the duel's cover lies over the arena until the duel begins"},
    {"templates/rows/ChallengeListItem", "Lock", "a locked opponent's lock image covers its challenge button"},
    {"templates/rows/DaoLvItem", "Lock", "a locked companion card's lock image covers its buttons"},
    {"templates/rows/GongFaItem", "Lock", "a locked technique's lock image covers its buttons"},
    {"templates/rows/LingMaiItem", "Lock", "a locked spirit vein's lock image covers its button"},
    {"templates/rows/YunYouItem", "Lock", "a locked trip's lock group covers its buttons"},
    {"templates/rows/LiLianItem", "Lock", "a locked training area's lock group stands where its controls were"},
};

struct LayoutPlace {
  std::string templ;  // template path, or "(built in code)"
  std::string node;   // path from the instance root, root name first
  engine::RectF rect;
};

struct LayoutFinding {
  std::string rule;
  LayoutPlace place;
  std::optional<LayoutPlace> other;
  std::string detail;
};

struct LayoutCheckOptions {
  // Reference units; no value: the size is not checked (small windows).
  std::optional<float> readableMinimum;
};

std::vector<LayoutFinding> CheckLayout(const LayoutCheckOptions& options = {});

// "rule: template node [x y w h] ... other: template node [x y w h] (detail)".
std::string Describe(const LayoutFinding& finding);

// The templates with an instance on screen now.
std::set<std::string> TemplatesOnScreen();

}  // namespace tolve::test
