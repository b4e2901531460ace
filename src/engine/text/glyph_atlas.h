#pragma once

#include <memory>

#include "platform/draw_list.h"

namespace dovra {

// Glyphs of all sizes share a few large textures, so that a screen's text draws in few batches.
struct AtlasGlyph {
  std::shared_ptr<platform::Texture> page;  // none for a blank
  Rect pixels;                              // from the pen on the baseline, y up
  Rect uv;
};

inline constexpr int kMaxGlyphPixels = 256;

// Rasters the glyph when it is new. The result stays good for as long as it is held.
AtlasGlyph FindGlyph(char32_t character, bool bold, int pixel_size);

}  // namespace dovra
