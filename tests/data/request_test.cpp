/*
 * Plays the game server for the request tests and reports what a reply changed. An HTTP server on
 * its own thread answers with the body a test prepared and records the request, while the managers
 * run on the test's thread. The mutex guards the prepared replies and the recorded request, which
 * both threads use. Facts flattens the player's data into named values, and Changes compares two
 * such snapshots.
 */
#include "data/request_test.h"

#include <fmt/ranges.h>
#include <httplib.h>

#include "core/crypter.h"
#include "data/requests/request_managers.h"
#include "net/protocol.h"
#include "net/response/social.h"
#include "net/response/startup.h"
#include "platform/crypto.h"
#include "support/test_store.h"

namespace dovra {
namespace {

// Encrypts the replies and travels with them in the SESSION_ID header, so the client can decrypt
// them.
constexpr char kIv[] = "0123456789abcdef";
constexpr char kLoginReply[] =
    R"({"header": {}, "login_date": "2024-06-10 12:00:00", "session_token": "t"})";

// The map is sorted by name, which gives Changes a stable word order. Names join a kind and an id,
// such as item2.
std::map<std::string, std::string> Facts() {
  DovraDataManager& store = *DovraDataManager::instance();
  std::map<std::string, std::string> facts;
  const auto note = [&](const std::string& name, const auto& value) {
    facts[name] = fmt::format("{}", value);
  };
  const auto note_each = [&](const std::string& name, const auto& records, auto describe) {
    for (const auto& [id, record] : records) note(name + std::to_string(id), describe(*record));
  };

  for (const bool visited : {false, true}) {
    const std::string whose = visited ? "their_" : "";
    note(whose + "player", store.GetPlayerData(visited)->name);
    note_each(whose + "monster", store.GetMonsters(visited), [](const trn::MonsterData& m) {
      return m.name + (m.name_flg ? "+named" : "") + (m.summon ? "+summon" : "") +
             (m.encroachment ? "+duty" : "") + (m.favorite_flg ? "+favorite" : "");
    });
  }
  note("zec", store.MoneyData().zec);
  note("max_map", store.GetPlayerData()->max_map);
  note("friends", store.GetPlayerData()->friend_num);
  note("used", store.GetMonsterUseCapacity());
  note("on_duty", store.MonsterEncroachmentNum());
  note("applications", store.FriendRequestCount());
  note("mails", store.PostReceiptCount());
  note("options",
       fmt::format("{:d}{:d}", store.UserSetting().search_flg, store.UserSetting().visit_flg));
  note_each("item", store.StackItemData(), [](auto& stack) { return stack.num; });
  note_each("piece", store.GetFurnituresData(),
            [](auto& piece) { return piece.mst_furniture_item_id; });
  note_each("room", store.GetRoomsData(),
            [](auto& room) { return fmt::format("{}/{}", room.name, room.user_monster_id); });
  note_each("boost", store.GetRoomFunctions(), [](auto& function) { return function.add_value; });
  note_each("comment", store.GetCommonData().CommentData,
            [](auto& entry) { return entry.comment; });
  note_each("away", store.ExplorationData(), [](auto& trip) { return trip.place_id; });
  note_each("job", store.MakingData(), [](auto& job) { return job.target_recipe_id; });
  for (const auto& [type, name] :
       {std::pair(TimerType::Make, "job"), std::pair(TimerType::Exploration, "away"),
        std::pair(TimerType::RoomFunction, "boost")}) {
    for (const auto& timer : TimerManager::instance()->GetTimerDataList(type)) {
      note(fmt::format("timer_{}{}", name, timer->TargetID()), "on");
    }
  }
  return facts;
}

}  // namespace

RequestTest::RequestTest() : server_(std::make_unique<httplib::Server>()) {
  server_->Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
    // Logins are answered before anything is recorded, so Sent keeps showing the request under
    // test.
    if (request.path == "/main/login") return response.set_content(kLoginReply, "application/json");

    const std::lock_guard lock(mutex_);
    std::string record = request.get_param_value("p");
    const auto answer = answers_.find(request.path);
    // A body set for this path by Answer wins over the reply of the current Exchange.
    std::string body = answer == answers_.end() ? reply_ : answer->second;
    // With a session the parameter arrives encrypted under the header's value, and the reply must
    // be encrypted too. It is sent as raw bytes, hence the decoding from Base64.
    if (request.has_header("session-id")) {
      record = Crypter::DecryptAESText(record, request.get_header_value("session-id"), false);
      body = platform::FromBase64(Crypter::EncryptAES(body, kIv));
      response.set_header("SESSION_ID", platform::ToBase64(kIv));
    }
    sent_ = request.path + " " + record;
    response.set_content(body, "application/json");
  });
  server_->set_tcp_nodelay(true);
  // Each connection closes after one request, so none stays open waiting for another.
  server_->set_keep_alive_max_count(1);
  // The system picks a free port. Binding comes before the thread starts because LoadPlayer needs
  // the number for its address.
  port_ = server_->bind_to_any_port("127.0.0.1");
  listener_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::yield();

  GlobalData::SetRegisterData("auth", "salt");
  LoadPlayer();
}

RequestTest::~RequestTest() {
  // Stopping ends the listening call; only then can the join return.
  server_->stop();
  listener_.join();
}

void RequestTest::LoadPlayer() {
  // Managers of an earlier load go first, so a test may call this again to simulate a restart.
  world_.UnloadScene("Managers");
  Load(skin::Area(
           Widget().With<CommunicationManager>().With<DovraDataManager>().With<TimerManager>(),
           RequestManagers()),
       "Managers");
  response::MainCheck check;
  check.base_adress_api = fmt::format("http://127.0.0.1:{}", port_);
  ASSERT_TRUE(Protocol::SetURL(check));
  ASSERT_TRUE(store().SetUserData(TestStore::FullLoad(), true));
  ASSERT_TRUE(store().SetUserData(ReadJson<response::FriendSelect>(kTestPlayerJson)));
  store().AddStackItemData(ConstSetting::StackItemID::MonsterRename, 2);
  store().AddStackItemData(ConstSetting::StackItemID::PlayerRename, 2);
  // Taken last, so the setup itself never shows up in Changes.
  facts_ = Facts();
}

bool RequestTest::Exchange(const Sender& send, const std::string& members, int status) {
  {
    const std::lock_guard lock(mutex_);
    // Status 0 with the member "money": {} gives {"header": {"status": 0},"money": {}}. Without
    // members the comma is left out.
    reply_ = fmt::format(R"({{"header": {{"status": {}}}{}{}}})", status,
                         members.empty() ? "" : ",", members);
  }
  std::optional<bool> outcome;
  // The callback is bound to this object, so it has to live until the wait below is over.
  const Object screen;
  const auto started = send(Bind(&screen, [&](CommunicationResponse response, bool data_state) {
    response_ = std::move(response);
    outcome = data_state;
    return Task();
  }));
  EXPECT_EQ(started, CommunicationBiginStatus::OK);
  // A failing status brings up a dialog, which is answered before waiting for the view step.
  if (status != 0) AnswerDialog();
  WaitUntil("for the view step", [&] { return outcome.has_value(); });
  return *outcome;
}

void RequestTest::Answer(const std::string& path, std::string body) {
  const std::lock_guard lock(mutex_);
  answers_[path] = std::move(body);
}

std::string RequestTest::Changes() {
  // The new snapshot becomes the base for the next call, so each change is reported once.
  const auto before = std::exchange(facts_, Facts());
  std::map<std::string, std::string> changed = facts_;
  for (const auto& [name, value] : before) {
    // A name that vanished is put back with "-", so a lost item 3 reads item3=-. Equal values are
    // erased, and new names stay because the old snapshot lacks them.
    if (changed.try_emplace(name, "-").first->second == value) changed.erase(name);
  }
  std::vector<std::string> words;
  for (const auto& [name, value] : changed) words.push_back(name + "=" + value);
  return fmt::format("{}", fmt::join(words, " "));
}

std::string RequestTest::Sent() {
  const std::lock_guard lock(mutex_);
  return sent_;
}

}  // namespace dovra
