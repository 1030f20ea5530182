/*
 * Reads the ad and account settings from one JSON asset, with environment variables taking
 * precedence value by value. Ads and Account each fetch and parse the asset anew, pick their
 * section and resolve its fields through Value; AccountOptions builds on Account. A field found in
 * neither place becomes an empty string with a warning, so callers must expect empty values.
 */
#include "core/controllers/ServiceSettings.h"

#include <nlohmann/json.hpp>

#include "core/GameVariables.h"
#include "core/state/SavePath.h"
#include "engine/assets/Assets.h"
#include "engine/base/Environment.h"
#include "engine/base/Log.h"

namespace TOLVE {

namespace {

nlohmann::json ReadSettings() {
  auto asset = engine::Assets::LoadText(ServiceSettings::kAssetPath);
  if (!asset) {
    engine::Log::Error("no service settings (" + std::string(ServiceSettings::kAssetPath) + ")");
    return nlohmann::json::object();
  }
  // With exceptions turned off, malformed text gives a discarded value, which the object check
  // below rejects along with arrays and plain values.
  nlohmann::json j = nlohmann::json::parse(asset->text, nullptr, false);
  if (!j.is_object()) {
    engine::Log::Error("the service settings (" + std::string(ServiceSettings::kAssetPath) + ") are not a JSON object");
    return nlohmann::json::object();
  }
  return j;
}

// The environment's value when set, else the settings' text (else empty).
std::string Value(const nlohmann::json& section, const char* key, const engine::EnvironmentVariable& environment) {
  if (auto v = engine::Environment::Text(environment)) return *v;
  // A value of another type, such as the number 123, counts as missing. The contains check must
  // come first, because operator[] on a const object requires the key to exist.
  if (section.is_object() && section.contains(key) && section[key].is_string()) return section[key].get<std::string>();
  engine::Log::Warning(std::string("service setting '") + key + "' is missing");
  return {};
}

nlohmann::json Section(const nlohmann::json& all, const char* name) {
  return all.contains(name) ? all[name] : nlohmann::json::object();
}

}  // namespace

AdSettings ServiceSettings::Ads() {
  const nlohmann::json ads = Section(ReadSettings(), "ads");
  // The order must follow the fields of AdSettings; all are strings, so a swap would still
  // compile.
  return {Value(ads, "appId", Variables::kAdAppId), Value(ads, "appKey", Variables::kAdAppKey),
          Value(ads, "placementId", Variables::kAdPlacementId)};
}

AccountSettings ServiceSettings::Account() {
  const nlohmann::json account = Section(ReadSettings(), "account");
  return {Value(account, "clientId", Variables::kAccountClientId),
          Value(account, "clientToken", Variables::kAccountClientToken)};
}

engine::StoreAccountOptions ServiceSettings::AccountOptions() {
  const AccountSettings settings = Account();
  engine::StoreAccountOptions options;
  options.clientId = settings.clientId;
  options.clientToken = settings.clientToken;
  options.logging = false;
  options.region = engine::StoreAccountOptions::Region::CN;
  options.language = engine::StoreAccountOptions::Language::zh_Hans;
  // A save at "data/save.json" puts this file at "data/account.json".
  options.accountFile = DefaultSavePath().parent_path() / std::string(kAccountFileName);
  return options;
}

}  // namespace TOLVE
