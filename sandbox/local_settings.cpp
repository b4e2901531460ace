/*
 * Guards a sandbox's data folder and keeps the settings in it that the sandbox and its clients
 * must agree on. A FolderLock comes first and is held for as long as the folder is in use.
 * LoadPayloadPepper then reads the secret from sandbox.conf, or makes one and stores it there when
 * the file cannot be opened. The caller hands that same secret to WriteClientSettings, so that
 * client.conf repeats what the sandbox itself goes by.
 */
#include "sandbox/local_settings.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "sandbox/store/keys.h"
#include "sandbox/wire/cipher.h"

namespace sandbox {
namespace {

constexpr char kPepperName[] = "payload_pepper";
constexpr std::size_t kPepperSize = 12;

std::string Trim(std::string text) {
  const auto blank = [](unsigned char c) { return std::isspace(c); };
  text.erase(text.begin(), std::ranges::find_if_not(text, blank));
  text.erase(std::find_if_not(text.rbegin(), text.rend(), blank).base(), text.end());
  return text;
}

// A note after the value is not cut off but spoils it: `abc # mine` fails on its blanks and on its
// `#`.
bool IsPepper(const std::string& text) {
  return text.size() == kPepperSize &&
         std::ranges::all_of(text, [](unsigned char c) { return c > ' ' && c < 0x7f && c != '#'; });
}

std::string RandomPepper() {
  // 48 bytes make 64 Base64 characters without a closing `=`, so 12 are left unless more than 52
  // of them are `+` or `/`.
  std::string pepper = ToBase64(RandomBytes(48));
  std::erase_if(pepper, [](char c) { return c == '+' || c == '/'; });
  return pepper.substr(0, kPepperSize);
}

}  // namespace

FolderLock::FolderLock(const std::string& data_dir) {
  std::error_code error;
  // A failure here is not reported at once: open() then fails too, and its reason goes into the
  // message.
  std::filesystem::create_directories(data_dir, error);
  const std::string path = data_dir + "/sandbox.lock";
  // Closed on exec, since a child that inherited the descriptor would keep the lock after this
  // process has ended.
  file_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (file_ < 0) {
    throw std::runtime_error(fmt::format("cannot open {}: {}", path, std::strerror(errno)));
  }
  if (flock(file_, LOCK_EX | LOCK_NB) != 0) {
    // errno is read before close(), which may change it.
    const bool held = errno == EWOULDBLOCK;
    const std::string reason = std::strerror(errno);
    close(file_);
    throw std::runtime_error(
        held ? fmt::format("another dovra-sandbox is using the data folder {}; stop it first, or "
                           "give this one another --data-dir",
                           data_dir)
             : fmt::format("cannot lock {}: {}", path, reason));
  }
}

FolderLock::~FolderLock() { close(file_); }

std::string LoadPayloadPepper(const std::string& data_dir) {
  const std::string path = data_dir + "/sandbox.conf";
  std::ifstream file(path);
  if (!file) {
    std::filesystem::create_directories(data_dir);
    const std::string pepper = RandomPepper();
    store::WritePrivateFile(
        path, fmt::format("# Goes into the developer payload of each purchase; a client needs the "
                          "same.\n{} = {}\n",
                          kPepperName, pepper));
    return pepper;
  }
  int number = 0;
  for (std::string line; std::getline(file, line);) {
    // Counted before blank lines and comments are skipped, so that messages give the line's true
    // place in the file.
    ++number;
    line = Trim(line);
    if (line.empty() || line.starts_with('#')) continue;
    // The first `=` divides the line; a later one belongs to the value.
    const std::size_t equals = line.find('=');
    // No message quotes the line, which holds a secret.
    if (equals == line.npos || Trim(line.substr(0, equals)) != kPepperName) {
      throw std::runtime_error(
          fmt::format("{}:{}: this is not `{} = VALUE`: correct or remove the line", path, number,
                      kPepperName));
    }
    const std::string pepper = Trim(line.substr(equals + 1));
    if (!IsPepper(pepper)) {
      throw std::runtime_error(fmt::format("{}:{}: set {} to {} ASCII characters", path, number,
                                           kPepperName, kPepperSize));
    }
    // The first setting ends the reading, so lines below it are not even checked.
    return pepper;
  }
  throw std::runtime_error(fmt::format("{}: add a line that sets {}", path, kPepperName));
}

void WriteClientSettings(const std::string& data_dir, const std::string& store_address,
                         const std::string& store_public_key, const std::string& payload_pepper) {
  store::WritePrivateFile(
      data_dir + "/client.conf",
      fmt::format("# For a client of this sandbox: dovra --store-settings THIS_FILE\n"
                  "store_address = {}\nstore_public_key = {}\npayload_pepper = {}\n",
                  store_address, store_public_key, payload_pepper));
}

}  // namespace sandbox
