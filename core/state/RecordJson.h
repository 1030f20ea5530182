#pragma once
// Saved records as JSON text, and amounts as their exact text.
//
// Field types: bool, 32- and 64-bit integers, float, text, Number, Currency,
// lists, shared lots, and records that list their fields (Fields() for the
// saved records, Columns() for the config rows a record keeps a copy of).
// A record is a JSON object keyed by field name, in field order.
//
// A Number is written as its exact text: the plain digits of its raw value,
// with "%" after a percentage, which the text constructor reads back exactly
// (never its shortened display). A Number without display text, as a fresh
// record holds, is written as null and comes back without display text.
//
// Reading keeps what it can: a field that is missing or of the wrong type
// keeps the value it had before (the caller's default), a list element that
// cannot be read is left out, and each such fault is named in `problems`.

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/amount/Currency.h"
#include "core/amount/Number.h"

namespace TOLVE::RecordJson {

using Json = nlohmann::ordered_json;
using Problems = std::vector<std::string>;

// Exact text of a Number; nothing for one without display text.
std::optional<std::string> ExactText(const Number& value);
// The Number of an exact text (nothing = without display text); false when
// the text does not read, leaving `out` unchanged.
bool ReadExact(const std::optional<std::string>& text, Number& out);
// Whether two Numbers have the same exact text (ExactText), without making it.
bool SameExact(const Number& a, const Number& b);

namespace detail {

template <class T>
struct IsList : std::false_type {};
template <class U, class A>
struct IsList<std::vector<U, A>> : std::true_type {};

template <class T>
struct IsShared : std::false_type {};
template <class U>
struct IsShared<std::shared_ptr<U>> : std::true_type {};

template <class T>
concept HasFields = requires { T::Fields(); };
template <class T>
concept HasColumns = requires { T::Columns(); };

template <class T>
constexpr auto FieldsOf() {
  if constexpr (HasFields<T>)
    return T::Fields();
  else
    return T::Columns();
}

template <class>
inline constexpr bool kUnsupported = false;

void AppendInteger(std::string& out, std::int64_t value);
// A text that reads back as exactly the same float; null when not finite.
void AppendFloat(std::string& out, float value);
// A JSON string; bytes that are not UTF-8 become U+FFFD, so the text always
// reads back.
void AppendString(std::string& out, std::string_view text);

inline std::string Join(const std::string& path, std::string_view name) {
  return path.empty() ? std::string(name) : path + "." + std::string(name);
}

}  // namespace detail

// Writes JSON text straight into `out` (no document is built: the records
// are written at the end of every frame that changed something).
template <class T>
void Append(std::string& out, const T& value) {
  using namespace detail;
  if constexpr (std::is_same_v<T, bool>) {
    out += value ? "true" : "false";
  } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>) {
    AppendInteger(out, value);
  } else if constexpr (std::is_same_v<T, float>) {
    AppendFloat(out, value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    AppendString(out, value);
  } else if constexpr (std::is_same_v<T, Number>) {
    const auto text = ExactText(value);
    if (text)
      AppendString(out, *text);
    else
      out += "null";
  } else if constexpr (std::is_same_v<T, Currency>) {
    out += "{\"currency\":";
    AppendString(out, value.currency);
    out += ",\"count\":";
    Append(out, value.count);
    out += '}';
  } else if constexpr (IsList<T>::value) {
    out += '[';
    bool first = true;
    for (const auto& element : value) {
      if (!first) out += ',';
      first = false;
      Append(out, element);
    }
    out += ']';
  } else if constexpr (IsShared<T>::value) {
    if (value)
      Append(out, *value);
    else
      out += "null";
  } else if constexpr (HasFields<T> || HasColumns<T>) {
    out += '{';
    bool first = true;
    std::apply(
        [&](const auto&... field) {
          auto one = [&](const auto& f) {
            if (!first) out += ',';
            first = false;
            // Field names are plain identifiers: nothing in them to escape.
            out += '"';
            out += f.name;
            out += "\":";
            Append(out, value.*(f.member));
          };
          (one(field), ...);
        },
        FieldsOf<T>());
    out += '}';
  } else if constexpr (std::is_enum_v<T>) {
    AppendInteger(out, static_cast<std::int64_t>(value));
  } else {
    static_assert(kUnsupported<T>, "this field type cannot be saved");
  }
}

// Reads `j` into `out`. False (with a problem named) when nothing could be
// read; a record whose own fields partly failed still counts as read.
template <class T>
bool Read(const Json& j, T& out, const std::string& path, Problems& problems) {
  using namespace detail;
  auto fail = [&](std::string_view what) {
    problems.push_back((path.empty() ? std::string("value") : path) + ": " + std::string(what));
    return false;
  };
  if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) return fail("not true or false");
    out = j.get<bool>();
    return true;
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    using Int = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
    if (!j.is_number_integer()) return fail("not a whole number");
    if (j.is_number_unsigned()) {
      const auto v = j.get<std::uint64_t>();
      if (v > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) return fail("out of range");
      out = static_cast<T>(v);
    } else {
      const auto v = j.get<std::int64_t>();
      if (v < std::numeric_limits<Int>::min() || v > std::numeric_limits<Int>::max()) return fail("out of range");
      out = static_cast<T>(v);
    }
    return true;
  } else if constexpr (std::is_same_v<T, float>) {
    if (!j.is_number()) return fail("not a number");
    out = static_cast<float>(j.get<double>());
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) return fail("not a text");
    out = j.get<std::string>();
    return true;
  } else if constexpr (std::is_same_v<T, Number>) {
    if (j.is_null()) {
      out = Number();
      return true;
    }
    if (!j.is_string() || !ReadExact(j.get<std::string>(), out)) return fail("not an amount");
    return true;
  } else if constexpr (std::is_same_v<T, Currency>) {
    if (!j.is_object()) return fail("not a currency");
    Currency c = out;
    const auto id = j.find("currency");
    const auto count = j.find("count");
    if (id == j.end() || count == j.end()) return fail("currency without id or count");
    if (!Read(*id, c.currency, Join(path, "currency"), problems)) return false;
    if (!Read(*count, c.count, Join(path, "count"), problems)) return false;
    out = std::move(c);
    return true;
  } else if constexpr (IsList<T>::value) {
    if (!j.is_array()) return fail("not a list");
    T list;
    for (std::size_t i = 0; i < j.size(); ++i) {
      typename T::value_type element{};
      if (Read(j[i], element, path + "[" + std::to_string(i) + "]", problems)) list.push_back(std::move(element));
    }
    out = std::move(list);
    return true;
  } else if constexpr (IsShared<T>::value) {
    if (!j.is_object()) return fail("not a record");
    auto made = std::make_shared<typename T::element_type>();
    if (!Read(j, *made, path, problems)) return false;
    out = std::move(made);
    return true;
  } else if constexpr (HasFields<T> || HasColumns<T>) {
    if (!j.is_object()) return fail("not a record");
    std::apply(
        [&](const auto&... field) {
          auto one = [&](const auto& f) {
            const auto it = j.find(std::string(f.name));
            const std::string at = Join(path, f.name);
            if (it == j.end()) {
              problems.push_back(at + ": missing");
              return;
            }
            auto value = out.*(f.member);
            if (Read(*it, value, at, problems)) out.*(f.member) = std::move(value);
          };
          (one(field), ...);
        },
        FieldsOf<T>());
    return true;
  } else {
    static_assert(kUnsupported<T>, "this field type cannot be loaded");
  }
}

template <class T>
std::string ToText(const T& record) {
  std::string out;
  Append(out, record);
  return out;
}

// The record of a JSON text, read over `fallback` (so whatever cannot be read
// keeps the fallback's value).
template <class T>
T FromText(std::string_view text, T fallback, Problems& problems) {
  const Json j = Json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded()) {
    problems.emplace_back("not valid JSON");
    return fallback;
  }
  Read(j, fallback, std::string(), problems);
  return fallback;
}

}  // namespace TOLVE::RecordJson
