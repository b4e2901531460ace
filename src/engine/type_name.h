#pragma once

#include <string>
#include <typeinfo>

namespace dovra {

// As the source spells it, for messages.
std::string TypeName(const std::type_info& type);

}  // namespace dovra
