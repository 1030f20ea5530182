/*
 * Builds the cell addresses and asset paths used in loading tables, and a source that reads whole
 * files from a root folder.
 */
#include "core/config/TableLoader.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "core/config/TableNames.h"

namespace TOLVE {

std::string ColumnLetters(std::size_t column) {
  std::string letters;
  while (column > 0) {
    // Letters have no zero digit, hence the minus one: 28 gives digit 1 (B) and leaves 1, which
    // gives A, so "AB".
    const std::size_t digit = (column - 1) % 26;
    letters.insert(letters.begin(), static_cast<char>('A' + digit));
    column = (column - 1) / 26;
  }
  return letters;
}

std::string CellAddress(std::size_t column, std::size_t row) {
  return engine::Format(TableTexts::kCellAddressFormat, ColumnLetters(column), row);
}

std::string TableAssetPath(std::string_view table) {
  return std::string(TableNames::kTableFolder) + std::string(table);
}

TableSource FileTableSource(std::string root) {
  return [root = std::move(root)](std::string_view assetPath) -> std::optional<std::string> {
    std::ifstream file(root + "/" + std::string(assetPath), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    // A read that breaks off counts as no table, not as a shorter one.
    if (file.bad()) return std::nullopt;
    return std::move(text).str();
  };
}

}  // namespace TOLVE
