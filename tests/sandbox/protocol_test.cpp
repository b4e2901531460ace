#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>

#include "sandbox/sandbox_test.h"

namespace sandbox {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// A connection that sends the start of a request, and then nothing.
class StalledUpload {
 public:
  StalledUpload(int port, const std::string& start) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(send(socket_, start.data(), start.size(), MSG_NOSIGNAL), std::ssize(start));
  }
  ~StalledUpload() { close(socket_); }
  StalledUpload(const StalledUpload&) = delete;
  StalledUpload& operator=(const StalledUpload&) = delete;

  // Whether the server closes the connection, having answered it or not, within `seconds`.
  bool ClosedWithin(int seconds) const {
    const timeval timeout{.tv_sec = seconds};
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    char bytes[4096];
    for (;;) {
      const ssize_t count = recv(socket_, bytes, sizeof bytes, 0);
      if (count == 0) return true;
      if (count < 0) return errno != EAGAIN && errno != EWOULDBLOCK;  // reset, or still open
    }
  }

 private:
  int socket_;
};

class ProtocolTest : public SandboxTest {
 protected:
  // The path of an address that the server handed out.
  std::string PathOf(const std::string& url) {
    const std::string origin = "http://127.0.0.1:" + std::to_string(server->port());
    EXPECT_THAT(url, testing::StartsWith(origin));
    return url.substr(origin.size());
  }

  static std::string ContentFile(const std::string& name) {
    std::ifstream file(DOVRA_CONTENT_DIR "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }

  const Json check = {{"client_version", "1.0.0"}, {"platform", "android"}};
};

TEST_F(ProtocolTest, ANewDeviceIsLedToAllTheContent) {
  const Json checked = client.Call("/main/check", check);
  EXPECT_EQ(checked["header"]["time"], "2026-04-01 12:00:00");
  EXPECT_EQ(checked["base_adress_api"], server->api_url());
  EXPECT_EQ(client.Get(PathOf(checked["maou_info"]["address"])).body,
            ContentFile("pages/notice.html"));
  EXPECT_EQ(client.Get("/pages/support_a.html").body, ContentFile("pages/terms.html"));
  EXPECT_EQ(client.Get("/pages/appinfo/inappinfo.html").body, ContentFile("pages/news.html"));

  Register();
  const Json startup = client.Call("/main/startup");
  const Json manifest = Json::parse(ContentFile("manifest.json"));
  EXPECT_EQ(startup["mst_data_dl_key"], manifest["master_key"]);
  EXPECT_EQ(startup["version_info"]["version_mst"], manifest["master_version"]);
  EXPECT_TRUE(client.Get(PathOf(startup["mst_data_dl_url"])).body == ContentFile("master.zip"));
  const std::string bundles = PathOf(checked["base_adress_assets"]) + "asset_bundle/Android/";
  EXPECT_TRUE(client.Get(bundles + "mi001?hash=00").body == ContentFile("bundles/mi001"));

  EXPECT_THAT(server->calls(),
              ElementsAre("/main/check", "/main/register", "/main/login", "/main/startup"));
  EXPECT_THAT(server->downloads(), ElementsAre("master.zip", "mi001"));
}

TEST_F(ProtocolTest, NothingOutsideTheServedFoldersCanBeFetched) {
  for (const std::string folder : {"/pages/", "/assets/", "/assets/asset_bundle/Android/"}) {
    for (const std::string name :
         {"", "..", "manifest.json", "../manifest.json", "%2e%2e%2fmanifest.json",
          "x/../../manifest.json", "/etc/passwd", "mi001%00", "terms.html%00"}) {
      EXPECT_EQ(client.Get(folder + name).status, 404) << folder << name;
    }
  }
  EXPECT_EQ(client.Get("/pages/" + std::string(8000, 'a')).status, 414);
}

TEST_F(ProtocolTest, ASessionNeedsItsTokenAndCookieAndEndsWithTheNextLogin) {
  const Identity identity = Become(Preset::kSettled);
  EXPECT_EQ(client.Send("/main/get_data_user").headers["COMPRESSION"], "applied");
  const auto is_timed_out = [](const TinyClient& sender) {
    return sender.Send("/main/get_data_user").headers["error"] == "6";
  };
  for (auto part : {&TinyClient::token, &TinyClient::cookie}) {
    TinyClient forger = client;
    forger.*part = "guess";
    EXPECT_TRUE(is_timed_out(forger));
  }

  const TinyClient earlier = client;
  client.Login(identity);
  EXPECT_TRUE(is_timed_out(earlier));
  EXPECT_FALSE(is_timed_out(client));
  server->ExpireSessions();
  EXPECT_TRUE(is_timed_out(client));
  EXPECT_EQ(
      client.Decode(client.Send("/main/login", {{"auth_id", "x' OR 1 --"}}))["header"]["status"],
      400);
}

TEST_F(ProtocolTest, MalformedAndUnknownCallsAreRefused) {
  Become(Preset::kSettled);
  const int id = MonsterId(0);
  for (const Json& bad : {Json(), Json("7"), Json(id + 0.5), Json(id + (1LL << 32)), Json{id}}) {
    ExpectRefused("/monster/play", {{"user_monster_id", bad}}, "形式");
  }
  ExpectRefused("/monster/play", Json::object(), "形式");
  ExpectRefused("/monster/set_summon", One(id), "形式");
  ExpectRefused("/monster/set_summon", Many({}), "形式");
  ExpectRefused("/diary/battle_mischief", Json::object(), "まだ使えません");
  for (const char* path : {"/main/check", "/main/startup"}) {
    for (const std::string& payload : std::vector<std::string>{
             "", "[]", "{", "====", "AAAA", "AAAAAAAAAAAAAAAAAAAAAA==", std::string(99999, '[')}) {
      EXPECT_EQ(client.Decode(client.Post(path, payload))["header"]["status"], 400)
          << path << payload.substr(0, 30);
    }
  }
}

TEST_F(ProtocolTest, WhatWasAnsweredSurvivesARestart) {
  const std::string folder = testing::TempDir() + "sandbox-" + std::to_string(getpid());
  Start(folder);
  const Identity identity = Become(Preset::kSettled);
  client.Call("/monster/meal", Meal(MonsterId(0), kBread));
  const Json before = Load();

  Start(folder);
  EXPECT_EQ(client.Send("/main/get_data_user").headers["error"], "6");
  client.Login(identity);
  EXPECT_EQ(Load(), before);

  server.reset();
  std::ofstream(folder + "/accounts.sqlite") << std::string(4096, 'x');
  EXPECT_THAT([&] { Start(folder); }, ThrowsMessage<std::runtime_error>(HasSubstr("database")));
  std::filesystem::remove_all(folder);
}

TEST_F(ProtocolTest, ATakenPortAndMissingContentAreReported) {
  EXPECT_THAT([&] { Server({.content_dir = DOVRA_CONTENT_DIR, .port = server->port()}); },
              ThrowsMessage<std::runtime_error>(HasSubstr("port is taken")));
  EXPECT_THAT([] { Server({.content_dir = "nowhere"}); },
              ThrowsMessage<std::runtime_error>(HasSubstr("no usable content in nowhere")));
}

TEST_F(ProtocolTest, AnOrderedFaultSpoilsOneCallAndChangesNothing) {
  Become(Preset::kSettled);
  const Json meal = Meal(MonsterId(0), kBread);
  const auto fail = [&](Fault fault) {
    server->FailCall("/monster/meal", fault);
    EXPECT_EQ(Held(kBread), 10);
    return client.Send("/monster/meal", meal);
  };
  EXPECT_EQ(fail(Fault::kCutOff).status, 0);
  EXPECT_EQ(fail(Fault::kHttpStatus).status, 500);
  EXPECT_FALSE(fail(Fault::kNoContentType).headers.contains("Content-Type"));
  EXPECT_EQ(fail(Fault::kNotJson).headers["Content-Type"], "text/html");
  EXPECT_FALSE(fail(Fault::kNoSessionId).headers.contains("SESSION_ID"));
  EXPECT_EQ(fail(Fault::kSessionTimeout).headers["error"], "6");
  EXPECT_EQ(fail(Fault::kMaintenance).headers["error"], "7");
  EXPECT_EQ(fail(Fault::kMaintenanceLogin).headers["error"], "9");
  EXPECT_EQ(fail(Fault::kMaintenanceOver).headers["error"], "105");
  EXPECT_EQ(client.Decode(fail(Fault::kRefusal))["header"]["message"], kInjectedRefusal);
  EXPECT_FALSE(client.Decode(fail(Fault::kUndecipherable)).is_object());
  EXPECT_EQ(client.Decode(fail(Fault::kNoEnvelope)), (Json{{"last_activity", 0}}));
  client.Call("/monster/meal", meal);
  EXPECT_EQ(Held(kBread), 9);
  // Last, so that the server has to stop while it is keeping silent.
  server->FailCall("", Fault::kSilence);
  client.timeout_ms = 200;
  EXPECT_EQ(client.Send("/monster/meal", meal).status, 0);
}

TEST_F(ProtocolTest, AHollowCallIsDoneAndAnsweredWithTheHeaderAlone) {
  Become(Preset::kSettled);
  server->FailCall("/monster/meal", Fault::kHollow);
  const Json reply = client.Call("/monster/meal", Meal(MonsterId(0), kBread));
  EXPECT_EQ(reply["header"]["status"], 0);
  EXPECT_FALSE(reply.contains("monster_data"));
  EXPECT_EQ(Held(kBread), 9);
}

TEST_F(ProtocolTest, DownloadsFailAfterTheOrderedNumberOfFiles) {
  const std::string sound = ContentFile("master.zip");
  const auto fetch = [&] { return client.Get("/assets/master.zip"); };
  server->FailDownload("", DownloadFault::kCutOff, kAlways, /*after=*/1);
  EXPECT_TRUE(fetch().body == sound);
  EXPECT_EQ(fetch().status, 0);
  EXPECT_EQ(fetch().status, 0);
  server->ClearFaults();
  for (const auto fault : {DownloadFault::kCorrupt, DownloadFault::kWrongCrc}) {
    server->FailDownload("master.zip", fault);
    const std::string spoiled = fetch().body;
    EXPECT_TRUE(spoiled != sound && spoiled.size() == sound.size());
  }
  EXPECT_TRUE(fetch().body == sound);
}

TEST_F(ProtocolTest, StalledUploadsHoldUpNoOtherCallAndAreDropped) {
  server.emplace(Options{.content_dir = DOVRA_CONTENT_DIR,
                         .clock = [this] { return now.load(); },
                         .read_timeout = std::chrono::seconds(3)});
  client.port = server->port();
  const std::string head =
      "POST /api/index.php/main/check HTTP/1.1\r\nHost: 127.0.0.1\r\n"
      "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 80\r\n";
  std::vector<std::unique_ptr<StalledUpload>> stalled;
  for (int i = 0; i < 32; ++i) {
    // Half of them stop within the head, half within the body.
    stalled.push_back(std::make_unique<StalledUpload>(
        server->port(), i % 2 ? head.substr(0, head.size() / 2) : head + "\r\np=%7B"));
  }
  // Well short of the server's timeout: a call that waited for a stalled upload to be dropped
  // would time out here.
  client.timeout_ms = 1500;
  EXPECT_EQ(client.Decode(client.Send("/main/check", check))["header"]["status"], 0);
  for (const auto& upload : stalled) EXPECT_TRUE(upload->ClosedWithin(30));
}

TEST_F(ProtocolTest, SessionsOutlastAnOutageAndMaintenance) {
  Become(Preset::kSettled);
  server->StopListening();
  EXPECT_EQ(client.Send("/main/startup").status, 0);
  server->ResumeListening();
  server->SetMaintenance(true);
  EXPECT_EQ(client.Send("/main/check", check).headers["error"], "7");
  server->SetMaintenance(false);
  client.Call("/main/startup");
}

}  // namespace
}  // namespace sandbox
