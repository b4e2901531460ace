/*
 * Reads a picture from SVG text or PNG bytes and draws a region of it at the pixel size asked for.
 * Sizes are checked before the costly work. An SVG stays as text and is rendered anew for each
 * raster, while a PNG is unpacked once and resampled from its pixels. The SVG path depends on
 * root_end_, the place in the stored text where the attributes for a raster are inserted. Both
 * paths end by colouring the clear pixels along the edges.
 */
#include "platform/picture.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <memory>

namespace dovra::platform {
namespace {

constexpr size_t kMaxSvgBytes = 4 << 20;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kSpace = " \t\r\n";

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Takes the surface over. None gives an empty bitmap.
Bitmap ToBitmap(SDL_Surface* loaded) {
  if (!loaded) return {};
  const Surface source(loaded, SDL_FreeSurface);
  const Surface rgba(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) return {};
  Bitmap bitmap(rgba->w, rgba->h);
  // SDL may pad its rows, so the copy goes by the pitch and leaves them packed, as the bitmap
  // holds them.
  SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch,
                    SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), rgba->w * sizeof(Pixel));
  return bitmap;
}

// Filtering mixes in the colour of clear pixels, which would leave a dark fringe round every shape.
// This gives each the colour of its most solid neighbour.
void ColorClearEdges(Bitmap& bitmap) {
  const int width = bitmap.width;
  for (int y = 0; y < bitmap.height; ++y) {
    Pixel* const row = &bitmap.at(0, y);
    const Pixel* const above = y > 0 ? row - width : row;
    const Pixel* const below = y + 1 < bitmap.height ? row + width : row;
    for (int x = 0; x < width; ++x) {
      if (row[x].a != 0) continue;
      const Pixel* best = &row[x];
      for (int near = x > 0 ? x - 1 : 0; near <= x + 1 && near < width; ++near) {
        if (above[near].a > best->a) best = &above[near];
        if (row[near].a > best->a) best = &row[near];
        if (below[near].a > best->a) best = &below[near];
      }
      // The alpha stays 0 and only a higher alpha wins above, so a pixel coloured here does not
      // pass its colour on to the next one.
      row[x] = {best->r, best->g, best->b, 0};
    }
  }
}

// Each pixel is the average of those it covers, weighted by their alpha.
Bitmap Resample(const Bitmap& source, const Rect& region, int width, int height) {
  const Vec2 step{region.size().x / width, region.size().y / height};
  const auto covered = [&](int axis, int index, int limit) {
    const float from = std::floor(region.min[axis] + step[axis] * index);
    // Shrinking 10 columns to 4 gives a step of 2.5 and the ranges 0-2, 2-5, 5-7 and 7-10, without
    // gap or overlap. When enlarging, both ends can fall on the same pixel, so the range is made
    // at least one wide.
    const float to = std::fmax(from + 1, std::floor(region.min[axis] + step[axis] * (index + 1)));
    return std::pair<int, int>(std::clamp<float>(from, 0, limit), std::clamp<float>(to, 0, limit));
  };
  Bitmap result(width, height);
  for (int y = 0; y < height; ++y) {
    const auto [top, bottom] = covered(1, y, source.height);
    for (int x = 0; x < width; ++x) {
      const auto [left, right] = covered(0, x, source.width);
      uint64_t r = 0, g = 0, b = 0, a = 0;
      for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) {
          const Pixel p = source.at(column, row);
          r += p.r * p.a, g += p.g * p.a, b += p.b * p.a, a += p.a;
        }
      }
      // This also catches a range that lies outside the source, whose area of 0 would be a divisor
      // below.
      if (a == 0) continue;
      // An opaque red pixel averaged with a clear one gives full red at alpha 127: the clear one's
      // colour has no weight, but its area counts.
      result.at(x, y) = {uint8_t(r / a), uint8_t(g / a), uint8_t(b / a),
                         uint8_t(a / ((bottom - top) * (right - left)))};
    }
  }
  return result;
}

// The numbers at the start of one attribute of a tag.
std::vector<float> AttributeNumbers(std::string_view tag, std::string_view name) {
  size_t at = 0;
  do {
    // The search starts at 1 so that a character stands before each match. That must be white
    // space, or `stroke-width=` would pass for `width=`.
    at = tag.find(std::string(name) + '=', at + 1);
    if (at == tag.npos) return {};
  } while (kSpace.find(tag[at - 1]) == kSpace.npos);

  std::vector<float> numbers;
  at += name.size() + 2;
  while ((at = tag.find_first_not_of(" ,", at)) != tag.npos) {
    float number = 0;
    const auto [end, error] = std::from_chars(tag.data() + at, tag.data() + tag.size(), number);
    // A unit or the closing quote ends the list, so `24px` gives just 24.
    if (error != std::errc() || !std::isfinite(number)) break;
    numbers.push_back(number);
    at = end - tag.data();
  }
  return numbers;
}

bool IsAllowedSize(Vec2 size) {
  return std::min(size.x, size.y) >= 1 && std::max(size.x, size.y) <= Picture::kMaxSide;
}

}  // namespace

std::optional<Picture> Picture::Decode(std::string data, std::string& error) {
  Picture picture;
  const char* const fault =
      data.starts_with(kPngSignature) ? picture.ReadPng(data) : picture.ReadSvg(std::move(data));
  if (!fault) {
    picture.counted_ = CountedBytes(
        MemoryOwner::Pictures, picture.svg_.size() + picture.png_.pixels.size() * sizeof(Pixel));
    return picture;
  }
  error = fault;
  return std::nullopt;
}

const char* Picture::ReadSvg(std::string data) {
  if (data.size() > kMaxSvgBytes) return "the file is too large";
  const size_t root = data.find("<svg");
  if (root == data.npos) return "it is neither SVG nor PNG";
  root_end_ = data.find('>', root);
  if (root_end_ == data.npos) return "the SVG is cut short";
  if (data[root_end_ - 1] == '/') {
    // New attributes must go before the slash of a self-closing tag.
    --root_end_;
  } else if (data.find("</svg>", root_end_) == data.npos) {
    return "the SVG is cut short";
  }

  const std::string_view tag = std::string_view(data).substr(root, root_end_ - root);
  const auto width = AttributeNumbers(tag, "width");
  const auto height = AttributeNumbers(tag, "height");
  if (const auto box = AttributeNumbers(tag, "viewBox"); box.size() == 4) {
    view_box_ = {{box[0], box[1]}, {box[0] + box[2], box[1] + box[3]}};
  }
  // Width or height alone is not enough; the view box then gives both.
  size_ = width.empty() || height.empty() ? view_box_.size() : Vec2{width[0], height[0]};
  if (!IsAllowedSize(size_)) return "its size is missing or too large";
  if (view_box_.empty()) view_box_ = {{}, size_};
  if (const auto edges = AttributeNumbers(tag, "data-border"); edges.size() == 4) {
    border_ = {edges[0], edges[1], edges[2], edges[3]};
    if (std::ranges::min(edges) < 0 || border_.total().x > size_.x || border_.total().y > size_.y) {
      return "its border does not fit in it";
    }
  }
  // Dashing a very long line takes the rasterizer for ever, so lines are drawn solid.
  for (size_t at = 0; (at = data.find("stroke-dasharray", at)) != data.npos;) data[at] = '_';
  // The dash names were changed in place, one character for another, so root_end_ still fits the
  // text.
  svg_ = std::move(data);
  return nullptr;
}

const char* Picture::ReadPng(const std::string& data) {
  // The header gives the size, so a bomb is refused before anything is inflated.
  if (data.size() < 24) return "the PNG is cut short";
  const auto number_at = [&](int offset) {
    float number = 0;
    // The highest byte comes first: 0, 0, 1, 44 gives 300.
    for (const unsigned char byte : data.substr(offset, 4)) number = number * 256 + byte;
    return number;
  };
  size_ = {number_at(16), number_at(20)};
  if (!IsAllowedSize(size_)) return "its size is missing or too large";
  png_ = ToBitmap(IMG_LoadTyped_RW(SDL_RWFromConstMem(data.data(), data.size()), 1, "PNG"));
  return png_.pixels.empty() ? "the PNG is broken" : nullptr;
}

Bitmap Picture::Raster(const Rect& region, int width, int height) const {
  Bitmap bitmap =
      scalable() ? RasterSvg(region, width, height) : Resample(png_, region, width, height);
  ColorClearEdges(bitmap);
  return bitmap;
}

Bitmap Picture::RasterSvg(const Rect& region, int width, int height) const {
  // The last of two equal attributes counts, so these replace the root's own.
  const Vec2 unit{view_box_.size().x / size_.x, view_box_.size().y / size_.y};
  // With a view box from 0 to 24 and a size of 48, unit is 0.5, so a region from 12 to 36 becomes
  // 6 to 18 in the view box.
  const Vec2 origin = view_box_.min + region.min * unit;
  const Vec2 extent = region.size() * unit;
  std::string svg = svg_;
  // Without the fixed ratio, a region of other proportions than the bitmap still fills all of it.
  svg.insert(root_end_, fmt::format(R"( width="{}" height="{}" viewBox="{:f} {:f} {:f} {:f}")"
                                    R"( preserveAspectRatio="none")",
                                    width, height, origin.x, origin.y, extent.x, extent.y));
  SDL_RWops* const stream = SDL_RWFromConstMem(svg.data(), svg.size());
  // Asking for the size as well keeps a nested <svg> from choosing its own.
  Bitmap bitmap = ToBitmap(IMG_LoadSizedSVG_RW(stream, width, height));
  // The PNG loader is told to close its stream, but this one leaves that to the caller.
  SDL_RWclose(stream);
  if (bitmap.width == width && bitmap.height == height) return bitmap;
  // The step is 1 here, so a bitmap that came out short is padded and not stretched. A failed load
  // arrives empty and still gives a bitmap of the size asked for.
  return Resample(bitmap, {{}, {float(width), float(height)}}, width, height);
}

}  // namespace dovra::platform
