// The chat log of the friends' panel. Aims:
//   AppendLine  `ratio` at most 1.5: a new line and the frame that lays it out and draws it, in a
//               full log of 100 lines, against one in a full log of 10, timed by turns in one
//               world where both logs stand side by side. `step_ratio` is that of the frames'
//               steps alone, where the rows are measured and placed

#include <fmt/core.h>

#include "frame_cost.h"
#include "panels/list/chat_log.h"
#include "support/gallery.h"
#include "support/test_device.h"

namespace dovra {
namespace {

constexpr int kTurns = 20;

ChatLog& LoadLog(int lines, Vec2 anchor) {
  using namespace skin;
  Widget log = Make<ChatLog>([] { return Make<GalleryLine>(); }, lines);
  ChatLog& chat = *log.node().Get<ChatLog>();
  world().LoadScene(fmt::format("Log{}", lines),
                    Screen(Layer::Panels, Inset(std::move(log)).Size(540, 560).At(anchor, 0, 0)));
  return chat;
}

// Names and lengths change from line to line, as in a real conversation.
void Say(ChatLog& log, int said) {
  static constexpr const char* kWords[] = {
      "こんにちは！",
      "魔界の片すみの小さな家で、モンスターたちと暮らしています。よろしく",
      "きのうのおでかけで、古い森の奥深くまで行ってきました",
  };
  log.Append<GalleryLine>()->SetLine(fmt::format("まものの{}", said), kWords[said % 3],
                                     said % 4 == 0, said);
}

void AppendLine(benchmark::State& state) {
  const TestDevice device;
  const platform::Window window({.headless = true});
  World world;
  ChatLog& small = LoadLog(10, kLeft);
  ChatLog& large = LoadLog(100, kRight);
  int said = 0;
  for (int i = 0; i < 100; ++i) {
    if (i < 10) Say(small, said);
    Say(large, said++);
  }
  platform::DrawList list;
  for (int warm_up = 0; warm_up < 10; ++warm_up) TimeFrame(list);

  // A turn: the line, then a frame. Its step, where the rows are laid out, is timed on its own too.
  const auto turn = [&](ChatLog& log, double& step) {
    return CpuSecondsOf([&] {
      Say(log, said++);
      step += CpuSecondsOf([] { dovra::world().Step(); });
      dovra::world().Draw(list, platform::window()->pixels_per_unit());
      platform::window()->Present(list);
    });
  };
  double in_small = 0, in_large = 0, step_small = 0, step_large = 0;
  for (auto _ : state) {
    for (int i = 0; i < kTurns; ++i) {
      in_small += turn(small, step_small);
      in_large += turn(large, step_large);
    }
  }
  const double turns = static_cast<double>(state.iterations()) * kTurns;
  state.counters["ratio"] = in_large / in_small;
  state.counters["small_ms"] = in_small * 1000 / turns;
  state.counters["large_ms"] = in_large * 1000 / turns;
  state.counters["step_ratio"] = step_large / step_small;
  state.counters["large_lines"] = static_cast<double>(large.lines().size());
}
BENCHMARK(AppendLine)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dovra
