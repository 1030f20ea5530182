/*
 * Turns the process's arguments into a CommandLine without printing or exiting: help, version and
 * error texts come back as strings beside an exit code, and main does the rest. CLI11 runs the
 * validators on the raw text of a value, fills the locals, and reports a request for help, for the
 * version or a bad argument by throwing. Only a parse that throws nothing sets launch, so an empty
 * launch is the sign to print and quit.
 */
#include "app/LaunchOptions.h"

#include <CLI/CLI.hpp>

#include <span>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/GameVariables.h"
#include "engine/base/EngineVariables.h"

#ifndef TOLVE_VERSION
// Stands in when the build defines no version. A definition has to be a quoted string, since
// VersionText appends it to a std::string.
#define TOLVE_VERSION "0"
#endif

namespace TOLVE {

namespace {

constexpr std::string_view kName = "Tolve";
constexpr std::string_view kProgram = "tolve";

// Checks of the flags' values; each returns the problem, or nothing. (The
// validators' own descriptions stay empty so that the help shows only the
// value's name.)
//
// A save file is a file: a folder given for it is refused before anything
// tries to open it.
const CLI::Validator kNotAFolder(
    [](std::string& path) -> std::string {
      // The overload with an error code reports trouble as false instead of throwing. A path that
      // does not exist yet therefore passes, and a new save can be named.
      std::error_code ec;
      if (std::filesystem::is_directory(path, ec)) return "'" + path + "' is a folder, not a save file";
      return {};
    },
    "");
const CLI::Validator kFolder(
    [](std::string& path) -> std::string {
      std::error_code ec;
      // Here false means refusal, so a missing folder is turned down just like a path that names a
      // file.
      if (!std::filesystem::is_directory(path, ec)) return "'" + path + "' is not a folder";
      return {};
    },
    "");
const CLI::Validator kSomeFrames(
    [](std::string& count) -> std::string {
      int frames = 0;
      // "abc" fails the conversion; "0" converts but is refused by the second test, because 0
      // frames in LaunchOptions means no limit.
      if (!CLI::detail::lexical_cast(count, frames) || frames < 1)
        return "'" + count + "' is not a number of frames (1 or more)";
      return {};
    },
    "");

void ListVariables(std::string& text, std::span<const engine::EnvironmentVariable> variables) {
  for (const engine::EnvironmentVariable& v : variables) {
    text += "  " + std::string(v.name) + "\n      " + std::string(v.meaning) + "; unset: " + std::string(v.fallback) +
            "\n";
  }
}

std::string EnvironmentHelp() {
  std::string text = "Environment variables (a flag wins over its variable):\n";
  ListVariables(text, Variables::kAll);
  ListVariables(text, engine::Variables::kAll);
  return text;
}

// One line with every flag, for the error case.
std::string UsageLine(const CLI::App& app) {
  std::string line = "Usage: " + std::string(kProgram);
  for (const CLI::Option* option : app.get_options()) {
    std::string flag = option->get_name();
    // A flag that takes no value stays bare, as in [--version]; the others add their type name, as
    // in [--save FILE].
    if (const std::string type = option->get_type_name(); option->get_type_size() != 0 && !type.empty())
      flag += " " + type;
    line += " [" + flag + "]";
  }
  return line + "\n";
}

}  // namespace

std::string VersionText() { return std::string(kName) + " " + TOLVE_VERSION; }

CommandLine ParseCommandLine(int argc, const char* const* argv) {
  CLI::App app("An idle cultivation clicker.", std::string(kProgram));
  app.set_help_flag("-h,--help", "Print this help and exit");
  app.set_version_flag("--version", VersionText(), "Print the name and version and exit");

  LaunchOptions launch;
  std::string save, assets;
  app.add_option("--save", save, "Play on this save file")->type_name("FILE")->check(kNotAFolder);
  app.add_option("--assets", assets, "Read the game's assets from this folder")->type_name("DIR")->check(kFolder);
  app.add_option("--frames", launch.frames, "Play N frames at the full rate and quit: a quick check that the game starts")
      ->type_name("N")
      ->check(kSomeFrames);
  app.footer(EnvironmentHelp());

  CommandLine result;
  try {
    // Help and version requests are ParseErrors too in CLI11, so their handlers must stay ahead of
    // the general one. Otherwise --help would end with exit code 2 and the usage line.
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    result.out = app.help();
    return result;
  } catch (const CLI::CallForVersion&) {
    result.out = VersionText() + "\n";
    return result;
  } catch (const CLI::ParseError& e) {
    result.exitCode = kUsageExitCode;
    result.err = std::string(kProgram) + ": " + e.what() + "\n" + UsageLine(app) + "Run '" + std::string(kProgram) +
                 " --help' for more.\n";
    return result;
  }
  // A flag that was not given leaves its string empty and the optional unset, so main sets no
  // override for it.
  if (!save.empty()) launch.saveFile = save;
  if (!assets.empty()) launch.assetFolder = assets;
  result.launch = launch;
  return result;
}

}  // namespace TOLVE
