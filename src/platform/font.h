#pragma once

#include "platform/bitmap.h"

namespace dovra::platform {

// The game's one typeface, Noto Sans CJK JP, in regular and bold.

// How far the baseline lies below the middle of a full-width character, in text sizes.
inline constexpr float kBaselineBelowMiddle = 0.38f;

// Throws StartupError when the typeface is not installed.
void CheckFonts();

// The width that a character takes up, in text sizes.
float GlyphAdvance(char32_t character, bool bold);

struct GlyphBitmap {
  Bitmap bitmap;  // white, with a clear pixel all round; empty for a blank
  int left = 0;   // from the pen to the bitmap's left edge
  int top = 0;    // from the baseline up to its top edge
};
GlyphBitmap RasterGlyph(char32_t character, bool bold, int pixel_size);

}  // namespace dovra::platform
