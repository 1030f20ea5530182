#pragma once
// The game scene with the shipped tables and the real screens, for the
// tests of the wandering and training pages: a returning player past the
// tutorial, with a realm level and balances chosen by the test, and helpers
// to select a tab page and reach its rows.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameIds.h"
#include "core/config/GlobalConfig.h"
#include "core/controllers/ScreenNames.h"
#include "core/state/DataController.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/main/GameUI.h"
#include "tests/screens/FirstHourFixture.h"

namespace tolve::test {

inline constexpr int kWanderingTab = 1;
inline constexpr int kTrainingTab = 2;

template <class Base>
class TabPageTestBase : public Base {
 protected:
  using Base::harness_;

  // Balances saved before the game starts.
  void SetBalance(std::string_view id, std::int64_t amount) {
    DataController::Save(std::string(id), Number(amount));
  }
  // A returning player at the given realm level, past the tutorial unless
  // the plot says otherwise; the main screen is open.
  void Start(std::int64_t level, std::int32_t plot = 6, std::int32_t step = 0) {
    SetBalance(Ids::kLevel, level);
    this->SaveAndStart(FirstHourTest::ReturningPlayer(plot, step));
    ASSERT_NE(Main(), nullptr);
    // Let the main screen's opening animation settle before tapping.
    this->Seconds(0.5);
  }

  GameUI* Main() { return this->template Panel<GameUI>(Screens::kGameUI); }

  // Taps a tab button the way a player does.
  void SelectTab(int index) {
    ASSERT_TRUE(harness_->Tap(Main()->panelBtns.at(static_cast<std::size_t>(index))->Owner()->Path()));
    harness_->StepFrames(1);
  }

  // The rows of a page, in order.
  template <class Row>
  std::vector<Row*> Rows(int page) {
    std::vector<Row*> out;
    engine::SceneObject* container = Main()->panels.at(static_cast<std::size_t>(page)).Get();
    if (!container) return out;
    for (Row* row : container->template GetComponentsInChildren<Row>(true)) {
      if (!row->Owner()->IsBeingDestroyed()) out.push_back(row);
    }
    return out;
  }

  // A real tap on a control (it must be active and on screen).
  void Tap(engine::SceneObject* control) {
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(harness_->Tap(control->Path()));
    harness_->StepFrames(1);
  }
  template <class C>
  void Tap(const engine::Ref<C>& control) {
    C* c = control.Get();
    ASSERT_NE(c, nullptr);
    if constexpr (std::is_same_v<C, engine::SceneObject>) {
      Tap(c);
    } else {
      Tap(c->Owner());
    }
  }

  // Toasts showing now.
  std::vector<std::string> Toasts() {
    std::vector<std::string> out;
    for (engine::SceneObject* c : this->SafeArea()->Children()) {
      if (c->Name() != "Toast" || c->IsBeingDestroyed()) continue;
      if (auto* t = c->template GetComponentInChildren<engine::Text>(true)) out.push_back(t->GetText());
    }
    return out;
  }

  static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->GetText() : std::string(); }
  static bool Shown(engine::SceneObject* o) { return o && o->ActiveInHierarchy(); }
  template <class C>
  static bool Shown(const engine::Ref<C>& c) {
    if constexpr (std::is_same_v<C, engine::SceneObject>) {
      return Shown(c.Get());
    } else {
      return c && Shown(c->Owner());
    }
  }
};

using TabPageTest = TabPageTestBase<FirstHourTest>;
using TabPageScreenshotTest = TabPageTestBase<FirstHourScreenshotTest>;

}  // namespace tolve::test
