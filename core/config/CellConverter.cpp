/*
 * Splits cell texts at unescaped separators and walks through their bracketed groups, one group
 * per call. CellParts records each part as a span, pointing either into the cell or into one
 * shared buffer of unescaped text, and builds the view only when a part is asked for.
 * GroupSequence keeps its own copy of the text and a position that each Next moves forward.
 * Compiled patterns come from a cache that drops no entry, so references to them can be kept.
 */
#include "core/config/CellConverter.h"

#include <map>
#include <memory>

#include "engine/base/TextFormat.h"

namespace TOLVE {

namespace {

// An empty search text would be found at every position. The search resumes behind each
// replacement, so inserted text is not examined again.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
  if (what.empty()) return;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

}  // namespace

const Pattern& CellConverterBase::CachedPattern(std::string_view source, std::uint32_t options) {
  // Main thread only, like the whole table load.
  static std::map<std::pair<std::string, std::uint32_t>, std::unique_ptr<Pattern>> cache;
  // The options are part of the key, because the same source compiled with other options is a
  // different pattern. The unique_ptr keeps each pattern at a fixed address while the map grows,
  // which GroupSequence relies on.
  auto key = std::make_pair(std::string(source), options);
  auto it = cache.find(key);
  if (it == cache.end()) it = cache.emplace(key, std::make_unique<Pattern>(source, options)).first;
  return *it->second;
}

CellParts::CellParts(std::string_view text, std::string_view separators) : text_(text) {
  // A separator splits unless the escape character stands right before it;
  // in a part, each escape before a separator is dropped.
  static_assert(CellTexts::kEscape.size() == 1, "the escape is one character");
  if (separators.size() == 1) {
    // Every converter passes one separator: the pass jumps from one to the
    // next and copies only a part that holds an escaped one.
    const char separator = separators[0];
    std::size_t from = 0;
    bool escaped = false;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, at + 1)) {
      // An escaped separator leaves from unchanged, so the part runs on across it. Only the one
      // character before counts: with E as the escape, "aEE#b" is a single part that reads "aE#b".
      if (at > 0 && text[at - 1] == kEscapeChar) {
        escaped = true;
        continue;
      }
      AddPart(from, at, separators, escaped);
      from = at + 1;
      escaped = false;
    }
    // The rest after the last separator is a part too, even when empty; that is why an empty cell
    // gives one empty part.
    AddPart(from, text.size(), separators, escaped);
    return;
  }
  // The same rules for several separators, tested character by character. With no separators the
  // whole text is one part.
  std::size_t from = 0;
  bool escaped = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (separators.find(text[i]) == std::string_view::npos) continue;
    if (i > 0 && text[i - 1] == kEscapeChar) {
      escaped = true;
      continue;
    }
    AddPart(from, i, separators, escaped);
    from = i + 1;
    escaped = false;
  }
  AddPart(from, text.size(), separators, escaped);
}

void CellParts::AddUnescaped(std::size_t begin, std::size_t end, std::string_view separators) {
  // Stores an offset instead of a view, because unescaped_ is shared by all such parts and may
  // move in memory as it grows.
  Span span{unescaped_.size(), 0, true};
  for (std::size_t k = begin; k < end; ++k) {
    const bool dropped =
        text_[k] == kEscapeChar && k + 1 < end && separators.find(text_[k + 1]) != std::string_view::npos;
    if (!dropped) unescaped_ += text_[k];
  }
  span.length = unescaped_.size() - span.offset;
  Add(span);
}

// Reached only when first_ is full, so rest_[0] holds part 4 and operator[] subtracts the size of
// first_.
void CellParts::AddMore(const Span& span) {
  rest_.push_back(span);
  ++count_;
}

// The view may point into unescaped_, so it must not outlive this object.
std::string_view CellParts::operator[](std::size_t index) const {
  const Span& span = index < first_.size() ? first_[index] : rest_[index - first_.size()];
  return span.unescaped ? std::string_view(unescaped_).substr(span.offset, span.length)
                        : text_.substr(span.offset, span.length);
}

std::string_view CellParts::Part(std::size_t index, std::string_view text) const {
  if (index >= count_) {
    throw std::out_of_range(
        engine::Format(CellTexts::kTooFewPartsFormat, std::to_string(index + 1), std::to_string(count_), text));
  }
  return (*this)[index];
}

std::vector<std::string> CellConverterBase::SplitEscaped(std::string_view text, std::string_view separators) {
  const CellParts parts(text, separators);
  std::vector<std::string> texts;
  texts.reserve(parts.size());
  for (std::size_t i = 0; i < parts.size(); ++i) texts.emplace_back(parts[i]);
  return texts;
}

// The text is copied because groups are searched for later, when the caller's view may be gone.
GroupSequence CellConverterBase::EnumerateGroups(std::string_view text, char open, char close) {
  return GroupSequence(std::string(text), open, close);
}

std::string_view CellConverterBase::TrimChars(std::string_view text, std::string_view chars) {
  const std::size_t begin = text.find_first_not_of(chars);
  // Nothing but trimmed characters: the result is empty but still points at the end of text.
  if (begin == std::string_view::npos) return text.substr(text.size());
  const std::size_t end = text.find_last_not_of(chars);
  return text.substr(begin, end - begin + 1);
}

GroupSequence::GroupSequence(std::string text, char open, char close)
    : text_(std::move(text)), open_(open), close_(close) {
  // Every '[' and ']' in the pattern text is a placeholder for the actual brackets. Each bracket
  // pair gets its own cache entry.
  std::string source(CellTexts::kGroupPattern);
  for (char& c : source) {
    if (c == '[') c = open;
    else if (c == ']') c = close;
  }
  pattern_ = &CellConverterBase::CachedPattern(source, Pattern::MultiLine);
}

std::optional<std::string> GroupSequence::Next() {
  if (done_) return std::nullopt;
  std::optional<Pattern::Match> match = pattern_->Find(text_, position_);
  if (!match) {
    done_ = true;
    return std::nullopt;
  }
  // An empty match still moves on by one character, otherwise the same match would be found
  // forever.
  position_ = match->offset + (match->length == 0 ? 1 : match->length);

  std::string_view found = match->In(text_);
  // Outer brackets go before the escapes are resolved. With E as the escape, "[E[a]" becomes "E[a"
  // and then "[a"; the other order would strip the inner bracket as well. "[]" ends up empty.
  const std::size_t first = found.find_first_not_of(open_);
  found = first == std::string_view::npos ? std::string_view() : found.substr(first);
  const std::size_t last = found.find_last_not_of(close_);
  found = last == std::string_view::npos ? std::string_view() : found.substr(0, last + 1);

  std::string content(found);
  ReplaceAll(content, std::string(CellTexts::kEscape) + open_, std::string(1, open_));
  ReplaceAll(content, std::string(CellTexts::kEscape) + close_, std::string(1, close_));
  const Pattern& cleanup = CellConverterBase::CachedPattern(CellTexts::kGroupCleanupPattern, Pattern::MultiLine);
  if (cleanup.IsMatch(content)) content = cleanup.Replace(content, CellTexts::kGroupCleanupReplacement);
  return content;
}

}  // namespace TOLVE
