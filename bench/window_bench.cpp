// The real client in a window under Xvfb (scripts/bench.sh starts one), beside bare_window, a bare
// SDL window that presents 30 times a second. Both run at once, so that the machine's load falls on
// both alike. Aims, each in one run:
//   Title        `times_bare` of processor time at most 1.5
//   Home         `times_bare` at most 4, as a settled player; and as a settled and a crowded
//                player `extra_mb`, the resident memory (RSS, read alike for both) over that of
//                the bare window, at most 100, measured twice 15 seconds apart (`extra_mb_again`).
//                The client's own count of its heap follows, by owner, in megabytes: `heap_mb` in
//                all, and `pictures_mb` (decoded files), `rasters_mb` and `glyphs_mb` (the pixels
//                of textures, which a software renderer keeps in the client's memory),
//                `master_mb`, `bundles_mb` (archives held in memory) and `sounds_mb`.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/temp_folder.h"

extern char** environ;

namespace dovra {
namespace {

using namespace std::chrono_literals;

const std::string kBin = std::filesystem::canonical("/proc/self/exe").parent_path();

// A program of its own, ended with it.
class Process {
 public:
  // With `output`, its standard output goes there.
  explicit Process(std::vector<std::string> arguments, const std::string& output = "/dev/null") {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, (output + ".err").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~Process() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  pid_t pid() const { return pid_; }

  // Processor seconds of all its threads so far.
  double CpuSeconds() const {
    std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
    std::string field;
    double ticks = 0;
    for (int i = 1; i <= 15 && stat >> field; ++i) {
      if (i >= 14) ticks += std::stod(field);
    }
    return ticks / sysconf(_SC_CLK_TCK);
  }

  double ResidentMegabytes() const {
    std::ifstream statm("/proc/" + std::to_string(pid_) + "/statm");
    long total = 0, resident = 0;
    statm >> total >> resident;
    return static_cast<double>(resident) * getpagesize() / 1e6;
  }

 private:
  pid_t pid_ = 0;
};

int Run(const std::string& command) { return std::system(command.c_str()); }

std::string Read(const std::string& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator(file), {}};
}

// The client of a fresh player at the title, with its own sandbox.
struct Client {
  explicit Client(const std::string& player) {
    setenv("SDL_AUDIODRIVER", "none", 1);
    setenv("XDG_DATA_HOME", folder.path().c_str(), 1);
    const std::string data = folder / "dovra";
    // Made now, as ./play does: a folder from a day before would greet the player at home with
    // the outing's and the workshop's dialogs over the day's news, and the bench would measure
    // those, not the home.
    Run(kBin + "/dovra-drive --player " + player + " --data-dir " + data +
        " --start \"$(date '+%F %T')\" /dev/null");
    sandbox.emplace(std::vector<std::string>{kBin + "/dovra-sandbox", "--data-dir",
                                             data + "/sandbox", "--port", "0"},
                    folder / "sandbox.log");
    // Its first line names the game's address; the next one, that of its store.
    std::string url;
    for (int wait = 0; wait < 300 && url.empty(); ++wait) {
      const std::string said = Read(folder / "sandbox.log");
      const size_t end = said.find('\n');
      if (const size_t at = said.rfind(' ', end); end != said.npos && at != said.npos) {
        url = said.substr(at + 1, end - at - 1);
      }
      std::this_thread::sleep_for(100ms);
    }
    client.emplace(std::vector<std::string>{kBin + "/dovra", "--data-dir", data, "--server", url},
                   folder / "client.log");
    window = FindWindow("dovra");
  }

  // The window's id, once it shows.
  static std::string FindWindow(const std::string& name) {
    const std::string found = "/tmp/window_bench_" + std::to_string(getpid());
    Run("timeout 120 xdotool search --sync --onlyvisible --class " + name + " | head -1 > " +
        found);
    std::string id = Read(found);
    std::remove(found.c_str());
    return id.substr(0, id.find('\n'));
  }

  // The game start button, at the bottom of the canvas.
  void GoHome() const {
    Run("xdotool mousemove --window " + window + " 568 560 click 1");
    std::this_thread::sleep_for(15s);
  }

  TempFolder folder;
  std::optional<Process> sandbox;
  std::optional<Process> client;
  std::string window;
};

// Both processes' processor time over the same span, once things have settled.
void CompareCpu(benchmark::State& state, const Process& measured, const Process& bare) {
  constexpr auto kSpan = 15s;
  const double measured_start = measured.CpuSeconds();
  const double bare_start = bare.CpuSeconds();
  std::this_thread::sleep_for(kSpan);
  const double seconds = std::chrono::duration<double>(kSpan).count();
  const double client = (measured.CpuSeconds() - measured_start) / seconds;
  const double yardstick = (bare.CpuSeconds() - bare_start) / seconds;
  state.counters["cpu_pct"] = client * 100;
  state.counters["bare_cpu_pct"] = yardstick * 100;
  state.counters["times_bare"] = client / yardstick;
}

void Title(benchmark::State& state) {
  for (auto _ : state) {
    const Client game("settled");
    const Process bare({kBin + "/bare_window"}, game.folder / "bare.log");
    Client::FindWindow("bare");
    std::this_thread::sleep_for(10s);
    CompareCpu(state, *game.client, bare);
  }
}
BENCHMARK(Title)->Iterations(1)->Unit(benchmark::kSecond);

// The client's report of its heap, which it writes to its standard output when asked.
void CountOwners(benchmark::State& state, const Client& game) {
  kill(game.client->pid(), SIGUSR1);
  std::this_thread::sleep_for(2s);
  const std::string said = Read(game.folder / "client.log");
  const size_t at = said.rfind("memory:");
  if (at == said.npos) return;
  std::istringstream line(said.substr(at, said.find('\n', at) - at));
  for (const char* name : {"heap_mb", "pictures_mb", "rasters_mb", "glyphs_mb", "master_mb",
                           "bundles_mb", "sounds_mb"}) {
    double megabytes = 0;
    while (line && !(line >> megabytes)) {
      line.clear();
      line.ignore(1);
    }
    if (line) state.counters[name] = megabytes;
  }
}

void Home(benchmark::State& state, const char* player) {
  for (auto _ : state) {
    const Client game(player);
    std::this_thread::sleep_for(10s);
    game.GoHome();
    const Process bare({kBin + "/bare_window"}, game.folder / "bare.log");
    Client::FindWindow("bare");
    std::this_thread::sleep_for(3s);
    const double first = game.client->ResidentMegabytes() - bare.ResidentMegabytes();
    CompareCpu(state, *game.client, bare);
    state.counters["mb"] = game.client->ResidentMegabytes();
    state.counters["bare_mb"] = bare.ResidentMegabytes();
    state.counters["extra_mb"] = first;
    state.counters["extra_mb_again"] = state.counters["mb"] - state.counters["bare_mb"];
    CountOwners(state, game);
  }
}
BENCHMARK_CAPTURE(Home, settled, "settled")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Home, crowded, "crowded")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace dovra
