#include "platform/texture.h"

#include <SDL.h>

#include <utility>

#include "platform/log.h"

namespace dovra::platform {
namespace {

long uploads = 0;
uint64_t versions = 0;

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
  const size_t uploaded = uploaded_patches_;
  const bool is_new = renderer_.expired();
  if (is_new) {
    renderer_ = renderer;
    uploaded_patches_ = 0;
    handle_ = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                width_, height_);
    if (!handle_) LogError("No texture of {0} x {1}: {2}", width_, height_, SDL_GetError());
  }
  bool covers_drawn = false;
  for (; handle_ && uploaded_patches_ < patches_.size(); ++uploaded_patches_) {
    Patch& patch = patches_[uploaded_patches_];
    const Bitmap bitmap = job ? std::exchange(job, {})->Take() : patch.source();
    patch.width = bitmap.width;
    patch.height = bitmap.height;
    const SDL_Rect area{patch.x, patch.y, bitmap.width, bitmap.height};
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

long Texture::upload_count() { return uploads; }

}  // namespace dovra::platform
