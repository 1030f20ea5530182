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
  };
  for (const Case& c : cases) EXPECT_EQ(CellConverterBase::SplitEscaped(c.text, c.separators), c.parts) << c.text;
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
