#pragma once
// A local stand-in for a game-store account service, with the shape of a
// real one so that a real service can later take its place behind the same
// calls.
//
// Initialise once with the client id and token (initialising again does
// nothing); ask for the account signed in on this device; or log in, which
// shows a modal dialog with a name field, a log-in and a cancel button. The
// signed-in account is kept in a small file of its own (never the game's
// save): the path in the options, or the environment variable
// TOLVE_ACCOUNT_PATH when it is set. Every answer comes on a later frame
// on the main thread, never inside the call that asked.
//
// Signing out forgets the account: SignOut(), or TOLVE_SIGN_OUT=1 at
// initialisation.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct StoreAccountOptions {
  enum class Region { CN = 0, Global = 1 };
  enum class Language { Default = 0, zh_Hans = 1, en = 2 };

  std::string clientId;
  std::string clientToken;
  bool logging = false;
  Region region = Region::CN;
  Language language = Language::Default;
  // Where the signed-in account is kept (TOLVE_ACCOUNT_PATH wins).
  std::filesystem::path accountFile;
};

struct StoreAccount {
  std::string unionId;
  std::string openId;
  std::string name;
};

struct StoreAccountResult {
  enum class Status { Account, None, Cancelled, Error };
  Status status = Status::None;
  StoreAccount account;  // with Status::Account
  std::string error;     // with Status::Error
};

class StoreAccountService {
 public:
  StoreAccountService() = delete;

  static constexpr std::string_view kDialogTemplate = "templates/services/AccountLogin";
  static constexpr int kDialogSortOrder = 2100;

  using Callback = std::function<void(const StoreAccountResult&)>;

  static void Init(const StoreAccountOptions& options);
  static bool IsInitialized();
  // The file the account is kept in (empty before initialisation).
  static std::filesystem::path AccountFile();

  // The account signed in on this device: an account, none, or an error
  // (not initialised, the account file cannot be read).
  static void QueryCurrentAccount(Callback done);
  // Shows the log-in dialog: an account (signed in and kept), cancelled,
  // or an error (not initialised, a log-in already showing, the account
  // cannot be kept).
  static void Login(std::vector<std::string> scopes, Callback done);
  static bool IsLoginShowing();
  static void SignOut();

  // Back to the state of a new process (tests).
  static void Reset();

  // ---- for the log-in dialog ---------------------------------------------------
  // The player pressed log in with a name (trimmed; empty names are
  // refused by the dialog) or cancelled.
  static void FinishLogin(const std::string& name);
  static void CancelLogin();
};

}  // namespace engine
