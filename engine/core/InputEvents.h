#pragma once
// Raw input as the backends deliver it, in screen pixels with y up from the
// lower-left corner of the window. The UI's input system takes them once a
// frame and routes them; tests push them directly.

#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct PointerEvent {
  enum class Kind { Down, Up, Move, Cancel };
  Kind kind = Kind::Down;
  int pointerId = 0;  // 0 for the mouse; touches count from 1
  Vec2 position;
};

struct KeyEvent {
  enum class Key { Backspace, Enter, Escape, Left, Right, Home, End, Delete, Back };
  Key key = Key::Enter;
};

struct TextEvent {
  std::string text;  // UTF-8
};

// Keys and typed text in the order they came: a phone keyboard's correction
// sends deletions and new text within one frame, and they only make sense in
// that order.
using KeyboardEvent = std::variant<KeyEvent, TextEvent>;

class InputQueue {
 public:
  static void Push(const PointerEvent& e);
  static void Push(const KeyEvent& e);
  static void Push(const TextEvent& e);
  static std::vector<PointerEvent> TakePointerEvents();
  static std::vector<KeyboardEvent> TakeKeyboardEvents();
  static void Clear();
};

}  // namespace engine
