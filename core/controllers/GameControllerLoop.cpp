// GameController: the main loop and the click experience.

#include <exception>
#include <string>

#include "core/controllers/GameController.h"
#include "core/rules/GameTick.h"
#include "engine/base/Log.h"

namespace TOLVE {

namespace {
// What the loop takes off both timers at every fixed step, whatever the
// engine's fixed step really is.
constexpr float kStep = 0.02f;
constexpr float kSecond = 1.0f;
}  // namespace

engine::Task GameController::MainLoop() {
  secondTimer = kSecond;
  noticeTimer = kNoticeInterval;
  co_await engine::NextFixedStep();
  while (true) {
    // Single precision on purpose: 1.0 less fifty steps of 0.02 is still
    // above zero, so the tick comes on every 51st step.
    secondTimer += -kStep;
    noticeTimer += -kStep;
    if (secondTimer < 0) {
      secondTimer = kSecond;
      // A fault in one second's work is logged; the loop goes on.
      try {
        Tick();
      } catch (const std::exception& e) {
        engine::Log::Error(std::string("main loop tick: ") + e.what());
      }
    }
    if (noticeTimer < 0) {
      noticeTimer = kNoticeInterval;
      // The oldest notice whose screen is still in front; those of a
      // screen a panel has since covered go without taking the slot.
      while (!noticeQueue.empty()) {
        QueuedNotice next = std::move(noticeQueue.front());
        noticeQueue.pop_front();
        if (!NoticeScreenInFront(next)) continue;
        ShowCurrencyNotice(next.amount, next.gain);
        break;
      }
    }
    co_await engine::NextFixedStep();
  }
}

void GameController::Tick() { GameTick::OneSecond(); }

void GameController::OnMainClicked() { GameTick::Click(); }

}  // namespace TOLVE
