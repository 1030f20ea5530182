// The screen and layout tests run on the shipped tables. They are read once
// before the first test of the process, so a test that looks at a table
// before its fixture starts the game scene (the realm that opens a trip, an
// area's enemies) sees the same rows whichever tests ran before it (CTest
// runs each test in a process of its own).

#include <gtest/gtest.h>

#include "core/config/GlobalConfig.h"
#include "core/config/TableLoader.h"
#include "engine/assets/AssetRoot.h"

namespace {

class ShippedTables : public ::testing::Environment {
 public:
  void SetUp() override { TOLVE::GlobalConfig::LoadAll(TOLVE::FileTableSource(engine::AssetRoot().string())); }
};

[[maybe_unused]] ::testing::Environment* const kShippedTables =
    ::testing::AddGlobalTestEnvironment(new ShippedTables);

}  // namespace
