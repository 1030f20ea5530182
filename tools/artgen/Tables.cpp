/*
 * Splits comma separated text into rows in a single pass and takes apart or checks single cells.
 * LoadTableFile reads a whole file and hands it to ParseTable, and the resulting rows are read by
 * column through Cell.
 */
#include "tools/artgen/Tables.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace artgen {

// The view points into this row's string, so it must not outlive the row.
std::string_view TableRow::Cell(std::size_t column) const {
  return column < cells.size() ? std::string_view(cells[column]) : std::string_view();
}

std::vector<TableRow> ParseTable(std::string_view text) {
  std::vector<TableRow> rows;
  TableRow row;
  row.number = 1;
  std::string cell;
  bool quoted = false;
  auto endCell = [&] {
    row.cells.push_back(std::move(cell));
    cell.clear();
  };
  // The number is read before the row is moved away. The header is counted but not kept, so the
  // first stored row is number 2.
  auto endRow = [&] {
    endCell();
    const int next = row.number + 1;
    if (row.number > 1) rows.push_back(std::move(row));
    row = TableRow{};
    row.number = next;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Inside quotes, commas and line breaks are plain text and a doubled quote is one quote:
    // "a,""b""" reads as a,"b".
    if (quoted) {
      if (c == '"') {
        if (i + 1 < text.size() && text[i + 1] == '"') {
          cell += '"';
          ++i;
        } else {
          quoted = false;
        }
      } else {
        cell += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      endCell();
    } else if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      endRow();
    } else {
      cell += c;
    }
  }
  endRow();
  return rows;
}

std::optional<std::vector<TableRow>> LoadTableFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return ParseTable(text.str());
}

bool IsSafeId(std::string_view id) {
  if (id.empty()) return false;
  for (char c : id) {
    // The cast matters: isalnum is undefined for negative char values.
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
  }
  return true;
}

std::optional<CurrencyCell> ParseCurrencyCell(std::string_view cell) {
  if (cell.size() < 3 || cell.front() != '(' || cell.back() != ')') return std::nullopt;
  cell = cell.substr(1, cell.size() - 2);
  const std::size_t colon = cell.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  CurrencyCell out;
  out.id = std::string(cell.substr(0, colon));
  const std::string amount(cell.substr(colon + 1));
  char* end = nullptr;
  // Trailing text is ignored and a missing number counts as 0: (x:12k) gives 12, (x:k) gives 0.
  out.amount = std::strtod(amount.c_str(), &end);
  if (end == amount.c_str()) out.amount = 0;
  return out;
}

}  // namespace artgen
