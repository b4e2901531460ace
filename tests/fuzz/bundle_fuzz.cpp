#include "engine/animation/animation_asset.h"
#include "engine/bundle/bundle.h"
#include "fuzz/patched.h"
#include "pack/codecs.h"
#include "platform/data_error.h"

namespace dovra {
namespace {

void LoadEverything(std::string bytes) {
  try {
    Bundle bundle("fuzz", std::move(bytes));
    bundle.Load<Sprite>("a");
    bundle.Load<Sprite>("b");
    bundle.Load<AnimationAsset>("a");
    bundle.Load<std::string>("a");
    bundle.LoadAllAudio();
  } catch (const DataError&) {
  }
}

}  // namespace
}  // namespace dovra

// The input is an archive, a change to a sound one, and one asset in a sound one: on its own the
// fuzzer would hardly get past the checksums.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace dovra;
  constexpr char kBody[] = R"(<svg width="8" height="8" viewBox="0 0 8 8"></svg>)";
  constexpr const char* kEntries[] = {"a.picture.json", "a.anim.json", "a.wav", "a.svg", "a.png"};
  if (size == 0) return 0;
  const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
  LoadEverything(input);

  static const std::string sound = pack::Zip({{"b.svg", kBody}, {"a.txt", "text"}});
  LoadEverything(Patched(sound, input));
  LoadEverything(pack::Zip({{"b.svg", kBody}, {kEntries[data[0] % std::size(kEntries)], input}}));
  return 0;
}
