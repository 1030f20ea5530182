// The store-account stand-in: one initialisation, the signed-in account
// kept in a file of its own, answers on a later frame, the log-in dialog
// with its name field, log in, cancel, and signing out.

#include <fstream>
#include <optional>
#include <string>

#include "core/controllers/ServiceSettings.h"
#include "engine/services/AccountLoginDialog.h"
#include "engine/services/StoreAccountService.h"
#include "engine/ui/TextField.h"
#include "screens/login/LoginScene.h"
#include "tests/controllers/ControllerFixture.h"

namespace tolve::test {
namespace {

using engine::StoreAccountResult;
using engine::StoreAccountService;
using Status = StoreAccountResult::Status;

// The shared steps of the account tests. Init is left to the tests instead of SetUp, because some
// of them must ask before it or put an account file in place first.
class AccountTest : public ControllerTest {
 protected:
  // The options are built anew at each call, so an environment variable set with Keep beforehand
  // can still count.
  void Init() { StoreAccountService::Init(ServiceSettings::AccountOptions()); }
  // Asks, and checks that the answer waits for a later frame.
  std::optional<StoreAccountResult> Query() {
    std::optional<StoreAccountResult> answer;
    // The callback writes into a local of this method, so the answer has to come within the one
    // frame stepped below. If it does not, the result returned is empty and the caller's
    // ASSERT_TRUE stops the test.
    StoreAccountService::QueryCurrentAccount([&](const StoreAccountResult& r) { answer = r; });
    EXPECT_FALSE(answer.has_value());
    harness_->StepFrames(1);
    return answer;
  }
  void StoreAccount(const std::string& name) {
    // The temporary stream closes at the end of the statement, so the whole file is on disk before
    // the next query. The name goes into the JSON unescaped: use none with quotes or backslashes.
    std::ofstream(accountFile_) << R"({"unionId": "u-1234", "openId": "o-1", "name": ")" << name << R"("})";
  }
};

TEST_F(AccountTest, AStoredAccountIsFoundAndWithoutOneThereIsNone) {
  Init();
  EXPECT_EQ(StoreAccountService::AccountFile(), accountFile_);
  auto none = Query();
  ASSERT_TRUE(none);
  EXPECT_EQ(none->status, Status::None);

  // Written after Init and after a first query, so it is found only if a query reads the file
  // again instead of keeping the earlier answer.
  StoreAccount("Lin");
  auto found = Query();
  ASSERT_TRUE(found);
  EXPECT_EQ(found->status, Status::Account);
  EXPECT_EQ(found->account.name, "Lin");
  EXPECT_EQ(found->account.unionId, "u-1234");
}

TEST_F(AccountTest, ADamagedAccountFileOrNoInitialisationIsAnError) {
  // No Init has run yet. Even this error comes through the callback a frame later, as Query
  // checks.
  auto early = Query();
  ASSERT_TRUE(early);
  EXPECT_EQ(early->status, Status::Error);
  Init();
  // A file that cannot be parsed has to be told apart from a missing one, which gives None.
  std::ofstream(accountFile_) << "{ not json";
  auto damaged = Query();
  ASSERT_TRUE(damaged);
  EXPECT_EQ(damaged->status, Status::Error);
  EXPECT_FALSE(damaged->error.empty());
}

TEST_F(AccountTest, InitialisingAgainKeepsTheFirstOptions) {
  Init();
  engine::StoreAccountOptions other = ServiceSettings::AccountOptions();
  other.accountFile = dir_ / "elsewhere.json";
  // The variable is cleared so that it cannot supply the path in place of other.accountFile, and
  // it is put back right after the second Init.
  unsetenv("TOLVE_ACCOUNT_PATH");
  StoreAccountService::Init(other);
  setenv("TOLVE_ACCOUNT_PATH", accountFile_.c_str(), 1);
  EXPECT_EQ(StoreAccountService::AccountFile(), accountFile_);
}

TEST_F(AccountTest, LoggingInWithANameKeepsTheAccount) {
  Init();
  std::optional<StoreAccountResult> answer;
  StoreAccountService::Login({"public_profile"}, [&](const StoreAccountResult& r) { answer = r; });
  harness_->StepFrames(1);
  ASSERT_TRUE(StoreAccountService::IsLoginShowing());

  // An empty name is refused in the dialog itself.
  ASSERT_TRUE(harness_->Tap("AccountLogin/Dialog/LogIn"));
  EXPECT_FALSE(answer);
  EXPECT_EQ(harness_->TextOf("AccountLogin/Dialog/Hint"), engine::AccountLoginDialog::kNameNeeded);

  // The refusal goes as soon as the field holds a name, and only then.
  auto* field = harness_->Component<engine::TextField>("AccountLogin/Dialog/NameField");
  // Spaces alone count as no name, so the refusal stays. The next value has a name between its
  // spaces: it clears the hint and is stored trimmed, as "Mei".
  field->SetValue("   ");
  EXPECT_EQ(harness_->TextOf("AccountLogin/Dialog/Hint"), engine::AccountLoginDialog::kNameNeeded);
  field->SetValue("  Mei  ");
  EXPECT_EQ(harness_->TextOf("AccountLogin/Dialog/Hint"), "");
  ASSERT_TRUE(harness_->Tap("AccountLogin/Dialog/LogIn"));
  harness_->StepFrames(1);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, Status::Account);
  EXPECT_EQ(answer->account.name, "Mei");
  EXPECT_FALSE(answer->account.unionId.empty());
  EXPECT_FALSE(StoreAccountService::IsLoginShowing());
  EXPECT_EQ(harness_->Find("AccountLogin"), nullptr);

  auto again = Query();
  ASSERT_TRUE(again);
  EXPECT_EQ(again->status, Status::Account);
  // The same id from a fresh query shows that it was stored with the name at log-in, not made up
  // anew for each answer.
  EXPECT_EQ(again->account.unionId, answer->account.unionId);
  // Never the game's save.
  EXPECT_NE(StoreAccountService::AccountFile(), saveFile_);
}

TEST_F(AccountTest, CancellingKeepsNothingAndASecondLoginWhileOneShowsIsAnError) {
  Init();
  std::optional<StoreAccountResult> first, second;
  StoreAccountService::Login({"public_profile"}, [&](const StoreAccountResult& r) { first = r; });
  // The refused second call must leave the first one waiting with its own callback: second is
  // answered after one frame, first only after Cancel.
  StoreAccountService::Login({"public_profile"}, [&](const StoreAccountResult& r) { second = r; });
  harness_->StepFrames(1);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->status, Status::Error);
  EXPECT_FALSE(first);
  ASSERT_TRUE(harness_->Tap("AccountLogin/Dialog/Cancel"));
  harness_->StepFrames(1);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->status, Status::Cancelled);
  EXPECT_FALSE(std::filesystem::exists(accountFile_));
}

TEST_F(AccountTest, SigningOutForgetsTheAccount) {
  StoreAccount("Lin");
  Init();
  StoreAccountService::SignOut();
  auto none = Query();
  ASSERT_TRUE(none);
  EXPECT_EQ(none->status, Status::None);

  StoreAccount("Lin");
  // The account is written again so that None cannot simply come from a missing file. Reset has to
  // come before Init, since a second Init would keep the first options and pass over the sign-out
  // variable.
  StoreAccountService::Reset();
  Keep("TOLVE_SIGN_OUT", "1");
  Init();
  auto stillNone = Query();
  ASSERT_TRUE(stillNone);
  EXPECT_EQ(stillNone->status, Status::None);
}

// The base SetUp calls FullSizeScreen when it makes the harness, so overriding it is enough to
// change the size.
class AccountPicture : public AccountTest {
 protected:
  bool FullSizeScreen() const override { return true; }
};

// Init is not called here: the login scene has to prepare the service itself. The frame after Boot
// brings the answer that no account is stored, which is what shows the button.
TEST_F(AccountPicture, TheLoginDialog) {
  harness_->Boot([] { BuildLoginScene(); }, "login");
  harness_->StepFrames(1);
  ASSERT_TRUE(harness_->Tap("Canvas/SafeArea/LoginUI/LoginButton"));
  ASSERT_TRUE(StoreAccountService::IsLoginShowing());
  harness_->Component<engine::TextField>("AccountLogin/Dialog/NameField")->SetValue("Mei");
  harness_->StepFrames(3);
  EXPECT_FALSE(harness_->RenderPng("controllers-login-dialog.png").empty());
}

}  // namespace
}  // namespace tolve::test
