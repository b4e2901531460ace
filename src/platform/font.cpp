/*
 * Finds the regular and bold faces with fontconfig, opens them with FreeType, and serves glyph
 * widths and pixels from them. The first call that needs a face loads both, and later calls share
 * them. RasterGlyph sets a pixel size on the shared face, while GlyphAdvance reads unscaled units
 * and so does not depend on it.
 */
#include "platform/font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <memory>

#include "platform/startup_error.h"

namespace dovra::platform {
namespace {

constexpr char kFamily[] = "Noto Sans CJK JP";

// Lists rather than matches, because a match would settle for any other typeface.
FT_Face OpenFace(FT_Library library, FcConfig* config, int weight) {
  FcPattern* const wanted = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, kFamily, FC_WEIGHT,
                                           FcTypeInteger, weight, nullptr);
  FcObjectSet* const fields = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
  FcFontSet* const found = FcFontList(config, wanted, fields);
  FT_Face face = nullptr;
  FcChar8* file = nullptr;
  int index = 0;
  if (found && found->nfont > 0 &&
      FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) == FcResultMatch) {
    FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &index);
    // Must come before the font set is destroyed, because `file` points into it. The index picks
    // one face from a collection file.
    if (FT_New_Face(library, reinterpret_cast<const char*>(file), index, &face)) face = nullptr;
  }
  if (found) FcFontSetDestroy(found);
  FcObjectSetDestroy(fields);
  FcPatternDestroy(wanted);
  return face;
}

struct Faces {
  Faces() {
    FT_Library opened = nullptr;
    FT_Init_FreeType(&opened);
    library.reset(opened);
    if (FcConfig* const config = FcInitLoadConfigAndFonts()) {
      regular = OpenFace(opened, config, FC_WEIGHT_REGULAR);
      bold = OpenFace(opened, config, FC_WEIGHT_BOLD);
      FcConfigDestroy(config);
    }
    if (!regular || !bold) {
      throw StartupError("The font Noto Sans CJK JP is missing: install fonts-noto-cjk.");
    }
  }

  // Owns the faces too: FT_Done_FreeType frees them with the library, also when the constructor
  // throws.
  std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, FT_Done_FreeType};
  FT_Face regular = nullptr;
  FT_Face bold = nullptr;
};

FT_Face Face(bool bold) {
  static const Faces faces;
  return bold ? faces.bold : faces.regular;
}

}  // namespace

void CheckFonts() { Face(false); }

float GlyphAdvance(char32_t character, bool bold) {
  const FT_Face face = Face(bold);
  FT_Fixed advance = 0;
  // Gives font units: an advance of 500 in a face with 1000 units per em becomes 0.5. A character
  // the font lacks gets index 0, its missing-glyph shape.
  FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &advance);
  return static_cast<float>(advance) / face->units_per_EM;
}

GlyphBitmap RasterGlyph(char32_t character, bool bold, int pixel_size) {
  const FT_Face face = Face(bold);
  if (FT_Set_Pixel_Sizes(face, 0, pixel_size) ||
      FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP)) {
    return {};
  }
  const FT_Bitmap& coverage = face->glyph->bitmap;
  const int width = coverage.width;
  const int height = coverage.rows;
  if (width == 0 || height == 0) return {};

  // Coverage of 10 by 12 pixels gives a bitmap of 12 by 14, and its left and top edges move out by
  // one pixel to match.
  GlyphBitmap glyph{Bitmap(width + 2, height + 2, {255, 255, 255, 0}), face->glyph->bitmap_left - 1,
                    face->glyph->bitmap_top + 1};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The pitch is the step from one row to the next, which can be more than the width.
      glyph.bitmap.at(x + 1, y + 1).a = coverage.buffer[y * coverage.pitch + x];
    }
  }
  return glyph;
}

}  // namespace dovra::platform
