// The bracketed number forms: vectors, rectangle and colours.

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/amount/FloatConversion.h"
#include "core/config/CellConverterRegistry.h"
#include "core/config/CellConverterTexts.h"
#include "core/config/CellConverters.h"

namespace TOLVE {

namespace {

// The pattern comes from the shared cache, so it is compiled on first use and later cells only pay
// for the match.
bool Matches(std::string_view patternText, std::string_view text) {
  return CellConverterBase::CachedPattern(patternText).IsMatch(text);
}

// Throws the message followed by the whole cell text. As a FormatError it passes the registry's
// guard unchanged.
[[noreturn]] void Reject(std::string_view message, std::string_view text) {
  throw FormatError(std::string(message) + std::string(text));
}

// The numbers of a (a, b, ...) cell, converted to T through the registry.
template <class T, std::size_t N>
std::array<T, N> ReadParts(std::string_view text) {
  // "(1,2,3)" is trimmed to "1,2,3" and split into three parts. inner is a view, so text has to
  // stay alive until the loop ends.
  const std::string_view inner = CellConverterBase::TrimChars(text, "()");
  const CellParts parts(inner, ",");
  std::array<T, N> values{};
  // Part raises std::out_of_range when there are too few parts, while parts beyond N are ignored;
  // callers therefore match a pattern first. Going through the registry means that replacing the
  // float or int32 converter also changes how these components are read.
  for (std::size_t i = 0; i < N; ++i) values[i] = CellConverterRegistry::ConvertTo<T>(parts.Part(i, text));
  return values;
}

// Needs a hexadecimal digit: anything outside 0-9 and a-f is computed as A-F, so 'B' gives 11.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return c - 'A' + 10;
}

// The limits come first so that the product fits a byte: 2 gives 255 and -1 gives 0. 0.5 gives
// 127.5, a tie that rounds to the even 128.
std::uint8_t ToByte(float channel) {
  const float limited = channel < 0.f ? 0.f : (channel > 1.f ? 1.f : channel);
  return static_cast<std::uint8_t>(RoundHalfToEven(static_cast<double>(limited * 255.f)));
}

}  // namespace

Vector2 Vector2CellConverter::Convert(std::string_view text) const {
  // Checking the shape before reading a number reports a malformed cell with its full text, not
  // with the error of one part.
  if (!Matches(CellTexts::kTwoNumbersPattern, text)) Reject(CellTexts::kVector2Message, text);
  const auto v = ReadParts<float, 2>(text);
  return {v[0], v[1]};
}

Vector3 Vector3CellConverter::Convert(std::string_view text) const {
  if (!Matches(CellTexts::kThreeNumbersPattern, text)) Reject(CellTexts::kVector3Message, text);
  const auto v = ReadParts<float, 3>(text);
  return {v[0], v[1], v[2]};
}

Vector4 Vector4CellConverter::Convert(std::string_view text) const {
  if (!Matches(CellTexts::kFourNumbersPattern, text)) Reject(CellTexts::kVector4Message, text);
  const auto v = ReadParts<float, 4>(text);
  return {v[0], v[1], v[2], v[3]};
}

Rect RectCellConverter::Convert(std::string_view text) const {
  if (!Matches(CellTexts::kFourNumbersPattern, text)) Reject(CellTexts::kRectMessage, text);
  const auto v = ReadParts<float, 4>(text);
  return {v[0], v[1], v[2], v[3]};
}

Color ColorCellConverter::Convert(std::string_view text) const {
  if (Matches(CellTexts::kHexColorPattern, text)) {
    // Leading '#' characters off; the pattern guarantees six digits follow.
    const std::string_view hex = text.substr(text.find_first_not_of('#'));
    // Two digits make one channel, high digit first: "80" is 8 * 16 + 0 = 128, and 128 / 255 is
    // about 0.502.
    auto channel = [&](std::size_t at) {
      return static_cast<float>(HexDigit(hex[at]) * 16 + HexDigit(hex[at + 1])) / 255.f;
    };
    return {channel(0), channel(2), channel(4), 1.f};
  }
  if (Matches(CellTexts::kFourNumbersPattern, text)) {
    const auto v = ReadParts<float, 4>(text);
    return {v[0], v[1], v[2], v[3]};
  }
  if (Matches(CellTexts::kThreeNumbersPattern, text)) {
    const auto v = ReadParts<float, 3>(text);
    return {v[0], v[1], v[2], 1.f};
  }
  Reject(CellTexts::kColorMessage, text);
}

Color32 Color32CellConverter::Convert(std::string_view text) const {
  Color c;
  if (Matches(CellTexts::kFourIntegersPattern, text)) {
    const auto v = ReadParts<std::int32_t, 4>(text);
    c = {static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]), static_cast<float>(v[3])};
  } else if (Matches(CellTexts::kThreeIntegersPattern, text)) {
    const auto v = ReadParts<std::int32_t, 3>(text);
    // The alpha filled in here is the upper limit of ToByte and ends up as 255.
    c = {static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]), 1.f};
  } else {
    Reject(CellTexts::kColor32Message, text);
  }
  return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

}  // namespace TOLVE
