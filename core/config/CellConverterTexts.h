#pragma once
// The patterns and message texts of the cell converters. Separators and
// brackets are fixed by the cell forms: '#' joins list parts, ':' the two
// halves of (id:amount) and (type:target), '/' the parts of an event option,
// ',' the numbers of a bracketed form and the key and value of a map entry,
// '[' ']' a map entry. A separator written right after the escape text is
// kept as text.

#include <string_view>

namespace TOLVE::CellTexts {

// ---- Splitting and groups ---------------------------------------------------
// The escape text: "\#" in a list cell is a '#' inside one part. A
// separator counts only when the escape does not stand right before it.
inline constexpr std::string_view kEscape = "\\";
// One bracketed group, written for '[' and ']' (the converter puts the real
// brackets in place of every '[' and ']'): the opening bracket, content in
// which an escaped bracket may appear, the closing bracket. It has no
// character class, so the replacement keeps it valid for any bracket pair.
inline constexpr std::string_view kGroupPattern = "\\[(?:\\\\\\[|\\\\\\]|(?!\\])(?s:.))*\\]";
// Blanks around a group's content are dropped: "[ a,1 ]" is the entry a,1.
inline constexpr std::string_view kGroupCleanupPattern = "\\A\\s+|\\s+\\z";
inline constexpr std::string_view kGroupCleanupReplacement = "";

// ---- Bracketed number forms ----------------------------------------------------
// A decimal number with optional blanks around it.
#define TOLVE_CELL_NUMBER "\\s*[-+]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][-+]?\\d+)?\\s*"
#define TOLVE_CELL_INTEGER "\\s*[-+]?\\d+\\s*"
inline constexpr std::string_view kTwoNumbersPattern =
    "\\A\\(" TOLVE_CELL_NUMBER "," TOLVE_CELL_NUMBER "\\)\\z";
inline constexpr std::string_view kThreeNumbersPattern =
    "\\A\\(" TOLVE_CELL_NUMBER "," TOLVE_CELL_NUMBER "," TOLVE_CELL_NUMBER "\\)\\z";
inline constexpr std::string_view kFourNumbersPattern = "\\A\\(" TOLVE_CELL_NUMBER "," TOLVE_CELL_NUMBER
                                                        "," TOLVE_CELL_NUMBER "," TOLVE_CELL_NUMBER "\\)\\z";
inline constexpr std::string_view kThreeIntegersPattern =
    "\\A\\(" TOLVE_CELL_INTEGER "," TOLVE_CELL_INTEGER "," TOLVE_CELL_INTEGER "\\)\\z";
inline constexpr std::string_view kFourIntegersPattern = "\\A\\(" TOLVE_CELL_INTEGER "," TOLVE_CELL_INTEGER
                                                         "," TOLVE_CELL_INTEGER "," TOLVE_CELL_INTEGER "\\)\\z";
#undef TOLVE_CELL_NUMBER
#undef TOLVE_CELL_INTEGER
// "#RRGGBB" or "#RRGGBBAA"; only the first six digits are read.
inline constexpr std::string_view kHexColorPattern = "\\A#[0-9A-Fa-f]{6}(?:[0-9A-Fa-f]{2})?\\z";

inline constexpr std::string_view kVector2Message = "not a 2-component vector (x, y): ";
inline constexpr std::string_view kVector3Message = "not a 3-component vector (x, y, z): ";
inline constexpr std::string_view kVector4Message = "not a 4-component vector (x, y, z, w): ";
inline constexpr std::string_view kRectMessage = "not a rectangle (x, y, width, height): ";
inline constexpr std::string_view kColorMessage = "not a colour (#RRGGBB, (r, g, b) or (r, g, b, a)): ";
inline constexpr std::string_view kColor32Message = "not a colour ((r, g, b) or (r, g, b, a) of integers): ";

// ---- The object form ------------------------------------------------------
// A number, possibly with '_' between digits; letter case ignored.
inline constexpr std::string_view kNumericTextPattern =
    "\\A\\s*[-+]?(?:\\d[\\d_]*(?:\\.[\\d_]*)?|\\.\\d[\\d_]*)(?:e[-+]?\\d+)?\\s*\\z";
// Removed from a numeric text before it is read.
inline constexpr std::string_view kNumberCleaningPattern = "[_\\s]";
// A numeric text with a decimal point or an exponent reads as a float.
inline constexpr std::string_view kDecimalPointPattern = "[.e]";
inline constexpr std::string_view kTruthValuePattern = "\\A\\s*(?:true|false)\\s*\\z";

// ---- Messages ---------------------------------------------------------------
inline constexpr std::string_view kDuplicateKeyMessage = "repeated key in a map cell: ";
inline constexpr std::string_view kNotSupportedMessage = "no cell conversion for the type ";
inline constexpr std::string_view kMissingConverterMessage = "a converter is required";
inline constexpr std::string_view kMissingParserMessage = "a parse function is required";
// {0} = parts needed, {1} = parts found, {2} = the text.
inline constexpr std::string_view kTooFewPartsFormat = "needs {0} parts, has {1}: \"{2}\"";
// {0} = the text, {1} = the type.
inline constexpr std::string_view kNotReadableFormat = "\"{0}\" does not read as {1}";
inline constexpr std::string_view kOutOfRangeFormat = "\"{0}\" is out of the range of {1}";

}  // namespace TOLVE::CellTexts
