// Parsing and indexing 8 MB of master data should cost at most 3 times the bare parse, and 4 times
// the rows at most 5 times as much.

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include "allocator.h"
#include "content/master/master_data.h"
#include "generated_master.h"
#include "stopwatch.h"

namespace dovra {
namespace {

void LoadMasterData(benchmark::State& state, bool fresh_memory) {
  SetAllocator(fresh_memory);
  const std::string json = GenerateMasterJson(kItemsFor8MB);
  const std::string fourfold_json = GenerateMasterJson(4 * kItemsFor8MB);
  const auto time_load = [&](const std::string& text) {
    const double seconds = SecondsOf([&] { MasterData::Load(text); });
    if (!MasterData::isInit()) state.SkipWithError("the generated master data is faulty");
    MasterData::Reset();
    return seconds;
  };

  time_load(fourfold_json);  // so that there is memory to recycle
  double bare = 0, load = 0, fourfold = 0;
  for (auto _ : state) {
    bare += SecondsOf([&] {
      simdjson::dom::parser parser;
      benchmark::DoNotOptimize(parser.parse(json).error());
    });
    const double seconds = time_load(json);
    state.SetIterationTime(seconds);
    load += seconds;
    fourfold += time_load(fourfold_json);
  }
  state.counters["megabytes"] = json.size() / 1e6;
  state.counters["times_bare_parse"] = load / bare;
  state.counters["fourfold_rows"] = fourfold / load;
}
BENCHMARK_CAPTURE(LoadMasterData, fresh_memory, true)->UseManualTime()->Iterations(20);
BENCHMARK_CAPTURE(LoadMasterData, recycled_memory, false)->UseManualTime()->Iterations(20);

}  // namespace
}  // namespace dovra
