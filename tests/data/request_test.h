#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "data/dovra_data_manager.h"
#include "net/communication_manager.h"
#include "support/core_test.h"
#include "support/test_master_data.h"

namespace httplib {
class Server;
}

namespace dovra {

// The request managers and the store with the test player, before a server that says what the test
// tells it to.
class RequestTest : public CoreTest {
 protected:
  using Sender = std::function<CommunicationBiginStatus(ViewStep)>;

  RequestTest();
  ~RequestTest() override;

  // Starts over with new managers. The visited world is a copy of the player's own.
  void LoadPlayer();
  // Makes the call, whose reply has these members beside its header. Gives the data state.
  bool Exchange(const Sender& send, const std::string& members = "", int status = 0);
  // From now on the server answers calls of that path with this whole reply.
  void Answer(const std::string& path, std::string body);
  // How the store and the countdowns differ from the last time, as "fact=value" in the order of the
  // names; "-" is the value of a fact that is gone.
  std::string Changes();
  // The path and the record of the last call.
  std::string Sent();

  static DovraDataManager& store() { return *DovraDataManager::instance(); }

  std::optional<CommunicationResponse> response_;  // as the last view step got it

 private:
  TestMasterData master_data_;
  std::map<std::string, std::string> facts_;
  std::unique_ptr<httplib::Server> server_;
  int port_ = 0;
  std::thread listener_;
  std::mutex mutex_;  // for the two below
  std::string reply_;
  std::map<std::string, std::string> answers_;  // by path
  std::string sent_;
};

// A sender: SEND(Monster, MonsterMeal, 1, 2) calls MonsterDataManager's Send_MonsterMeal.
#define SEND(manager, call, ...)                                                           \
  [&](ViewStep view) {                                                                     \
    return manager##DataManager::instance()->Send_##call(__VA_ARGS__ __VA_OPT__(, ) view); \
  }

}  // namespace dovra
