/*
 * Reads variables through System, on which Text, Flag and Seconds build, so an empty value counts
 * as unset for all of them.
 */
#include "engine/base/Environment.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/base/FloatChars.h"
#include "engine/base/Log.h"

namespace engine::Environment {

std::optional<std::string> System(std::string_view name) {
  // getenv needs a terminated string, which a string_view does not promise.
  const std::string key(name);
  const char* value = std::getenv(key.c_str());
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

std::optional<std::string> Text(const EnvironmentVariable& variable) { return System(variable.name); }

bool Flag(const EnvironmentVariable& variable) { return Text(variable) == "1"; }

std::optional<float> Seconds(const EnvironmentVariable& variable) {
  const std::optional<std::string> text = Text(variable);
  if (!text) return std::nullopt;
  float seconds = 0;
  const char* end = text->data() + text->size();
  const FloatChars::ParseResult read = FloatChars::Parse(text->data(), end, seconds);
  // The whole text must be a number: "2.5" passes, "2.5s" stops short of the end, and "-1" and
  // "nan" fail the last test.
  if (read.ec != std::errc() || read.ptr != end || !(seconds >= 0)) {
    Log::Warning(std::string(variable.name) + " is not a number of seconds; ignored");
    return std::nullopt;
  }
  return seconds;
}

}  // namespace engine::Environment
