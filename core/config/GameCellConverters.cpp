// The cell forms of the game's own types: amounts, currency amounts, quest
// goals and trade-event options.

#include <string>
#include <vector>

#include "core/CommonTexts.h"
#include "core/config/CellConverterRegistry.h"
#include "core/config/CellConverters.h"
#include "engine/base/TextFormat.h"

namespace TOLVE {

namespace {

// One switch for the whole process, read by each Number conversion below; it is changed only
// through StrictScope.
bool strictAmounts = false;

}  // namespace

// Remembers the former state, so scopes can nest: when an inner one ends, strict reading stays on
// until the outer one ends too. Scopes must end in the reverse order of their start.
NumberCellConverter::StrictScope::StrictScope() : previous_(strictAmounts) { strictAmounts = true; }
NumberCellConverter::StrictScope::~StrictScope() { strictAmounts = previous_; }
bool NumberCellConverter::IsStrict() { return strictAmounts; }

Number NumberCellConverter::Convert(std::string_view text) const {
  if (strictAmounts) {
    std::int64_t raw = 0;
    Number::NumberType type = Number::NumberType::Absolute;
    // TryParse serves only as a check here: raw and type are discarded, and FromString produces
    // the result in both modes.
    if (!Number::TryParse(text, raw, type))
      throw FormatError(engine::Format(CellTexts::kNotReadableFormat, text, "Number"));
  }
  return Number::FromString(text);
}

Currency CurrencyCellConverter::Convert(std::string_view text) const {
  const CellParts parts(TrimChars(text, "()"), ":");
  const std::string_view id = parts.Part(0, text);
  return Currency(std::string(id), CellConverterRegistry::ConvertTo<Number>(parts.Part(1, text)));
}

ZhuXianItem ZhuXianItemCellConverter::Convert(std::string_view text) const {
  const CellParts parts(TrimChars(text, "()"), ":");
  return ZhuXianItem(std::string(parts.Part(0, text)), std::string(parts.Part(1, text)));
}

PaoShangEventOption PaoShangEventOptionCellConverter::Convert(std::string_view text) const {
  // Returned before the split, so an empty cell does not need the three parts and yields an option
  // without currencies.
  if (text.empty()) return PaoShangEventOption(std::string(Texts::kBlank), std::string(Texts::kBlank), {});
  // The outer separator is '/', which leaves ':' free for the currencies inside the third part.
  const CellParts parts(TrimChars(text, "()"), "/");
  return PaoShangEventOption(std::string(parts.Part(0, text)), std::string(parts.Part(1, text)),
                             CellConverterRegistry::ConvertTo<std::vector<Currency>>(parts.Part(2, text)));
}

}  // namespace TOLVE
