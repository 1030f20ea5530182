#pragma once
// How a record type binds its fields to table columns: each record lists
// its fields in a static Columns() tuple, in declaration order, and the
// position in that tuple is the column (first = A, second = B, ...).

#include <string_view>
#include <tuple>

namespace TOLVE {

template <class Record, class Field>
struct TableColumn {
  using RecordType = Record;
  using FieldType = Field;
  std::string_view name;
  Field Record::*member;
};

template <class Record, class Field>
constexpr TableColumn<Record, Field> Column(std::string_view name, Field Record::*member) {
  return {name, member};
}

}  // namespace TOLVE
