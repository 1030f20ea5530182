/*
 * Walks the text once, character by character, with one flag that tells quoted from plain text.
 * Two closures move the finished cell into the row and the finished row into the result.
 */
#include "core/config/CsvReader.h"

#include <utility>

namespace TOLVE {

std::vector<CsvRow> CsvReader::Read(std::string_view text) {
  std::vector<CsvRow> rows;
  CsvRow row;
  std::string cell;
  bool quoted = false;
  const std::size_t n = text.size();

  auto endCell = [&] {
    row.push_back(std::move(cell));
    // A moved-from string has an unspecified value, so it is emptied before the next cell is built
    // in it.
    cell.clear();
  };
  auto endRow = [&] {
    endCell();
    rows.push_back(std::move(row));
    row.clear();
  };

  for (std::size_t i = 0; i < n; ++i) {
    const char c = text[i];
    if (quoted) {
      if (c != '"') {
        cell += c;
      } else if (i + 1 < n && text[i + 1] == '"') {
        cell += '"';
        ++i;
      } else {
        quoted = false;
      }
      continue;
    }
    switch (c) {
      case '"':
        quoted = true;
        break;
      case ',':
        endCell();
        break;
      case '\r':
        if (i + 1 < n && text[i + 1] == '\n') ++i;
        endRow();
        break;
      case '\n':
        endRow();
        break;
      default:
        cell += c;
    }
  }
  endRow();
  return rows;
}

}  // namespace TOLVE
