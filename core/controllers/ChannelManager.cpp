/*
 * Passes the account options of the service settings to the store-account service on creation.
 */
#include "core/controllers/ChannelManager.h"

#include "core/controllers/ServiceSettings.h"
#include "engine/services/StoreAccountService.h"

namespace TOLVE {

void ChannelManager::OnCreate() { engine::StoreAccountService::Init(ServiceSettings::AccountOptions()); }

}  // namespace TOLVE
