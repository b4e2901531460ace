#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/bitmap_job.h"
#include "platform/geometry.h"
#include "platform/memory_use.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace dovra::platform {

// Pixels for the graphics device. They are made and uploaded only when the window first draws the
// texture, so a texture needs no window and may outlive one.
class Texture {
 public:
  // Asked once for each window that draws the texture.
  using Source = std::function<Bitmap()>;

  Texture(int width, int height, MemoryOwner owner = MemoryOwner::Rasters)
      : width_(width), height_(height), owner_(owner) {}
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  int width() const { return width_; }
  int height() const { return height_; }

  // Places a bitmap's top left corner at (x, y). What no bitmap covers is undefined.
  void Put(int x, int y, Source source);

  // The same picture at another resolution, for a texture of one bitmap. If that has been drawn
  // before, it is drawn in this one's place while another thread makes the bitmap. It is not
  // kept alive for that.
  void SetStandIn(std::weak_ptr<Texture> stand_in) { stand_in_ = std::move(stand_in); }

  // For the window: the device's up-to-date copy, or null when the device has no room for it.
  // With `exact` it waits for its own pixels instead of giving the stand-in's.
  SDL_Texture* Upload(const std::shared_ptr<SDL_Renderer>& renderer, bool exact);

  // Names what the last Upload gave, so that a window can tell a changed picture from the same one.
  // No two textures, nor two states of one, share a number. A bitmap put where none was before
  // changes nothing that was drawn, so it keeps the number.
  uint64_t shown_version() const { return shown_version_; }

  // The largest part of `uv` (its corners in either order) where all that filtering reads is
  // opaque, as far as the last Upload knows; empty when there is none.
  Rect OpaquePart(const Rect& uv) const;
  // Whether all that filtering reads within `uv` is wholly transparent, as far as the last Upload
  // knows, so that drawing that part changes no pixel.
  bool IsClear(const Rect& uv) const;

  // How many bitmaps have been uploaded so far; a still frame must add none.
  static long upload_count();

 private:
  struct Patch {
    int x;
    int y;
    Source source;
    int width = 0;  // once uploaded
    int height = 0;
    Rect opaque;              // in pixels of the texture, where filtering reads only opaque ones
    std::vector<bool> shows;  // for each block of kBlock x kBlock pixels, row by row
    bool overlaid = false;    // by a later one
  };
  static constexpr int kBlock = 8;
  // Uploaded patches are listed in each cell of kCell x kCell pixels that they meet.
  static constexpr int kCell = 64;
  int CellsAcross() const { return (width_ + kCell - 1) / kCell; }

  // The patch that the last bitmap put over all of `part` (in pixels) decides it, if there is one.
  const Patch* PatchHolding(const Rect& part) const;
  Rect InPixels(const Rect& uv) const;

  bool CanDrawAtOnce() const;
  bool IsStillBeingMade();

  int width_;
  int height_;
  std::weak_ptr<Texture> stand_in_;
  std::optional<BitmapJob> job_;
  std::vector<Patch> patches_;
  size_t uploaded_patches_ = 0;
  std::vector<std::vector<size_t>> patches_at_;  // row by row
  // The last patch found: parts of one quad are asked about one after the other.
  mutable size_t last_found_ = SIZE_MAX;
  std::weak_ptr<SDL_Renderer> renderer_;  // frees `handle_` itself if it goes first
  SDL_Texture* handle_ = nullptr;
  MemoryOwner owner_;
  CountedBytes on_device_;
  uint64_t shown_version_ = 0;
};

}  // namespace dovra::platform
