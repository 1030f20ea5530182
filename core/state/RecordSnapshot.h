#pragma once
// Copies of saved records and a comparison by what the save file would hold.
//
// The frame-end commit keeps a copy of each record as it was last committed
// and writes only the records that differ from it. Both work field by field
// through the same field lists the JSON text is written from, so "same"
// means "would be saved as the same text":
//   - floats compare by their bits (-0 and 0 are saved differently);
//   - amounts compare by raw value, type and whether they have display text
//     (5 and 5 % are equal amounts but different saved texts);
//   - shared lots compare, and are copied, by what they point to: the cargo
//     changes its lots in place, so a copy that shared them would always
//     look unchanged.

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "core/amount/Currency.h"
#include "core/amount/Number.h"
#include "core/state/RecordJson.h"

namespace TOLVE::RecordJson {

template <class T>
bool Same(const T& a, const T& b) {
  using namespace detail;
  if constexpr (std::is_same_v<T, float>) {
    // memcpy rather than std::bit_cast, which the browser build's libc++ lacks.
    std::uint32_t x = 0, y = 0;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x == y;
  } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>) {
    return a == b;
  } else if constexpr (std::is_same_v<T, Number>) {
    return SameExact(a, b);
  } else if constexpr (std::is_same_v<T, Currency>) {
    return a.currency == b.currency && SameExact(a.count, b.count);
  } else if constexpr (IsList<T>::value) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (!Same(a[i], b[i])) return false;
    return true;
  } else if constexpr (IsShared<T>::value) {
    if (!a || !b) return !a && !b;
    return a == b || Same(*a, *b);
  } else if constexpr (HasFields<T> || HasColumns<T>) {
    return std::apply([&](const auto&... field) { return (Same(a.*(field.member), b.*(field.member)) && ...); },
                      FieldsOf<T>());
  } else {
    static_assert(kUnsupported<T>, "this field type cannot be compared");
  }
}

// A copy that shares nothing with the original.
template <class T>
T DeepCopy(const T& value) {
  using namespace detail;
  if constexpr (IsShared<T>::value) {
    return value ? std::make_shared<typename T::element_type>(DeepCopy(*value)) : T();
  } else if constexpr (IsList<T>::value) {
    T out;
    out.reserve(value.size());
    for (const auto& element : value) out.push_back(DeepCopy(element));
    return out;
  } else if constexpr (HasFields<T> || HasColumns<T>) {
    T out = value;
    std::apply([&](const auto&... field) { ((out.*(field.member) = DeepCopy(value.*(field.member))), ...); },
               FieldsOf<T>());
    return out;
  } else {
    return value;
  }
}

// Whether a value of this type holds shared lots anywhere inside it.
template <class T>
constexpr bool HoldsShared() {
  using namespace detail;
  if constexpr (IsShared<T>::value) {
    return true;
  } else if constexpr (IsList<T>::value) {
    return HoldsShared<typename T::value_type>();
  } else if constexpr (HasFields<T> || HasColumns<T>) {
    return std::apply([](const auto&... field) { return (HoldsShared<typename std::decay_t<decltype(field)>::FieldType>() || ...); },
                      FieldsOf<T>());
  } else {
    return false;
  }
}

// Makes `copy` a copy of `value` that shares nothing with it, reusing what
// `copy` already holds where it can (a plain assignment when nothing inside
// is shared).
template <class T>
void CopyInto(std::optional<T>& copy, const T& value) {
  if constexpr (HoldsShared<T>()) {
    copy = DeepCopy(value);
  } else if (copy) {
    *copy = value;
  } else {
    copy.emplace(value);
  }
}

}  // namespace TOLVE::RecordJson
