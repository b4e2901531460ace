/*
 * Reads a drive script line by line and turns each command into calls on a Session or the device.
 * PlayScript drops comments and blank lines, PlayLine takes the first word as the command and
 * finds its handler in kCommands, and the handler reads on from the same Arguments object, which
 * is used up from left to right. After a command the world is drawn once and pending exceptions
 * are raised, so that a fault shows at the line that caused it. An include goes through PlayScript
 * again, and a failure gains the number and text of its line on the way up.
 */
#include "drive/script.h"

#include <fmt/format.h>

#include <charconv>
#include <map>
#include <random>
#include <sstream>

#include "drive/names.h"
#include "drive/random_play.h"
#include "drive/session.h"
#include "drive/sight.h"
#include "engine/world.h"
#include "platform/draw_list.h"
#include "platform/files.h"
#include "platform/unicode.h"

namespace dovra::drive {
namespace {

using platform::Key;
using platform::Reachability;
using sandbox::DownloadFault;
using sandbox::Fault;

// What follows a command on its line.
class Arguments {
 public:
  explicit Arguments(std::string_view text) : rest_(Trim(text)) {}

  // Takes all that is left, spaces included, for a last argument such as a caption. The exchange
  // leaves rest_ empty, so a further call throws.
  std::string Rest() {
    if (rest_.empty()) throw DriveError("an argument is missing");
    return std::exchange(rest_, {});
  }
  // Splits at the first space and trims the remainder, so `a   b` yields a, then b. Since it goes
  // through Rest, it throws when nothing is left.
  std::string Word() {
    const std::string all = Rest();
    const size_t end = std::min(all.find(' '), all.size());
    rest_ = Trim(std::string_view(all).substr(end));
    return all.substr(0, end);
  }
  float Number() {
    const std::string word = Word();
    float number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // from_chars stops at the first character it cannot use. Only when the whole word was read
    // does `end` point to the string's terminating zero; for `12x` it points to the x, which
    // throws.
    if (error != std::errc() || *end != 0) throw DriveError("'" + word + "' is not a number");
    return number;
  }
  // Only an absent argument gives the fallback; a word that is not a number still throws.
  float NumberOr(float fallback) { return rest_.empty() ? fallback : Number(); }
  bool empty() const { return rest_.empty(); }

 private:
  std::string rest_;
};

void FailCall(Session& session, Arguments& arguments) {
  const std::string path = arguments.Word();
  const Fault fault = Named<Fault>(arguments.Word(), {{"silence", Fault::kSilence},
                                                      {"cut-off", Fault::kCutOff},
                                                      {"status", Fault::kHttpStatus},
                                                      {"refusal", Fault::kRefusal},
                                                      {"session", Fault::kSessionTimeout},
                                                      {"maintenance", Fault::kMaintenance},
                                                      {"noise", Fault::kUndecipherable},
                                                      {"hollow", Fault::kHollow}});
  session.server().FailCall(path == "*" ? "" : path, fault, arguments.NumberOr(1));
}

void FailDownload(Session& session, Arguments& arguments) {
  const std::string name = arguments.Word();
  const auto fault =
      Named<DownloadFault>(arguments.Word(), {{"missing", DownloadFault::kNotFound},
                                              {"cut-off", DownloadFault::kCutOff},
                                              {"truncated", DownloadFault::kTruncated},
                                              {"corrupt", DownloadFault::kCorrupt}});
  session.server().FailDownload(name == "*" ? "" : name, fault, arguments.NumberOr(1));
}

void ControlServer(Session& session, Arguments& arguments) {
  // Named picks a function by the word and the trailing call runs it, so an unknown word throws
  // before the server is touched.
  Named<void (*)(Session&)>(
      arguments.Word(),
      {{"down", [](Session& s) { s.server().StopListening(); }},
       {"up", [](Session& s) { s.server().ResumeListening(); }},
       {"restart", [](Session& s) { s.RestartServer(); }},
       {"maintenance", [](Session& s) { s.server().SetMaintenance(true); }},
       {"open", [](Session& s) { s.server().SetMaintenance(false); }},
       {"lucky", [](Session& s) { s.server().ForceReincarnation(true); }},
       {"unlucky", [](Session& s) { s.server().ForceReincarnation(false); }}})(session);
}

void ControlStore(Session& session, Arguments& arguments) {
  using sandbox::store::InitAnswer;
  using sandbox::store::PaymentAnswer;
  // Asked for first, so that these commands all throw when the session uses a server from outside.
  sandbox::store::Store& store = session.store();
  const std::string what = arguments.Word();
  if (what == "init") {
    store.AnswerInitialization(
        Named<InitAnswer>(arguments.Word(), {{"ready", InitAnswer::kReady},
                                             {"unavailable", InitAnswer::kPurchasingUnavailable},
                                             {"no-products", InitAnswer::kNoProductsAvailable},
                                             {"unknown-app", InitAnswer::kAppNotKnown},
                                             {"silent", InitAnswer::kSilence}}));
  } else if (what == "pay") {
    const auto answer =
        Named<PaymentAnswer>(arguments.Word(), {{"paid", PaymentAnswer::kPaid},
                                                {"declined", PaymentAnswer::kDeclined},
                                                {"unavailable", PaymentAnswer::kUnavailable},
                                                {"awaiting", PaymentAnswer::kAwaiting}});
    store.AnswerPayment(answer, arguments.NumberOr(1));
  } else if (what == "pay-awaiting") {
    store.PayAwaiting();
  } else {
    throw DriveError("'" + what + "' is none of: init pay pay-awaiting");
  }
}

void SetNetwork(Session&, Arguments& arguments) {
  platform::device().system().set_reachability(
      Named<Reachability>(arguments.Word(), {{"none", Reachability::kNone},
                                             {"carrier", Reachability::kCarrierData},
                                             {"local", Reachability::kLocalNetwork}}));
}

void Drag(Session& session, Arguments& arguments) {
  // Read in a statement of its own, because the order in which a call's arguments are evaluated is
  // unspecified and the two words could change places.
  const std::string from = arguments.Word();
  session.Drag(from, arguments.Word());
}

void PressKey(Session& session, Arguments& arguments) {
  const Key key =
      Named<Key>(arguments.Word(), {{"enter", Key::Enter}, {"backspace", Key::Backspace}});
  // The number is cut to a whole one: 2.9 presses twice, and 0 or less presses nothing.
  for (int times = arguments.NumberOr(1); times > 0; --times) session.PressKey(key);
}

// Taps the first target whenever it can, until the second can be pressed: for reading a story.
void TapUntil(Session& session, Arguments& arguments) {
  // The target is a single word, while the goal takes the rest of the line and may contain spaces.
  const std::string target = arguments.Word();
  const std::string goal = arguments.Rest();
  session.WaitUntil("to press " + goal, [&] {
    // Tested first, so that the wait ends without another tap on the target once the goal can be
    // pressed.
    if (session.CanTap(goal)) return true;
    if (session.CanTap(target)) session.Tap(target);
    return false;
  });
}

std::string Nothing() { return {}; }

std::string Noise() {
  std::string bytes(256, 0);
  // The fixed seed gives the same 256 bytes on each run, so a failure that they cause can be
  // repeated.
  std::mt19937 dice(1);
  for (char& byte : bytes) byte = char(dice());
  return bytes;
}

// Damages files of the data folder while the client is away: `restart noise .prefs empty x`.
void Restart(Session& session, Arguments& arguments) {
  // All damages are worked out before the client stops, so a wrong word throws while it still
  // runs. They are written between stop and start: what the client saves on its way out cannot
  // overwrite them, and the next start finds them.
  std::vector<std::pair<std::string, std::string>> damages;
  while (!arguments.empty()) {
    const auto damage =
        Named<std::string (*)()>(arguments.Word(), {{"empty", Nothing}, {"noise", Noise}});
    const std::string name = arguments.Word();
    if (name.find('/') != name.npos) throw DriveError("name a file of the data folder");
    damages.emplace_back(session.data_dir() + "/" + name, damage());
  }
  session.Restart([&] {
    for (const auto& [path, bytes] : damages) platform::WriteFile(path, bytes);
  });
}

void SkipHours(Session&, Arguments& arguments) {
  // Fractions count, so 0.5 is half an hour. The session's own sandbox follows, as it takes its
  // time from the running client.
  platform::device().clock().Advance(TimeSpan::FromHours(arguments.Number()));
}

void ExpectDisabled(Session& session, Arguments& arguments) {
  const std::string target = arguments.Rest();
  // Without this check a misspelt name, which nothing can tap, would pass as disabled. For an
  // @name a hidden node is enough.
  if (!IsThere(target)) throw DriveError("there is no such target");
  if (session.CanTap(target)) throw DriveError("it can be pressed");
}

using Command = void (*)(Session&, Arguments&);

// Lambdas without captures convert to the Command pointer, so short handlers can stand in the
// table. Each handler takes the arguments it needs, and PlayLine does not look at what is left
// over.
const std::map<std::string, Command> kCommands = {
    {"screen", [](Session& s, Arguments& a) { s.Screen(a.Rest()); }},
    {"wait", [](Session& s, Arguments& a) { s.Wait(a.Rest()); }},
    {"gone", [](Session& s, Arguments& a) { s.Gone(a.Rest()); }},
    {"disabled", ExpectDisabled},
    {"tap", [](Session& s, Arguments& a) { s.Tap(a.Rest()); }},
    {"tap-until", TapUntil},
    {"hold", [](Session& s, Arguments& a) { s.Hold(a.Rest()); }},
    {"drag", Drag},
    {"carry",
     [](Session& s, Arguments& a) {
       const std::string from = a.Word();
       s.Carry(from, a.Word());
     }},
    {"wheel", [](Session& s, Arguments& a) { s.Wheel(a.Number()); }},
    {"type", [](Session& s, Arguments& a) { s.Type(a.Rest()); }},
    {"key", PressKey},
    {"random", [](Session& s, Arguments& a) { PlayAtRandom(s, a.Number()); }},
    {"run", [](Session& s, Arguments& a) { s.Run(a.Number()); }},
    {"texts", [](Session& s, Arguments&) { fmt::print("{}\n", fmt::join(s.Texts(), "\n")); }},
    {"tree", [](Session& s, Arguments&) { fmt::print("{}", s.Tree()); }},
    {"where",
     [](Session& s, Arguments& a) {
       const Vec2 point = s.Where(a.Rest());
       fmt::print("{:.0f},{:.0f}\n", point.x, point.y);
     }},
    {"shot", [](Session& s, Arguments& a) { s.Shot(a.Rest()); }},
    {"restart", Restart},
    {"skip-hours", SkipHours},
    {"network", SetNetwork},
    {"server", ControlServer},
    {"store", ControlStore},
    {"fail", FailCall},
    {"fail-download", FailDownload},
};

void PlayLine(Session& session, const std::string& line, const std::string& folder) {
  Arguments arguments(line);
  const std::string name = arguments.Word();
  if (name == "include") {
    // The same folder is passed on, so an include within an included script is also looked up
    // there. The early return skips the draw and the check below, which the included commands have
    // already had.
    return PlayScript(session, platform::ReadFile(folder + "/" + arguments.Rest()), folder);
  }
  const auto command = kCommands.find(name);
  if (command == kCommands.end()) throw DriveError("there is no such command");
  command->second(session, arguments);
  // Frames draw nothing here, so a fault in drawing would otherwise go unseen.
  platform::DrawList list;
  world().Draw(list, 1);
  // Comes after the draw, so that exceptions from the command and from drawing are both reported
  // against this line.
  session.CheckForExceptions();
}

}  // namespace

void PlayScript(Session& session, const std::string& script, const std::string& folder) {
  std::istringstream lines(script);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    // Counted before anything is skipped, so that the number matches the line in the script.
    ++number;
    // After a command only a # with a space on both sides begins a comment: `tap Shop # opens it`
    // becomes `tap Shop`, while `tap #3` stays whole. Without a match, find gives npos and substr
    // keeps the full line.
    line = std::string(Trim(line.substr(0, line.find(" # "))));
    if (line.empty() || line.starts_with('#')) continue;
    try {
      PlayLine(session, line, folder);
    } catch (const std::exception& error) {
      throw DriveError(fmt::format("line {}: {}: {}", number, line, error.what()));
    }
  }
}

}  // namespace dovra::drive
