#pragma once
// Reads one config table into records: the text comes from a table source,
// is split into rows of cells (CsvReader), row 1 (the header) is skipped,
// and every later row becomes one record, in file order. Each field is read
// from the cell of its column (the field's place in the record's Columns():
// A, B, C, ...) through the cell converter registry; cells beyond the last
// field are ignored. Any fault raises one TableLoadError naming the table,
// the cell and the field type.

#include <cstddef>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/config/CellConverterRegistry.h"
#include "core/config/CellConverters.h"
#include "core/config/CellTypeNames.h"
#include "core/config/CsvReader.h"
#include "core/config/TableLoadError.h"
#include "engine/base/TextFormat.h"

namespace TOLVE {

// Gives the text of a table asset by its path (table folder + table name,
// e.g. "tables/LevelConfig.csv"), or nothing when there is none.
using TableSource = std::function<std::optional<std::string>(std::string_view assetPath)>;

// Strict reads an amount cell that does not parse as an error instead of 0;
// the content check of the shipped tables uses it.
enum class AmountCheck { Lenient, Strict };

namespace TableTexts {
// {0} column letters, {1} row number.
inline constexpr std::string_view kCellAddressFormat = "{0}{1}";
// {0} table, {1} address, {2} cells in the row, {3} field, {4} field type,
// {5} record type, {6} zero-based cell index.
inline constexpr std::string_view kShortRowFormat =
    "{0}, cell {1}: the row has only {2} cells, but field {3} ({4}) of {5} reads cell {6}";
// {0} table, {1} address, {2} field type, {3} what was wrong.
inline constexpr std::string_view kBadCellFormat = "{0}, cell {1} ({2}): {3}";
// {0} table, {1} address, {2} the name.
inline constexpr std::string_view kRepeatedSettingFormat = "{0}, cell {1} (text): setting \"{2}\" appears twice";
// {0} table path.
inline constexpr std::string_view kMissingTableFormat = "config table {0} not found";
}  // namespace TableTexts

// Column letters of a 1-based column number: 1 -> A, 26 -> Z, 27 -> AA.
std::string ColumnLetters(std::size_t column);
// "C5": 1-based column and row.
std::string CellAddress(std::size_t column, std::size_t row);

// A source reading "<root>/<asset path>" from the file system.
TableSource FileTableSource(std::string root);

template <class T>
std::vector<T> LoadTableRows(const std::vector<CsvRow>& rows, std::string_view table) {
  std::vector<T> records;
  if (rows.size() > 1) records.reserve(rows.size() - 1);
  constexpr auto columns = T::Columns();
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const CsvRow& row = rows[r];
    T record;
    auto readField = [&](const auto& column, std::size_t index) {
      using Field = typename std::decay_t<decltype(column)>::FieldType;
      if (index >= row.size()) {
        const std::string address = CellAddress(index + 1, r + 1);
        const std::string typeName = CellTypeName(typeid(Field));
        throw TableLoadError(TableLoadError::Kind::ShortRow, std::string(table), address, typeName,
                             engine::Format(TableTexts::kShortRowFormat, table, address, row.size(), column.name,
                                            typeName, T::kRecordName, index));
      }
      try {
        record.*(column.member) = CellConverterRegistry::ConvertTo<Field>(row[index]);
      } catch (const std::exception& e) {
        const std::string address = CellAddress(index + 1, r + 1);
        const std::string typeName = CellTypeName(typeid(Field));
        std::throw_with_nested(TableLoadError(TableLoadError::Kind::BadCell, std::string(table), address, typeName,
                                              engine::Format(TableTexts::kBadCellFormat, table, address, typeName,
                                                             e.what())));
      }
    };
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      (readField(std::get<I>(columns), I), ...);
    }(std::make_index_sequence<std::tuple_size_v<decltype(columns)>>());
    records.push_back(std::move(record));
  }
  return records;
}

template <class T>
std::vector<T> LoadTableText(std::string_view text, std::string_view table, AmountCheck check = AmountCheck::Lenient) {
  std::optional<NumberCellConverter::StrictScope> strict;
  if (check == AmountCheck::Strict) strict.emplace();
  return LoadTableRows<T>(CsvReader::Read(text), table);
}

// The asset path of a table: the table folder followed by its name.
std::string TableAssetPath(std::string_view table);

template <class T>
std::vector<T> LoadTable(const TableSource& source, std::string_view table, AmountCheck check = AmountCheck::Lenient) {
  const std::string path = TableAssetPath(table);
  std::optional<std::string> text = source ? source(path) : std::nullopt;
  if (!text) {
    throw TableLoadError(TableLoadError::Kind::MissingTable, std::string(table), std::string(), std::string(),
                         engine::Format(TableTexts::kMissingTableFormat, path));
  }
  return LoadTableText<T>(*text, table, check);
}

}  // namespace TOLVE
