#pragma once
// The one reader of the process environment. Every variable the game reads
// is declared once, as an EnvironmentVariable with its meaning and what
// holds when it is not set (the engine's own in EngineVariables.h, the game's
// in core/GameVariables.h), and read through the functions below; the
// command line's help lists the same records.
//
// A variable set to an empty text counts as not set. Values are read afresh
// on every call (nothing is cached), so a test may set one for its own run.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct EnvironmentVariable {
  std::string_view name;
  // What it changes, in a few words ("the save file").
  std::string_view meaning;
  // What holds when it is not set.
  std::string_view fallback;
};

namespace Environment {

// The value, or nothing when the variable is not set or empty.
std::optional<std::string> Text(const EnvironmentVariable& variable);
// A switch: on exactly when the value is "1".
bool Flag(const EnvironmentVariable& variable);
// A number of seconds (0 or more); a value that is not one is logged and
// counts as not set.
std::optional<float> Seconds(const EnvironmentVariable& variable);

// A variable of the system that is not the game's own (HOME), by name.
std::optional<std::string> System(std::string_view name);

}  // namespace Environment
}  // namespace engine
