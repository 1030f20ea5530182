/*
 * Copies the format in one pass from left to right, replacing placeholders as it meets them;
 * inserted arguments are not scanned again, so braces inside them stay as they are.
 */
#include "engine/base/TextFormat.h"

namespace engine {

std::string FormatText(std::string_view format, std::span<const std::string_view> args) {
  std::string out;
  out.reserve(format.size() + 16);
  for (std::size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
      out += '}';
      ++i;
      continue;
    }
    if (c == '{') {
      std::size_t close = format.find('}', i + 1);
      // Needs at least one character between the braces, so "{}" stays literal.
      if (close != std::string_view::npos && close > i + 1) {
        std::string_view inner = format.substr(i + 1, close - i - 1);
        // Three digits at most: "{12}" gives 1 * 10 + 2 = 12, while "{0001}" is copied unchanged.
        bool digits = inner.size() <= 3;
        std::size_t index = 0;
        for (char d : inner) {
          if (d < '0' || d > '9') digits = false;
          else index = index * 10 + static_cast<std::size_t>(d - '0');
        }
        if (digits && index < args.size()) {
          out += args[index];
          i = close;
          continue;
        }
      }
    }
    out += c;
  }
  return out;
}

}  // namespace engine
