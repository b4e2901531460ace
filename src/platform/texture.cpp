#include "platform/texture.h"

#include <SDL.h>

#include "platform/log.h"

namespace dovra::platform {
namespace {

long uploads = 0;

}  // namespace

Texture::~Texture() {
  if (handle_ && !renderer_.expired()) SDL_DestroyTexture(handle_);
}

void Texture::Put(int x, int y, Source source) { patches_.push_back({x, y, std::move(source)}); }

SDL_Texture* Texture::Upload(const std::shared_ptr<SDL_Renderer>& renderer) {
  if (renderer_.expired()) {
    renderer_ = renderer;
    uploaded_patches_ = 0;
    handle_ = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                width_, height_);
    if (!handle_) LogError("No texture of {0} x {1}: {2}", width_, height_, SDL_GetError());
  }
  for (; handle_ && uploaded_patches_ < patches_.size(); ++uploaded_patches_) {
    const Patch& patch = patches_[uploaded_patches_];
    const Bitmap bitmap = patch.source();
    const SDL_Rect area{patch.x, patch.y, bitmap.width, bitmap.height};
    SDL_UpdateTexture(handle_, &area, bitmap.pixels.data(), bitmap.width * sizeof(Pixel));
    ++uploads;
  }
  return handle_;
}

long Texture::upload_count() { return uploads; }

}  // namespace dovra::platform
