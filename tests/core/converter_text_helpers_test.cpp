// Splitting cells at unescaped separators and finding bracketed groups.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config/CellConverter.h"

namespace TOLVE {
namespace {

using Parts = std::vector<std::string>;

TEST(SplitEscaped, KeepsEmptyPartsAndEscapedSeparators) {
  struct Case {
    const char* text;
    const char* separators;
    Parts parts;
  };
  const Case cases[] = {
      {"a#b#c", "#", {"a", "b", "c"}},
      {"a##b", "#", {"a", "", "b"}},
      {"", "#", {""}},
      {"#", "#", {"", ""}},
      {" a # b ", "#", {" a ", " b "}},
      {"a\\#b#c", "#", {"a#b", "c"}},
      {"x:1\\:2", ":", {"x", "1:2"}},
      {"a\\b#c", "#", {"a\\b", "c"}},  // an escape before anything else stays
      {"a\nb#c", "#", {"a\nb", "c"}},
      {"a/b#c:d", "#/", {"a", "b", "c:d"}},
      {"a\\/b#c", "#/", {"a/b", "c"}},
      {"1.5.2", ".", {"1", "5", "2"}},  // a pattern character is taken literally
      // An escape right before a separator always escapes it, even one that
      // follows another escape; only that escape is dropped.
      {"a\\\\#b", "#", {"a\\#b"}},
      {"\\##", "#", {"#", ""}},
      {"#\\", "#", {"", "\\"}},
      {"\\#\\#", "#", {"##"}},
      // Many parts, with escaped separators among the later ones.
      {"a#b#c#d#e\\#f#g", "#", {"a", "b", "c", "d", "e#f", "g"}},
      {"a\\:b#c\\#d/e", "#/", {"a\\:b", "c#d", "e"}},
  };
  for (const Case& c : cases) EXPECT_EQ(CellConverterBase::SplitEscaped(c.text, c.separators), c.parts) << c.text;
}

TEST(CellParts, ViewsTheCellAndKeepsOnlyUnescapedParts) {
  const std::string cell = "(a:1)#(b\\#2)#";
  const CellParts parts(cell, "#");
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[0], "(a:1)");
  EXPECT_EQ(parts[0].data(), cell.data());  // a view into the cell, not a copy
  EXPECT_EQ(parts[1], "(b#2)");
  EXPECT_EQ(parts[2], "");
  EXPECT_EQ(parts.Part(1, cell), "(b#2)");
  EXPECT_THROW((void)parts.Part(3, cell), std::out_of_range);
}

Parts Groups(const char* text, char open = '[', char close = ']') {
  Parts out;
  for (const std::string& g : CellConverterBase::EnumerateGroups(text, open, close)) out.push_back(g);
  return out;
}

TEST(EnumerateGroups, FindsEachBracketedGroupInOrder) {
  EXPECT_EQ(Groups("[a,1][b,2]"), (Parts{"a,1", "b,2"}));
  EXPECT_EQ(Groups("junk [a,1] more [b,2] tail"), (Parts{"a,1", "b,2"}));
  EXPECT_EQ(Groups("no groups"), Parts{});
  EXPECT_EQ(Groups(""), Parts{});
  EXPECT_EQ(Groups("[]"), (Parts{""}));
  EXPECT_EQ(Groups("[ a,1 ]"), (Parts{"a,1"}));
  EXPECT_EQ(Groups("[a\\]b,1]"), (Parts{"a]b,1"}));
  EXPECT_EQ(Groups("[a\\[b,1]"), (Parts{"a[b,1"}));
  EXPECT_EQ(Groups("[a,\n1]"), (Parts{"a,\n1"}));
  EXPECT_EQ(Groups("[unclosed"), Parts{});
  EXPECT_EQ(Groups("(a,1)(b,2)", '(', ')'), (Parts{"a,1", "b,2"}));
  EXPECT_EQ(Groups("{a\\}b}", '{', '}'), (Parts{"a}b"}));
}

TEST(EnumerateGroups, ProducesGroupsOneAtATime) {
  GroupSequence groups = CellConverterBase::EnumerateGroups("[a][b]", '[', ']');
  EXPECT_EQ(groups.Next(), "a");
  EXPECT_EQ(groups.Next(), "b");
  EXPECT_EQ(groups.Next(), std::nullopt);
  EXPECT_EQ(groups.Next(), std::nullopt);
}

}  // namespace
}  // namespace TOLVE
