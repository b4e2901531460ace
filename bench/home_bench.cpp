// The home screen of the whole client. Aims:
//   FullestRoom   `batches` at most 60
//   MansionMap    `own_ratio` and `device_ratio` at most 1.5: a frame of the home with the house
//                 map open, thirty rooms on five floors, against one without it, timed by turns
//   FullestRoomInEditor/shown:N
//                 `own_ratio` and `device_ratio` at most 1.5: a frame of the layout editor over the
//                 fullest room, with nothing more (0), its furniture list open (1) or a piece's
//                 ring open (2), against one of that room at home, timed by turns
//   ScreenChanges after 200 changes no more nodes or tasks, and at most 5 % more memory, than
//                 after 10
//   GachaReveal   `own_ratio` and `batch_ratio` at most 1.5: a frame in the middle of a reveal of
//                 the gacha's draw effect, against one of the fullest room at home
// The memory of the home is measured in window_bench, against a bare window.

#include <unistd.h>

#include <fstream>
#include <functional>

#include "drive/script.h"
#include "drive/session.h"
#include "engine/frame_clock.h"
#include "engine/scheduler.h"
#include "frame_cost.h"
#include "skin/pictures.h"
#include "support/test_device.h"

namespace dovra {
namespace {

double ResidentMegabytes() {
  long total = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> total >> resident;
  return static_cast<double>(resident) * getpagesize() / 1e6;
}

int CountNodes(const std::vector<std::unique_ptr<Node>>& nodes) {
  int count = 0;
  for (const auto& node : nodes) count += 1 + CountNodes(node->children());
  return count;
}

void Present() {
  platform::DrawList list;
  world().Draw(list, platform::window()->pixels_per_unit());
  platform::window()->Present(list);
}

// Every frame is drawn, as in the game: the driver frees a texture only some frames after its
// last use.
class Presenter : public Component {
  void LateUpdate() override { Present(); }
};

// A player who has come home through the title.
struct AtHome : TempFolder, drive::Session {
  explicit AtHome(sandbox::Preset player) : Session({.data_dir = path(), .player = player}) {
    world().LoadScene("Presenter", Widget().With<Presenter>());
    Go("@gameStartButton", "MainScene");
    Run(3);
  }

  void Go(const std::string& button, const std::string& screen) {
    Tap(button);
    Screen(screen);
  }

  void VisitQuestBoard() {
    // What ends meanwhile, such as a job of the workshop, is told in a dialog over the home.
    for (int frame = 0; frame < 60 * kFramesPerSecond && !CanTap("@questIcon"); ++frame) {
      CanTap("@dialogOk") ? Tap("@dialogOk") : Step();
    }
    Go("@questIcon", "QuestScene");
    while (!CanTap("@backHomeButton")) CanTap("@BrackButon") ? Tap("@BrackButon") : Step();
    Go("@backHomeButton", "MainScene");
  }
};

void FullestRoom(benchmark::State& state) {
  const AtHome home(sandbox::Preset::kCrowded);
  world().UnloadScene("Presenter");
  MeasureFrames(state);
}
BENCHMARK(FullestRoom)->Iterations(300)->Unit(benchmark::kMillisecond)->UseRealTime();

// Blocks of frames of a screen and of the home by turns, so that both meet the same load; `open`
// goes from the home to that screen and `close` back.
void ByTurns(benchmark::State& state, AtHome& home, const std::function<void()>& open,
             const std::function<void()>& close) {
  world().UnloadScene("Presenter");
  platform::DrawList list;
  const auto time_frames = [&](FrameCost& sum) {
    for (int frame = 0; frame < 10; ++frame) TimeFrame(list);
    for (int frame = 0; frame < 100; ++frame) {
      const FrameCost time = TimeFrame(list);
      sum.own += time.own;
      sum.device += time.device;
    }
  };
  FrameCost with_screen, at_home;
  for (auto _ : state) {
    open();
    home.Run(2);
    time_frames(with_screen);
    close();
    home.Run(2);
    time_frames(at_home);
  }
  const double frames = 100.0 * state.iterations();
  state.counters["own_ms"] = with_screen.own * 1000 / frames;
  state.counters["device_ms"] = with_screen.device * 1000 / frames;
  state.counters["home_own_ms"] = at_home.own * 1000 / frames;
  state.counters["home_device_ms"] = at_home.device * 1000 / frames;
  state.counters["own_ratio"] = with_screen.own / at_home.own;
  state.counters["device_ratio"] = with_screen.device / at_home.device;
}

// The ground floor shows six rooms among their free places.
void MansionMap(benchmark::State& state) {
  AtHome home(sandbox::Preset::kMansion);
  ByTurns(
      state, home,
      [&] {
        home.Tap("@moveRoomButton");
        home.Wait("30/30");
      },
      [&] {
        home.Tap("@closeNestPanel");
        home.Gone("30/30");
      });
}
BENCHMARK(MansionMap)->Iterations(8)->Unit(benchmark::kMillisecond);

// The editor leaves by やめる, which changes nothing.
void FullestRoomInEditor(benchmark::State& state) {
  AtHome home(sandbox::Preset::kCrowded);
  ByTurns(
      state, home,
      [&] {
        home.Tap("@mainMenuButton");
        home.Go("@mainLayoutButton", "LayoutScene");
        if (state.range(0) == 1) home.Tap("@furnitureListTab");
        // The ring follows its piece in every frame.
        if (state.range(0) == 2) home.Tap("@furniture40001");
      },
      [&] {
        if (state.range(0) == 2) home.Tap("@buttonCancel");
        home.Run(0.5);
        home.Go("@editCancelButton", "MainScene");
      });
}
BENCHMARK(FullestRoomInEditor)
    ->ArgName("shown")
    ->DenseRange(0, 2)
    ->Iterations(8)
    ->Unit(benchmark::kMillisecond);

void ScreenChanges(benchmark::State& state) {
  AtHome home(sandbox::Preset::kSettled);
  for (auto _ : state) {
    for (int changes = 2; changes <= 200; changes += 2) {
      home.VisitQuestBoard();
      if (changes != 10 && changes != 200) continue;
      home.Run(3);
      const std::string after = "_after_" + std::to_string(changes);
      state.counters["nodes" + after] = CountNodes(world().scenes());
      state.counters["tasks" + after] = world().scheduler().size();
      state.counters["mb" + after] = ResidentMegabytes();
    }
  }
}
BENCHMARK(ScreenChanges)->Iterations(1)->Unit(benchmark::kSecond);

// The fullest room, then each of a ten-draw's reveals from its second second on, then the room
// again: the draw is paid for with a purchase first.
void GachaReveal(benchmark::State& state) {
  AtHome home(sandbox::Preset::kCrowded);
  world().UnloadScene("Presenter");
  struct Sum {
    double own = 0;
    double batches = 0;
    int frames = 0;
  };
  platform::DrawList list;
  const auto time_frames = [&](Sum& sum, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      sum.own += TimeFrame(list).own;
      sum.batches += static_cast<double>(list.batches.size());
      ++sum.frames;
    }
  };
  Sum reveal, at_home;
  for (auto _ : state) {
    home.Run(2);
    time_frames(at_home, 150);
    drive::PlayScript(home, R"(
      tap @gachaButton
      screen ShopScene
      tap @nextArrowButton
      wait VEL召喚
      run 0.5
      tap @chargeButton
      tap @ageUnlimited
      tap VELの宝石箱
      tap @buyButton
      tap @dialogOk
      tap @storeBuy
      wait ご購入ありがとうございました！
      tap @dialogOk
      tap @closeProductPanel
      tap @secondPlayButtun
      tap @dialogOk
      gone VEL召喚)");
    for (int result = 0; result < 10; ++result) {
      home.Run(1);
      time_frames(reveal, 60);
      drive::PlayScript(home, "tap @closeEffectButton");
    }
    drive::PlayScript(home, R"(
      tap @closeGachaResult
      tap @backHomeButton
      screen MainScene)");
    home.Run(2);
    time_frames(at_home, 150);
  }
  state.counters["own_ms"] = reveal.own * 1000 / reveal.frames;
  state.counters["batches"] = reveal.batches / reveal.frames;
  state.counters["home_own_ms"] = at_home.own * 1000 / at_home.frames;
  state.counters["home_batches"] = at_home.batches / at_home.frames;
  state.counters["own_ratio"] = (reveal.own / reveal.frames) / (at_home.own / at_home.frames);
  state.counters["batch_ratio"] =
      (reveal.batches / reveal.frames) / (at_home.batches / at_home.frames);
}
BENCHMARK(GachaReveal)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dovra
