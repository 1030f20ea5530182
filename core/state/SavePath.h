#pragma once
// Where the save file lives: TOLVE_SAVE_PATH when set, else
// $XDG_DATA_HOME/tolve/save.db, else ~/.local/share/tolve/save.db. The
// folders are created when the file is first opened.

#include <filesystem>

namespace TOLVE {

std::filesystem::path DefaultSavePath();

}  // namespace TOLVE
