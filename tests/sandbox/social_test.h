#pragma once

#include <string>
#include <vector>

#include "sandbox/sandbox_test.h"

namespace sandbox {

// The others, by their place among the players that the sandbox plays.
enum Seed {
  kSakura = 0,      // a friend, online
  kTagged = 2,      // a friend named <size=80>X
  kShy = 8,         // a friend with visits off
  kApplicant = 12,  // has applied, with two more after it
  kApplied = 15,    // the player has applied to them
  kAccepter = 16,   // accepts two minutes after an application
  kBlocked = 17,    // on the blacklist, with one more after it
  kLate = 19,       // applies five minutes into play
  kHidden = 20,     // neither searchable nor visitable
  kStranger = 21,
};

// The types of the friend lists, as the requests name them.
enum Tab { kFriends = 1, kSent, kReceived, kBlocklist };

// A settled player among the others.
class SocialTest : public SandboxTest {
 protected:
  SocialTest() : me(Become(Preset::kSettled).user_id), others(server->Others()) {}

  int Other(Seed seed) const { return others.at(seed); }
  Json List(Tab type) {
    return client.Call("/friend/get_list", {{"type", type}})["friend_list_data"];
  }
  std::vector<int> ListIds(Tab type) {
    std::vector<int> ids;
    for (const Json& row : List(type)) ids.push_back(row["id"]);
    return ids;
  }
  // A second player, settled unless told otherwise, logged in on a client of its own.
  TinyClient Newcomer(int* user_id = nullptr, Preset preset = Preset::kSettled) {
    TinyClient other(server->port());
    const Identity identity = server->CreateAccount(preset);
    other.Login(identity);
    if (user_id) *user_id = identity.user_id;
    return other;
  }
  // A refusal that leaves every account and all that they share as they were.
  void ExpectRefusedAlone(const std::string& path, const Json& request, const std::string& reason) {
    const std::string before = server->Dump();
    ExpectRefused(path, request, reason);
    EXPECT_EQ(server->Dump(), before) << path << " " << request.dump();
  }

  int me;
  std::vector<int> others;
};

inline Json User(int user_id) { return {{"user_id", user_id}}; }
inline Json User(int user_id, bool flg) { return {{"user_id", user_id}, {"flg", flg}}; }

}  // namespace sandbox
