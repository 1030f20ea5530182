/*
 * Compiles a regular expression once with PCRE2 and runs searches with it. Searches go through
 * FindWith, which turns the library's result into a match, no match or a PatternError; FindAll
 * repeats it, and Split and Replace build on the list from FindAll. Copies of a Pattern share the
 * compiled code, while each search creates its own match data, the block PCRE2 writes its results
 * to.
 */
#include "core/config/Pattern.h"

// Must come before pcre2.h, which needs it to map the plain function names to the 8-bit library.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace TOLVE {

namespace {

std::string ErrorText(int code) {
  PCRE2_UCHAR buffer[256];
  int length = pcre2_get_error_message(code, buffer, sizeof buffer);
  if (length < 0) return "error " + std::to_string(code);
  return std::string(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(length));
}

// Owns the result block, sized for the groups of the given pattern. Copying is deleted because two
// owners would free the same block.
struct MatchData {
  pcre2_match_data* data;
  explicit MatchData(const pcre2_code* code) : data(pcre2_match_data_create_from_pattern(code, nullptr)) {
    if (!data) throw std::bad_alloc();
  }
  ~MatchData() { pcre2_match_data_free(data); }
  MatchData(const MatchData&) = delete;
  MatchData& operator=(const MatchData&) = delete;
};

}  // namespace

// Both free functions accept null, so a half-built object can be destroyed when the constructor
// throws.
struct Pattern::Compiled {
  pcre2_code* code = nullptr;
  pcre2_match_context* context = nullptr;
  ~Compiled() {
    pcre2_match_context_free(context);
    pcre2_code_free(code);
  }
};

Pattern::Pattern(std::string_view pattern, std::uint32_t options) : source_(pattern) {
  std::uint32_t flags = 0;
  if (options & MultiLine) flags |= PCRE2_MULTILINE;
  if (options & IgnoreCase) flags |= PCRE2_CASELESS;
  int errorCode = 0;
  PCRE2_SIZE errorOffset = 0;
  auto compiled = std::make_shared<Compiled>();
  compiled->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(source_.data()), source_.size(), flags,
                                 &errorCode, &errorOffset, nullptr);
  if (!compiled->code) {
    throw PatternError("bad pattern \"" + source_ + "\" at " + std::to_string(errorOffset) + ": " +
                       ErrorText(errorCode));
  }
  // The JIT is only faster; without it (unsupported machine) the
  // interpreter gives the same results.
  pcre2_jit_compile(compiled->code, PCRE2_JIT_COMPLETE);
  compiled->context = pcre2_match_context_create(nullptr);
  if (!compiled->context) throw std::bad_alloc();
  // Exceeding a limit makes pcre2_match return a negative code, which FindWith raises as
  // PatternError.
  pcre2_set_match_limit(compiled->context, kMatchLimit);
  pcre2_set_depth_limit(compiled->context, kDepthLimit);
  compiled_ = std::move(compiled);
}

// One match attempt with the caller's match data, so a search for all
// matches allocates it once.
static std::optional<Pattern::Match> FindWith(const pcre2_code* code, pcre2_match_context* context,
                                              const std::string& source, MatchData& match, std::string_view text,
                                              std::size_t start) {
  // PCRE2 reports a start beyond the end as an error, which would throw below; here it simply
  // means no match.
  if (start > text.size()) return std::nullopt;
  // A string_view may have a null data pointer when empty; PCRE2 wants a
  // valid pointer even for length 0.
  const char* subject = text.data() ? text.data() : "";
  // The whole text is passed along with the offset, not a substring, so that ^, \b and lookbehind
  // still see what stands before start.
  int rc = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(subject), text.size(), start, 0, match.data, context);
  if (rc == PCRE2_ERROR_NOMATCH) return std::nullopt;
  if (rc < 0) throw PatternError("pattern \"" + source + "\" failed: " + ErrorText(rc));
  // The first pair holds the start and end of the whole match; captured groups are not used.
  const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(match.data);
  if (ovector[1] < ovector[0]) return std::nullopt;  // \K tricks; none of ours use them
  return Pattern::Match{ovector[0], ovector[1] - ovector[0]};
}

std::optional<Pattern::Match> Pattern::Find(std::string_view text, std::size_t start) const {
  MatchData match(compiled_->code);
  return FindWith(compiled_->code, compiled_->context, source_, match, text, start);
}

bool Pattern::IsMatch(std::string_view text) const { return Find(text).has_value(); }

std::vector<Pattern::Match> Pattern::FindAll(std::string_view text) const {
  std::vector<Match> matches;
  MatchData match(compiled_->code);
  std::size_t start = 0;
  // The end position itself is searched too, since an empty match can lie there.
  while (start <= text.size()) {
    std::optional<Match> m = FindWith(compiled_->code, compiled_->context, source_, match, text, start);
    if (!m) break;
    matches.push_back(*m);
    // Without the step of one, an empty match would be found again forever. For a* on "ba" the
    // matches are empty at 0, "a" at 1 and empty at 2.
    start = m->offset + (m->length == 0 ? 1 : m->length);
  }
  return matches;
}

std::vector<std::string> Pattern::Split(std::string_view text) const {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (const Match& m : FindAll(text)) {
    // An empty match at either edge would only add an empty part. Splitting "ab" at an empty
    // pattern thus gives "a" and "b".
    if (m.length == 0 && (m.offset == 0 || m.offset == text.size())) continue;
    parts.emplace_back(text.substr(from, m.offset - from));
    from = m.offset + m.length;
  }
  parts.emplace_back(text.substr(from));
  return parts;
}

std::string Pattern::Replace(std::string_view text, std::string_view replacement) const {
  std::string out;
  out.reserve(text.size());
  std::size_t from = 0;
  for (const Match& m : FindAll(text)) {
    // Copies the text between the previous match and this one, so replacing digits by "-" turns
    // "a1b2" into "a-b-".
    out.append(text, from, m.offset - from);
    out.append(replacement);
    from = m.offset + m.length;
  }
  out.append(text, from);
  return out;
}

}  // namespace TOLVE
