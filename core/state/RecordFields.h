#pragma once
// How a saved record lists its fields for the save store: a static Fields()
// tuple of (name, member) pairs in declaration order. The names are the keys
// of the record's JSON text in the save file, so renaming one loses that
// field in existing saves (it then reads as its default).

#include <string_view>

namespace TOLVE {

template <class Record, class T>
struct RecordField {
  using RecordType = Record;
  using FieldType = T;
  std::string_view name;
  T Record::*member;
};

template <class Record, class T>
constexpr RecordField<Record, T> Field(std::string_view name, T Record::*member) {
  return {name, member};
}

}  // namespace TOLVE
