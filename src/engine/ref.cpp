#include "engine/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/log.h"

namespace dovra {

void ThrowDeadRef(const std::type_info& type, bool was_set) {
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  throw std::logic_error(fmt::format("use of {} Ref to {}", was_set ? "a dead" : "an empty",
                                     name ? name.get() : type.name()));
}

void LogCurrentException() {
  try {
    throw;
  } catch (const std::exception& error) {
    LogException("{}", error.what());
  } catch (...) {
    LogException("unknown exception");
  }
}

}  // namespace dovra
