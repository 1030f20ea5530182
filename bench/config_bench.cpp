// Loading tables, against only reading the same files and splitting them
// into cells; the difference is the cost of the cell conversions. A 500-row
// table of mixed cells, and all the shipped tables as start-up loads them.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/config/ConfigRecords.h"
#include "core/config/CsvReader.h"
#include "core/config/GlobalConfig.h"
#include "core/config/TableLoader.h"
#include "core/config/TableNames.h"
#include "engine/assets/AssetRoot.h"

namespace {

using namespace TOLVE;

// One column of every kind the shipped tables use.
struct MixedData {
  static constexpr std::string_view kRecordName = "MixedData";
  std::string id;
  std::string name;
  std::int32_t level = 0;
  float chance = 0.f;
  Number hp;
  Currency price;
  std::vector<Currency> rewards;
  std::vector<std::string> lines;
  MissionType type = MissionType::yunyou;
  PaoShangEventOption option;

  // Ties each header name to the member it fills. The names have to match the header line that
  // TableRoot writes, so a new column needs a change here, in that header and in the row text.
  static constexpr auto Columns() {
    return std::tuple{Column("id", &MixedData::id),         Column("name", &MixedData::name),
                      Column("level", &MixedData::level),   Column("chance", &MixedData::chance),
                      Column("hp", &MixedData::hp),         Column("price", &MixedData::price),
                      Column("rewards", &MixedData::rewards), Column("lines", &MixedData::lines),
                      Column("type", &MixedData::type),     Column("option", &MixedData::option)};
  }
};

constexpr std::string_view kTable = "MixedBench.csv";

// Writes the table once; returns the folder that holds tables/.
const std::string& TableRoot() {
  // The static's initializer runs once, on the first call, and every later call gets the same
  // folder. The benchmarks call this before their loops, so writing the file is not timed.
  static const std::string root = [] {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tolve-config-bench";
    std::filesystem::create_directories(dir / "tables");
    // Truncating replaces a table left by an earlier run, so the file always matches the columns
    // above.
    std::ofstream out(dir / TableAssetPath(kTable), std::ios::binary | std::ios::trunc);
    out << "id,name,level,chance,hp,price,rewards,lines,type,option";
    for (int i = 0; i < 500; ++i) {
      // The line break comes before each row, so the file does not end in an empty line. The name
      // is quoted because it holds a comma. Row 8 starts row_8,"Row 8, the 8th",8,0.8,296 where
      // 296 is 8 * 37, and its last reward is xianyuanshi:1, from 8 % 7.
      out << "\nrow_" << i << ",\"Row " << i << ", the " << i << "th\"," << i << ",0." << (i % 100) << ","
          << (i * 37) << ",(lingshi:" << (100 + i) << "),(exp:" << i << ")#(lingshi:1.5Wan)#(xianyuanshi:" << i % 7
          << "),First line.#Second line " << i << ",liandan,(Go/Done/(yuanbao:" << i << ")#(exp:-" << i << "))";
    }
    // The stream is a local of this lambda, so it is flushed and closed on return, before a
    // benchmark can open the file.
    return dir.string();
  }();
  return root;
}

void BM_TableLoadMixed500(benchmark::State& state) {
  const TableSource source = FileTableSource(TableRoot());
  for (auto _ : state) {
    // Reads the file again on each pass, so the time covers reading, splitting and converting.
    // Freeing the rows at the end of the body counts as well.
    auto rows = LoadTable<MixedData>(source, kTable);
    benchmark::DoNotOptimize(rows.data());
  }
  // The 500 has to follow the row count in TableRoot, or the rate of rows per second comes out
  // wrong.
  state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_TableLoadMixed500)->Unit(benchmark::kMicrosecond);

void BM_TableReadAndSplit500(benchmark::State& state) {
  const TableSource source = FileTableSource(TableRoot());
  for (auto _ : state) {
    // Goes through the same source and the same path mapping as the full load, but stops at the
    // cells. Subtracting this time from BM_TableLoadMixed500 leaves the conversions.
    auto rows = CsvReader::Read(*source(TableAssetPath(kTable)));
    benchmark::DoNotOptimize(rows.data());
  }
  state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_TableReadAndSplit500)->Unit(benchmark::kMicrosecond);

void BM_ShippedTablesLoad(benchmark::State& state) {
  const TableSource source = FileTableSource(engine::AssetRoot().string());
  for (auto _ : state) {
    GlobalConfig::LoadAll(source);
    // LoadAll fills static tables and hands back no rows here, so the data pointer of one of them
    // is passed on as the visible result.
    benchmark::DoNotOptimize(GlobalConfig::ZhuXianConfig.data());
  }
}
BENCHMARK(BM_ShippedTablesLoad)->Unit(benchmark::kMicrosecond);

void BM_ShippedTablesReadAndSplit(benchmark::State& state) {
  const TableSource source = FileTableSource(engine::AssetRoot().string());
  for (auto _ : state) {
    // Walks the shared list of tables, so one added to kLoadOrder is read here without a change to
    // this loop.
    for (std::string_view table : TableNames::kLoadOrder) {
      auto rows = CsvReader::Read(*source(TableAssetPath(table)));
      benchmark::DoNotOptimize(rows.data());
    }
  }
}
BENCHMARK(BM_ShippedTablesReadAndSplit)->Unit(benchmark::kMicrosecond);

}  // namespace
