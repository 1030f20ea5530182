/*
 * Draws one secret realm and handles its enter button. Setup stores the realm's row and index, and
 * that index then leads to the ticket record, the offer and the entry alike. The row keeps no
 * ticket count of its own: it reads the shared records on each redraw, which happens once a
 * second, when the balance of its price's currency changes, and after an accepted entry. Before
 * Setup the index is -1 and the redraws and the button do nothing.
 */
#include "screens/secretrealm/MiJingItem.h"

#include <string>
#include <utility>
#include <vector>

#include "core/CommonTexts.h"
#include "core/amount/Currency.h"
#include "core/amount/NumberTexts.h"
#include "core/controllers/GameController.h"
#include "core/controllers/ResourceManager.h"
#include "core/rules/MiJingRules.h"
#include "core/state/DataController.h"
#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"
#include "engine/core/FramePacing.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/common/FloatText.h"
#include "screens/common/PriceButton.h"
#include "screens/common/RowIcons.h"
#include "screens/common/RuleFeedback.h"
#include "screens/common/SafeCalls.h"
#include "screens/secretrealm/MiJingTexts.h"

namespace TOLVE {

namespace {

// Pads to two digits without cutting longer numbers: 7 gives "07", 100 stays "100".
std::string TwoDigits(std::int64_t n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); }

void Toast(std::string_view message) {
  if (GameController* controller = GameController::Instance()) controller->ShowToast(std::string(message));
}

}  // namespace

// ---- Texts -----------------------------------------------------------------------

std::string MiJingItem::ProbabilityText(float probability) {
  return FloatText::Format(probability * 100.0f) + std::string(NumberTexts::kPercentSuffix);
}

std::string MiJingItem::RewardListText(const std::vector<Currency>& rewards) {
  std::string text(Texts::kBlank);
  for (const Currency& reward : rewards) {
    text += reward.GetDisplayName() + std::string(Texts::kNameAmountSeparator) + reward.count.ToString() +
            std::string(MiJingTexts::kLineEnd);
  }
  const std::string_view end = MiJingTexts::kLineEnd;
  // Each reward added a line end, so the last one is cut off to leave no blank line below the
  // list. The size check keeps the subtraction from wrapping around when the text is shorter than
  // the line end.
  if (text.size() >= end.size() && std::string_view(text).substr(text.size() - end.size()) == end) {
    text.resize(text.size() - end.size());
  }
  return text;
}

std::string MiJingItem::CountdownText(std::int32_t seconds) {
  // For 1199 seconds the parts are 1199 / 3600 = 0, 19 % 60 = 19 and 1199 % 60 = 59, so
  // "00:19:59". Hours do not wrap at 24: 90000 seconds read "25:00:00".
  const std::int64_t s = seconds < 0 ? 0 : seconds;
  return engine::Format(MiJingTexts::kCountdownFormat, TwoDigits(s / 3600), TwoDigits(s / 60 % 60), TwoDigits(s % 60));
}

// ---- Life cycle ------------------------------------------------------------------

void MiJingItem::OnCreate() {
  if (engine::Button* button = enterButton.Get()) enterListener_ = button->AddListener([this] { StartMijing(); });
  PriceButton::FollowBalances(balances_, [this](const std::string& currency) {
    // A balance can change before Setup, when data holds no price yet, and other currencies do not
    // affect this row's button.
    if (index >= 0 && currency == data.cost.currency) RefreshTickets();
  });
}

void MiJingItem::OnDestroy() {
  if (engine::Button* button = enterButton.Get()) button->RemoveListener(enterListener_);
  // The balance handler captures this as well, so it must go together with the button's listener.
  balances_.Clear();
}

void MiJingItem::OnUpdate(float dt) {
  refreshTimer += dt;
  if (refreshTimer >= 1.0f) {
    RefreshTimer();
    refreshTimer = 0;
  }
  // The countdown's next second.
  engine::FramePacing::RequestFrameIn(1.0f - refreshTimer);
}

const MiJingTime* MiJingItem::Record() const {
  // The sign is tested first, because a cast of -1 to size_t would become a huge index.
  if (index < 0 || static_cast<std::size_t>(index) >= DataController::MiJingRecords.size()) return nullptr;
  return &DataController::MiJingRecords[static_cast<std::size_t>(index)];
}

// ---- Drawing ---------------------------------------------------------------------

void MiJingItem::Setup(const MiJingData& row, std::int32_t rowIndex) {
  data = row;
  index = rowIndex;
  refreshTimer = 0;
  SetText(nameText, data.name);
  SetText(costText, data.cost.count.ToString());
  SetCurrencyIcon(costIcon, data.cost.currency);
  SetText(probabilityText, ProbabilityText(data.probability));
  SetText(rewardText, RewardListText(data.rewards));
  // The row is still drawn without a record, but its countdown and ticket texts are left as they
  // are.
  if (!Record()) engine::Log::Error("secret-realm row " + data.id + ": no ticket record");
  RefreshTimer();
  RefreshTickets();
}

void MiJingItem::RefreshTimer() {
  if (const MiJingTime* realm = Record()) SetText(remainTimeText, CountdownText(realm->cooldownSeconds));
  RefreshTickets();
}

void MiJingItem::RefreshTickets() {
  if (const MiJingTime* realm = Record()) {
    SetText(countText, engine::Format(Texts::kCurrentMaxFormat, realm->tickets, data.maxCount));
  }
  if (engine::Button* button = enterButton.Get(); button && index >= 0) {
    const MiJingRules::Offer offer = MiJingRules::Query(static_cast<std::size_t>(index));
    // The normal look needs both the price and at least one ticket: 3 tickets with too small a
    // balance still look unpayable.
    PriceButton::ApplyLook(button->Owner(), MiJingTexts::kEnterSprite, offer.affordable && offer.tickets > 0);
  }
}

// ---- Entering --------------------------------------------------------------------

void MiJingItem::StartMijing() {
  if (index < 0) return;
  const MiJingRules::EnterResult entry = MiJingRules::Enter(static_cast<std::size_t>(index));
  // Handled apart from the other refusals, because here it means that no ticket is left and has
  // its own message.
  if (entry.result.refusal == RuleRefusal::NotAvailable) {
    Toast(MiJingTexts::kNoTicketMessage);
    return;
  }
  if (!entry.result) {
    ShowRefusal(entry.result);
    return;
  }
  // Redrawn for a failed attempt too: the entry was accepted, and only its outcome is told apart
  // below.
  RefreshTickets();
  if (!entry.succeeded) Toast(MiJingTexts::kFailedMessage);
}

}  // namespace TOLVE
