#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sandbox {

// A zoneless local time, in seconds since 1970-01-01 00:00:00.
using Seconds = std::int64_t;

struct Options {
  // Holds manifest.json, master.zip, master.json, bundles/ and pages/.
  std::string content_dir;
  // Where the accounts are kept; it is made when missing. Empty keeps them in memory.
  std::string data_dir;
  // 0 takes any free port.
  int port = 0;
  // Called from the server's threads. Empty uses the machine's local time.
  std::function<Seconds()> clock;
  // Seeds the game's dice, never its keys. Empty takes a random one.
  std::optional<std::uint32_t> seed;
  // Receipts are checked with this: Base64 of the store's RSA public key in DER. Empty refuses
  // every receipt.
  std::string store_public_key;
  // Goes into the developer payload of each purchase; the client is configured with the same.
  std::string payload_pepper;
  // A connection that sends nothing for this long, halfway through its request or before it, is
  // dropped. It holds up no other connection meanwhile.
  std::chrono::milliseconds read_timeout = std::chrono::seconds(5);
};

// A way to make a call fail. A call that fails changes nothing, but for a hollow one.
enum class Fault {
  kSilence,           // no answer, until the next request arrives
  kCutOff,            // the connection closes in the middle of the body
  kHttpStatus,        // status 500
  kNoContentType,     // an empty body of no type
  kNotJson,           // an HTML page
  kNoSessionId,       // an enciphered reply without its IV; a plain call is refused instead
  kSessionTimeout,    // "error: 6"
  kMaintenance,       // "error: 7"
  kMaintenanceLogin,  // "error: 9"
  kMaintenanceOver,   // "error: 105"
  kRefusal,           // status 400 in the envelope, with kInjectedRefusal as its message
  kUndecipherable,    // sound headers over a body of noise
  kNoEnvelope,        // a JSON object without "header"
  kNoToken,           // a login's success without its session token; no session begins
  kHollow,            // the call is done, but its success carries the header alone
};
inline constexpr char kInjectedRefusal[] = "サーバーがリクエストを受け付けませんでした。";

enum class DownloadFault {
  kSilence,
  kNotFound,   // status 404
  kCutOff,     // status 200, and half of the announced bytes
  kTruncated,  // status 200, and the whole of a body that is the first half of the file
  kCorrupt,    // the announced length, but no readable archive
  kWrongCrc,   // a readable archive that differs from the announced one in a time stamp
};

// As a number of times: until ClearFaults().
inline constexpr int kAlways = -1;

// Every preset but the first is past the tutorial and has had today's login bonus.
enum class Preset {
  kNewcomer,     // the character has just been made
  kSettled,      // a furnished room, 14 monsters (5 summoned), money, every item, open quests
  kExpired,      // settled, with no life left: reincarnation succeeds 7 times in 10
  kCrowded,      // settled, with 10 summoned monsters, 70 blocked cells and a candlestick stored
  kHoarder,      // settled, with 120 monsters
  kEmptyHanded,  // one summoned monster and no stack items
  kUpstairs,     // settled, with a second furnished room on the floor above
  kMansion,      // settled, with a house of 30 rooms on five floors and a spent breaker stored
  kWealthy,      // settled, with ZEC, VEL, free VEL and the month's spending just short of an
                 // int's most
};

// What a device stores after registering and making its character.
struct Identity {
  std::string auth_id;
  std::string salt_key;
  int user_id = 0;
};

// The stand-in game server, listening on the loopback interface on threads of its own for as long
// as it lives. Presets, faults and counts are for tests: no request can reach them.
class Server {
 public:
  // Throws std::runtime_error when the port is taken or the content or the accounts are unusable.
  explicit Server(Options options);
  ~Server();

  int port() const;
  // The client's first API address: "http://127.0.0.1:PORT/api/index.php/".
  std::string api_url() const;
  // The base of the terms and news pages: "http://127.0.0.1:PORT/pages/".
  std::string web_url() const;

  // Connections are refused in between. Sessions and the port are kept.
  void StopListening();
  void ResumeListening();

  Identity CreateAccount(Preset preset);
  // Fixes the outcome of every chance, of reincarnations and workshop jobs alike; empty leaves it
  // to the dice again.
  void ForceOutcomes(std::optional<bool> success);
  void ForceReincarnation(std::optional<bool> success) { ForceOutcomes(success); }
  // Announces the same archive as newer master data, at `address` or, when it is empty, here.
  void RaiseMasterVersion(std::string address = "");

  // Fails the next `times` calls of `path` ("/monster/meal"), or of any path when it is empty.
  void FailCall(const std::string& path, Fault fault, int times = 1);
  // The same for a bundle's file name or "master.zip", once `after` such downloads have passed.
  void FailDownload(const std::string& name, DownloadFault fault, int times = 1, int after = 0);
  void ClearFaults();
  // While it is on, every call is answered as by Fault::kMaintenance.
  void SetMaintenance(bool on);
  // Every client has to log in again.
  void ExpireSessions();

  // The paths called and the files asked for so far, in order, failed ones too. Pages are left out.
  std::vector<std::string> calls() const;
  std::vector<std::string> downloads() const;
  int CallCount(const std::string& path) const;
  // Every account and what the players share, to tell whether a call changed anything.
  std::string Dump() const;
  // The user ids of the players that the sandbox plays, in a fixed order.
  std::vector<int> Others() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace sandbox
