#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "sandbox/server.h"

namespace sandbox {

using Json = nlohmann::json;

inline constexpr Seconds kHour = 3600;
inline constexpr Seconds kDay = 24 * kHour;
inline constexpr Seconds kWednesdayNoon = 1775044800;  // 2026-04-01 12:00:00

struct HttpReply {
  int status = 0;  // 0 when the transfer failed
  std::map<std::string, std::string> headers;
  std::string body;
};

// Speaks the protocol with code of its own, so that it checks the server's.
class TinyClient {
 public:
  explicit TinyClient(int port = 0) : port(port) {}

  HttpReply Get(const std::string& path) const;
  // Sends `payload` as the form field, just as it is.
  HttpReply Post(const std::string& path, const std::string& payload) const;
  // These encipher and decipher unless the call is a plain one.
  HttpReply Send(const std::string& path, const Json& request = Json::object()) const;
  // The same for a request written by hand, which need not be JSON.
  HttpReply SendText(const std::string& path, const std::string& request) const;
  Json Decode(const HttpReply& reply) const;

  // The reply; the test fails if the call was refused.
  Json Call(const std::string& path, const Json& request = Json::object()) const;
  void Login(const Identity& identity);

  int port;
  int timeout_ms = 20000;
  std::string token;
  std::string cookie;
  std::string key;
};

class SandboxTest : public testing::Test {
 protected:
  SandboxTest() { Start(); }

  void Start(const std::string& data_dir = "");
  Identity Become(Preset preset);
  Identity Register();

  Json Load() { return client.Call("/main/get_data_user"); }
  // The id of the monster at that place in the account's list.
  int MonsterId(int index) { return Load()["monster_data"][index]["user_monster_id"]; }
  int Held(int mst_item_id);
  // Expects a refusal whose message contains `reason`, and that the account is as it was.
  void ExpectRefused(const std::string& path, const Json& request, const std::string& reason);

  std::atomic<Seconds> now = kWednesdayNoon;
  std::optional<Server> server;
  TinyClient client;
};

inline Json One(int monster_id) { return {{"user_monster_id", monster_id}}; }
inline Json Many(const std::vector<int>& ids) { return {{"user_monster_id", ids}}; }
inline Json Meal(int monster_id, int item_id) {
  return {{"mst_item_id", item_id}, {"user_monster_id", monster_id}};
}

inline constexpr int kBread = 500000;

}  // namespace sandbox
