// The regular-expression wrapper.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config/Pattern.h"

namespace TOLVE {
namespace {

using Parts = std::vector<std::string>;

TEST(PatternTest, SplitFindReplace) {
  const Pattern hash("(?<!\\\\)#");
  EXPECT_EQ(hash.Split("a#b\\#c#"), (Parts{"a", "b\\#c", ""}));
  EXPECT_EQ(hash.Split(""), (Parts{""}));
  EXPECT_EQ(Pattern("\\d+").FindAll("a1b22c333").size(), 3u);
  EXPECT_EQ(Pattern("\\d+").FindAll("a1b22c333")[2].In("a1b22c333"), "333");
  EXPECT_EQ(Pattern("\\s+").Replace(" a  b ", "_"), "_a_b_");
  EXPECT_EQ(Pattern("x").Replace("axb", "$1\\"), "a$1\\b");  // the replacement is literal
  EXPECT_FALSE(Pattern("z").Find("abc").has_value());
  EXPECT_EQ(Pattern("b").Find("abcb", 2)->offset, 3u);
  EXPECT_EQ(Pattern("").FindAll("ab").size(), 3u);  // empty matches move on by one
}

TEST(PatternTest, Flags) {
  EXPECT_FALSE(Pattern("^b").IsMatch("a\nb"));
  EXPECT_TRUE(Pattern("^b", Pattern::MultiLine).IsMatch("a\nb"));
  EXPECT_FALSE(Pattern("TRUE").IsMatch("true"));
  EXPECT_TRUE(Pattern("TRUE", Pattern::IgnoreCase).IsMatch("true"));
  EXPECT_TRUE(Pattern("\\A.\\z").IsMatch("\xC3"));  // bytes, not UTF-8 characters
}

TEST(PatternTest, BadPatternsAndRunawayMatchesRaise) {
  EXPECT_THROW(Pattern("(unclosed"), PatternError);
  try {
    Pattern("a[");
    FAIL();
  } catch (const PatternError& e) {
    EXPECT_NE(std::string(e.what()).find("a["), std::string::npos);
  }
  // Catastrophic backtracking stops at the match limit instead of hanging.
  const Pattern runaway("(a+)+$");
  EXPECT_THROW(runaway.IsMatch(std::string(40, 'a') + "b"), PatternError);
}

}  // namespace
}  // namespace TOLVE
