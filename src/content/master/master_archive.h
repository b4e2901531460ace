#pragma once

#include <string>

namespace dovra {

// The master data as it is downloaded and stored: a zip of the entries "iv" and "data".
class MasterArchive {
 public:
  // Throws a DataError unless the bytes are a zip of just those two, both readable.
  explicit MasterArchive(std::string bytes);

  // The JSON of the tables. A malformed key or IV throws a DataError; a wrong one gives garbage.
  std::string Decipher(const std::string& key_base64) &&;

 private:
  std::string iv_;
  std::string data_;
};

}  // namespace dovra
