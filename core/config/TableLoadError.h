#pragma once
// The one error of a config table that cannot be loaded. Its message names
// the table, the cell address (column letters and row number, "C5", "AA12")
// and the field type; the error that caused it, if any, is nested in it.

#include <stdexcept>
#include <string>

namespace TOLVE {

class TableLoadError : public std::runtime_error {
 public:
  enum class Kind {
    MissingTable,     // no text asset of that name
    ShortRow,         // a row with fewer cells than a field's column
    BadCell,          // a cell that does not read as its field's type
    RepeatedSetting,  // a setting name found a second time
  };

  TableLoadError(Kind kind, std::string table, std::string cell, std::string fieldType, const std::string& message)
      : std::runtime_error(message),
        kind_(kind),
        table_(std::move(table)),
        cell_(std::move(cell)),
        fieldType_(std::move(fieldType)) {}

  Kind kind() const { return kind_; }
  const std::string& table() const { return table_; }
  // Empty for a missing table.
  const std::string& cell() const { return cell_; }
  const std::string& fieldType() const { return fieldType_; }

 private:
  Kind kind_;
  std::string table_;
  std::string cell_;
  std::string fieldType_;
};

}  // namespace TOLVE
