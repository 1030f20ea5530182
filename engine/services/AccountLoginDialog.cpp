/*
 * Turns what the player does in the dialog into one answer to StoreAccountService. The buttons,
 * the field's submit event and the back key all end in SubmitLogin or Cancel, and answered_ lets
 * only the first answer through. OnDestroy removes the listeners and cancels if no answer was
 * given.
 */
#include "engine/services/AccountLoginDialog.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/services/StoreAccountService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"

namespace engine {

namespace {
// Blanks alone give an empty string, which SubmitLogin refuses; blanks inside a name stay.
std::string Trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(" \t\r\n");
  return s.substr(first, last - first + 1);
}
}  // namespace

void AccountLoginDialog::OnCreate() {
  if (loginButton) loginListener_ = loginButton->AddListener([this] { SubmitLogin(); });
  if (cancelButton) cancelListener_ = cancelButton->AddListener([this] { Cancel(); });
  if (nameField) {
    submitListener_ = nameField->Submitted().Add([this](const std::string&) { SubmitLogin(); });
    // A refusal for want of a name goes once the field holds one.
    changeListener_ = nameField->ValueChanged().Add([this](const std::string& value) {
      if (hint && !Trimmed(value).empty()) hint->SetText({});
    });
  }
  if (hint) hint->SetText({});
  backListener_ = Input::BackPressed().Add([this] {
    // If the cancel button is missing or not interactable, the dialog cancels directly.
    if (cancelButton && cancelButton->IsInteractable()) cancelButton->Click();
    else Cancel();
  });
}

void AccountLoginDialog::SubmitLogin() {
  if (answered_) return;
  const std::string name = nameField ? Trimmed(nameField->Value()) : std::string();
  if (name.empty()) {
    if (hint) hint->SetText(std::string(kNameNeeded));
    return;
  }
  // Set before the service is told, so neither a call back into the dialog nor OnDestroy sends a
  // second answer.
  answered_ = true;
  StoreAccountService::FinishLogin(name);
  Destroy(Owner());
}

void AccountLoginDialog::Cancel() {
  if (answered_) return;
  answered_ = true;
  StoreAccountService::CancelLogin();
  Destroy(Owner());
}

void AccountLoginDialog::OnDestroy() {
  // The listeners capture this, so none may stay registered once the dialog is gone.
  Input::BackPressed().Remove(backListener_);
  if (loginButton) loginButton->RemoveListener(loginListener_);
  if (cancelButton) cancelButton->RemoveListener(cancelListener_);
  if (nameField) {
    nameField->Submitted().Remove(submitListener_);
    nameField->ValueChanged().Remove(changeListener_);
  }
  if (!answered_) {
    answered_ = true;
    StoreAccountService::CancelLogin();
  }
}

}  // namespace engine
