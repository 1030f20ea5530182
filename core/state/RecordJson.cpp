#include "core/state/RecordJson.h"

#include "core/amount/NumberText.h"
#include "core/amount/NumberTexts.h"

namespace TOLVE::RecordJson {

std::optional<std::string> ExactText(const Number& value) {
  if (!value.display) return std::nullopt;
  std::string text = NumberText::FormatInteger(value.rawValue);
  if (value.type == Number::NumberType::Percentage) text += NumberTexts::kPercentSuffix;
  return text;
}

bool ReadExact(const std::optional<std::string>& text, Number& out) {
  if (!text) {
    out = Number();
    return true;
  }
  std::int64_t raw = 0;
  Number::NumberType type = Number::NumberType::Absolute;
  if (!Number::TryParse(*text, raw, type)) return false;
  out = Number::FromString(*text);
  return true;
}

}  // namespace TOLVE::RecordJson
