/*
 * Rewrites the loaded game tables in place so that their rows carry the widest or largest value
 * found in their column, and sets balances and rates to very wide amounts. MakeTablesDemanding
 * hands each table to MakeDemanding, which unpacks the record's column list and calls
 * MakeColumnDemanding for one column after another; the column's field type selects the treatment
 * there. One Widths object does the measuring for all the tables. The balance and rate functions
 * are independent of the tables and can be called separately.
 */
#include "tests/layout/DemandingContent.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "core/GameIds.h"
#include "core/config/GlobalConfig.h"
#include "core/config/TableColumns.h"
#include "core/state/DataController.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace tolve::test {
namespace {

using TOLVE::Currency;
using TOLVE::Number;

// Columns that the game reads as keys or rules, not as texts to show.
constexpr std::array<std::string_view, 12> kKeptColumns{
    "id",       "_key",      "_desc",       "condition", "unlock",    "enemys",
    "probabiltys", "ultraLowPrice", "lowPrice", "normalPrice", "highPrice", "ultraHighPrice"};

bool Kept(std::string_view column) {
  return std::find(kKeptColumns.begin(), kKeptColumns.end(), column) != kKeptColumns.end();
}

// Widths of texts as the game's font draws them (bold, the size of row
// names), so "longest" means widest on screen, not most characters.
class Widths {
 public:
  // Measuring needs a real Text component, so it gets a scene object of its own. Wrapping is off
  // to make PreferredSize().x the length of the text on a single line.
  Widths() : object_(engine::SceneObject::Create("DemandingContentMeasure")) {
    text_ = object_->AddComponent<engine::Text>();
    text_->SetBold(true);
    text_->SetFontSize(40);
    text_->SetWrap(false);
  }
  ~Widths() { engine::Destroy(object_); }
  // The destructor destroys the scene object, so a copy would destroy it a second time.
  Widths(const Widths&) = delete;
  Widths& operator=(const Widths&) = delete;

  float Of(const std::string& s) const {
    text_->SetText(s);
    return text_->PreferredSize().x;
  }
  float Of(const Currency& c) const { return Of(c.GetDisplayName() + c.count.ToString()); }
  float Of(const std::vector<Currency>& list) const {
    float w = 0;
    for (const Currency& c : list) w += Of(c);
    return w;
  }

 private:
  engine::SceneObject* object_;
  engine::Text* text_;
};

// Expects at least one value, since it starts from front(). On a tie the earlier value stays. The
// result is a reference into the rows, and MakeColumnDemanding copies it before writing to them.
template <class T>
const T& Widest(const std::vector<const T*>& values, const Widths& widths) {
  const T* best = values.front();
  float bestWidth = widths.Of(*best);
  for (const T* v : values) {
    const float w = widths.Of(*v);
    if (w > bestWidth) best = v, bestWidth = w;
  }
  return *best;
}

// The richest list: the most entries, then the widest.
const std::vector<Currency>& Richest(const std::vector<const std::vector<Currency>*>& lists, const Widths& widths) {
  // Length decides before width: a list of three short entries beats one of two long entries.
  // Widths are measured just for lists of equal length.
  const std::vector<Currency>* best = lists.front();
  for (const auto* l : lists) {
    if (l->size() > best->size() || (l->size() == best->size() && widths.Of(*l) > widths.Of(*best))) best = l;
  }
  return *best;
}

// Finds the column's extreme value first, then writes it to the rows through the member pointer.
// Needs at least one row. A field whose type matches none of the branches is left as it is.
template <class Record, class Field>
void MakeColumnDemanding(std::vector<Record>& rows, TOLVE::TableColumn<Record, Field> column, const Widths& widths) {
  if (Kept(column.name)) return;
  auto& member = column.member;
  if constexpr (std::is_same_v<Field, std::string>) {
    std::vector<const std::string*> values;
    for (const Record& r : rows) values.push_back(&(r.*member));
    const std::string widest = Widest(values, widths);
    for (Record& r : rows) r.*member = widest;
  } else if constexpr (std::is_same_v<Field, Number>) {
    Number largest = rows.front().*member;
    for (const Record& r : rows)
      if ((r.*member).rawValue > largest.rawValue) largest = r.*member;
    for (Record& r : rows) r.*member = largest;
  } else if constexpr (std::is_same_v<Field, Currency>) {
    // The largest amount of the same currency: a price in videos stays a
    // count of videos when other rows of the column cost experience.
    for (Record& r : rows) {
      // Amounts are raised in place while later rows still read them, which is harmless because a
      // raised amount is itself one of the column's amounts for that currency. Prices of 5 videos,
      // 3 videos and 900 experience become 5 videos, 5 videos and 900 experience.
      Currency& mine = r.*member;
      for (const Record& other : rows) {
        const Currency& theirs = other.*member;
        if (theirs.currency == mine.currency && theirs.count.rawValue > mine.count.rawValue) mine.count = theirs.count;
      }
    }
  } else if constexpr (std::is_same_v<Field, std::vector<Currency>>) {
    std::vector<const std::vector<Currency>*> lists;
    for (const Record& r : rows) lists.push_back(&(r.*member));
    const std::vector<Currency> richest = Richest(lists, widths);
    for (Record& r : rows) r.*member = richest;
  } else if constexpr (std::is_same_v<Field, std::vector<std::string>>) {
    // Each entry becomes the column's widest entry; rows keep their counts.
    std::vector<const std::string*> values;
    for (const Record& r : rows)
      for (const std::string& s : r.*member) values.push_back(&s);
    // The rows exist, but their lists may all be empty, and Widest needs at least one value.
    if (values.empty()) return;
    const std::string widest = Widest(values, widths);
    for (Record& r : rows)
      for (std::string& s : r.*member) s = widest;
  } else if constexpr (std::is_same_v<Field, TOLVE::PaoShangEventOption>) {
    // Options that are shown get the widest label, result and rewards;
    // an option a row does not show stays hidden.
    std::vector<const std::string*> labels, results;
    std::vector<const std::vector<Currency>*> rewards;
    for (const Record& r : rows) {
      const TOLVE::PaoShangEventOption& o = r.*member;
      if (o.option.empty()) continue;
      labels.push_back(&o.option);
      results.push_back(&o.result);
      rewards.push_back(&o.rewards);
    }
    // The three vectors grow together, so this one test also guards the calls on results and
    // rewards.
    if (labels.empty()) return;
    // Label, result and rewards are chosen separately and may come from three different rows, so
    // the combined option can be wider than any the table holds.
    const std::string label = Widest(labels, widths), result = Widest(results, widths);
    const std::vector<Currency> gains = Richest(rewards, widths);
    for (Record& r : rows) {
      TOLVE::PaoShangEventOption& o = r.*member;
      if (o.option.empty()) continue;
      o = TOLVE::PaoShangEventOption(label, result, gains);
    }
  }
}

template <class Record>
void MakeDemanding(std::vector<Record>& rows, const Widths& widths) {
  // An empty table has no value to spread, and the column code reads rows.front().
  if (rows.empty()) return;
  std::apply([&](auto... columns) { (MakeColumnDemanding(rows, columns, widths), ...); }, Record::Columns());
}

}  // namespace

void MakeTablesDemanding() {
  using TOLVE::GlobalConfig;
  // Shared by the calls below and destroyed when the function returns, which removes the measuring
  // object from the scene.
  const Widths widths;
  MakeDemanding(GlobalConfig::AttributeConfig, widths);
  MakeDemanding(GlobalConfig::LevelConfig, widths);
  MakeDemanding(GlobalConfig::DaoLvDialogConfig, widths);
  MakeDemanding(GlobalConfig::ChallengeConfig, widths);
  MakeDemanding(GlobalConfig::LianDanLuConfig, widths);
  MakeDemanding(GlobalConfig::JuQingConfig, widths);
  MakeDemanding(GlobalConfig::MissionConfig, widths);
  MakeDemanding(GlobalConfig::GongFaConfig, widths);
  MakeDemanding(GlobalConfig::ShenQiConfig, widths);
  MakeDemanding(GlobalConfig::LingMaiConfig, widths);
  MakeDemanding(GlobalConfig::DaoLvConfig, widths);
  MakeDemanding(GlobalConfig::PaoShangItemConfig, widths);
  MakeDemanding(GlobalConfig::PaoShangEventConfig, widths);
  MakeDemanding(GlobalConfig::XianYuConfig, widths);
  MakeDemanding(GlobalConfig::YunYouConfig, widths);
  MakeDemanding(GlobalConfig::LiLianConfig, widths);
  MakeDemanding(GlobalConfig::LiLianEnemyConfig, widths);
  MakeDemanding(GlobalConfig::StoreConfig, widths);
  MakeDemanding(GlobalConfig::MiJingConfig, widths);
  MakeDemanding(GlobalConfig::XunBaoConfig, widths);
  MakeDemanding(GlobalConfig::ZhuXianConfig, widths);
}

// 9999.99 times 10^12.
Number WidestBalance() { return Number(std::int64_t{9'999'990'000'000'000}); }
// 9999.99 times 10^4. Over 720 minutes, or 43,200 seconds, it adds up to 4,319,995,680,000, about
// 4.3 times 10^12, while a signed 64-bit integer reaches about 9.2 times 10^18.
Number WidestRate() { return Number(std::int64_t{99'999'900}); }

void SaveWidestBalances() {
  namespace Ids = TOLVE::Ids;
  for (const auto& c : Ids::kCurrencies) {
    if (c.id == Ids::kLevel) continue;
    const bool attribute = c.id == Ids::kTianfu || c.id == Ids::kJiyuan || c.id == Ids::kMeili ||
                           c.id == Ids::kQigan || c.id == Ids::kLinggen;
    // 100: the top grade, whose label is the longest, with three digits.
    TOLVE::DataController::Save(std::string(c.id), attribute ? Number(100) : WidestBalance());
  }
}

void MakeRatesDemanding(TOLVE::PlayerInfo& player) {
  // Changes just the record passed in; nothing is saved here, unlike in SaveWidestBalances.
  player.lingmaiSecondAddExp = WidestRate();
  player.daoLvSecondAddExp = WidestRate();
  player.xianyuSecondAddLingshi = WidestRate();
}

}  // namespace tolve::test
