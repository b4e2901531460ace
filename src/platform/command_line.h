#pragma once

#include <map>
#include <string>
#include <vector>

namespace dovra::platform {

// The arguments of a program: options that take a value, switches, and the rest.
class CommandLine {
 public:
  // Throws a StartupError for an unknown option or a missing value.
  CommandLine(int argc, char** argv, const std::vector<std::string>& options,
              const std::vector<std::string>& switches);

  bool Has(const std::string& name) const { return given_.contains(name); }
  std::string Value(const std::string& name) const { return Has(name) ? given_.at(name) : ""; }
  const std::vector<std::string>& operands() const { return operands_; }

 private:
  std::map<std::string, std::string> given_;
  std::vector<std::string> operands_;
};

}  // namespace dovra::platform
