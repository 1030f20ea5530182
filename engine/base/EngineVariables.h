/*
 * Declares each engine variable as a compile-time record and gathers the records in kAll, so code
 * can read one by its constant or walk the whole list. The records hold only descriptive text: the
 * readers in Environment use the name alone, so the code that reads a variable must itself apply
 * what the fallback text promises.
 */
#pragma once
// The environment variables the engine reads: where the assets are, the
// switches of the local rewarded-video and store-account stand-ins, for
// tests and manual checks, and the window's frame log. Read through
// engine/base/Environment.h.

#include <array>

#include "engine/base/Environment.h"

namespace engine::Variables {

inline constexpr EnvironmentVariable kAssets{
    "TOLVE_ASSETS", "the folder of the game's assets",
    "assets/ beside the game, else the installed data folder (../share/tolve)"};

inline constexpr EnvironmentVariable kAccountPath{"TOLVE_ACCOUNT_PATH", "the file of the signed-in store account",
                                                  "account.json beside the save"};
// Records worded "1: ..." describe switches. Environment::Flag turns one on for exactly "1", so
// "true" or "01" leaves it off.
inline constexpr EnvironmentVariable kSignOut{"TOLVE_SIGN_OUT", "1: forget the signed-in account at start", "0"};

inline constexpr EnvironmentVariable kAdInitFail{"TOLVE_AD_INIT_FAIL",
                                                 "1: the rewarded-video service fails to start", "0"};
inline constexpr EnvironmentVariable kAdNoFill{"TOLVE_AD_NO_FILL", "1: no rewarded video is ever ready", "0"};
inline constexpr EnvironmentVariable kAdRewardAt{"TOLVE_AD_REWARD_AT",
                                                 "seconds into a video at which its reward comes",
                                                 "at the end of the 8-second video"};
inline constexpr EnvironmentVariable kAdEarlyReward{"TOLVE_AD_EARLY_REWARD",
                                                    "1: a video's reward comes after 3 s", "0"};
inline constexpr EnvironmentVariable kAdDuplicateReward{"TOLVE_AD_DUPLICATE_REWARD",
                                                        "1: a second reward event follows each first one", "0"};

inline constexpr EnvironmentVariable kFrameLog{"TOLVE_FRAME_LOG",
                                               "1: log the frames run and shown every five seconds", "0"};

// The array takes its size from this list, but a record declared above joins it only when its name
// is added here by hand.
inline constexpr std::array kAll{kAssets,   kAccountPath,   kSignOut,       kAdInitFail,        kAdNoFill,
                                 kAdRewardAt, kAdEarlyReward, kAdDuplicateReward, kFrameLog};

}  // namespace engine::Variables
