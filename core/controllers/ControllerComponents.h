#pragma once
// Registers the controllers' component types with the template registry,
// so that scene and panel templates can name them: Popup, GameController,
// AudioController, AdManager, ChannelManager. The application calls it at
// start (tests too); calling it again is harmless.

namespace TOLVE {

void RegisterControllerComponents();

}  // namespace TOLVE
