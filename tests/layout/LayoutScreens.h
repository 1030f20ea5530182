#pragma once
// The screens the layout tests walk, by name, with the templates each one
// must show: the check of a screen fails when one of them is missing, and
// the coverage test fails when a template of the game is in no screen.

#include <string_view>
#include <vector>

namespace tolve::test {

struct LayoutScreen {
  std::string_view name;
  std::vector<std::string_view> templates;
};

const std::vector<LayoutScreen>& LayoutScreens();
const LayoutScreen* FindLayoutScreen(std::string_view name);

}  // namespace tolve::test
