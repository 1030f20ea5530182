#include "engine/services/StoreAccountService.h"

#include <exception>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <system_error>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/base/EngineVariables.h"
#include "engine/base/Environment.h"
#include "engine/base/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/SceneObject.h"
#include "engine/services/AccountLoginDialog.h"
#include "engine/services/ServiceComponents.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

struct State {
  bool initialized = false;
  StoreAccountOptions options;
  fs::path file;
  // The log-in under way.
  StoreAccountService::Callback pending;
  std::vector<std::string> scopes;
  Ref<AccountLoginDialog> dialog;
  std::uint64_t generation = 0;
};

State& S() {
  static State state;
  return state;
}

void Trace(const std::string& line) {
  if (S().options.logging) Log::Debug("store account: " + line);
}

// Answers on the next frame, unless the service was reset in between.
void Answer(StoreAccountService::Callback done, StoreAccountResult result) {
  if (!done) return;
  const std::uint64_t generation = S().generation;
  MainThreadQueue::Post([generation, done = std::move(done), result = std::move(result)] {
    if (S().generation == generation) done(result);
  });
}

StoreAccountResult Error(std::string message) {
  StoreAccountResult r;
  r.status = StoreAccountResult::Status::Error;
  r.error = std::move(message);
  return r;
}

StoreAccountResult ReadAccount(const fs::path& file) {
  std::error_code ec;
  if (!fs::exists(file, ec)) return {};
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  if (!in.good() && !in.eof()) return Error("the account file cannot be read");
  const nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
  if (!j.is_object() || !j.contains("unionId") || !j["unionId"].is_string() || !j.contains("name") ||
      !j["name"].is_string() || !j.contains("openId") || !j["openId"].is_string() ||
      j["unionId"].get<std::string>().empty()) {
    return Error("the account file is damaged");
  }
  StoreAccountResult r;
  r.status = StoreAccountResult::Status::Account;
  r.account = {j["unionId"].get<std::string>(), j["openId"].get<std::string>(), j["name"].get<std::string>()};
  return r;
}

// Written to a side file first and then moved over the old one, so a crash
// never leaves half an account.
bool WriteAccount(const fs::path& file, const StoreAccount& account) {
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  const fs::path temp = file.string() + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << nlohmann::json{{"unionId", account.unionId}, {"openId", account.openId}, {"name", account.name}}.dump();
    if (!out.good()) return false;
  }
  fs::rename(temp, file, ec);
  if (ec) {
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

std::string RandomHex(std::size_t digits) {
  static std::mt19937_64 generator{std::random_device{}()};
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(digits);
  for (std::size_t i = 0; i < digits; ++i) out += kDigits[generator() % 16];
  return out;
}

void EndLogin(StoreAccountResult result) {
  State& s = S();
  StoreAccountService::Callback done = std::move(s.pending);
  s.pending = nullptr;
  s.dialog.Reset();
  Answer(std::move(done), std::move(result));
}

}  // namespace

void StoreAccountService::Init(const StoreAccountOptions& options) {
  State& s = S();
  if (s.initialized) return;
  s.initialized = true;
  s.options = options;
  const std::optional<std::string> file = Environment::Text(Variables::kAccountPath);
  s.file = file ? fs::path(*file) : options.accountFile;
  Trace("initialised");
  if (Environment::Flag(Variables::kSignOut)) SignOut();
}

bool StoreAccountService::IsInitialized() { return S().initialized; }

fs::path StoreAccountService::AccountFile() { return S().file; }

void StoreAccountService::QueryCurrentAccount(Callback done) {
  State& s = S();
  if (!s.initialized) return Answer(std::move(done), Error("the account service is not initialised"));
  if (s.file.empty()) return Answer(std::move(done), StoreAccountResult{});
  StoreAccountResult result = ReadAccount(s.file);
  Trace(result.status == StoreAccountResult::Status::Account ? "a signed-in account" : "no signed-in account");
  Answer(std::move(done), std::move(result));
}

bool StoreAccountService::IsLoginShowing() { return static_cast<bool>(S().dialog); }

void StoreAccountService::Login(std::vector<std::string> scopes, Callback done) {
  State& s = S();
  if (!s.initialized) return Answer(std::move(done), Error("the account service is not initialised"));
  if (IsLoginShowing()) return Answer(std::move(done), Error("a log-in is already showing"));

  RegisterServiceComponents();
  SceneObject* root = nullptr;
  try {
    if (auto dialog = Assets::LoadTemplate(kDialogTemplate)) root = dialog->Instantiate();
  } catch (const std::exception& e) {
    Log::Error(std::string("store account: ") + e.what());
  }
  auto* dialog = root ? root->GetComponent<AccountLoginDialog>() : nullptr;
  if (!dialog) {
    Destroy(root);
    return Answer(std::move(done), Error("the log-in dialog cannot be shown"));
  }
  s.pending = std::move(done);
  s.scopes = std::move(scopes);
  s.dialog = dialog;
  Trace("log-in shown");
}

void StoreAccountService::FinishLogin(const std::string& name) {
  State& s = S();
  if (!s.dialog && !s.pending) return;
  StoreAccount account{RandomHex(32), RandomHex(16), name};
  if (!WriteAccount(s.file, account)) {
    Log::Error("store account: the account cannot be kept in " + s.file.string());
    return EndLogin(Error("the account cannot be kept on this device"));
  }
  Trace("logged in");
  StoreAccountResult result;
  result.status = StoreAccountResult::Status::Account;
  result.account = std::move(account);
  EndLogin(std::move(result));
}

void StoreAccountService::CancelLogin() {
  State& s = S();
  if (!s.dialog && !s.pending) return;
  Trace("log-in cancelled");
  StoreAccountResult result;
  result.status = StoreAccountResult::Status::Cancelled;
  EndLogin(std::move(result));
}

void StoreAccountService::SignOut() {
  State& s = S();
  if (s.file.empty()) return;
  std::error_code ec;
  fs::remove(s.file, ec);
  Trace("signed out");
}

void StoreAccountService::Reset() {
  State& s = S();
  if (AccountLoginDialog* dialog = s.dialog.Get()) Destroy(dialog->Owner());
  const std::uint64_t generation = s.generation + 1;
  s = State{};
  s.generation = generation;
}

}  // namespace engine
