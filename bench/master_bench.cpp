// Loading a master archive with 8 MB of JSON (unzip, decipher, parse, index) should cost at most 3
// times the bare library calls on the same bytes, and 4 times the rows at most 5 times as much.

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <simdjson.h>
#include <zip.h>

#include "allocator.h"
#include "content/master/master_archive.h"
#include "content/master/master_data.h"
#include "generated_master.h"
#include "pack/codecs.h"
#include "stopwatch.h"

namespace dovra {
namespace {

const std::string kKey(16, 'k');
const std::string kIv(16, 'i');

std::string GenerateArchive(int items) {
  return pack::Zip({{"iv", kIv}, {"data", pack::Encipher(GenerateMasterJson(items), kKey, kIv)}});
}

// One buffer, deciphered and parsed in place.
bool LoadBare(const std::string& archive) {
  zip_source_t* source = zip_source_buffer_create(archive.data(), archive.size(), 0, nullptr);
  zip_t* zip = zip_open_from_source(source, ZIP_RDONLY, nullptr);
  zip_stat_t entry;
  zip_stat(zip, "data", 0, &entry);
  const auto buffer =
      std::make_unique_for_overwrite<uint8_t[]>(entry.size + simdjson::SIMDJSON_PADDING);
  zip_file_t* file = zip_fopen(zip, "data", 0);
  zip_fread(file, buffer.get(), entry.size);
  zip_fclose(file);
  zip_discard(zip);

  int length = 0;
  EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
  EVP_DecryptInit(context, EVP_aes_128_cbc(), reinterpret_cast<const uint8_t*>(kKey.data()),
                  reinterpret_cast<const uint8_t*>(kIv.data()));
  EVP_CIPHER_CTX_set_padding(context, 0);
  EVP_DecryptUpdate(context, buffer.get(), &length, buffer.get(), entry.size);
  EVP_CIPHER_CTX_free(context);
  while (buffer[length - 1] == 0) --length;

  simdjson::dom::parser parser;
  return !parser.parse(buffer.get(), length, false).error();
}

void LoadMasterArchive(benchmark::State& state, bool fresh_memory) {
  SetAllocator(fresh_memory);
  const std::string archive = GenerateArchive(kItemsFor8MB);
  const std::string fourfold_archive = GenerateArchive(4 * kItemsFor8MB);
  const auto time_load = [&](std::string bytes) {
    const double seconds = CpuSecondsOf([&] {
      const std::string json = MasterArchive(std::move(bytes)).Decipher(pack::Base64(kKey));
      MasterData::Load(json);
    });
    if (!MasterData::isInit()) state.SkipWithError("the generated archive is faulty");
    MasterData::Reset();
    return seconds;
  };
  const auto time_bare = [&](const std::string& bytes) {
    return CpuSecondsOf([&] {
      if (!LoadBare(bytes)) state.SkipWithError("the bare calls failed");
    });
  };

  time_load(fourfold_archive);  // so that there is memory to recycle
  double bare = 0, bare_fourfold = 0, load = 0, fourfold = 0;
  for (auto _ : state) {
    bare += time_bare(archive);
    bare_fourfold += time_bare(fourfold_archive);
    const double seconds = time_load(archive);
    state.SetIterationTime(seconds);
    load += seconds;
    fourfold += time_load(fourfold_archive);
  }
  state.counters["megabytes"] = archive.size() / 1e6;
  state.counters["times_bare_calls"] = load / bare;
  state.counters["fourfold_rows"] = fourfold / load;
  state.counters["bare_fourfold_rows"] = bare_fourfold / bare;
}
BENCHMARK_CAPTURE(LoadMasterArchive, fresh_memory, true)->UseManualTime()->Iterations(10);
BENCHMARK_CAPTURE(LoadMasterArchive, recycled_memory, false)->UseManualTime()->Iterations(10);

}  // namespace
}  // namespace dovra
