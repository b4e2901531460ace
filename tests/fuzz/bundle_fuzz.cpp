/*
 * Feeds damaged bundles to the loaders of sprites, animations, texts and audio. The first byte of
 * the input picks what is damaged and the rest says how; each archive then goes through every
 * loader until one refuses it.
 */
#include "engine/animation/animation_asset.h"
#include "engine/bundle/bundle.h"
#include "fuzz/patched.h"
#include "pack/codecs.h"
#include "platform/data_error.h"

namespace dovra {
namespace {

using namespace std::string_literals;

// Packed as b.svg beside the asset under test, since the picture and the animation below refer to
// a sprite named b.
const std::string kBody = R"(<svg width="8" height="8" viewBox="0 0 8 8" data-border="1 1 1 1"/>)";
// The entries are all named a, the name that LoadEverything asks for. The s suffix keeps the zero
// bytes of the WAV, which would otherwise end the string.
const std::pair<std::string, std::string> kAssets[] = {
    {"a.svg", kBody},
    {"a.picture.json",
     R"({"body":"b","crop":[0,0,400,400],"size":[200,200],"expressions":["b"],"blink":["b"]})"},
    {"a.anim.json",
     R"({"timelines":[{"id":1,"linkage":"F1","parts":[{"name":"p","sprite":"b","pivot":[1,1]},)"
     R"({"name":"q","parent":"p"}],"sequences":[{"name":"s","frames":200,"next":"s","show":["q"],)"
     R"("tracks":{"p":{"x":[[0,100,"hold"],[100,2]]}},"events":{"1":["e"]}}]}]})"},
    {"a.wav",
     "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x22\x56\0\0\x44\xac\0\0\2\0\x10\0data\4\0\0\0\0\0\0\0"s},
};

// A DataError is the one accepted refusal; any other exception escapes and stops the fuzzer.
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

// The input is an archive, a change to a sound one, or a change to an asset in a sound one: on its
// own the fuzzer would hardly get past the checksums.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace dovra;
  if (size == 0) return 0;
  const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
  // With four assets this is 0 to 4, where 4 means the whole archive: a first byte of 9 gives 4,
  // and 7 gives the asset at 2.
  const size_t choice = data[0] % (std::size(kAssets) + 1);
  if (choice == std::size(kAssets)) {
    static const std::string sound = pack::Zip({{"b.svg", kBody}, {"a.txt", "text"}});
    LoadEverything(input);
    LoadEverything(Patched(sound, input));
  } else {
    const auto& [entry, bytes] = kAssets[choice];
    // Zipped after the change, so that the checksums match the changed bytes.
    LoadEverything(pack::Zip({{"b.svg", kBody}, {entry, Patched(bytes, input)}}));
  }
  return 0;
}
