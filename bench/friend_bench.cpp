// The friend panel of the home screen. Aims:
//   OpenFriendList  `ratio` at most 1.5: the friend tab receiving a list of 25 friends, read from
//                   the reply's text, sorted, its first page of rows filled, laid out and drawn,
//                   against one of 5, timed by turns in the same open panel of the settled
//                   player's home. The call itself is left out, since the server's time is no
//                   part of the client's. `view_ratio` is that of the view's part alone: the
//                   reply read, the rows filled and the frame's step, where they are laid out

#include <fmt/core.h>

#include "drive/session.h"
#include "frame_cost.h"
#include "home/friend/my_friend_list_view.h"
#include "net/response/social.h"
#include "platform/json.h"
#include "platform/temp_folder.h"
#include "support/test_device.h"

namespace dovra {
namespace {

constexpr int kTurns = 20;

// A reply of that many friends, with names, styles, titles and logins that differ.
std::string FriendList(int friends) {
  std::string list;
  for (int i = 0; i < friends; ++i) {
    list += fmt::format(
        R"({}{{"id": {}, "name": "まもののともだち{}", "style_id": {}, "knighthood": {}, "lv": {},
              "friendship": {}, "trans_num": {}, "list_type_id": 1, "comment": "よろしくね",
              "last_date": "2024-06-10 {:02}:{:02}:00"}})",
        i ? "," : "", 1000 + i, i, 1 + i % 3, i % 6, 1 + i % 40, i * 7 % 300, i % 5, i % 24,
        i * 13 % 60);
  }
  return R"({"header": {"status": 0}, "friend_list_data": [)" + list + "]}";
}

struct FriendPanelOpen : TempFolder, drive::Session {
  FriendPanelOpen() : Session({.data_dir = path(), .player = sandbox::Preset::kSettled}) {
    Tap("@gameStartButton");
    Screen("MainScene");
    Run(3);
    Tap("友だち");
    Wait("ログイン順");
    Run(2);
  }
};

void OpenFriendList(benchmark::State& state) {
  FriendPanelOpen home;
  MyFriendListView& view = *world().Find<MyFriendListView>();
  const std::string many = FriendList(25), few = FriendList(5);
  platform::DrawList list;
  // A turn: the reply, then a frame. The view's part, up to the rows laid out, is timed on its own
  // too.
  const auto turn = [&](const std::string& reply, double& view_part) {
    return CpuSecondsOf([&] {
      view_part += CpuSecondsOf([&] {
        view.ResultFriendGetList(*ReadJson<response::FriendGetListData>(reply).friend_list_data);
        world().Step();
      });
      world().Draw(list, platform::window()->pixels_per_unit());
      platform::window()->Present(list);
    });
  };
  double view_many = 0, view_few = 0;
  for (int warm_up = 0; warm_up < 5; ++warm_up) turn(many, view_many), turn(few, view_few);

  double with_many = 0, with_few = 0;
  view_many = view_few = 0;
  int rows_of_many = 0;
  for (auto _ : state) {
    for (int i = 0; i < kTurns; ++i) {
      with_many += turn(many, view_many);
      rows_of_many = static_cast<int>(view.rows().size());
      with_few += turn(few, view_few);
    }
  }
  const double turns = static_cast<double>(state.iterations()) * kTurns;
  state.counters["ratio"] = with_many / with_few;
  state.counters["many_ms"] = with_many * 1000 / turns;
  state.counters["few_ms"] = with_few * 1000 / turns;
  state.counters["view_ratio"] = view_many / view_few;
  state.counters["rows_of_many"] = rows_of_many;
}
BENCHMARK(OpenFriendList)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dovra
