#pragma once

#include <optional>
#include <string>

#include "platform/bitmap.h"
#include "platform/geometry.h"
#include "platform/memory_use.h"

namespace dovra::platform {

// The contents of an SVG or PNG file, ready to be rastered.
class Picture {
 public:
  static constexpr int kMaxSide = 4096;

  // Gives nothing, and the reason in `error`, for data that is broken or too large.
  static std::optional<Picture> Decode(std::string data, std::string& error);

  Vec2 size() const { return size_; }
  Insets border() const { return border_; }
  // A PNG gains nothing from being rastered above its own size.
  bool scalable() const { return !svg_.empty(); }

  // `region`, measured from the top left, stretched over width x height pixels.
  Bitmap Raster(const Rect& region, int width, int height) const;

 private:
  const char* ReadSvg(std::string data);
  const char* ReadPng(const std::string& data);
  Bitmap RasterSvg(const Rect& region, int width, int height) const;

  Vec2 size_;
  Insets border_;
  std::string svg_;
  size_t root_end_ = 0;  // the offset of the root tag's '>'
  Rect view_box_;
  Bitmap png_;
  CountedBytes counted_;
};

}  // namespace dovra::platform
