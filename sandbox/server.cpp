/*
 * Answers the game client's HTTP requests and lets tests steer the answers. Listener threads bring
 * each request to Parts::Route, which sends POSTs under the API path to Api and serves master
 * data, bundles and pages from Content. Server's public methods reach into the same Parts, and the
 * mutex there keeps their changes from falling into the middle of a request. Starting and stopping
 * the listener are the exception: they work without that mutex.
 */
#include "sandbox/server.h"

#include <algorithm>
#include <mutex>
#include <random>

#include "sandbox/api.h"
#include "sandbox/game/presets.h"
#include "sandbox/wire/faults.h"

namespace sandbox {
namespace {

// A path equal to the prefix gives an empty string, which is a match, unlike nullopt.
std::optional<std::string> After(std::string_view prefix, const std::string& path) {
  if (!path.starts_with(prefix)) return std::nullopt;
  return path.substr(prefix.size());
}

}  // namespace

struct Server::Parts {
  explicit Parts(Options options)
      : clock(std::move(options.clock)),
        dice(options.seed ? *options.seed : std::random_device()()),
        content(options.content_dir),
        accounts(options.data_dir),
        port(options.port),
        read_timeout(options.read_timeout) {
    // The order matters: Bind() finds out the real port, which origin() puts into the addresses
    // given to Api, and Start() comes last because Route() uses `api`.
    Bind();
    api.emplace(
        content, accounts, origin(), [this](int chance) { return Roll(chance); },
        StoreTrust{options.store_public_key, options.payload_pepper});
    listener->Start();
  }

  void Bind() {
    listener.emplace(port, [this](const Request& request) { return Route(request); }, read_timeout);
    // Replaces a 0 with the port that was taken, so that a later Bind() comes back to the same
    // one.
    port = listener->port();
  }

  std::string origin() const { return "http://127.0.0.1:" + std::to_string(port); }
  Date Now() const { return clock ? Date{clock()} : Date::LocalNow(); }
  // `chance` is in ten-thousandths: 7000 succeeds for the rolls 0 to 6999, 0 never and 10000
  // always. The dice are thrown even when the outcome is forced, so forcing does not shift the
  // rolls that follow for a given seed.
  bool Roll(int chance) { return forced_roll.value_or(static_cast<int>(dice() % 10000) < chance); }

  Response Route(const Request& request) {
    const std::lock_guard lock(mutex);
    if (request.is_post) {
      auto path = After(kApiPath, request.path);
      if (!path) return NotFound();
      // The client joins a base that ends in a slash to a path that starts with one.
      if (!path->starts_with('/')) path->insert(0, "/");
      // Arrive() is told of the call under maintenance too, though maintenance then decides the
      // answer.
      const auto fault = call_faults.Arrive(*path);
      return api->Answer(*path, request, Now(), maintenance ? Fault::kMaintenance : fault);
    }
    if (request.path == kMasterPath) return Download("master.zip", content.MasterArchive());
    if (auto name = After(kBundlesPath, request.path))
      return Download(*name, content.Bundle(*name));
    if (auto name = After(kPagesPath, request.path)) return content.Page(*name);
    return NotFound();
  }

  // Bundles and the master archive pass through here, and so can be made to fail; pages do not.
  Response Download(const std::string& name, Response file) {
    const auto fault = download_faults.Arrive(name);
    return fault ? Spoil(std::move(file), *fault) : file;
  }

  // One request is answered at a time; the tests' orders come between them.
  std::mutex mutex;
  std::function<Seconds()> clock;
  std::mt19937 dice;
  std::optional<bool> forced_roll;
  Content content;
  Accounts accounts;
  std::optional<Api> api;
  FaultPlan<Fault> call_faults;
  FaultPlan<DownloadFault> download_faults;
  bool maintenance = false;
  int port;
  std::chrono::milliseconds read_timeout;
  // Last, so that its threads end before anything that they use.
  std::optional<Listener> listener;
};

Server::Server(Options options) : parts_(std::make_unique<Parts>(std::move(options))) {}

Server::~Server() { StopListening(); }

int Server::port() const { return parts_->port; }

std::string Server::api_url() const { return parts_->origin() + kApiPath; }

std::string Server::web_url() const { return parts_->origin() + kPagesPath; }

// Takes no lock, because the listener's threads must end first and one of them may be waiting for
// the mutex in Route(). A second call does nothing.
void Server::StopListening() { parts_->listener.reset(); }

void Server::ResumeListening() {
  // Binding again while the listener runs would clash with its own port.
  if (parts_->listener) return;
  parts_->Bind();
  parts_->listener->Start();
}

// The preset is applied under the same lock as the registration, so no request sees the account
// half made.
Identity Server::CreateAccount(Preset preset) {
  const std::lock_guard lock(parts_->mutex);
  const Identity identity = parts_->accounts.Register();
  parts_->accounts.Update(identity.user_id, [&](World& world, Neighbours& neighbours) {
    ApplyPreset({parts_->content.master(), world, parts_->Now(), &neighbours}, preset);
  });
  return identity;
}

void Server::ForceOutcomes(std::optional<bool> success) {
  const std::lock_guard lock(parts_->mutex);
  parts_->forced_roll = success;
}

void Server::RaiseMasterVersion(std::string address) {
  const std::lock_guard lock(parts_->mutex);
  parts_->content.RaiseMasterVersion(std::move(address));
}

void Server::FailCall(const std::string& path, Fault fault, int times) {
  const std::lock_guard lock(parts_->mutex);
  parts_->call_faults.Add(path, fault, times, /*after=*/0);
}

void Server::FailDownload(const std::string& name, DownloadFault fault, int times, int after) {
  const std::lock_guard lock(parts_->mutex);
  parts_->download_faults.Add(name, fault, times, after);
}

void Server::ClearFaults() {
  const std::lock_guard lock(parts_->mutex);
  parts_->call_faults.Clear();
  parts_->download_faults.Clear();
}

void Server::SetMaintenance(bool on) {
  const std::lock_guard lock(parts_->mutex);
  parts_->maintenance = on;
}

void Server::ExpireSessions() {
  const std::lock_guard lock(parts_->mutex);
  parts_->api->ExpireSessions();
}

std::vector<std::string> Server::calls() const {
  const std::lock_guard lock(parts_->mutex);
  // The copy is made while the lock is still held.
  return parts_->call_faults.history();
}

std::vector<std::string> Server::downloads() const {
  const std::lock_guard lock(parts_->mutex);
  return parts_->download_faults.history();
}

int Server::CallCount(const std::string& path) const {
  // calls() takes the mutex, which is not recursive, so this must not hold it. Paths are compared
  // whole, with their leading slash.
  return static_cast<int>(std::ranges::count(calls(), path));
}

std::string Server::Dump() const {
  const std::lock_guard lock(parts_->mutex);
  return parts_->accounts.Dump();
}

std::vector<int> Server::Others() const {
  const std::lock_guard lock(parts_->mutex);
  std::vector<int> others;
  parts_->accounts.Share([&](Neighbours& neighbours) {
    // Seeding comes first, so that the list can be read before any client has called.
    SeedOthers(parts_->content.master(), neighbours, parts_->Now());
    others = neighbours.society().Others();
  });
  return others;
}

}  // namespace sandbox
