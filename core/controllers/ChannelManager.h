#pragma once
// ChannelManager: initialises the store-account service when the game
// scene is built, with the same options as the login screen.

#include "engine/core/Component.h"

namespace TOLVE {

class ChannelManager : public engine::Component {
 protected:
  void OnCreate() override;
};

}  // namespace TOLVE
