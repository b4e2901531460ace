/*
 * Runs a real Store on a local port and feeds it malformed calls and damaged files, then checks
 * the settings files that LoadPayloadPepper and WriteClientSettings keep in a folder. The tests on
 * files first let a normal start create them, then overwrite them and expect the next start to
 * throw.
 */
#include <httplib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "sandbox/local_settings.h"
#include "sandbox/sandbox_test.h"
#include "sandbox/store/store.h"

namespace sandbox::store {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// Gives a path at which nothing exists; creating the folder is left to the code under test.
// Calling it again with the same name deletes what was there.
std::string Folder(const std::string& name) {
  const std::string folder = testing::TempDir() + name + "-" + std::to_string(getpid());
  std::filesystem::remove_all(folder);
  return folder;
}

// A file that cannot be opened reads as an empty string.
std::string Read(const std::string& path) {
  std::ifstream file(path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(Store, RefusesWhatIsNotItsRequestAndGoesOn) {
  const Store store({.content_dir = DOVRA_CONTENT_DIR});
  httplib::Client client("127.0.0.1", store.port());
  const auto post = [&](const std::string& call, const std::string& payload) {
    const auto reply = client.Post("/store/" + call, httplib::Params{{"p", payload}});
    // Status 0 stands for no reply at all, so a store that died is told apart from one that
    // answered 400.
    return reply ? std::pair(reply->status, reply->body) : std::pair(0, std::string());
  };
  for (const auto& [call, payload] :
       std::vector<std::pair<std::string, std::string>>{{"init", ""},
                                                        {"init", "[]"},
                                                        {"init", R"({"products": 5})"},
                                                        {"order", R"({"product": ["vel_10"]})"},
                                                        {"pay", R"({"order_id": 5, "pay": true})"},
                                                        {"confirm", "{"}}) {
    EXPECT_EQ(post(call, payload).first, 400) << call << " " << payload;
  }
  // Well-formed requests that name something unknown get a status in the body instead.
  EXPECT_EQ(post("sell", "{}").second, R"({"status":"unknown_call"})");
  EXPECT_EQ(post("pay", R"({"order_id": "x", "pay": true})").second,
            R"({"status":"unknown_order"})");
  // The same store still serves a good request after all the bad ones.
  EXPECT_THAT(post("init", R"({"products": ["vel_10"]})").second, HasSubstr("\"ready\""));
}

TEST(Store, AnUnusableFileStopsTheStartAndIsKeptAsItIs) {
  const std::string folder = Folder("store");
  {
    // This start writes both files, and the store is gone before they are damaged.
    const Store store({.content_dir = DOVRA_CONTENT_DIR, .data_dir = folder});
  }
  for (const std::string file : {"purchases.json", "key.pem"}) {
    const std::string path = folder + "/" + file;
    const std::string good = Read(path);
    // The temporary stream closes at the end of the statement, so the damage is on disk before the
    // store reads it.
    std::ofstream(path) << "{\"damaged";
    EXPECT_THAT([&] { Store({.content_dir = DOVRA_CONTENT_DIR, .data_dir = folder}); },
                ThrowsMessage<std::runtime_error>(HasSubstr(path)));
    EXPECT_EQ(Read(path), "{\"damaged");
    // Restored so that in the next round key.pem is the only bad file and the message has to name
    // it.
    std::ofstream(path) << good;
  }
  std::filesystem::remove_all(folder);
}

TEST(LocalSettings, KeepThePepperThatTheFirstStartMadeAndTellAClientAllItNeeds) {
  const std::string folder = Folder("settings");
  const std::string pepper = LoadPayloadPepper(folder);
  EXPECT_EQ(pepper.size(), 12u);
  EXPECT_EQ(LoadPayloadPepper(folder), pepper);
  EXPECT_NE(LoadPayloadPepper(Folder("other")), pepper);

  WriteClientSettings(folder, "http://127.0.0.1:9/store/", "KEY", pepper);
  EXPECT_THAT(Read(folder + "/client.conf"),
              HasSubstr("store_address = http://127.0.0.1:9/store/\nstore_public_key = KEY\n"
                        "payload_pepper = " +
                        pepper + "\n"));
  // The mask drops the set-id and sticky bits; what remains must be read and write for the owner
  // alone.
  EXPECT_EQ(
      std::filesystem::status(folder + "/client.conf").permissions() & std::filesystem::perms::all,
      std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

  // Both a bad value and an unknown key must stop the load, and the message must not repeat the
  // secret text. Opening the stream truncates the file, so each text stands alone.
  for (const std::string text : {"payload_pepper = secret", "pepper = secret-12345"}) {
    std::ofstream(folder + "/sandbox.conf") << text;
    EXPECT_THAT([&] { LoadPayloadPepper(folder); },
                ThrowsMessage<std::runtime_error>(Not(HasSubstr("secret"))));
  }
  std::filesystem::remove_all(folder);
  std::filesystem::remove_all(Folder("other"));
}

}  // namespace
}  // namespace sandbox::store
