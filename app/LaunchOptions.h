#pragma once
// The game's command line:
//
//   tolve [--save FILE] [--assets DIR] [--frames N] [--help] [--version]
//
// --help lists every flag and every environment variable the game reads,
// with what holds when it is not set; --version prints the name and the
// version of the build. A flag the game does not know, or a value it cannot
// take, gets a one-line error and the usage on stderr and exit code 2.

#include <filesystem>
#include <optional>
#include <string>

namespace TOLVE {

struct LaunchOptions {
  std::optional<std::filesystem::path> saveFile;
  std::optional<std::filesystem::path> assetFolder;
  // Quit after this many frames (0: play until the window closes).
  int frames = 0;
};

struct CommandLine {
  // What to start the game with; empty when the process ends at once.
  std::optional<LaunchOptions> launch;
  // The exit code when the process ends at once.
  int exitCode = 0;
  // What to print on stdout and on stderr.
  std::string out;
  std::string err;
};

inline constexpr int kUsageExitCode = 2;

CommandLine ParseCommandLine(int argc, const char* const* argv);

// "Tolve 0.1": the name and the version of this build.
std::string VersionText();

}  // namespace TOLVE
