#pragma once
// Reads the game's config tables far enough to name their icons: the cells
// of each row, by the same rules the game's table loader follows (comma
// separated, double-quote quoting, rows end at LF, CRLF or CR, the first row
// is a header).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace artgen {

struct TableRow {
  int number = 0;  // row number in the file, 1 = header
  std::vector<std::string> cells;
  // The cell of a column (0 = A), or the empty text when the row is short.
  std::string_view Cell(std::size_t column) const;
};

// Every row after the header. A text ending with a line break has a last row
// of one empty cell, as in the game; callers skip rows with an empty id.
std::vector<TableRow> ParseTable(std::string_view text);

// The table file, or nothing when it cannot be read.
std::optional<std::vector<TableRow>> LoadTableFile(const std::string& path);

// A row id can name a file: letters, digits, '_' and '-' only, not empty.
bool IsSafeId(std::string_view id);

// "(id:amount)" cells: the currency id and the amount text, or nothing when
// the cell has another form.
struct CurrencyCell {
  std::string id;
  double amount = 0;
};
std::optional<CurrencyCell> ParseCurrencyCell(std::string_view cell);

}  // namespace artgen
