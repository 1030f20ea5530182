// The login scene, the account login dialog and the start-up error screen
// with the most demanding content: the login button, the loading bar with
// the widest of its tips, the dialog before and after a refused log-in and
// once a name is typed, and the error screen naming a table cell.

#include <fstream>

#include "core/controllers/GameController.h"
#include "core/controllers/GameScene.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/base/TextFormat.h"
#include "engine/core/Runtime.h"
#include "engine/services/AccountLoginDialog.h"
#include "engine/ui/TextField.h"
#include "screens/login/LoginScene.h"
#include "screens/login/LoginTexts.h"
#include "screens/login/LoginUI.h"
#include "tests/layout/LayoutFixture.h"

namespace tolve::test {
namespace {

class ServicesLayout : public LayoutTest {
 protected:
  void BootLogin() {
    RegisterLoginComponents();
    RegisterGameScene();
    harness_->Boot([] { BuildLoginScene(); }, "login");
    harness_->StepFrames(2);
  }
  LoginUI* Login() { return harness_->Component<LoginUI>("Canvas/SafeArea/LoginUI"); }
  engine::AccountLoginDialog* Dialog() { return engine::Runtime::Get().FindObjectOfType<engine::AccountLoginDialog>(); }
};

TEST_P(ServicesLayout, TheLoginButtonAndTheDialog) {
  BootLogin();
  ASSERT_NE(Login(), nullptr);
  CheckScreen("login");
  ASSERT_TRUE(harness_->Tap("Canvas/SafeArea/LoginUI/LoginButton"));
  harness_->StepFrames(1);
  ASSERT_NE(Dialog(), nullptr);
  CheckScreen("account-dialog");
  Dialog()->SubmitLogin();
  harness_->StepFrames(1);
  ASSERT_EQ(Dialog()->hint->GetText(), engine::AccountLoginDialog::kNameNeeded);
  CheckScreen("account-dialog-refused");
  // Typing a name takes the refusal away at once.
  Dialog()->nameField->SetValue("Wandering Immortal of the Eastern Sea");
  harness_->StepFrames(1);
  EXPECT_EQ(Dialog()->hint->GetText(), "");
  CheckScreen("account-dialog-named");
}

TEST_P(ServicesLayout, LoadingWithTheWidestTip) {
  std::ofstream(sandbox_->AccountFile()) << R"({"unionId": "u-77", "openId": "o-77", "name": "Lin"})";
  BootLogin();
  ASSERT_NE(Login(), nullptr);
  ASSERT_TRUE(Login()->IsLoading());
  std::string widest;
  for (std::string_view tip : LoginTexts::kTips)
    if (tip.size() > widest.size()) widest = tip;
  Login()->progressText->SetText(widest);
  Seconds(1.5);
  CheckScreen("login-loading");
}

TEST_P(ServicesLayout, TheStartUpErrorScreen) {
  StartDemanding(1);
  // As the start-up shows it, over an empty safe area, naming the table
  // with the longest name.
  engine::DestroyChildren(SafeArea());
  harness_->StepFrames(1);
  auto screen = engine::Assets::LoadTemplate(ControllerTexts::kConfigErrorTemplate);
  ASSERT_NE(screen, nullptr);
  engine::SceneObject* o = screen->Instantiate(SafeArea());
  for (engine::Text* text : o->GetComponentsInChildren<engine::Text>(true))
    if (text->Owner()->Name() == "Detail")
      text->SetText(engine::Format(ControllerTexts::kConfigErrorDetailFormat, "PaoShangEventConfig.csv", "H12",
                                   "PaoShangEventOption"));
  harness_->StepFrames(2);
  CheckScreen("config-error");
}

LAYOUT_WINDOWS(ServicesLayout);

}  // namespace
}  // namespace tolve::test
