#pragma once
// A game state on a scratch save file, for the state, timer, trade-run and
// crash tests: a fixed clock, a seeded random generator, small config
// tables built by the test, and a restart that reopens the same file as a
// new process would.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/config/GlobalConfig.h"
#include "core/state/DataController.h"
#include "core/state/GameRandom.h"
#include "core/state/WallClock.h"
#include "engine/base/Log.h"
#include "tests/core/amount_test_print.h"
#include "tests/support/Harness.h"

namespace tolve::test {

using namespace TOLVE;

// 2026-12-30T04:33:13Z
inline constexpr std::int64_t kStartTime = 1798605193;

inline Currency C(std::string id, std::int64_t amount) { return Currency(std::move(id), Number(amount)); }

// A price as "id:amount", for comparing prices and price lists in tests.
inline std::string Price(const Currency& c) { return c.currency + ":" + std::to_string(c.count.rawValue); }
inline std::vector<std::string> Prices(const std::vector<Currency>& list) {
  std::vector<std::string> out;
  for (const Currency& c : list) out.push_back(Price(c));
  return out;
}

inline void ClearConfig() {
  GlobalConfig::YunYouConfig.clear();
  GlobalConfig::LiLianConfig.clear();
  GlobalConfig::LiLianEnemyConfig.clear();
  GlobalConfig::MiJingConfig.clear();
  GlobalConfig::PaoShangItemConfig.clear();
  GlobalConfig::PaoShangEventConfig.clear();
  GlobalConfig::ShenQiConfig.clear();
  GlobalConfig::DaoLvConfig.clear();
  GlobalConfig::GongFaConfig.clear();
  GlobalConfig::AttributeConfig.clear();
  GlobalConfig::LianDanLuConfig.clear();
  GlobalConfig::Configuration.clear();
}

inline YunYouData Trip(std::string id, std::vector<Currency> rewards, float dropChance = 0.f,
                       Currency drop = Currency()) {
  YunYouData row;
  row.id = std::move(id);
  row.name = row.id;
  row.rewards = std::move(rewards);
  row.extraDropProbility = dropChance;
  row.extraDropReward = std::move(drop);
  return row;
}

inline LiLianEnemyData Enemy(std::string id, std::int64_t hp, std::vector<Currency> rewards) {
  LiLianEnemyData row;
  row.id = std::move(id);
  row.name = row.id;
  row.hp = Number(hp);
  row.rewards = std::move(rewards);
  return row;
}

inline LiLianData Area(std::string id, std::vector<std::string> enemies) {
  LiLianData row;
  row.id = std::move(id);
  row.name = row.id;
  row.enemys = std::move(enemies);
  return row;
}

inline MiJingData Realm(std::string id, std::int32_t cooldownMinutes, std::int32_t maxCount) {
  MiJingData row;
  row.id = std::move(id);
  row.name = row.id;
  row.cooldownMintue = cooldownMinutes;
  row.maxCount = maxCount;
  return row;
}

inline PaoShangItemData Good(std::string id, std::string bands = "") {
  PaoShangItemData row;
  row.id = std::move(id);
  row.name = row.id;
  if (bands.empty()) bands = "1-2";
  row.ultraLowPrice = row.lowPrice = row.normalPrice = row.highPrice = row.ultraHighPrice = bands;
  return row;
}

// A spirit vein of the given prices and incomes, open from realm level 1.
inline LingMaiData Vein(std::string id, std::int64_t price, std::int64_t priceStep, std::int64_t income,
                        std::int64_t incomeStep) {
  LingMaiData row;
  row.id = std::move(id);
  row.name = row.id;
  row.priceBase = C("lingshi", price);
  row.priceAdd = C("lingshi", priceStep);
  row.incomeBase = C("exp", income);
  row.incomeAdd = C("exp", incomeStep);
  row.unlock = C("level", 1);
  return row;
}

// What a vein bought and then levelled to `level` has cost in all.
inline std::int64_t PaidForVein(const LingMaiData& vein, bool owned, std::int32_t level) {
  if (!owned) return 0;
  std::int64_t paid = vein.priceBase.count.rawValue;
  for (std::int32_t l = 0; l < level; ++l) paid += vein.priceBase.count.rawValue + vein.priceAdd.count.rawValue * (l + 1);
  return paid;
}

inline std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteFile(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Runs `play` in a child process made by fork, as another copy of the game
// would run, and returns the report it made; nothing when the child did not
// end normally. The child shares nothing with this process but what fork
// copies (the game's state it inherits belongs to this process, and the
// game leaves it alone there).
struct ChildReport {
  int exitCode = -1;
  std::string text;
};
inline ChildReport RunInChild(const std::function<std::string()>& play) {
  std::fflush(nullptr);
  int out[2];
  if (pipe(out) != 0) return {};
  const pid_t child = fork();
  if (child < 0) return {};
  if (child == 0) {
    close(out[0]);
    engine::Log::SetEcho(false);
    std::string text;
    int code = 0;
    try {
      text = play();
    } catch (const std::exception& e) {
      text = std::string("exception: ") + e.what();
      code = 3;
    }
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
      const ssize_t n = write(out[1], p, left);
      if (n <= 0) break;
      p += n;
      left -= static_cast<std::size_t>(n);
    }
    _exit(code);
  }
  close(out[1]);
  ChildReport report;
  char buffer[4096];
  ssize_t n = 0;
  while ((n = read(out[0], buffer, sizeof buffer)) > 0) report.text.append(buffer, static_cast<std::size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status)) report.exitCode = WEXITSTATUS(status);
  return report;
}

// Raw SQL on a save file, through its own connection (it sees only what was
// committed).
class RawSave {
 public:
  explicit RawSave(const std::filesystem::path& file) {
    sqlite3_open_v2(file.string().c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
  }
  ~RawSave() { sqlite3_close(db_); }
  RawSave(const RawSave&) = delete;
  RawSave& operator=(const RawSave&) = delete;

  void Exec(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
      ADD_FAILURE() << sql << ": " << (error ? error : "");
      sqlite3_free(error);
    }
  }
  // The first column of the first row, or nothing.
  std::optional<std::string> Text(const std::string& sql, const std::string& bind = "") {
    sqlite3_stmt* stmt = nullptr;
    std::optional<std::string> out;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) return out;
    if (!bind.empty()) sqlite3_bind_text(stmt, 1, bind.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_type(stmt, 0) != SQLITE_NULL)
      out = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
    return out;
  }
  std::optional<std::string> Value(const std::string& key) {
    return Text("SELECT value FROM entries WHERE key = ?1", key);
  }
  int Count(const std::string& sql) { return std::stoi(Text(sql).value_or("0")); }

 private:
  sqlite3* db_ = nullptr;
};

class StateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DataController::Reset();
    ClearConfig();
    WallClock::UseFixed(kStartTime, 0);
    GameRandom::Seed(20261230);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    dir_ = std::filesystem::path(OutputDir()) / ("state-" + name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    file_ = dir_ / "save.db";
    logId_ = engine::Log::AddListener([this](const engine::LogLine& line) {
      if (line.level >= engine::LogLevel::Warning) warnings_.push_back(line.text);
    });
  }

  void TearDown() override {
    engine::Log::RemoveListener(logId_);
    DataController::Reset();
    ClearConfig();
    WallClock::UseSystem();
    GameRandom::Reseed();
    std::error_code ec;
    if (!HasFailure()) std::filesystem::remove_all(dir_, ec);
  }

  // Opens the save file and loads the state, as the game does at start-up.
  void Start() {
    DataController::OpenSave(file_);
    DataController::LoadAll();
  }

  // Ends this "process" (the changes so far are committed, without a new
  // last-exit time) and starts a new one on the same file.
  void Restart() {
    DataController::Reset();
    Start();
  }

  bool Warned(std::string_view part) const {
    for (const std::string& w : warnings_)
      if (w.find(part) != std::string::npos) return true;
    return false;
  }

  std::filesystem::path dir_;
  std::filesystem::path file_;
  std::vector<std::string> warnings_;
  int logId_ = 0;
};

}  // namespace tolve::test
