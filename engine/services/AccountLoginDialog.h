#pragma once
// The log-in dialog of the store-account stand-in: a name field, a log-in
// and a cancel button, on a canvas of its own above the game. Built from
// its template by the service; it answers the service once (log in with a
// name, or cancel) and then goes away. Going away any other way counts as
// cancelling. Escape (a phone's Back key) presses Cancel, as a tap on it
// does; while the name field has the keyboard the key first lets go of it.

#include <string_view>

#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Button;
class Text;
class TextField;

class AccountLoginDialog : public Component {
 public:
  // Bound from the template.
  Ref<TextField> nameField;
  Ref<Button> loginButton;
  Ref<Button> cancelButton;
  Ref<Text> hint;  // says why a log-in was refused, until a name is typed

  static constexpr std::string_view kNameNeeded = "Please enter a name.";

  // As the buttons do.
  void SubmitLogin();
  void Cancel();
  bool Answered() const { return answered_; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  bool answered_ = false;
  ListenerId loginListener_ = 0, cancelListener_ = 0, submitListener_ = 0, changeListener_ = 0, backListener_ = 0;
};

}  // namespace engine
