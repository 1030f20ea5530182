// The one reader of the environment: a variable set to an empty text is not
// set, a switch is on only at "1", a number of seconds must be one whole,
// and every value is read afresh.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/base/Environment.h"

namespace {

constexpr engine::EnvironmentVariable kProbe{"TOLVE_ENVIRONMENT_TEST_PROBE", "a probe", "unset"};

class EnvironmentTest : public ::testing::Test {
 protected:
  ~EnvironmentTest() override { unsetenv(kProbe.name.data()); }
  static void Set(const char* value) {
    if (value) setenv(kProbe.name.data(), value, 1);
    else unsetenv(kProbe.name.data());
  }
};

TEST_F(EnvironmentTest, TextsSwitchesAndSeconds) {
  struct Case {
    const char* value;
    std::optional<std::string> text;
    bool flag;
    std::optional<float> seconds;
  };
  const Case cases[] = {
      {nullptr, std::nullopt, false, std::nullopt},
      {"", std::nullopt, false, std::nullopt},
      {"1", "1", true, 1.0f},
      {"0", "0", false, 0.0f},
      {"yes", "yes", false, std::nullopt},
      {"2.5", "2.5", false, 2.5f},
      {"-1", "-1", false, std::nullopt},
      {"3s", "3s", false, std::nullopt},
      {" 3", " 3", false, std::nullopt},
      {"nan", "nan", false, std::nullopt},
  };
  for (const Case& c : cases) {
    Set(c.value);
    const std::string label = c.value ? std::string("'") + c.value + "'" : "unset";
    EXPECT_EQ(engine::Environment::Text(kProbe), c.text) << label;
    EXPECT_EQ(engine::Environment::Flag(kProbe), c.flag) << label;
    EXPECT_EQ(engine::Environment::Seconds(kProbe), c.seconds) << label;
    EXPECT_EQ(engine::Environment::System(kProbe.name), c.text) << label;
  }
}

}  // namespace
