// The table text reader on arbitrary bytes: it must never crash, always give
// at least one row of at least one cell, and never invent cell text.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/config/CsvReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto rows = TOLVE::CsvReader::Read(text);
  if (rows.empty()) __builtin_trap();
  std::size_t cellBytes = 0;
  for (const auto& row : rows) {
    if (row.empty()) __builtin_trap();
    for (const auto& cell : row) cellBytes += cell.size();
  }
  if (cellBytes > size) __builtin_trap();
  return 0;
}
