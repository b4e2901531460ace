#include "platform/texture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "platform/log.h"

namespace dovra::platform {
namespace {

long uploads = 0;
// Raised before use, so the first number given is 1 and 0 means that none has been given yet.
uint64_t versions = 0;

// The largest rectangle of opaque pixels.
Rect LargestOpaque(const Bitmap& bitmap) {
  // The extra last column stays at height 0, which closes every rectangle still open at the right
  // edge.
  std::vector<int> heights(bitmap.width + 1);  // of opaque columns ending at the row
  std::vector<int> rising;
  int best_x = 0, best_y = 0, best_width = 0, best_height = 0;
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      heights[x] = bitmap.at(x, y).a == 255 ? heights[x] + 1 : 0;
    }
    rising.clear();
    for (int x = 0; x <= bitmap.width; ++x) {
      // `rising` holds columns of growing height. A column that is no higher ends the rectangles
      // of those before it: with heights 2, 3, 1, column 2 closes 3 x 1 = 3, then 2 x 2 = 4, which
      // reaches back to column 0 and is the best.
      while (!rising.empty() && heights[rising.back()] >= heights[x]) {
        const int height = heights[rising.back()];
        rising.pop_back();
        const int left = rising.empty() ? 0 : rising.back() + 1;
        if ((x - left) * height > best_width * best_height) {
          std::tie(best_x, best_y, best_width, best_height) =
              std::tuple(left, y + 1 - height, x - left, height);
        }
      }
      rising.push_back(x);
    }
  }
  return {{float(best_x), float(best_y)},
          {float(best_x + best_width), float(best_y + best_height)}};
}

// For each block of `side` x `side` pixels, row by row: whether any of them is not transparent.
std::vector<bool> ShowingBlocks(const Bitmap& bitmap, int side) {
  // Rounded up, so that a partial block at the edge counts: 20 pixels in blocks of 8 make 3.
  const int across = (bitmap.width + side - 1) / side;
  std::vector<bool> shows(size_t(across) * ((bitmap.height + side - 1) / side));
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (bitmap.at(x, y).a != 0) shows[size_t(y / side) * across + x / side] = true;
    }
  }
  return shows;
}

}  // namespace

Texture::~Texture() {
  if (handle_ && !renderer_.expired()) SDL_DestroyTexture(handle_);
}

void Texture::Put(int x, int y, Source source) { patches_.push_back({x, y, std::move(source)}); }

bool Texture::CanDrawAtOnce() const {
  const auto stand_in = stand_in_.lock();
  return !renderer_.expired() || (job_ && stand_in && stand_in->CanDrawAtOnce());
}

bool Texture::IsStillBeingMade() {
  const auto stand_in = stand_in_.lock();
  if (!stand_in || !stand_in->CanDrawAtOnce() || patches_.size() != 1) return false;
  // The first call that gets here starts the job; later ones only ask whether it is done.
  if (!job_) job_.emplace(patches_.front().source);
  return !job_->done();
}

SDL_Texture* Texture::Upload(const std::shared_ptr<SDL_Renderer>& renderer, bool exact) {
  if (!exact && IsStillBeingMade()) {
    const auto stand_in = stand_in_.lock();
    SDL_Texture* const handle = stand_in->Upload(renderer, false);
    shown_version_ = stand_in->shown_version_;
    return handle;
  }
  stand_in_.reset();
  std::optional<BitmapJob> job = std::exchange(job_, {});
  // Only patches sent before this call can have been drawn already.
  const size_t uploaded = uploaded_patches_;
  const bool is_new = renderer_.expired();
  if (is_new) {
    renderer_ = renderer;
    uploaded_patches_ = 0;
    last_found_ = SIZE_MAX;
    patches_at_.assign(size_t(CellsAcross()) * ((height_ + kCell - 1) / kCell), {});
    handle_ = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                width_, height_);
    if (!handle_) LogError("No texture of {0} x {1}: {2}", width_, height_, SDL_GetError());
    // A software renderer keeps the pixels in the game's own memory.
    on_device_ =
        handle_ ? CountedBytes(owner_, size_t(width_) * height_ * sizeof(Pixel)) : CountedBytes();
  }
  bool covers_drawn = false;
  for (; handle_ && uploaded_patches_ < patches_.size(); ++uploaded_patches_) {
    Patch& patch = patches_[uploaded_patches_];
    // A job was made from the first patch's source. Taking it empties `job`, so the patches after
    // it call their own sources.
    const Bitmap bitmap = job ? std::exchange(job, {})->Take() : patch.source();
    patch.width = bitmap.width;
    patch.height = bitmap.height;
    patch.opaque = LargestOpaque(bitmap);
    patch.shows = ShowingBlocks(bitmap, kBlock);
    patch.opaque.min += Vec2{float(patch.x), float(patch.y)};
    patch.opaque.max += Vec2{float(patch.x), float(patch.y)};
    // Filtering mixes an edge with the pixels beside it, but at the texture's edges with itself.
    if (!patch.opaque.empty()) {
      // Each comparison adds or takes one pixel: 10 to 20 in a texture 64 wide becomes 11 to 19,
      // while 0 to 64 stays whole. The offset must be added first, since the test is against the
      // texture's edges.
      patch.opaque.min.x += patch.opaque.min.x > 0;
      patch.opaque.min.y += patch.opaque.min.y > 0;
      patch.opaque.max.x -= patch.opaque.max.x < width_;
      patch.opaque.max.y -= patch.opaque.max.y < height_;
    }
    const int across = CellsAcross();
    const int down = int(patches_at_.size()) / across;
    // Clamped because a patch may reach past the texture. One at x = 30 that is 100 wide ends at
    // pixel 129 and so meets cells 0 to 2.
    const auto cell = [](int at, int count) { return std::clamp(at / kCell, 0, count - 1); };
    const SDL_Rect area{patch.x, patch.y, bitmap.width, bitmap.height};
    patch.overlaid = false;
    last_found_ = SIZE_MAX;
    for (int y = cell(patch.y, down); y <= cell(patch.y + patch.height - 1, down); ++y) {
      for (int x = cell(patch.x, across); x <= cell(patch.x + patch.width - 1, across); ++x) {
        std::vector<size_t>& listed = patches_at_[size_t(y) * across + x];
        for (const size_t earlier : listed) {
          Patch& under = patches_[earlier];
          const SDL_Rect under_area{under.x, under.y, under.width, under.height};
          under.overlaid = under.overlaid || SDL_HasIntersection(&area, &under_area);
        }
        // Patches are added in upload order, so each list ascends; PatchHolding relies on that
        // when it walks back from the end.
        listed.push_back(uploaded_patches_);
      }
    }
    for (size_t earlier = 0; earlier < uploaded && !covers_drawn; ++earlier) {
      const Patch& drawn = patches_[earlier];
      const SDL_Rect drawn_area{drawn.x, drawn.y, drawn.width, drawn.height};
      covers_drawn = SDL_HasIntersection(&area, &drawn_area);
    }
    SDL_UpdateTexture(handle_, &area, bitmap.pixels.data(), bitmap.width * sizeof(Pixel));
    ++uploads;
  }
  if (is_new || covers_drawn || shown_version_ == 0) shown_version_ = ++versions;
  return handle_;
}

Rect Texture::InPixels(const Rect& uv) const {
  const Vec2 size{float(width_), float(height_)};
  return {{std::min(uv.min.x, uv.max.x) * size.x, std::min(uv.min.y, uv.max.y) * size.y},
          {std::max(uv.min.x, uv.max.x) * size.x, std::max(uv.min.y, uv.max.y) * size.y}};
}

const Texture::Patch* Texture::PatchHolding(const Rect& part) const {
  // The latest patch that meets the part, among those listed in the cells that it meets.
  const auto holds = [&](const Patch& patch) {
    const Rect area{{float(patch.x), float(patch.y)},
                    {float(patch.x + patch.width), float(patch.y + patch.height)}};
    return area.Intersect(part) == part;
  };
  // SIZE_MAX fails this test, so it stands for no patch found. An overlaid patch must go through
  // the full search, as a later one may decide the part.
  if (last_found_ < uploaded_patches_) {
    const Patch& last = patches_[last_found_];
    if (!last.overlaid && holds(last)) return &last;
  }
  if (patches_at_.empty()) return nullptr;
  const auto cell = [](float at, int count) {
    // Limited before the cast, so that the index stays in the grid: with 2 cells, 500 becomes 127
    // and falls in cell 1.
    return int(at > 0 ? std::fmin(at, float(count * kCell - 1)) : 0) / kCell;
  };
  const int across = CellsAcross();
  const int down = int(patches_at_.size()) / across;
  const Patch* latest = nullptr;
  for (int y = cell(part.min.y, down); y <= cell(part.max.y, down); ++y) {
    for (int x = cell(part.min.x, across); x <= cell(part.max.x, across); ++x) {
      const std::vector<size_t>& listed = patches_at_[size_t(y) * across + x];
      for (auto i = listed.rbegin(); i != listed.rend(); ++i) {
        const Patch& patch = patches_[*i];
        // Everything further back in this list is older still, so it cannot beat the one found.
        if (latest && &patch < latest) break;
        const Rect area{{float(patch.x), float(patch.y)},
                        {float(patch.x + patch.width), float(patch.y + patch.height)}};
        if (area.Intersect(part).empty()) continue;
        latest = &patch;
        break;
      }
    }
  }
  // If the latest patch covers just a piece of the part, an older one beneath must not answer for
  // it, so there is no answer.
  if (!latest || !holds(*latest)) return nullptr;
  last_found_ = latest - patches_.data();
  return latest;
}

Rect Texture::OpaquePart(const Rect& uv) const {
  const Rect part = InPixels(uv);
  const Patch* const patch = PatchHolding(part);
  const Rect opaque = patch ? part.Intersect(patch->opaque) : Rect{};
  if (opaque.empty()) return {};
  return {{opaque.min.x / width_, opaque.min.y / height_},
          {opaque.max.x / width_, opaque.max.y / height_}};
}

bool Texture::IsClear(const Rect& uv) const {
  // Filtering reads the pixels beside the edge, and at the texture's edges the edge itself.
  Rect part = InPixels(uv);
  part = Rect{part.min - Vec2{1, 1}, part.max + Vec2{1, 1}}.Intersect(
      {{0, 0}, {float(width_), float(height_)}});
  // The widened part must lie in one patch. Beside a patch's edge the answer is therefore false,
  // unless that is also the texture's edge.
  const Patch* const patch = PatchHolding(part);
  if (!patch || part.empty()) return false;
  const int across = (patch->width + kBlock - 1) / kBlock;
  const int left = int(std::floor(part.min.x)) - patch->x;
  const int top = int(std::floor(part.min.y)) - patch->y;
  const int right = int(std::ceil(part.max.x)) - patch->x;
  const int bottom = int(std::ceil(part.max.y)) - patch->y;
  // `right` and `bottom` are exclusive: pixels 8 to 16 touch block 1 alone. A visible pixel
  // elsewhere in a touched block also gives false, which costs a needless draw but hides nothing.
  for (int y = top / kBlock; y <= (bottom - 1) / kBlock; ++y) {
    for (int x = left / kBlock; x <= (right - 1) / kBlock; ++x) {
      if (patch->shows[size_t(y) * across + x]) return false;
    }
  }
  return true;
}

long Texture::upload_count() { return uploads; }

}  // namespace dovra::platform
