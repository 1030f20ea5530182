#pragma once
// Taps read by polling the primary pointer, for the panels that react to a
// tap anywhere on screen (story dialog, first-run narration, break-through,
// reward popup).
//
// Such a panel reads the pointer only while it is the topmost panel: no
// open panel stands above it among its siblings and no full-screen video
// covers the game. So a tap meant for the screen in front never also pages
// or closes one beneath it.

namespace TOLVE {

class Popup;

namespace PanelInput {

// The panel is open (not closing) and nothing stands in front of it.
bool IsTopmost(const Popup& panel);

}  // namespace PanelInput
}  // namespace TOLVE
