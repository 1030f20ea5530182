#pragma once
// The environment variables the game reads: where the save lives, and the
// settings of the outside services, each of which replaces its value in the
// settings asset (a build for the store sets its own). Read through
// engine/base/Environment.h; the engine's own are in
// engine/base/EngineVariables.h.

#include <array>

#include "engine/base/Environment.h"

namespace TOLVE::Variables {

inline constexpr engine::EnvironmentVariable kSavePath{
    "TOLVE_SAVE_PATH", "the save file", "$XDG_DATA_HOME/tolve/save.db, else ~/.local/share/tolve/save.db"};
inline constexpr engine::EnvironmentVariable kDataHome{
    "XDG_DATA_HOME", "the folder that holds the save's folder tolve/", "~/.local/share"};

inline constexpr engine::EnvironmentVariable kAdAppId{"TOLVE_AD_APP_ID", "the rewarded-video app id",
                                                      "from settings/services.json"};
inline constexpr engine::EnvironmentVariable kAdAppKey{"TOLVE_AD_APP_KEY", "the rewarded-video app key",
                                                       "from settings/services.json"};
inline constexpr engine::EnvironmentVariable kAdPlacementId{"TOLVE_AD_PLACEMENT_ID", "the rewarded-video placement",
                                                            "from settings/services.json"};
inline constexpr engine::EnvironmentVariable kAccountClientId{"TOLVE_ACCOUNT_CLIENT_ID",
                                                              "the store-account client id",
                                                              "from settings/services.json"};
inline constexpr engine::EnvironmentVariable kAccountClientToken{"TOLVE_ACCOUNT_CLIENT_TOKEN",
                                                                 "the store-account client token",
                                                                 "from settings/services.json"};

inline constexpr std::array kAll{kSavePath, kDataHome, kAdAppId, kAdAppKey, kAdPlacementId, kAccountClientId,
                                 kAccountClientToken};

}  // namespace TOLVE::Variables
