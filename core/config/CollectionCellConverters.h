#pragma once
// The list and map cell forms. Their parts are converted through the
// registry, so the forms nest: a list of Currency is a list whose parts are
// (id:amount) cells.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/CellConverter.h"
#include "core/config/CellConverterRegistry.h"
#include "core/config/CellConverterTexts.h"
#include "core/config/ConversionErrors.h"

namespace TOLVE {

// a#b#c -> the parts in order, each converted to T. An empty cell is an
// empty list (readers never meet a missing one); an empty part is a part
// like any other, so 1##2 fails for numbers and gives "" for text.
template <class T>
class ListCellConverter final : public CellConverter<std::vector<T>> {
 public:
  std::vector<T> Convert(std::string_view text) const override {
    std::vector<T> values;
    if (text.empty()) return values;
    const CellParts parts(text, "#");
    values.reserve(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) values.push_back(CellConverterRegistry::ConvertTo<T>(parts[i]));
    return values;
  }
};

// Arrays and lists are one type (std::vector) in this game, so the array
// form is the list form.
template <class T>
using ArrayCellConverter = ListCellConverter<T>;

// [key,value][key,value]... -> a map. Text between the groups is ignored; an
// empty cell is an empty map; a repeated key or a group without ',' fails.
template <class K, class V>
class DictionaryCellConverter final : public CellConverter<std::map<K, V>> {
 public:
  std::map<K, V> Convert(std::string_view text) const override {
    std::map<K, V> values;
    if (text.empty()) return values;
    for (const std::string& group : CellConverterBase::EnumerateGroups(text, '[', ']')) {
      const CellParts parts(group, ",");
      const std::string_view keyText = parts.Part(0, group);
      K key = CellConverterRegistry::ConvertTo<K>(keyText);
      V value = CellConverterRegistry::ConvertTo<V>(parts.Part(1, group));
      if (values.count(key) != 0)
        throw FormatError(std::string(CellTexts::kDuplicateKeyMessage) + std::string(keyText));
      values.emplace(std::move(key), std::move(value));
    }
    return values;
  }
};

}  // namespace TOLVE
