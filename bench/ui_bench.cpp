// A still frame of many UI nodes. Aims: no text layouts, no uploads and nothing drawn again, few
// batches, and 4,000 nodes at most 5 times the own time of 1,000.

#include <fmt/core.h>

#include "frame_cost.h"
#include "skin/kit.h"
#include "support/test_device.h"

namespace dovra {
namespace {

// Pages of 250 cards lie over one another, so that every node is on screen at its true size.
Widget Page() {
  using namespace skin;
  std::vector<Widget> cards;
  for (int i = 0; i < 250; ++i) {  // four nodes each
    cards.push_back(
        Card(Row(Icon("zec", 20), Label(fmt::format("魔{}", i), kSmall)).Spacing(0)).Padding(2, 2));
  }
  return Grid(14, std::move(cards)).Spacing(2).Fill();
}

void StillFrame(benchmark::State& state) {
  const TestDevice device;
  const platform::Window window({.headless = true});
  World world;
  for (int nodes = 0; nodes < state.range(0); nodes += 1000) world.LoadScene("Page", Page());
  MeasureFrames(state);
}
BENCHMARK(StillFrame)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace dovra
