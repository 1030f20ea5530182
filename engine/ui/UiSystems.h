#pragma once
// Adds the UI's systems to the runtime (when not there yet): input routing
// and rendering (which runs the layout pass). The application's boot and the
// test harness call it after the runtime is reset.

namespace engine {

void InstallUiSystems();

}  // namespace engine
