/*
 * Turns the text of one table cell into a typed value or throws, so a caller never has to test a
 * result flag. Number syntax is left to NumberText and Decimal, whose outcomes become a return, an
 * OutOfRange or a NotReadable; bool, char and date texts are checked here by hand. Both throwing
 * helpers quote the cell text as it was passed in, untrimmed, together with the name of the wanted
 * type. No state is kept between calls.
 */
#include "core/config/StandardCellParsers.h"

#include <stdexcept>
#include <typeindex>

#include "core/amount/NumberText.h"
#include "core/config/CellConverterTexts.h"
#include "core/config/CellTypeNames.h"
#include "core/config/ConversionErrors.h"
#include "engine/base/TextFormat.h"

namespace TOLVE::StandardCellParsers {

namespace {

// Being [[noreturn]], it can end a parser that has no return statement and a switch case that has
// no break.
template <class T>
[[noreturn]] void NotReadable(std::string_view text) {
  throw FormatError(engine::Format(CellTexts::kNotReadableFormat, text, CellTypeName(typeid(T))));
}

// Covers both ends of a range: -129 as std::int8_t is reported here too, although the exception is
// called overflow_error.
template <class T>
[[noreturn]] void OutOfRange(std::string_view text) {
  throw std::overflow_error(engine::Format(CellTexts::kOutOfRangeFormat, text, CellTypeName(typeid(T))));
}

// Looks at the form only and computes no value, so a number of any length passes.
bool IsIntegerForm(std::string_view text) {
  text = NumberText::Trim(text);
  // At most one sign is removed: "+7" passes, while "+-7" fails on the second sign and a lone "+"
  // fails as empty.
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// Folds only A to Z, so the result does not depend on the locale.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// Reads exactly `count` digits at `at`.
bool Digits(std::string_view s, std::size_t at, std::size_t count, int& value) {
  // The length is checked before any character is read, so callers may ask for a position beyond
  // the end and simply get false.
  if (at + count > s.size()) return false;
  value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    value = value * 10 + (s[i] - '0');
  }
  return true;
}

}  // namespace

bool ParseBool(std::string_view text) {
  const std::string_view t = NumberText::Trim(text);
  if (EqualsIgnoreCase(t, "true")) return true;
  if (EqualsIgnoreCase(t, "false")) return false;
  NotReadable<bool>(text);
}

// Does no trimming, unlike the other checks here: a single blank is a valid value, "a " is an
// error, and so is a character that takes several bytes in UTF-8.
char ParseChar(std::string_view text) {
  if (text.size() != 1) NotReadable<char>(text);
  return text[0];
}

DateTime ParseDateTime(std::string_view text) {
  using namespace std::chrono;
  std::string_view s = NumberText::Trim(text);
  if (!s.empty() && (s.back() == 'Z' || s.back() == 'z')) s.remove_suffix(1);
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0;
  // The order of the tests matters: the size check must come before s[4] and s[7] are read, or a
  // short text would be indexed past its end.
  bool ok = Digits(s, 0, 4, y) && s.size() >= 10 && s[4] == '-' && Digits(s, 5, 2, mo) && s[7] == '-' &&
            Digits(s, 8, 2, d);
  if (ok && s.size() > 10) {
    ok = (s[10] == ' ' || s[10] == 'T' || s[10] == 't') && Digits(s, 11, 2, h) && s.size() >= 16 &&
         s[13] == ':' && Digits(s, 14, 2, mi);
    // Only lengths 16 (no seconds) and 19 (with seconds) pass, so fractions of a second and
    // offsets such as "+08:00" are refused.
    if (ok && s.size() > 16) ok = s.size() == 19 && s[16] == ':' && Digits(s, 17, 2, sec);
  }
  const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  // date.ok() refuses days the calendar lacks, such as 2023-02-29. Hour 24 and second 60 are
  // refused as well.
  if (!ok || !date.ok() || h > 23 || mi > 59 || sec > 59) NotReadable<DateTime>(text);
  return sys_days{date} + hours{h} + minutes{mi} + seconds{sec};
}

Decimal ParseDecimal(std::string_view text) {
  Decimal value;
  switch (Decimal::Parse(text, value)) {
    case NumberText::ParseResult::Ok:
      return value;
    case NumberText::ParseResult::Overflow:
      OutOfRange<Decimal>(text);
    default:
      NotReadable<Decimal>(text);
  }
}

double ParseDouble(std::string_view text) {
  double value = 0;
  switch (NumberText::ParseDouble(text, value)) {
    case NumberText::ParseResult::Ok:
      return value;
    case NumberText::ParseResult::Overflow:
      OutOfRange<double>(text);
    default:
      NotReadable<double>(text);
  }
}

// Uses the float parser instead of narrowing a double: 1e39 fits a double but lies beyond the
// range of a float.
float ParseFloat(std::string_view text) {
  float value = 0;
  switch (NumberText::ParseFloat(text, value)) {
    case NumberText::ParseResult::Ok:
      return value;
    case NumberText::ParseResult::Overflow:
      OutOfRange<float>(text);
    default:
      NotReadable<float>(text);
  }
}

std::string ParseText(std::string_view text) { return std::string(text); }

template <class T>
T ParseInteger(std::string_view text) {
  T value{};
  if (NumberText::TryParseInteger(text, value)) return value;
  // Reached only after the parse has failed, to pick the error: "300" as std::uint8_t is out of
  // range, "3x" is not readable.
  if (IsIntegerForm(text)) OutOfRange<T>(text);
  NotReadable<T>(text);
}

// The template's body is in this source file, so other files can link only against the types
// instantiated here; a further integer type needs its own line.
template std::int8_t ParseInteger<std::int8_t>(std::string_view);
template std::uint8_t ParseInteger<std::uint8_t>(std::string_view);
template std::int16_t ParseInteger<std::int16_t>(std::string_view);
template std::uint16_t ParseInteger<std::uint16_t>(std::string_view);
template std::int32_t ParseInteger<std::int32_t>(std::string_view);
template std::uint32_t ParseInteger<std::uint32_t>(std::string_view);
template std::int64_t ParseInteger<std::int64_t>(std::string_view);
template std::uint64_t ParseInteger<std::uint64_t>(std::string_view);

}  // namespace TOLVE::StandardCellParsers
