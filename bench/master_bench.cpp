// Loading a master archive with 8 MB of JSON (unzip, decipher, parse, index) should cost at most 2
// times the bare library calls on the same bytes, and 4 times the rows at most 5 times as much.
//
// Each figure is the least processor time of its rounds, since other work on the machine only ever
// adds to it. `bare_fourfold_rows` shows how much of the growth the libraries have by themselves.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <openssl/evp.h>
#include <simdjson.h>
#include <zip.h>

#include <algorithm>
#include <climits>
#include <cmath>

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

// Left alone, malloc recycles the buffers of the small load and maps those of the large one anew,
// which would compare computing with page faults. So either all memory is new, as in the game's one
// load, or none is.
void SetAllocator(bool fresh_memory) {
  mallopt(M_MMAP_THRESHOLD, 128 << 10);
  mallopt(M_MMAP_MAX, fresh_memory ? 65536 : 0);
  mallopt(M_TRIM_THRESHOLD, fresh_memory ? 0 : INT_MAX);
}

// The best times so far for one archive.
struct Sample {
  std::string archive;
  double bare = INFINITY;
  double load = INFINITY;

  bool Measure(bool fresh_memory) {
    bool sound = true;
    const auto time = [&](double& best, auto work) {
      if (fresh_memory) malloc_trim(0);
      best = std::min(best, CpuSecondsOf([&] { sound &= work(); }));
    };
    time(bare, [&] { return LoadBare(archive); });
    std::string bytes = archive;
    time(load, [&] {
      const std::string json = MasterArchive(std::move(bytes)).Decipher(pack::Base64(kKey));
      return MasterData::Load(json, json.capacity() - json.size());
    });
    MasterData::Reset();
    return sound;
  }
};

void LoadMasterArchive(benchmark::State& state, bool fresh_memory) {
  SetAllocator(fresh_memory);
  Sample single{GenerateArchive(kItemsFor8MB)};
  Sample fourfold{GenerateArchive(4 * kItemsFor8MB)};
  for (auto _ : state) {
    if (!single.Measure(fresh_memory) || !fourfold.Measure(fresh_memory)) {
      return state.SkipWithError("the generated archive does not load");
    }
  }
  state.counters["megabytes"] = single.archive.size() / 1e6;
  state.counters["load_ms"] = single.load * 1000;
  state.counters["times_bare_calls"] = single.load / single.bare;
  state.counters["fourfold_rows"] = fourfold.load / single.load;
  state.counters["bare_fourfold_rows"] = fourfold.bare / single.bare;
}
BENCHMARK_CAPTURE(LoadMasterArchive, fresh_memory, true)->Iterations(20);
BENCHMARK_CAPTURE(LoadMasterArchive, recycled_memory, false)->Iterations(20);

}  // namespace
}  // namespace dovra
