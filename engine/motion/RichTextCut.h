#pragma once
// Cutting a text after a number of visible characters, for the typing
// effect. Visible characters are UTF-8 code points as a label shows them:
// with rich text on, the tags of the markup (RichText.h) take no room and
// are never cut in half; a '<' that starts no tag, and a closing tag with
// nothing of its kind open, are ordinary characters.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

std::size_t VisibleLength(std::string_view text, bool richText);

// The text up to and including its first `visible` visible characters, with
// every tag that stands before the next visible character.
std::string VisiblePrefix(std::string_view text, std::size_t visible, bool richText);

// The text after its first `visible` visible characters (and the tags that
// stand before them).
std::string VisibleSuffix(std::string_view text, std::size_t visible, bool richText);

}  // namespace engine
