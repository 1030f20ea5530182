#pragma once
// Splits the text of a config table into rows of cells.
//
// - Cells are separated by ','; a row ends at LF, CRLF or a lone CR.
// - A '"' anywhere in a cell starts quoted text: up to the closing quote,
//   commas and line breaks are cell text and "" stands for one '"'. Text
//   after the closing quote still belongs to the cell ("ab"cd reads abcd).
//   The quotes themselves are not part of the cell. A quote left open runs
//   to the end of the text.
// - Nothing is trimmed; an empty cell is the empty text.
// - The end of the text closes the current cell and row, so a text ending
//   with a line break has a last row of one empty cell, and an empty text is
//   one row of one empty cell.

#include <string>
#include <string_view>
#include <vector>

namespace TOLVE {

using CsvRow = std::vector<std::string>;

class CsvReader {
 public:
  static std::vector<CsvRow> Read(std::string_view text);
};

}  // namespace TOLVE
