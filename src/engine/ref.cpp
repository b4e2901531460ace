#include "engine/ref.h"

#include <stdexcept>

#include "engine/type_name.h"
#include "platform/log.h"

namespace dovra {

void ThrowDeadRef(const std::type_info& type, bool was_set) {
  throw std::logic_error(
      fmt::format("use of {} Ref to {}", was_set ? "a dead" : "an empty", TypeName(type)));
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
