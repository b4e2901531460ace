#include <cstdlib>

#include "platform/json.h"

namespace dovra {
namespace {

enum class Kind { kPlain, kRare };

struct Record {
  int integer = 0;
  int64_t long_integer = 0;
  uint32_t crc = 0;
  float real = 0;
  double long_real = 0;
  bool flag = false;
  std::string text;
  Kind kind = Kind::kPlain;
  std::optional<std::vector<int>> numbers;
  std::optional<std::vector<std::shared_ptr<Record>>> children;
  std::shared_ptr<Record> next;

  void Fields(auto& field) {
    field("int", integer);
    field("long", long_integer);
    field("crc", crc);
    field("float", real);
    field("double", long_real);
    field("flag", flag);
    field("text", text);
    field("kind", kind);
    field("numbers", numbers);
    field("children", children);
    field("next", next);
  }
};

}  // namespace
}  // namespace dovra

// Any text is either refused, or read as a record whose own text reads back the same.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace dovra;
  const auto record = TryReadJson<Record>({reinterpret_cast<const char*>(data), size});
  if (!record) return 0;
  const std::string text = WriteJson(*record);
  std::string error;
  const auto again = TryReadJson<Record>(text, &error);
  // An empty record is written with its fields, which can take it one level past the limit.
  if (again ? WriteJson(*again) != text : error.find("deep") == error.npos) std::abort();
  return 0;
}
