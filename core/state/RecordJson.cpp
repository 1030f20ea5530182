#include "core/state/RecordJson.h"

#include <charconv>
#include <cmath>

#include "core/amount/NumberText.h"
#include "core/amount/NumberTexts.h"
#include "engine/base/FloatChars.h"

namespace TOLVE::RecordJson {

std::optional<std::string> ExactText(const Number& value) {
  if (!value.display) return std::nullopt;
  std::string text = NumberText::FormatInteger(value.rawValue);
  if (value.type == Number::NumberType::Percentage) text += NumberTexts::kPercentSuffix;
  return text;
}

bool SameExact(const Number& a, const Number& b) {
  // What ExactText reads: the display's presence, the raw value and the type.
  if (a.display.has_value() != b.display.has_value()) return false;
  return !a.display || (a.rawValue == b.rawValue && a.type == b.type);
}

bool ReadExact(const std::optional<std::string>& text, Number& out) {
  if (!text) {
    out = Number();
    return true;
  }
  std::optional<Number> read = Number::TryFromString(*text);
  if (!read) return false;
  out = *read;
  return true;
}

}  // namespace TOLVE::RecordJson

namespace TOLVE::RecordJson::detail {

void AppendInteger(std::string& out, std::int64_t value) {
  char buffer[24];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, end);
}

void AppendFloat(std::string& out, float value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  // The shortest form of the float's exact double value: it reads back as
  // that very double, which converts to this float with no second rounding.
  const std::string text = engine::FloatChars::Shortest(static_cast<double>(value));
  out += text;
  // "-0" would read back as the integer 0; a fraction keeps it a float.
  if (text.find_first_of(".e") == std::string::npos) out += ".0";
}

namespace {

// Length of the valid UTF-8 sequence at text[i], or 0.
std::size_t Utf8Length(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char c = byte(i);
  std::size_t n = 0;
  std::uint32_t min = 0;
  if (c >= 0xC2 && c <= 0xDF) n = 2, min = 0x80;
  else if (c >= 0xE0 && c <= 0xEF) n = 3, min = 0x800;
  else if (c >= 0xF0 && c <= 0xF4) n = 4, min = 0x10000;
  else return 0;
  if (i + n > text.size()) return 0;
  std::uint32_t cp = c & (0x7F >> n);
  for (std::size_t k = 1; k < n; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

}  // namespace

void AppendString(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  std::size_t plain = 0;  // start of the run of bytes copied as they stand
  auto flush = [&](std::size_t upTo) { out.append(text.data() + plain, upTo - plain); };
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
      ++i;
      continue;
    }
    if (c >= 0x80) {
      if (const std::size_t n = Utf8Length(text, i)) {
        i += n;
        continue;
      }
    }
    flush(i);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c >= 0x80) {
      out += "\xEF\xBF\xBD";
    } else {
      switch (c) {
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
          out += "\\u00";
          out += kHex[c >> 4];
          out += kHex[c & 0xF];
      }
    }
    plain = ++i;
  }
  flush(text.size());
  out += '"';
}

}  // namespace TOLVE::RecordJson::detail
