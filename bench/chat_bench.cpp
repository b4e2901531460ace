// The chat log of the friends' panel. Aims:
//   AppendLine  `ratio` at most 1.5: a new line and the frame that lays it out and draws it, in a
//               full log of 100 lines, against one in a full log of 10, timed by turns in one
//               world where both logs stand side by side. `step_ratio` is that of the frames'
//               steps alone, where the rows are measured and placed
//   AppendChatLine  the same with the rows of the friends' panel's chat, portraits and all

#include <fmt/core.h>

#include "frame_cost.h"
#include "home/chat/chat_log_item.h"
#include "home/chat/chat_view.h"
#include "net/trn/social.h"
#include "panels/list/chat_log.h"
#include "support/gallery.h"
#include "support/test_device.h"

namespace dovra {
namespace {

constexpr int kTurns = 20;

ChatLog& LoadLog(int lines, Vec2 anchor, RowPool::Template row) {
  using namespace skin;
  Widget log = Make<ChatLog>(std::move(row), lines);
  ChatLog& chat = *log.node().Get<ChatLog>();
  world().LoadScene(fmt::format("Log{}", lines),
                    Screen(Layer::Panels, Inset(std::move(log)).Size(540, 560).At(anchor, 0, 0)));
  return chat;
}

// Names and lengths change from line to line, as in a real conversation.
constexpr const char* kWords[] = {
    "こんにちは！",
    "魔界の片すみの小さな家で、モンスターたちと暮らしています。よろしく",
    "きのうのおでかけで、古い森の奥深くまで行ってきました",
};

void SayInGallery(ChatLog& log, int said) {
  log.Append<GalleryLine>()->SetLine(fmt::format("まものの{}", said), kWords[said % 3],
                                     said % 4 == 0, said);
}

void SayInChat(ChatLog& log, int said) {
  auto line = std::make_shared<trn::ChatLogData>();
  line->user_id = said;
  line->name = fmt::format("まものの{}", said);
  line->style_id = said % 3 + 1;
  line->text = kWords[said % 3];
  line->created_at = "2026/12/29 12:00:00";
  line->my_flg = said % 4 == 0;
  log.Append<ChatLogItem>()->SetView(std::move(line));
}

void MeasureAppend(benchmark::State& state, const RowPool::Template& row,
                   void (*Say)(ChatLog&, int)) {
  ChatLog& small = LoadLog(10, kLeft, row);
  ChatLog& large = LoadLog(100, kRight, row);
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

void AppendLine(benchmark::State& state) {
  const TestDevice device;
  const platform::Window window({.headless = true});
  World world;
  MeasureAppend(state, [] { return Make<GalleryLine>(); }, SayInGallery);
}
BENCHMARK(AppendLine)->Iterations(10)->Unit(benchmark::kMillisecond);

void AppendChatLine(benchmark::State& state) {
  const TestDevice device;
  const platform::Window window({.headless = true});
  World world;
  // The view whose frames the rows take.
  Ref<ChatView> view;
  world.LoadScene("Chat", Make<ChatView>().Into(view).Hidden());
  MeasureAppend(state, Unowned([view] { return Make<ChatLogItem>(view); }), SayInChat);
}
BENCHMARK(AppendChatLine)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dovra
