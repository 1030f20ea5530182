// Balances in the save store: exact amounts, negative balances, afford
// checks with their toast, events and floating notices.

#include "tests/core/state_fixture.h"

#include "core/GameIds.h"

namespace tolve::test {
namespace {

// Checks how DataController changes, stores and announces balances. Add, Spend and SetAmount
// change an amount, GetAmount reads it, and Restart shows what came back from the save file.
// Toasts and notices arrive through handlers that fill the two vectors, while the change events go
// to listeners that a test adds itself. Several expected values build on the 300 lingshi of a new
// game.
class BalanceTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    DataController::SetToastHandler([this](std::string text) { toasts_.push_back(std::move(text)); });
    DataController::SetNoticeHandler([this](Currency c, bool gain) { notices_.emplace_back(std::move(c), gain); });
    Start();
  }
  std::vector<std::string> toasts_;
  std::vector<std::pair<Currency, bool>> notices_;
};

// Amounts above 10000 have a shortened display ("1.23Yi"); the store keeps
// every digit, so small gains on a large balance are not lost.
TEST_F(BalanceTest, LargeBalancesStayExactAcrossARestart) {
  DataController::SetAmount(C("exp", 123456789));
  for (int i = 0; i < 3; ++i) DataController::Add(C("exp", 1), PopupType::None);
  DataController::Spend(C("exp", 2), PopupType::None);
  // 123456789 + 3 - 2; an amount rebuilt from the shortened display would lose these last digits.
  EXPECT_EQ(DataController::GetAmount("exp").rawValue, 123456790);

  // Together with the starting 300 this ends in 5300, just under the 64-bit limit that ends in
  // 5807. A double could not hold it exactly.
  DataController::Add(C("lingshi", 9223372036854775000LL), PopupType::None);
  Restart();
  EXPECT_EQ(DataController::GetAmount("exp").rawValue, 123456790);
  EXPECT_EQ(DataController::GetAmount("exp").ToString(), Number(123456790).ToString());
  EXPECT_EQ(DataController::GetAmount("lingshi").rawValue, 9223372036854775300LL);
  // The file holds the plain decimal digits, not the display text.
  EXPECT_EQ(RawSave(file_).Value("exp"), "123456790");
}

TEST_F(BalanceTest, SpendingMoreThanTheBalanceStoresANegativeBalance) {
  // Spend does not check the balance, so 300 - 1000 is stored as -700. A caller that wants a
  // refusal has to ask CanAffordAll first.
  DataController::Spend(C("lingshi", 1000), PopupType::None);
  EXPECT_EQ(DataController::GetAmount("lingshi").rawValue, -700);
  DataController::SetAmount(C("xianyuanshi", -123456));
  Restart();
  EXPECT_EQ(DataController::GetAmount("lingshi").rawValue, -700);
  EXPECT_EQ(DataController::GetAmount("xianyuanshi").rawValue, -123456);
}

TEST_F(BalanceTest, APercentageBalanceKeepsItsType) {
  DataController::SetAmount(Currency("meili", Number("15%")));
  Restart();
  const Number n = DataController::GetAmount("meili");
  // The type must be saved along with the number, or 15% would return as a plain 15.
  EXPECT_EQ(n.type, Number::NumberType::Percentage);
  EXPECT_EQ(n.rawValue, 15);
}

TEST_F(BalanceTest, CanAffordAllChecksEachEntryOnItsOwn) {
  DataController::SetAmount(C("lingshi", 150));
  struct Case {
    std::vector<Currency> prices;
    bool affordable;
    std::vector<std::string> toasts;
  };
  // A price equal to the balance passes, 150 against 150, and one more fails. Exp is 0 in a new
  // game, so in the fourth case it fails first and the 999 lingshi raise no second toast.
  const std::vector<Case> cases{
      {{C("lingshi", 100), C("lingshi", 100)}, true, {}},   // not added together
      {{C("lingshi", 150)}, true, {}},
      {{C("lingshi", 151)}, false, {"Not enough Spirit Stones"}},
      {{C("exp", 1), C("lingshi", 999)}, false, {"Not enough Exp"}},  // stops at the first
      {{}, true, {}},
  };
  for (const Case& c : cases) {
    toasts_.clear();
    EXPECT_EQ(DataController::CanAffordAll(c.prices), c.affordable) << c.prices.size();
    EXPECT_EQ(toasts_, c.toasts);
  }
}

TEST_F(BalanceTest, ChangesRaiseTheirEventAndNoticeOnlyTheCurrentPanel) {
  std::vector<Currency> changed, set;
  DataController::CurrencyChanged.Add([&](Currency c) { changed.push_back(c); });
  DataController::CurrencySet.Add([&](Currency c) { set.push_back(c); });
  DataController::CurrentPopup = PopupType::YunYou;

  DataController::Add(C("exp", 5), PopupType::YunYou);
  DataController::Spend(C("lingshi", 7), PopupType::YunYou);
  // PopupType::None still raises the change event but no notice, and SetAmount raises only
  // CurrencySet. That makes three changes, one set and two notices.
  DataController::Add(C("exp", 9), PopupType::None);
  DataController::SetAmount(C("meili", 40));

  ASSERT_EQ(changed.size(), 3u);
  EXPECT_EQ(changed[1].currency, "lingshi");  // the change as passed, not the balance
  EXPECT_EQ(changed[1].count, Number(7));
  ASSERT_EQ(set.size(), 1u);
  EXPECT_EQ(set[0].count, Number(40));
  ASSERT_EQ(notices_.size(), 2u);
  EXPECT_TRUE(notices_[0].second);
  // The flag gives the direction, false for a spend, while the count stays positive at 7.
  EXPECT_FALSE(notices_[1].second);
  EXPECT_EQ(notices_[1].first.count, Number(7));
}

TEST_F(BalanceTest, AListenerOfAnObtainedRewardSeesTheFlagSet) {
  bool seen = false;
  DataController::RewardObtained.Add([&](RewardType type) {
    EXPECT_EQ(type, RewardType::gongfa);
    // Read inside the listener: if the event were raised before the flag was stored, seen would
    // stay false.
    seen = DataController::IsObtained("gongfa_1");
  });
  EXPECT_FALSE(DataController::IsObtained("gongfa_1"));
  DataController::MarkObtained("gongfa_1", RewardType::gongfa);
  EXPECT_TRUE(seen);
  Restart();
  EXPECT_TRUE(DataController::IsObtained("gongfa_1"));
}

}  // namespace
}  // namespace tolve::test
