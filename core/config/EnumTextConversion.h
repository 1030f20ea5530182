#pragma once
// The general text conversion of an enumeration read from cells: a member's
// name in any letter case ("xlv", "XLV"), its number ("1"), or several names
// joined by ',' whose values combine bit by bit. Blanks around the text and
// around each name are ignored.

#include <array>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/amount/NumberText.h"
#include "core/config/CellConverterTexts.h"
#include "core/config/ConversionErrors.h"
#include "engine/base/TextFormat.h"

namespace TOLVE {

namespace detail {
inline bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}
}  // namespace detail

// `names[i]` is the name of the member with value i.
template <class E, std::size_t N>
E ParseEnumText(std::string_view text, const std::array<std::string_view, N>& names, std::string_view typeName) {
  using U = std::underlying_type_t<E>;
  auto fail = [&]() -> E {
    throw FormatError(engine::Format(CellTexts::kNotReadableFormat, text, typeName));
  };
  const std::string_view trimmed = NumberText::Trim(text);
  if (trimmed.empty()) return fail();
  const char first = trimmed.front();
  if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
    U value{};
    if (!NumberText::TryParseInteger(trimmed, value)) return fail();
    return static_cast<E>(value);
  }
  U combined{};
  std::size_t from = 0;
  for (;;) {
    const std::size_t comma = trimmed.find(',', from);
    const std::string_view name =
        NumberText::Trim(trimmed.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from));
    std::size_t index = 0;
    while (index < N && !detail::SameLetters(names[index], name)) ++index;
    if (index == N) return fail();
    combined = static_cast<U>(combined | static_cast<U>(index));
    if (comma == std::string_view::npos) break;
    from = comma + 1;
  }
  return static_cast<E>(combined);
}

}  // namespace TOLVE
