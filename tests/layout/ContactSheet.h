#pragma once
// A contact sheet of the screens the layout tests draw: every PNG of a
// folder in one picture, each in a cell with its name under it, for people
// to look over all the screens at one window size at once.

#include <string>

namespace tolve::test {

// Writes <folder>/../contact-sheet-<folder name>.png from the PNGs in the
// folder, in name order, replacing the sheet whole.
void UpdateContactSheet(const std::string& folder);

}  // namespace tolve::test
