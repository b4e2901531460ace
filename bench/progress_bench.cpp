// The progress panel of the home screen, with 30 running workshop jobs. Aims:
//   TickingCountdowns  `ratio` at most 1.5: a frame of the open panel whose countdowns run,
//                      over one of the same panel with its countdowns stopped; and
//                      `stopped_layouts_per_second` 0 and `layouts_per_changed_time` a small
//                      constant: only the time of each row on the page is laid out again, once
//                      a second, when its text changes

#include "activities/progress/prosess_right_panel.h"
#include "core/game_clock.h"
#include "data/dovra_data_manager.h"
#include "data/timer_manager.h"
#include "drive/session.h"
#include "engine/text/text_layout.h"
#include "engine/ui/countdown.h"
#include "frame_cost.h"
#include "platform/temp_folder.h"

namespace dovra {
namespace {

constexpr int kJobs = 30;
constexpr int kFramesPerPhase = 30;  // one second of the game

struct AtHome : TempFolder, drive::Session {
  AtHome() : Session({.data_dir = path(), .player = sandbox::Preset::kSettled}) {
    Tap("@gameStartButton");
    Screen("MainScene");
    Run(3);
  }
};

// Jobs of the sample's first make recipe, ending some hours from now, a second apart.
void StartJobs() {
  const Ref<DovraDataManager> store = DovraDataManager::instance();
  const DateTime now = GameClock::NowTime();
  for (int id = 1; id <= kJobs; ++id) {
    auto job = std::make_shared<trn::MakingData>(trn::MakingData{
        .id = 9000 + id,
        .making_type = ConstSetting::RecipeType::Make,
        .recipe_mst_item_id = 1300000,
        .target_recipe_id = 1,
        .end_date = (now + TimeSpan::FromSeconds(3 * 3600 + id)).ToString("yyyy-MM-dd HH:mm:ss")});
    store->MakingData()[job->id] = job;
    TimerManager::instance()->AddTimerData(*job);
  }
}

Ref<ProsessRightPanel> FindPanel() {
  for (const auto& scene : world().scenes()) {
    if (const auto panel = scene->GetInChildren<ProsessRightPanel>()) return panel;
  }
  return nullptr;
}

std::vector<Ref<ui::Countdown>> Countdowns(const Node& node) {
  std::vector<Ref<ui::Countdown>> found;
  if (const auto countdown = node.Get<ui::Countdown>(); countdown && node.active()) {
    found.push_back(countdown);
  }
  for (const auto& child : node.children()) {
    for (auto& more : Countdowns(*child)) found.push_back(std::move(more));
  }
  return found;
}

void TickingCountdowns(benchmark::State& state) {
  AtHome home;
  StartJobs();
  home.Tap("@progressIcon");
  home.Tap("@tab0");
  home.Run(1);
  const Ref<ProsessRightPanel> panel = FindPanel();

  platform::DrawList list;
  const auto frame = [&] {
    world().Step();
    world().Draw(list, platform::window()->pixels_per_unit());
    platform::window()->Present(list);
  };
  double ticking = 0, stopped = 0;
  long layouts = 0, others = 0;
  for (auto _ : state) {
    // The rows count again from the jobs' ends.
    panel->RefreshList();
    home.Run(1);
    const long before = TextLayout::made_count();
    ticking += CpuSecondsOf([&] {
      for (int i = 0; i < kFramesPerPhase; ++i) frame();
    });
    layouts += TextLayout::made_count() - before;

    for (const auto& countdown : Countdowns(panel->node())) countdown->Stop();
    const long still = TextLayout::made_count();
    stopped += CpuSecondsOf([&] {
      for (int i = 0; i < kFramesPerPhase; ++i) frame();
    });
    others += TextLayout::made_count() - still;
  }
  state.counters["ratio"] = ticking / stopped;
  state.counters["frame_ms"] = ticking * 1000 / (state.iterations() * kFramesPerPhase);
  state.counters["layouts_per_second"] = static_cast<double>(layouts) / state.iterations();
  // A changed text is measured and then fitted, so this is more than one.
  state.counters["layouts_per_changed_time"] =
      static_cast<double>(layouts) / state.iterations() / Countdowns(panel->node()).size();
  state.counters["stopped_layouts_per_second"] = static_cast<double>(others) / state.iterations();
  state.counters["rows"] = static_cast<double>(Countdowns(panel->node()).size());
}
BENCHMARK(TickingCountdowns)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dovra
