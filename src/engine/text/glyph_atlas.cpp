#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <unordered_map>

#include "platform/font.h"
#include "platform/texture.h"

namespace dovra {
namespace {

constexpr int kPageSide = 1024;
constexpr int kMaxPages = 16;

class Atlas {
 public:
  AtlasGlyph Find(char32_t character, bool bold, int pixel_size) {
    const uint64_t key = uint64_t{character} << 32 | pixel_size << 1 | bold;
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
    AtlasGlyph glyph = Add(platform::RasterGlyph(character, bold, pixel_size), [=] {
      return platform::RasterGlyph(character, bold, pixel_size).bitmap;
    });
    return glyphs_[key] = std::move(glyph);
  }

 private:
  // A row of glyphs of about one height.
  struct Shelf {
    int top;
    int height;
    int used = 0;
  };

  AtlasGlyph Add(const platform::GlyphBitmap& glyph, platform::Texture::Source source) {
    const int width = glyph.bitmap.width;
    const int height = glyph.bitmap.height;
    if (width == 0) return {};
    Shelf& shelf = ShelfFor(width, (height + 7) / 8 * 8);
    const Vec2 corner{float(shelf.used), float(shelf.top)};
    const Vec2 size{float(width), float(height)};
    page_->Put(shelf.used, shelf.top, std::move(source));
    shelf.used += width;
    const Vec2 bottom_left{float(glyph.left), float(glyph.top - height)};
    return {page_,
            {bottom_left, bottom_left + size},
            {corner / kPageSide, (corner + size) / kPageSide}};
  }

  Shelf& ShelfFor(int width, int height) {
    for (Shelf& shelf : shelves_) {
      if (shelf.height == height && shelf.used + width <= kPageSide) return shelf;
    }
    const int top = shelves_.empty() ? kPageSide : shelves_.back().top + shelves_.back().height;
    if (top + height <= kPageSide) return shelves_.emplace_back(top, height);

    // Pages that are forgotten here live on until the last text that shows them goes.
    if (page_count_++ % kMaxPages == 0) glyphs_.clear();
    page_ =
        std::make_shared<platform::Texture>(kPageSide, kPageSide, platform::MemoryOwner::Glyphs);
    shelves_.clear();
    return shelves_.emplace_back(0, height);
  }

  std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
  std::shared_ptr<platform::Texture> page_;
  std::vector<Shelf> shelves_;
  int page_count_ = 0;
};

}  // namespace

AtlasGlyph FindGlyph(char32_t character, bool bold, int pixel_size) {
  static Atlas atlas;
  return atlas.Find(character, bold, std::clamp(pixel_size, 1, kMaxGlyphPixels));
}

}  // namespace dovra
