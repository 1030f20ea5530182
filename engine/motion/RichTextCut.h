#pragma once
// Cutting a text after a number of visible characters, for the typing
// effect. Visible characters are UTF-8 code points outside rich-text tags;
// with rich text on, the tags <color=#RRGGBB>, <color=#RRGGBBAA>, </color>,
// <b> and </b> take no room and are never cut in half. A '<' that starts no
// such tag is an ordinary character.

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

// Length in bytes of the rich-text tag at the start of text, or 0 if none
// starts there.
std::size_t RichTagLength(std::string_view text);

}  // namespace engine
