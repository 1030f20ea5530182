#pragma once
// A compiled regular expression (PCRE2) with the few operations the cell
// converters need: test, find all matches, split at matches, replace.
//
// Patterns work on bytes (no UTF mode): every pattern of the game is made of
// ASCII, and UTF-8 text passes through unchanged, so a cell that is not
// valid UTF-8 can still be split and reported instead of failing to match.
// Every match runs under a match and depth limit; hitting one, or any other
// matching error, throws PatternError rather than hanging on a hostile cell.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace TOLVE {

class PatternError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Pattern {
 public:
  enum Options : std::uint32_t {
    None = 0,
    MultiLine = 1u << 0,   // ^ and $ also match at line breaks
    IgnoreCase = 1u << 1,  // letters match in either case
  };

  // Where one match lies in the searched text.
  struct Match {
    std::size_t offset = 0;
    std::size_t length = 0;
    std::string_view In(std::string_view text) const { return text.substr(offset, length); }
  };

  // Throws PatternError naming the pattern and the position of the fault.
  explicit Pattern(std::string_view pattern, std::uint32_t options = None);

  const std::string& Source() const { return source_; }

  bool IsMatch(std::string_view text) const;
  // The first match at or after `start`.
  std::optional<Match> Find(std::string_view text, std::size_t start = 0) const;
  // Every match in order; after an empty match the search moves on by one.
  std::vector<Match> FindAll(std::string_view text) const;
  // The texts between matches, in order; empty parts are kept, and a text
  // without a match is one part.
  std::vector<std::string> Split(std::string_view text) const;
  // Every match replaced by `replacement`, taken literally.
  std::string Replace(std::string_view text, std::string_view replacement) const;

  // Limits of one match attempt (steps of the matcher, nesting depth).
  static constexpr std::uint32_t kMatchLimit = 1'000'000;
  static constexpr std::uint32_t kDepthLimit = 10'000;

 private:
  struct Compiled;
  std::string source_;
  std::shared_ptr<const Compiled> compiled_;
};

}  // namespace TOLVE
