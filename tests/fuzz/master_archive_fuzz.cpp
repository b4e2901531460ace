#include "content/master/master_archive.h"
#include "content/master/master_data.h"
#include "fuzz/patched.h"
#include "pack/codecs.h"
#include "platform/data_error.h"
#include "support/test_master_data.h"

namespace dovra {
namespace {

const std::string kKey(16, 'k');
const std::string kIv(16, 'i');

std::string Pack(const std::string& json) {
  return pack::Zip({{"iv", kIv}, {"data", pack::Encipher(json, kKey, kIv)}});
}

void Load(std::string archive) {
  try {
    MasterData::Load(MasterArchive(std::move(archive)).Decipher(pack::Base64(kKey)));
  } catch (const DataError&) {
  }
}

}  // namespace
}  // namespace dovra

// The input is an archive, a change to a sound one, and a change to the tables in a sound one: on
// its own the fuzzer would hardly get past the checksums and the cipher.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace dovra;
  const std::string input(reinterpret_cast<const char*>(data), size);
  static const std::string sound = Pack("{}");
  Load(input);
  Load(Patched(sound, input));
  Load(Pack(Patched(kTestMasterJson, input)));
  return 0;
}
