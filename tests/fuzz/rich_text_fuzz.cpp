/*
 * Lays out any bytes as text, draws them, and checks that carets, line count and stripped length
 * stay within bounds.
 */
#include <cstdint>
#include <cstdlib>

#include "engine/text/text_layout.h"

// The first byte chooses the style and the width; the rest is the text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace dovra;
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  // The settings share bits of one byte: 5 gives rich, wrapped text with alignment 2 and a width
  // of 5.
  const TextStyle style{.rich = (data[0] & 3) != 0,
                        .wrap = (data[0] & 4) != 0,
                        .align = static_cast<Align>(data[0] % 3)};
  const TextLayout layout(text, style, data[0]);

  platform::DrawList list;
  layout.Draw({.list = &list}, {}, kWhite);
  // The middle byte may lie inside a character, and must still give a caret that leads back into
  // the text.
  const size_t offset = layout.OffsetAt(layout.CaretAt(text.size() / 2).center());
  if (offset > text.size() || layout.line_count() < 1 || StripTags(text).size() > text.size()) {
    std::abort();
  }
  return 0;
}
