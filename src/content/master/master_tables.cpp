#include "content/master/master_tables.h"

#include "platform/json.h"

namespace dovra {

// In a file of its own because it instantiates the JSON reader for every master record.
MasterTables MasterTables::Parse(std::string_view json, size_t readable_after) {
  return ReadJson<MasterTables>(json, readable_after);
}

}  // namespace dovra
