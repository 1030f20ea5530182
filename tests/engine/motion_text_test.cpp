// The typing tween and the rich-text cutting behind it.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/motion/RichTextCut.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/RichText.h"
#include "tests/support/Harness.h"

namespace {

using engine::Tween;
using engine::Tweens;

// Checks how rich text is measured and cut by visible characters, then runs typing tweens that
// show a line through such cuts. Tags count for nothing and a UTF-8 character counts as one,
// whatever its bytes. The typing tests collect each string handed to the setter and check that it
// is a start of the full line that doesn't end inside a tag. The last test ends a tween early, by
// completing it and by destroying its target.
TEST(RichTextCut, CountsAndCutsAroundTagsAndWholeCharacters) {
  const std::string text = "a<color=#FF0000>bc</color><b>d</b>";
  EXPECT_EQ(engine::VisibleLength(text, true), 4u);
  EXPECT_EQ(engine::VisibleLength(text, false), text.size());
  EXPECT_EQ(engine::VisiblePrefix(text, 0, true), "");
  // Tags right after the last shown character go with the prefix, so the cut falls just before the
  // next visible character.
  EXPECT_EQ(engine::VisiblePrefix(text, 1, true), "a<color=#FF0000>");
  EXPECT_EQ(engine::VisiblePrefix(text, 2, true), "a<color=#FF0000>b");
  EXPECT_EQ(engine::VisiblePrefix(text, 3, true), "a<color=#FF0000>bc</color><b>");
  EXPECT_EQ(engine::VisiblePrefix(text, 9, true), text);
  // The suffix begins where the prefix of the same count ends, so the two joined give the whole
  // text.
  EXPECT_EQ(engine::VisibleSuffix(text, 3, true), "d</b>");
  // Not tags: shown as they stand, the way a label shows them.
  EXPECT_EQ(engine::VisibleLength("1 < 2 <color=#12345>x", true), 21u);
  // Eight hex digits make a colour tag, but the five above don't: there 6 characters, 14 of the
  // failed tag and the x make 21.
  EXPECT_EQ(engine::VisibleLength("<color=#11223344>x</color>", true), 1u);
  EXPECT_EQ(engine::VisibleLength("<i>x", true), 4u);
  EXPECT_EQ(engine::VisibleLength("x</b>", true), 5u) << "a closing tag with nothing open";
  EXPECT_EQ(engine::VisibleLength("x</b>", true), engine::RichText::Strip("x</b>").size());
  // The second closing tag has nothing to close, so its "<" is the second visible character after
  // the a.
  EXPECT_EQ(engine::VisiblePrefix("<b>a</b></b>", 2, true), "<b>a</b><");
  // A coloured run with a three-byte euro sign: "Gain €5!".
  const std::string gain = "Ga<color=#FF0000>in \xE2\x82\xAC" "5</color>!";
  EXPECT_EQ(engine::VisibleLength(gain, true), 8u);
  struct Cut {
    std::size_t visible;
    const char* prefix;
  } cuts[] = {
      {0, ""},
      {2, "Ga<color=#FF0000>"},
      {3, "Ga<color=#FF0000>i"},
      {6, "Ga<color=#FF0000>in \xE2\x82\xAC"},
      {7, "Ga<color=#FF0000>in \xE2\x82\xAC" "5</color>"},
      {99, "Ga<color=#FF0000>in \xE2\x82\xAC" "5</color>!"},
  };
  for (const Cut& c : cuts) EXPECT_EQ(engine::VisiblePrefix(gain, c.visible, true), c.prefix) << c.visible;
  // UTF-8: three characters, never cut inside one.
  const std::string han = "\xE4\xBB\x99\xE4\xBA\xBA\xC3\xA9";
  // Three, three and two bytes: eight bytes, but three characters.
  EXPECT_EQ(engine::VisibleLength(han, true), 3u);
  EXPECT_EQ(engine::VisiblePrefix(han, 1, true), "\xE4\xBB\x99");
  EXPECT_EQ(engine::VisiblePrefix(han, 2, true), "\xE4\xBB\x99\xE4\xBA\xBA");
}

class TypingTest : public ::testing::Test {
 protected:
  tolve::test::Harness harness;
};

TEST_F(TypingTest, ThirtyCharactersAtFifteenASecondEndAtTwoSecondsNeverShowingHalfATag) {
  // 30 visible characters with colour and bold tags inside.
  const std::string line = "The <color=#FFD700>golden</color> pill <b>glows</b> brightly";
  ASSERT_EQ(engine::VisibleLength(line, true), 30u);
  // Every offset that lies inside a tag is a place a cut must never be.
  std::set<std::size_t> insideTag;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '<') continue;
    std::size_t close = line.find('>', i);
    // A cut at offset j keeps the bytes before j. For "<b>" at i, offsets i + 1 and i + 2 split
    // the tag, while i and i + 3 are fine.
    for (std::size_t j = i + 1; j <= close; ++j) insideTag.insert(j);
  }

  std::string shown = "old text";
  std::vector<std::string> seen;
  double completedAt = -1;
  shown = "";  // the callers blank the text first
  Tween typing = Tweens::String([&] { return shown; },
                                [&](const std::string& s) {
                                  shown = s;
                                  seen.push_back(s);
                                },
                                line, 30 / 15.0f, true)
                     .SetEase(engine::Ease::Linear)
                     .OnComplete([&] { completedAt = engine::Time::GameTime(); });

  // At 60 frames a second, 119 frames give 119 / 60 * 15 = 29.75, so 29 characters show; frame 120
  // brings the last one.
  harness.Runner().StepFrames(119);
  EXPECT_TRUE(typing.IsActive()) << "still typing at 119 frames";
  EXPECT_NE(shown, line);
  harness.Runner().StepFrames(1);
  EXPECT_FALSE(typing.IsActive());
  EXPECT_NEAR(completedAt, 2.0, 1e-6);
  EXPECT_EQ(shown, line);

  std::size_t lastLength = 0;
  for (const std::string& s : seen) {
    ASSERT_EQ(line.compare(0, s.size(), s), 0) << "'" << s << "' is a start of the line";
    EXPECT_FALSE(insideTag.count(s.size())) << "half a tag shows in '" << s << "'";
    EXPECT_GE(s.size(), lastLength);
    lastLength = s.size();
  }
  EXPECT_GE(seen.size(), 25u) << "it types, one character after another";
  // Halfway, half the characters.
  EXPECT_EQ(engine::VisibleLength(seen[seen.size() / 2], true), 15u);
}

TEST_F(TypingTest, CompletingAtOnceShowsTheWholeLineAndEndsWithItsTarget) {
  struct Box : engine::Object {
    std::string text;
  };
  auto box = std::make_unique<Box>();
  // A raw pointer for the setters, as the box is destroyed below while a tween still holds one.
  Box* b = box.get();
  int completions = 0;
  Tween t = Tweens::String({}, [b](const std::string& s) { b->text = s; }, "<b>Hello</b>", 5.0f)
                .SetTarget(*b)
                .OnComplete([&] { ++completions; });
  harness.Runner().StepFrames(10);
  t.Complete();  // a tap while typing shows the whole line
  EXPECT_EQ(b->text, "<b>Hello</b>");
  EXPECT_EQ(completions, 1);

  // The target is what ties the tween to the box's life; the setter's captured pointer alone
  // couldn't tell that the box is gone.
  Tween again = Tweens::String({}, [b](const std::string& s) { b->text = s; }, "Bye", 5.0f).SetTarget(*b);
  harness.Runner().StepFrames(2);
  box.reset();  // the text goes away mid-line
  harness.Runner().StepFrames(2);
  // Far less than 5 s has passed, so the tween ended because of its target and not by running out.
  EXPECT_FALSE(again.IsActive());
}

}  // namespace
