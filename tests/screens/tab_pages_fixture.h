#pragma once
// The game scene with the shipped tables and the real screens, for the
// tests of the main screen's tab pages (wandering, training, secret realms,
// store) and the treasure hunt: a returning player past the tutorial (unless
// the test says otherwise) at a realm level and with balances chosen by the
// test, and helpers to select a tab page, reach its rows, tap, scroll and
// read toasts.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/GameIds.h"
#include "core/config/GlobalConfig.h"
#include "core/controllers/ScreenNames.h"
#include "core/state/DataController.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "screens/main/GameUI.h"
#include "tests/screens/FirstHourFixture.h"

namespace tolve::test {

inline constexpr int kWanderingTab = 1;
inline constexpr int kTrainingTab = 2;
inline constexpr int kSecretRealmTab = 3;
inline constexpr int kStoreTab = 4;

template <class Base>
class TabPageTestBase : public Base {
 protected:
  using Base::harness_;

  // A balance saved before the game starts (or at any time).
  static void SetBalance(std::string_view id, std::int64_t amount) {
    DataController::Save(std::string(id), Number(amount));
  }
  static std::int64_t Balance(std::string_view id) { return DataController::GetAmount(id).rawValue; }

  // A returning player at the given realm level, past the tutorial unless
  // the plot says otherwise; the main screen is open and its opening
  // animation has settled.
  void Start(std::int64_t level = 10, std::int32_t plot = 6, std::int32_t step = 0) {
    SetBalance(Ids::kLevel, level);
    this->SaveAndStart(FirstHourTest::ReturningPlayer(plot, step));
    ASSERT_NE(Main(), nullptr);
    this->Seconds(0.5);
  }

  GameUI* Main() { return this->template Panel<GameUI>(Screens::kGameUI); }

  // Taps a tab button the way a player does.
  void SelectTab(int index) {
    ASSERT_TRUE(harness_->Tap(Main()->panelBtns.at(static_cast<std::size_t>(index))->Owner()->Path()));
    harness_->StepFrames(1);
  }

  // The live rows under a container, in order.
  template <class Row>
  static std::vector<Row*> RowsIn(engine::SceneObject* container) {
    std::vector<Row*> out;
    if (!container) return out;
    for (Row* row : container->template GetComponentsInChildren<Row>(true)) {
      if (!row->Owner()->IsBeingDestroyed()) out.push_back(row);
    }
    return out;
  }
  template <class Row>
  std::vector<Row*> Rows(int page) {
    return RowsIn<Row>(Main()->panels.at(static_cast<std::size_t>(page)).Get());
  }

  // A real tap at the middle of a control, then a frame. The control must
  // be active and the first thing a touch there meets (itself or a part of
  // it): rows share their paths, so this taps the object, not a path.
  void Tap(engine::SceneObject* control) {
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(control->ActiveInHierarchy()) << control->Path() << " is not active";
    engine::UiLayout::Run();
    const engine::Vec2 centre = control->GetTransform().WorldBounds().Center();
    engine::SceneObject* hit = engine::Input::Raycast(centre);
    bool inside = false;
    for (engine::SceneObject* o = hit; o; o = o->Parent()) inside = inside || o == control;
    ASSERT_TRUE(inside) << "a touch on " << control->Path() << " meets " << (hit ? hit->Path() : "nothing");
    harness_->TapAt(centre);
    harness_->StepFrames(1);
  }
  // A tap at the middle of a control whatever covers it, then a frame (for
  // checking that something over it takes the touch).
  void TapOver(engine::SceneObject* control) {
    ASSERT_NE(control, nullptr);
    engine::UiLayout::Run();
    harness_->TapAt(control->GetTransform().WorldBounds().Center());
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

  // Scrolls the list of a tab page to its bottom (0) or top (1).
  void ScrollPage(int page, float position) {
    engine::SceneObject* container = Main()->panels.at(static_cast<std::size_t>(page)).Get();
    auto* scroll = container ? container->template GetComponentInChildren<engine::ScrollView>(true) : nullptr;
    ASSERT_NE(scroll, nullptr);
    scroll->SetNormalizedPosition(position);
    harness_->StepFrames(1);
  }

  // The toast showing now and those waiting behind it.
  std::vector<std::string> Toasts() { return this->Controller().ToastTexts(); }
  // Lets the toasts of a step slide away, so the next step's are its own.
  void ClearToasts() {
    this->Controller().DismissToasts();
    for (engine::SceneObject* c : this->SafeArea()->Children()) {
      if (c->Name() == "Toast") engine::Destroy(c);
    }
    harness_->StepFrames(1);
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
using StorePagesTest = TabPageTest;
using StorePagesScreenshotTest = TabPageScreenshotTest;

}  // namespace tolve::test
