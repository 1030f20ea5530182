// The benchmarks read the assets of the build they belong to, unless
// TOLVE_ASSETS names another folder: set before any benchmark runs.

#include <cstdlib>

namespace {
const bool kAssetFolderSet = setenv("TOLVE_ASSETS", TOLVE_BENCH_ASSET_DIR, 0) == 0;
}  // namespace
