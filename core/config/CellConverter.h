#pragma once
// The converter contract of table cells: a converter turns the text of one
// cell into a value of its target type. CellConverter<T> is the base of
// every typed converter and holds the text helpers shared by the composite
// forms (splitting at unescaped separators, finding bracketed groups).

#include <any>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/config/CellConverterTexts.h"
#include "core/config/Pattern.h"

namespace TOLVE {

class ICellConverter {
 public:
  virtual ~ICellConverter() = default;
  // The type this converter produces.
  virtual std::type_index Type() const = 0;
  // The converted value, holding an object of Type().
  virtual std::any ConvertAny(std::string_view text) const = 0;
};

// The lazily produced groups of CellConverterBase::EnumerateGroups.
class GroupSequence {
 public:
  GroupSequence(std::string text, char open, char close);

  // The next group's content; nothing once the text holds no further group.
  std::optional<std::string> Next();

  class iterator {
   public:
    using value_type = std::string;
    using difference_type = std::ptrdiff_t;
    iterator() = default;
    explicit iterator(GroupSequence* owner) : owner_(owner) { ++*this; }
    const std::string& operator*() const { return *current_; }
    iterator& operator++() {
      current_ = owner_->Next();
      return *this;
    }
    bool operator==(const iterator& other) const { return current_.has_value() == other.current_.has_value(); }

   private:
    GroupSequence* owner_ = nullptr;
    std::optional<std::string> current_;
  };
  iterator begin() { return iterator(this); }
  iterator end() { return iterator(); }

 private:
  std::string text_;
  char open_;
  char close_;
  const Pattern* pattern_;
  std::size_t position_ = 0;
  bool done_ = false;
};

// The parts of a cell split at every separator character not preceded by
// the escape text; in each part an escaped separator becomes the separator
// alone. Parts are not trimmed and empty parts stay: "a##b" -> a, "", b;
// "" -> one "". Nothing is copied for a part without an escaped separator:
// it is a view into the cell, which must outlive these parts.
class CellParts {
 public:
  CellParts(std::string_view text, std::string_view separators);
  CellParts(const CellParts&) = delete;
  CellParts& operator=(const CellParts&) = delete;

  std::size_t size() const { return count_; }
  std::string_view operator[](std::size_t index) const;
  // The part at `index`, or std::out_of_range naming how many parts the form
  // needs (the registry reports it as a FormatError).
  std::string_view Part(std::size_t index, std::string_view text) const;

 private:
  struct Span {
    std::size_t offset = 0;
    std::size_t length = 0;
    bool unescaped = false;  // in unescaped_ rather than in the cell
  };
  // The cell's text from begin to end as the next part; `escaped` when it
  // holds an escaped separator.
  void AddPart(std::size_t begin, std::size_t end, std::string_view separators, bool escaped) {
    if (escaped) AddUnescaped(begin, end, separators);
    else Add(Span{begin, end - begin, false});
  }
  void AddUnescaped(std::size_t begin, std::size_t end, std::string_view separators);
  void Add(const Span& span) {
    if (count_ < first_.size()) first_[count_++] = span;
    else AddMore(span);
  }
  void AddMore(const Span& span);
  static constexpr char kEscapeChar = CellTexts::kEscape[0];

  std::string_view text_;
  std::string unescaped_;
  // Cells have a few parts; more than these go to rest_.
  std::array<Span, 4> first_{};
  std::vector<Span> rest_;
  std::size_t count_ = 0;
};

class CellConverterBase : public ICellConverter {
 public:
  // The parts of CellParts, as texts.
  static std::vector<std::string> SplitEscaped(std::string_view text, std::string_view separators);

  // The contents of the groups open ... close in the text, in order, without
  // their brackets ("[a,1][b,2]" -> "a,1", "b,2"); an escaped bracket inside
  // becomes the bracket alone. Text between groups is ignored.
  static GroupSequence EnumerateGroups(std::string_view text, char open, char close);

  // A pattern compiled once per process (cells reuse a handful of them).
  static const Pattern& CachedPattern(std::string_view source, std::uint32_t options = Pattern::None);

  // Removes every character of `chars` at both ends.
  static std::string_view TrimChars(std::string_view text, std::string_view chars);
};

template <class T>
class CellConverter : public CellConverterBase {
 public:
  using ValueType = T;

  virtual T Convert(std::string_view text) const = 0;

  // Any error gives false and the default value.
  bool TryConvert(std::string_view text, T& value) const {
    try {
      value = Convert(text);
      return true;
    } catch (...) {
      value = T{};
      return false;
    }
  }

  std::type_index Type() const final { return typeid(T); }
  std::any ConvertAny(std::string_view text) const final { return std::any(Convert(text)); }
};

// A converter made of a parse function.
template <class T>
class ParseCellConverter final : public CellConverter<T> {
 public:
  explicit ParseCellConverter(std::function<T(std::string_view)> parse) : parse_(std::move(parse)) {
    if (!parse_) throw std::invalid_argument(std::string(CellTexts::kMissingParserMessage));
  }
  T Convert(std::string_view text) const override { return parse_(text); }

 private:
  std::function<T(std::string_view)> parse_;
};

// A converter made of a type-erased parse function and the type it makes.
class TypedParseCellConverter final : public ICellConverter {
 public:
  TypedParseCellConverter(std::function<std::any(std::string_view)> parse, std::type_index type)
      : parse_(std::move(parse)), type_(type) {
    if (!parse_) throw std::invalid_argument(std::string(CellTexts::kMissingParserMessage));
  }
  std::type_index Type() const override { return type_; }
  std::any ConvertAny(std::string_view text) const override { return parse_(text); }

 private:
  std::function<std::any(std::string_view)> parse_;
  std::type_index type_;
};

}  // namespace TOLVE
