#pragma once

#include <stdexcept>

namespace dovra {

// Bytes from outside (a reply, a download, a file) cannot be read, decoded or stored.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace dovra
