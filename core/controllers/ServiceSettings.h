#pragma once
// The settings of the outside services: the advertising app id, key and
// rewarded-video placement, and the store-account client id and token.
// They are read at start-up from the settings asset, and each can be
// replaced by an environment variable (core/GameVariables.h; a build for the
// store sets its own); they never appear in code or in the log.

#include <string>
#include <string_view>

#include "engine/services/StoreAccountService.h"

namespace TOLVE {

struct AdSettings {
  std::string appId;        // TOLVE_AD_APP_ID
  std::string appKey;       // TOLVE_AD_APP_KEY
  std::string placementId;  // TOLVE_AD_PLACEMENT_ID
};

struct AccountSettings {
  std::string clientId;     // TOLVE_ACCOUNT_CLIENT_ID
  std::string clientToken;  // TOLVE_ACCOUNT_CLIENT_TOKEN
};

class ServiceSettings {
 public:
  ServiceSettings() = delete;

  static constexpr std::string_view kAssetPath = "settings/services";
  // Next to the save file, in the player's data folder.
  static constexpr std::string_view kAccountFileName = "account.json";

  static AdSettings Ads();
  static AccountSettings Account();
  // The option record of the account service, the same for the scene's
  // channel manager and the login screen: the client id and token, logging
  // off, region CN, preferred language simplified Chinese.
  static engine::StoreAccountOptions AccountOptions();
};

}  // namespace TOLVE
