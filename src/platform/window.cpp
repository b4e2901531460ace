#include "platform/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>

// SDL holds its connection to the session bus, which the input method uses, until the process
// ends. Without this, a check build that quits cleanly would still exit with a failure.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

#include "platform/event_reader.h"
#include "platform/log.h"
#include "platform/startup_error.h"
#include "platform/texture.h"
#include "platform/viewport.h"

namespace dovra::platform {
namespace {

constexpr SDL_Color kLetterbox{0x24, 0x15, 0x32, 255};
constexpr char kFatalErrorTitle[] = "ドヴラナ!! を続けられません";

Window* open_window = nullptr;

// The graphics driver never frees some of what it allocates as it starts and first draws, and is
// unloaded too early for a suppression to name it.
#if __has_feature(address_sanitizer)
using IgnoreDriverLeaks = __lsan::ScopedDisabler;
#else
struct IgnoreDriverLeaks {};
#endif

// Holds SDL's video subsystem.
struct Video {
  explicit Video(bool headless) {
    if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // With a window, Ctrl+C becomes a Quit event so that the game can save.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, headless ? "1" : "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const char* const chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool may_be_unseen = chosen && *chosen;
    const bool has_desktop = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
    const bool started = (may_be_unseen || has_desktop) && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (headless) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (started) {
      // Finding no display, SDL settles for a driver that shows nothing.
      const std::string_view driver = SDL_GetCurrentVideoDriver();
      if (may_be_unseen || (driver != "offscreen" && driver != "dummy")) return;
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    throw StartupError(
        "There is no display to open a window on: start the game from a desktop session.");
  }
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// SDL's box breaks its lines only where the text does.
std::string Wrapped(std::string text) {
  constexpr size_t kWidth = 90;
  size_t line_start = 0;
  for (size_t blank = text.find(' '); blank != text.npos; blank = text.find(' ', blank + 1)) {
    const size_t word_end = std::min(text.find(' ', blank + 1), text.size());
    if (word_end - line_start <= kWidth) continue;
    text[blank] = '\n';
    line_start = blank + 1;
  }
  return text;
}

SDL_Rect ToPixels(const Viewport& viewport, const Rect& rect) {
  const Vec2 from = viewport.FromCanvas({rect.min.x, rect.max.y});
  const Vec2 to = viewport.FromCanvas({rect.max.x, rect.min.y});
  const int left = std::lround(from.x);
  const int top = std::lround(from.y);
  return {left, top, int(std::lround(to.x)) - left, int(std::lround(to.y)) - top};
}

}  // namespace

struct Window::Impl {
  void Open();
  void Render(const DrawList& list, bool exact);
  // Events count in points and drawing in pixels; a high-density screen has more of the latter.
  Viewport InPoints() const;
  Viewport InPixels() const;

  Options options;
  std::unique_ptr<Video> video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  std::shared_ptr<SDL_Renderer> renderer;
  EventReader reader;
  std::vector<Vec2> positions;  // kept between frames for its memory
};

void Window::Impl::Open() {
  if (renderer) return;
  [[maybe_unused]] const IgnoreDriverLeaks ignore;
  video = std::make_unique<Video>(options.headless);
  window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, options.size.x, options.size.y,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  SDL_Renderer* const created = window ? SDL_CreateRenderer(window.get(), -1, 0) : nullptr;
  if (!created) {
    throw StartupError(std::string("The window cannot be opened; check the graphics driver: ") +
                       SDL_GetError());
  }
  renderer.reset(created, SDL_DestroyRenderer);
  SDL_SetWindowMinimumSize(window.get(), kCanvasSize.x / 4, kCanvasSize.y / 4);
  SDL_StopTextInput();
}

Viewport Window::Impl::InPoints() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window.get(), &width, &height);
  return Viewport({float(width), float(height)});
}

Viewport Window::Impl::InPixels() const {
  if (!renderer) return Viewport(options.size);
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer.get(), &width, &height);
  return Viewport({float(width), float(height)});
}

void Window::Impl::Render(const DrawList& list, bool exact) {
  Open();
  SDL_Renderer* const device = renderer.get();
  const Viewport viewport = InPixels();
  positions.clear();
  for (const Vertex& vertex : list.vertices) {
    positions.push_back(viewport.FromCanvas(vertex.position));
  }

  SDL_RenderSetClipRect(device, nullptr);
  SDL_SetRenderDrawColor(device, kLetterbox.r, kLetterbox.g, kLetterbox.b, kLetterbox.a);
  SDL_RenderClear(device);
  for (const Batch& batch : list.batches) {
    const SDL_Rect clip = ToPixels(viewport, batch.clip.Intersect(kCanvasRect));
    if (SDL_RectEmpty(&clip) || batch.index_count == 0) continue;
    const auto blend = batch.blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    SDL_Texture* texture = nullptr;
    if (batch.texture) {
      texture = batch.texture->Upload(renderer, exact);
      if (!texture) continue;
      SDL_SetTextureBlendMode(texture, blend);
    } else {
      SDL_SetRenderDrawBlendMode(device, blend);
    }
    SDL_RenderSetClipRect(device, &clip);
    const Vertex& first = list.vertices[batch.first_vertex];
    SDL_RenderGeometryRaw(device, texture, &positions[batch.first_vertex].x, sizeof(Vec2),
                          reinterpret_cast<const SDL_Color*>(first.color), sizeof(Vertex),
                          &first.uv.x, sizeof(Vertex), batch.vertex_count,
                          &list.indices[batch.first_index], batch.index_count, sizeof(int));
  }
}

Window::Window(Options options) : impl_(std::make_unique<Impl>(std::move(options))) {
  if (open_window) throw std::logic_error("A window is open already");
  if (!impl_->options.headless) impl_->Open();
  open_window = this;
}

Window::~Window() { open_window = nullptr; }

std::vector<InputEvent> Window::PollEvents() {
  std::vector<InputEvent> events;
  if (impl_->options.headless) return events;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    impl_->reader.Read(event, impl_->InPoints(), events);
  }
  return events;
}

void Window::StartTextInput(Rect caret) {
  if (impl_->options.headless) return;
  if (!SDL_IsTextInputActive()) SDL_StartTextInput();
  const SDL_Rect place = ToPixels(impl_->InPoints(), caret);
  SDL_SetTextInputRect(&place);
}

void Window::StopTextInput() {
  if (!impl_->options.headless) SDL_StopTextInput();
}

float Window::pixels_per_unit() const { return impl_->InPixels().scale; }

void Window::Present(const DrawList& list) {
  [[maybe_unused]] const IgnoreDriverLeaks ignore;
  impl_->Render(list, /*exact=*/false);
  if (impl_->options.headless) {
    // With no screen to wait for, the driver would pile up unfinished frames and their textures.
    const SDL_Rect corner{0, 0, 1, 1};
    uint32_t pixel = 0;
    SDL_RenderReadPixels(impl_->renderer.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel,
                         sizeof pixel);
  }
  SDL_RenderPresent(impl_->renderer.get());
}

bool Window::SaveScreenshot(const DrawList& list, const std::string& path) {
  [[maybe_unused]] const IgnoreDriverLeaks ignore;
  impl_->Render(list, /*exact=*/true);
  const Vec2 size = impl_->InPixels().area;
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> shot(
      SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24),
      SDL_FreeSurface);
  const bool saved = shot &&
                     SDL_RenderReadPixels(impl_->renderer.get(), nullptr, SDL_PIXELFORMAT_RGB24,
                                          shot->pixels, shot->pitch) == 0 &&
                     IMG_SavePNG(shot.get(), path.c_str()) == 0;
  if (!saved) LogError("The screenshot {0} cannot be saved: {1}", path, SDL_GetError());
  return saved;
}

Window* window() { return open_window; }

void ShowFatalError(const std::string& message) {
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) return;
  [[maybe_unused]] const IgnoreDriverLeaks ignore;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kFatalErrorTitle, Wrapped(message).c_str(),
                           nullptr);
}

}  // namespace dovra::platform
