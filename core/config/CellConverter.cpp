#include "core/config/CellConverter.h"

#include <map>
#include <memory>

#include "engine/base/TextFormat.h"

namespace TOLVE {

namespace {

// A character as it stands inside a pattern (and inside a character class).
std::string Literal(char c) {
  const bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  if (plain) return std::string(1, c);
  return std::string{'\\', c};
}

void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
  if (what.empty()) return;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

}  // namespace

const Pattern& CellConverterBase::CachedPattern(std::string_view source, std::uint32_t options) {
  // Main thread only, like the whole table load.
  static std::map<std::pair<std::string, std::uint32_t>, std::unique_ptr<Pattern>> cache;
  auto key = std::make_pair(std::string(source), options);
  auto it = cache.find(key);
  if (it == cache.end()) it = cache.emplace(key, std::make_unique<Pattern>(source, options)).first;
  return *it->second;
}

std::vector<std::string> CellConverterBase::SplitEscaped(std::string_view text, std::string_view separators) {
  if (separators.empty()) return {std::string(text)};
  std::string pattern;
  if (separators.size() == 1) {
    pattern = std::string(CellTexts::kSplitPrefix) + Literal(separators[0]);
  } else {
    std::string chars;
    for (char c : separators) chars += Literal(c);
    pattern = engine::Format(CellTexts::kMultiSplitFormat, chars);
  }
  std::vector<std::string> parts = CachedPattern(pattern, Pattern::MultiLine).Split(text);
  for (std::string& part : parts) {
    for (char c : separators) {
      const std::string escaped = std::string(CellTexts::kEscape) + c;
      ReplaceAll(part, escaped, std::string_view(&c, 1));
    }
  }
  return parts;
}

GroupSequence CellConverterBase::EnumerateGroups(std::string_view text, char open, char close) {
  return GroupSequence(std::string(text), open, close);
}

const std::string& CellConverterBase::Part(const std::vector<std::string>& parts, std::size_t index,
                                           std::string_view text) {
  if (index >= parts.size()) {
    throw std::out_of_range(
        engine::Format(CellTexts::kTooFewPartsFormat, std::to_string(index + 1), std::to_string(parts.size()), text));
  }
  return parts[index];
}

std::string_view CellConverterBase::TrimChars(std::string_view text, std::string_view chars) {
  const std::size_t begin = text.find_first_not_of(chars);
  if (begin == std::string_view::npos) return text.substr(text.size());
  const std::size_t end = text.find_last_not_of(chars);
  return text.substr(begin, end - begin + 1);
}

GroupSequence::GroupSequence(std::string text, char open, char close)
    : text_(std::move(text)), open_(open), close_(close) {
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
  position_ = match->offset + (match->length == 0 ? 1 : match->length);

  std::string_view found = match->In(text_);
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
