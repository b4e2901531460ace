// What the sandbox keeps of the mail that players send. Aims:
//   CallsBesideSentMail  every `*_ratio` at most 1.5: a call after the sender has sent 1,500 mails
//                        of one ZEC, against the same call in a sandbox where nobody has sent
//                        any, timed by turns in one run. The calls are the full load and the
//                        friend list, of the sender and of another player who is not its friend.
//                        Both sandboxes keep their accounts in a folder, as a played one does.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "sandbox/accounts.h"
#include "sandbox/calls/call.h"
#include "sandbox/content.h"
#include "sandbox/game/presets.h"
#include "stopwatch.h"

namespace sandbox {
namespace {

namespace fs = std::filesystem;

constexpr int kTurns = 10;
constexpr int kMails = 1500;
constexpr Seconds kWednesdayNoon = 1775044800;

// Answers calls as the server does, without the wire, on a clock that stands still.
class Sandbox {
 public:
  explicit Sandbox(const std::string& name)
      : folder_(fs::temp_directory_path() / (name + "-" + std::to_string(getpid()))),
        content_(DOVRA_CONTENT_DIR),
        accounts_((fs::remove_all(folder_), folder_.string())),
        sender(Settled()),
        other(Settled()) {}
  ~Sandbox() { fs::remove_all(folder_); }

  int Settled() {
    const int user_id = accounts_.Register().user_id;
    accounts_.Update(user_id, [&](World& world, Neighbours& neighbours) {
      ApplyPreset({content_.master(), world, now_, &neighbours}, Preset::kSettled);
    });
    Call(user_id, "/main/get_data_user");
    return user_id;
  }

  // The reply as the wire would carry it.
  std::string Call(int user_id, const std::string& path,
                   const nlohmann::json& request = nlohmann::json::object()) {
    nlohmann::json reply;
    const Arguments arguments(request);
    accounts_.Update(user_id, [&](World& world, Neighbours& neighbours) {
      const Game game{content_.master(), world, now_, &neighbours};
      CatchUp(game);
      reply = FindHandler(path)({game, arguments, [](int) { return true; }, trust_, accounts_});
    });
    return reply.dump();
  }

  void SendMail(int to, int count) {
    for (int i = 0; i < count; ++i) {
      Call(sender, "/post/send_zec", {{"user_id", to}, {"mes", "おこづかい"}, {"zec", 1}});
    }
  }
  int FirstFriend() {
    return nlohmann::json::parse(Call(sender, "/friend/get_list", {{"type", 1}}))
        .at("friend_list_data")
        .at(0)
        .at("id");
  }

 private:
  fs::path folder_;
  Content content_;
  Accounts accounts_;
  StoreTrust trust_;
  Date now_{kWednesdayNoon};

 public:
  const int sender;
  const int other;
};

void CallsBesideSentMail(benchmark::State& state) {
  Sandbox quiet("mail-bench-quiet"), busy("mail-bench-busy");
  busy.SendMail(busy.FirstFriend(), kMails);

  const nlohmann::json friends = {{"type", 1}};
  struct Measure {
    const char* name;
    bool of_sender;
    const char* path;
    nlohmann::json request;
    double quiet = 0, busy = 0;
  };
  Measure measures[] = {
      {"sender_load", true, "/main/get_data_user", nlohmann::json::object()},
      {"sender_friends", true, "/friend/get_list", friends},
      {"other_load", false, "/main/get_data_user", nlohmann::json::object()},
      {"other_friends", false, "/friend/get_list", friends},
  };
  const auto turn = [&](Measure& measure) {
    for (Sandbox* sandbox : {&quiet, &busy}) {
      const int user_id = measure.of_sender ? sandbox->sender : sandbox->other;
      const double seconds = dovra::CpuSecondsOf(
          [&] { benchmark::DoNotOptimize(sandbox->Call(user_id, measure.path, measure.request)); });
      (sandbox == &quiet ? measure.quiet : measure.busy) += seconds;
    }
  };
  for (Measure& measure : measures) turn(measure);
  for (Measure& measure : measures) measure.quiet = measure.busy = 0;
  for (auto _ : state) {
    for (int i = 0; i < kTurns; ++i) {
      for (Measure& measure : measures) turn(measure);
    }
  }
  const double turns = static_cast<double>(state.iterations()) * kTurns;
  for (const Measure& measure : measures) {
    const std::string name = measure.name;
    state.counters[name + "_ratio"] = measure.busy / measure.quiet;
    state.counters[name + "_ms"] = measure.busy * 1000 / turns;
  }
}
BENCHMARK(CallsBesideSentMail)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sandbox
