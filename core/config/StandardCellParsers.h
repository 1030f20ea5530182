#pragma once
// The standard texts of the plain types, as the table cells write them, in
// the game's fixed culture:
//   integers  decimal digits with an optional sign and blanks around them;
//             out-of-range values are errors
//   float, double, Decimal  '.' as decimal point, optional exponent
//   bool      true or false in any letter case
//   char      exactly one character (byte)
//   DateTime  YYYY-MM-DD, optionally followed by ' ' or 'T' and HH:MM or
//             HH:MM:SS, optionally ending with 'Z'; always UTC
//   text      the cell as it stands
// An empty cell is an error for every type but text. Syntax errors raise
// FormatError; out-of-range values std::overflow_error.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/config/CellValueTypes.h"

namespace TOLVE::StandardCellParsers {

bool ParseBool(std::string_view text);
char ParseChar(std::string_view text);
DateTime ParseDateTime(std::string_view text);
Decimal ParseDecimal(std::string_view text);
double ParseDouble(std::string_view text);
float ParseFloat(std::string_view text);
std::string ParseText(std::string_view text);

// For the eight integer types of 8 to 64 bits.
template <class T>
T ParseInteger(std::string_view text);

}  // namespace TOLVE::StandardCellParsers
