#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace dovra {

// One command of a scenario script: `cmd_subCmd key=value key="quoted value"`.
class VNCommand {
 public:
  // Throws a DataError for malformed parameters.
  explicit VNCommand(std::string_view str);

  const std::string& origin() const { return origin_; }
  const std::string& cmd() const { return cmd_; }
  const std::string& subCmd() const { return subCmd_; }

  bool CheckParam(const std::string& key) const { return param_.contains(key); }
  std::optional<std::string> GetParam(const std::string& key) const;
  // A value that is absent or not wholly a number gives 0.
  int GetParamInt(const std::string& key) const;
  float GetParamFloat(const std::string& key) const;
  // The parameter "color"; transparent when it is absent or no colour.
  Color GetParamColor() const;

 private:
  void LexParams(std::string_view text);
  [[noreturn]] void Fail(std::string_view reason) const;

  std::string origin_;
  std::string cmd_;
  std::string subCmd_;
  std::map<std::string, std::string> param_;
};

// A part of `text` without the blanks at its ends. Zero-width spaces and byte-order marks count.
std::string_view TrimScriptText(std::string_view text);

}  // namespace dovra
