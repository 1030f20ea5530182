/*
 * Edits a single line of UTF-8 text at its end and shows it through a separate text label. Typing,
 * Backspace and limit changes all go through SetValue, which filters, cuts, stores and announces
 * the result. Refresh redraws from value_, the focus and the caret phase, so it must run after any
 * of these change.
 */
#include "engine/ui/TextField.h"

#include "engine/core/FramePacing.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// UTF-8 bytes after the first of a character have the form 10xxxxxx; counting the other bytes
// counts code points.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

std::size_t CodePoints(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s) n += IsContinuation(c) ? 0 : 1;
  return n;
}

// The first `count` code points of s.
std::string FirstCodePoints(const std::string& s, std::size_t count) {
  std::size_t n = 0, i = 0;
  for (; i < s.size(); ++i) {
    if (!IsContinuation(static_cast<unsigned char>(s[i]))) {
      // Stops at the lead byte of the first character too many, so no character is split.
      if (n == count) break;
      ++n;
    }
  }
  return s.substr(0, i);
}

// Control characters never go into a field.
std::string Printable(const std::string& s) {
  std::string out;
  for (char c : s) {
    // The cast keeps UTF-8 bytes from 0x80 up, which would be negative in a signed char and be
    // dropped.
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) out += c;
  }
  return out;
}

constexpr float kCaretPeriod = 0.5f;

}  // namespace

void TextField::SetValue(std::string value) {
  // Filtering comes first so that dropped characters do not count towards the limit.
  value = Printable(value);
  if (limit_ > 0 && CodePoints(value) > limit_) value = FirstCodePoints(value, limit_);
  if (value == value_) {
    Refresh();
    return;
  }
  value_ = std::move(value);
  Refresh();
  valueChanged_.Raise(value_);
}

void TextField::SetCharacterLimit(std::size_t limit) {
  limit_ = limit;
  // Cuts the present value to the new limit, and raises the event if that shortens it.
  SetValue(value_);
}

void TextField::SetTextComponent(Text* text) {
  text_ = Ref<Text>(text);
  if (text) text->SetRichText(false);  // typed text shows as typed
  Refresh();
}

void TextField::SetPlaceholder(Text* placeholder) {
  placeholder_ = Ref<Text>(placeholder);
  Refresh();
}

bool TextField::IsFocused() const { return KeyboardFocus::Get() == this; }

void TextField::Focus() {
  if (!interactable_ || !IsVisible() || !CanvasGroup::AllowsInteraction(Owner())) return;
  // Focus is set before Refresh, which asks IsFocused whether to draw the caret.
  KeyboardFocus::Set(this, this);
  caretOn_ = true;
  caretTime_ = 0;
  Refresh();
}

void TextField::Unfocus() {
  if (IsFocused()) KeyboardFocus::Clear();
}

void TextField::SetInteractable(bool on) {
  interactable_ = on;
  if (!on) Unfocus();
}

void TextField::OnPointerClick(const PointerInfo&) { Focus(); }

void TextField::OnTextInput(const std::string& text) {
  if (!interactable_) return;
  SetValue(value_ + text);
}

void TextField::OnKey(KeyEvent::Key key) {
  switch (key) {
    case KeyEvent::Key::Backspace: {
      if (value_.empty()) return;
      std::size_t i = value_.size() - 1;
      while (i > 0 && IsContinuation(static_cast<unsigned char>(value_[i]))) --i;
      SetValue(value_.substr(0, i));
      break;
    }
    case KeyEvent::Key::Enter: {
      // A copy, so a listener may clear the field while the submitted text is still in use.
      std::string submitted = value_;
      submitted_.Raise(submitted);
      break;
    }
    case KeyEvent::Key::Escape:
    case KeyEvent::Key::Back:
      Unfocus();
      break;
    default:
      break;
  }
}

void TextField::OnFocusLost() {
  caretOn_ = false;
  Refresh();
}

void TextField::OnHide() { Unfocus(); }

void TextField::OnUpdate(float dt) {
  if (!IsFocused()) return;
  caretTime_ += dt;
  if (caretTime_ >= kCaretPeriod) {
    caretTime_ = 0;
    caretOn_ = !caretOn_;
    Refresh();
  }
  // The next blink of the caret.
  FramePacing::RequestFrameIn(kCaretPeriod - caretTime_);
}

void TextField::Refresh() {
  bool focused = IsFocused();
  // The caret exists only in the label; value_ does not contain it.
  if (Text* t = text_.Get()) t->SetText(value_ + (focused && caretOn_ ? "|" : ""));
  if (Text* p = placeholder_.Get()) p->Owner()->SetActive(value_.empty() && !focused);
}

}  // namespace engine
