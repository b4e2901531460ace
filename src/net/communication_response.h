#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "net/com_setting.h"
#include "net/response_base.h"
#include "net/status_codes.h"
#include "platform/data_error.h"
#include "platform/json.h"
#include "platform/log.h"

namespace dovra {

// The outcome of one exchange.
struct CommunicationResponse {
  explicit CommunicationResponse(dovra::ComSetting cs) : ComSetting(std::move(cs)) {}

  // The reply as a record; null when there is none or it cannot be read. The text is read once, so
  // the view step gets the very record that the data step had, and no record of another type.
  template <std::derived_from<ResponseBase> T>
  std::shared_ptr<T> GetResObject() {
    if (Json.empty()) return nullptr;
    if (!resObject_) {
      try {
        resObject_ = std::make_shared<T>(ReadJson<T>(Json));
        type_ = &typeid(T);
      } catch (const DataError& error) {
        LogError("{0}", error.what());
        return nullptr;
      }
    }
    const bool fits = std::is_same_v<T, ResponseBase> || *type_ == typeid(T);
    return fits ? std::static_pointer_cast<T>(resObject_) : nullptr;
  }

  CommunicationStatus Status = CommunicationStatus::Wait;
  dovra::ComSetting ComSetting;
  std::string Json;  // deciphered; empty after a failure before the body was read

 private:
  std::shared_ptr<ResponseBase> resObject_;
  const std::type_info* type_ = nullptr;
};

}  // namespace dovra
