#pragma once
// A one-line text input field: a tap focuses it (a tap elsewhere lets go),
// typed text (the platform's text input events, UTF-8) goes in at the end,
// Backspace removes the last character, Enter submits, Escape lets go. The
// placeholder text shows while the field is empty and not focused; a caret
// blinks while it is focused.

#include <cstddef>
#include <string>

#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/KeyboardFocus.h"
#include "engine/input/PointerHandlers.h"

namespace engine {

class Text;

class TextField : public Component, public PointerClickHandler, public KeyboardReceiver {
 public:
  const std::string& Value() const { return value_; }
  // Sets the value (cut to the character limit); listeners hear changes.
  void SetValue(std::string value);

  // Maximum number of characters (UTF-8 code points); 0: no limit.
  std::size_t CharacterLimit() const { return limit_; }
  void SetCharacterLimit(std::size_t limit);

  void SetTextComponent(Text* text);
  void SetPlaceholder(Text* placeholder);

  bool IsFocused() const;
  void Focus();
  void Unfocus();

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on);

  Event<const std::string&>& ValueChanged() { return valueChanged_; }
  Event<const std::string&>& Submitted() { return submitted_; }

  void OnPointerClick(const PointerInfo& pointer) override;
  void OnTextInput(const std::string& text) override;
  void OnKey(KeyEvent::Key key) override;
  void OnFocusLost() override;

 protected:
  void OnHide() override;
  void OnUpdate(float dt) override;

 private:
  void Refresh();

  std::string value_;
  std::size_t limit_ = 0;
  bool interactable_ = true;
  bool caretOn_ = false;
  float caretTime_ = 0;
  Ref<Text> text_, placeholder_;
  Event<const std::string&> valueChanged_, submitted_;
};

}  // namespace engine
