#pragma once
// Where the save file lives: the file given on the command line, else
// TOLVE_SAVE_PATH when set, else $XDG_DATA_HOME/tolve/save.db, else
// ~/.local/share/tolve/save.db (the variables are in core/GameVariables.h).
// The folders are created when the file is first opened.

#include <filesystem>

namespace TOLVE {

std::filesystem::path DefaultSavePath();

// The save file chosen on the command line, ahead of everything above; an
// empty path takes the choice back.
void SetSavePathOverride(std::filesystem::path file);

}  // namespace TOLVE
