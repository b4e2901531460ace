#include "platform/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>
#include <tuple>

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>

// SDL holds its connection to the session bus, which the input method uses, until the process
// ends. Without this, a check build that quits cleanly would still exit with a failure.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

#include "platform/event_reader.h"
#include "platform/frame_damage.h"
#include "platform/frame_parts.h"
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

// Every pixel of the window that a shape in `rect` may touch, filtering included. An area must
// not reach past the window's edges: the still layer is copied from the same rectangle, and SDL
// would stretch what lies within the texture over the whole of it.
SDL_Rect CoveringPixels(const Viewport& viewport, const Rect& rect) {
  const Vec2 from = viewport.FromCanvas({rect.min.x, rect.max.y});
  const Vec2 to = viewport.FromCanvas({rect.max.x, rect.min.y});
  const int left = int(std::floor(from.x)) - 1;
  const int top = int(std::floor(from.y)) - 1;
  const SDL_Rect reach{left, top, int(std::ceil(to.x)) + 1 - left, int(std::ceil(to.y)) + 1 - top};
  const SDL_Rect window{0, 0, int(viewport.area.x), int(viewport.area.y)};
  SDL_Rect covered;
  return SDL_IntersectRect(&reach, &window, &covered) ? covered : SDL_Rect{};
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect both;
  SDL_UnionRect(&a, &b, &both);
  return both;
}

int Area(const SDL_Rect& rect) { return rect.w * rect.h; }

// The pixels that one area made of two would draw but neither of them covers.
int Waste(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect both;
  const int shared = SDL_IntersectRect(&a, &b, &both) ? Area(both) : 0;
  return Area(Union(a, b)) - Area(a) - Area(b) + shared;
}

// Few areas draw faster than many small ones that each draw what lies under them.
void Simplify(std::vector<SDL_Rect>& areas) {
  constexpr size_t kMostAreas = 16;
  // Drawing one more area costs about as much as this many pixels.
  constexpr int kAreaCost = 4096;
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < areas.size(); ++i) {
      for (size_t j = i + 1; j < areas.size(); ++j) {
        if (Waste(areas[i], areas[j]) <= kAreaCost) {
          areas[i] = Union(areas[i], areas[j]);
          areas.erase(areas.begin() + j);
          merged = true;
          --j;
        }
      }
    }
  }
  while (areas.size() > kMostAreas) {
    size_t best_i = 0, best_j = 1;
    int best_waste = INT_MAX;
    for (size_t i = 0; i < areas.size(); ++i) {
      for (size_t j = i + 1; j < areas.size(); ++j) {
        const int waste = Waste(areas[i], areas[j]);
        if (waste < best_waste) std::tie(best_waste, best_i, best_j) = std::tuple(waste, i, j);
      }
    }
    areas[best_i] = Union(areas[best_i], areas[best_j]);
    areas.erase(areas.begin() + best_j);
  }
}

// How many frames are shown at least between two uncoverings that draw the still layer whole.
constexpr uint32_t kRebuildEvery = 30;

// The colour of the last pixel of a frame, which tells which frame the back buffer holds when
// drawing begins: drivers may keep it as it was shown, give one from longer ago, or a blank one.
// It differs from the letterbox by so little that nobody sees it.
SDL_Color Marker(uint32_t frame) {
  return {uint8_t(kLetterbox.r ^ (frame & 3)), uint8_t(kLetterbox.g ^ (frame >> 2 & 3)),
          uint8_t(kLetterbox.b ^ (frame >> 4 & 3)), 255};
}

}  // namespace

struct Window::Impl {
  void Open();
  // Gives, for each batch, the device's texture and what it shows.
  std::vector<uint64_t> Upload(const DrawList& list, bool exact);
  void Render(const DrawList& list, bool exact);
  // Draws the list only within the areas, in pixels, over a copy of `base` if it is given. `from`
  // holds for each batch the frame's batch that it is a part of, if it is not that one. A batch is
  // left out of an area where a later one of `covers` (frame's batch, pixels) hides it.
  void RenderAreas(const DrawList& list, const std::vector<size_t>& from,
                   const std::vector<SDL_Rect>& areas, SDL_Texture* base = nullptr,
                   const std::vector<std::pair<size_t, SDL_Rect>>& covers = {});
  // Brings `base` up to date with the triangles that are kept apart, which are drawn under all
  // others, adding to `drawn` the areas of the back buffer that it draws them in. Gives false when
  // there can be no base.
  bool UpdateBase(const SplitFrame::Part& kept, const std::vector<uint64_t>& versions,
                  std::vector<SDL_Rect>& drawn);
  // How many frames ago the back buffer was shown, or 0 when that is not known.
  int BufferAge();
  void Show(const DrawList& list);
  // Tells the frames apart by the last pixel.
  void DrawMarker();
  // Compares the frame in the back buffer with the list drawn whole there, logs a warning when they
  // differ, and puts the frame back as it was.
  void CheckFrame(const DrawList& list);
  // Copies `shown` over the whole back buffer.
  void PutBack(const Bitmap& shown);
  // Events count in points and drawing in pixels; a high-density screen has more of the latter.
  Viewport InPoints() const;
  Viewport InPixels() const;

  Options options;
  std::unique_ptr<Video> video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  std::shared_ptr<SDL_Renderer> renderer;
  EventReader reader;
  // Kept between frames for their memory.
  std::vector<Vec2> positions;
  std::vector<SDL_Rect> reaches;       // of each triangle, in pixels
  std::vector<int> picked;             // indices of the triangles of a batch in an area
  std::vector<SDL_Texture*> textures;  // for each batch of the frame being drawn

  FrameDamage damage;
  std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> base{nullptr, SDL_DestroyTexture};
  FrameDamage base_damage;
  Vec2 base_size;
  uint32_t base_built_at = 0;  // the frame before the one that drew it whole
  Vec2 shown_size;
  bool exposed = false;
  bool targets_lost = false;  // and with them the still layer's picture
  uint32_t frames_shown = 0;
  std::vector<std::vector<SDL_Rect>>
      recent_areas;  // redrawn in each of the last frames, latest first
  DrawStats stats;

  // For plays that look for frames which differ from a whole redraw.
  bool checking = false;
  long frames_checked = 0;
  long frames_differing = 0;
  std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> checked{nullptr, SDL_DestroyTexture};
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

std::vector<uint64_t> Window::Impl::Upload(const DrawList& list, bool exact) {
  std::vector<uint64_t> versions;
  textures.clear();
  for (const Batch& batch : list.batches) {
    SDL_Texture* const texture = batch.texture ? batch.texture->Upload(renderer, exact) : nullptr;
    textures.push_back(texture);
    versions.push_back(batch.texture ? (texture ? batch.texture->shown_version() : 1) : 0);
  }
  return versions;
}

void Window::Impl::Render(const DrawList& list, bool exact) {
  Open();
  Upload(list, exact);
  const Vec2 size = InPixels().area;
  RenderAreas(list, {}, {{0, 0, int(size.x), int(size.y)}});
}

void Window::Impl::RenderAreas(const DrawList& list, const std::vector<size_t>& from,
                               const std::vector<SDL_Rect>& areas, SDL_Texture* base,
                               const std::vector<std::pair<size_t, SDL_Rect>>& covers) {
  SDL_Renderer* const device = renderer.get();
  const Viewport viewport = InPixels();
  positions.clear();
  for (const Vertex& vertex : list.vertices) {
    positions.push_back(viewport.FromCanvas(vertex.position));
  }
  // An area is given only the triangles that reach into it.
  reaches.clear();
  for (const Batch& batch : list.batches) {
    for (int index = 0; index + 3 <= batch.index_count; index += 3) {
      const int* const corners = &list.indices[batch.first_index + index];
      const Vec2 first = positions[batch.first_vertex + corners[0]];
      Rect bounds{first, first};
      for (int corner = 1; corner < 3; ++corner) {
        const Vec2 p = positions[batch.first_vertex + corners[corner]];
        bounds = {{std::min(bounds.min.x, p.x), std::min(bounds.min.y, p.y)},
                  {std::max(bounds.max.x, p.x), std::max(bounds.max.y, p.y)}};
      }
      const int left = int(std::floor(bounds.min.x)) - 1;
      const int top = int(std::floor(bounds.min.y)) - 1;
      reaches.push_back({left, top, int(std::ceil(bounds.max.x)) + 1 - left,
                         int(std::ceil(bounds.max.y)) + 1 - top});
    }
  }
  std::vector<SDL_Rect> shown;  // of each batch, in pixels
  for (const Batch& batch : list.batches) {
    const Rect clip = batch.clip.Intersect(kCanvasRect);
    // A part of a batch draws only some of its vertices.
    Rect bounds = clip;
    for (int i = 0; i < batch.index_count; ++i) {
      const Vec2 p =
          list.vertices[batch.first_vertex + list.indices[batch.first_index + i]].position;
      if (i == 0) bounds = {p, p};
      bounds.min = {std::min(bounds.min.x, p.x), std::min(bounds.min.y, p.y)};
      bounds.max = {std::max(bounds.max.x, p.x), std::max(bounds.max.y, p.y)};
    }
    SDL_Rect pixels = ToPixels(viewport, clip);
    const SDL_Rect reach = CoveringPixels(viewport, bounds);
    if (!SDL_IntersectRect(&pixels, &reach, &pixels)) pixels = {};
    shown.push_back(pixels);
  }

  stats.areas = static_cast<int>(areas.size());
  stats.batches = 0;
  stats.pixels = 0;
  stats.copied = 0;
  stats.hidden = 0;
  for (const SDL_Rect& area : areas) {
    stats.pixels += Area(area);
    SDL_RenderSetClipRect(device, &area);
    const bool from_base = base != nullptr;
    if (from_base) {
      SDL_RenderCopy(device, base, &area, &area);
      ++stats.copied;
    } else {
      SDL_SetRenderDrawBlendMode(device, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(device, kLetterbox.r, kLetterbox.g, kLetterbox.b, kLetterbox.a);
      SDL_RenderFillRect(device, &area);
    }
    const SDL_Rect* reach = reaches.data();
    for (size_t i = 0; i < list.batches.size(); reach += list.batches[i++].index_count / 3) {
      const Batch& batch = list.batches[i];
      const size_t source = from.empty() ? i : from[i];
      SDL_Rect clip;
      if (!SDL_IntersectRect(&shown[i], &area, &clip) || batch.index_count == 0) continue;
      picked.clear();
      for (int index = 0; index + 3 <= batch.index_count; index += 3) {
        if (!SDL_HasIntersection(&reach[index / 3], &clip)) continue;
        const int* const corners = &list.indices[batch.first_index + index];
        picked.insert(picked.end(), corners, corners + 3);
      }
      if (picked.empty()) continue;
      const bool hidden = std::ranges::any_of(covers, [&](const auto& cover) {
        SDL_Rect under;
        return cover.first > source && SDL_IntersectRect(&cover.second, &clip, &under) &&
               SDL_RectEquals(&under, &clip);
      });
      if (hidden) {
        ++stats.hidden;
        continue;
      }
      const auto blend = batch.blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
      SDL_Texture* const texture = textures[source];
      if (batch.texture) {
        if (!texture) continue;
        SDL_SetTextureBlendMode(texture, blend);
      } else {
        SDL_SetRenderDrawBlendMode(device, blend);
      }
      SDL_RenderSetClipRect(device, &clip);
      const Vertex& first = list.vertices[batch.first_vertex];
      SDL_RenderGeometryRaw(device, texture, &positions[batch.first_vertex].x, sizeof(Vec2),
                            reinterpret_cast<const SDL_Color*>(first.color), sizeof(Vertex),
                            &first.uv.x, sizeof(Vertex), batch.vertex_count, picked.data(),
                            int(picked.size()), sizeof(int));
      ++stats.batches;
    }
  }
}

bool Window::Impl::UpdateBase(const SplitFrame::Part& kept, const std::vector<uint64_t>& versions,
                              std::vector<SDL_Rect>& drawn) {
  const Vec2 size = InPixels().area;
  stats.base_batches = 0;
  stats.base_pixels = 0;
  const bool fresh = !base || base_size != size;
  if (fresh) {
    base.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                 int(size.x), int(size.y)));
    base_size = size;
    base_damage = {};
    if (!base) return false;
    base_built_at = frames_shown;
    SDL_SetTextureBlendMode(base.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(base.get(), SDL_ScaleModeNearest);
  }
  const Viewport viewport = InPixels();
  std::vector<SDL_Rect> areas;
  std::vector<uint64_t> kept_versions;
  for (const size_t batch : kept.from) kept_versions.push_back(versions[batch]);
  for (const Rect& change : base_damage.Compare(kept.list, std::move(kept_versions))) {
    const SDL_Rect area = CoveringPixels(viewport, change);
    if (!SDL_RectEmpty(&area)) areas.push_back(area);
  }
  if (fresh) areas = {{0, 0, int(size.x), int(size.y)}};
  if (areas.empty()) return true;
  Simplify(areas);
  // Drawn into a texture, a shape's edge through the middle of a row of pixels would take the row
  // on its other side, for the texture is the other way up; so the layer is drawn where the frame
  // is and read back from there.
  RenderAreas(kept.list, kept.from, areas);
  SDL_RenderSetClipRect(renderer.get(), nullptr);
  std::vector<Pixel> read;
  for (const SDL_Rect& area : areas) {
    read.resize(size_t(area.w) * area.h);
    if (SDL_RenderReadPixels(renderer.get(), &area, SDL_PIXELFORMAT_RGBA32, read.data(),
                             area.w * int(sizeof(Pixel))) != 0 ||
        SDL_UpdateTexture(base.get(), &area, read.data(), area.w * int(sizeof(Pixel))) != 0) {
      base.reset();
      return false;
    }
  }
  drawn.insert(drawn.end(), areas.begin(), areas.end());
  stats.base_pixels = stats.pixels;
  stats.base_batches = stats.batches;
  return true;
}

int Window::Impl::BufferAge() {
  const Vec2 size = InPixels().area;
  if (size != shown_size || frames_shown == 0) return 0;
  const SDL_Rect corner{int(size.x) - 1, int(size.y) - 1, 1, 1};
  SDL_Color pixel{};
  SDL_RenderSetClipRect(renderer.get(), nullptr);
  if (SDL_RenderReadPixels(renderer.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel) !=
      0) {
    return 0;
  }
  for (int age = 1; age <= int(recent_areas.size()) && age <= 3; ++age) {
    const SDL_Color marker = Marker(frames_shown - age + 1);
    if (pixel.r == marker.r && pixel.g == marker.g && pixel.b == marker.b) return age;
  }
  return 0;
}

// Draws again only what changed since the frame that the back buffer holds, and shows nothing new
// when nothing changed.
void Window::Impl::Show(const DrawList& list) {
  Open();
  const Vec2 size = InPixels().area;
  const std::vector<uint64_t> versions = Upload(list, /*exact=*/false);
  const Viewport viewport = InPixels();
  // Enough for the pixels that filtering and the rounding of areas add around a shape.
  const auto quads = UprightQuads(list);
  const std::vector<Rect> hides = Hides(list, quads, 3 / viewport.scale);
  std::vector<Rect> changes = damage.Compare(list, versions, hides);
  if (changes.empty() && !exposed && size == shown_size) {
    stats = {};
    return;
  }
  std::vector<std::pair<size_t, SDL_Rect>> covers;
  for (size_t batch = 0, triangle = 0; batch < list.batches.size(); ++batch) {
    for (int index = 0; index < list.batches[batch].index_count; index += 3, ++triangle) {
      if (hides[triangle].empty() || (triangle > 0 && hides[triangle] == hides[triangle - 1])) {
        continue;
      }
      covers.emplace_back(batch, ToPixels(viewport, hides[triangle]));
    }
  }
  std::vector<SDL_Rect> areas;
  for (const Rect& change : changes) {
    const SDL_Rect area = CoveringPixels(viewport, change);
    if (!SDL_RectEmpty(&area)) areas.push_back(area);
  }
  Simplify(areas);

  // What the window showed may be gone, or be another program's, once it was uncovered.
  const int age = exposed ? 0 : BufferAge();
  std::vector<SDL_Rect> redrawn = areas;
  if (age == 0) {
    redrawn = {{0, 0, int(size.x), int(size.y)}};
    recent_areas.clear();
  } else {
    for (int older = 0; older + 1 < age; ++older) {
      redrawn.insert(redrawn.end(), recent_areas[older].begin(), recent_areas[older].end());
    }
    Simplify(redrawn);
  }
  const SplitFrame split = SplitStill(list, damage.still(), quads);
  // What the window showed is redrawn from the list itself, still layer and all, so that an
  // uncovered window shows no fault kept from before. Not more than once a second, though: a
  // driver that tells of an uncovering on every frame would otherwise have the layer drawn whole
  // and read back each time, even on a still screen. A lost target took the layer's picture with
  // it, so that is drawn again at once.
  if (targets_lost || (exposed && frames_shown >= base_built_at + kRebuildEvery)) base.reset();
  std::vector<SDL_Rect> layer_drawn;
  if (UpdateBase(split.kept, versions, layer_drawn)) {
    // Where the still layer was drawn, the rest is drawn again over a copy of it. The areas may
    // overlap, and each copy is drawn over once.
    if (!layer_drawn.empty()) {
      RenderAreas(split.rest.list, split.rest.from, layer_drawn, base.get(), covers);
    }
    RenderAreas(split.rest.list, split.rest.from, redrawn, base.get(), covers);
  } else {
    RenderAreas(list, {}, redrawn, nullptr, covers);
  }

  ++frames_shown;
  DrawMarker();
  const SDL_Rect corner{int(size.x) - 1, int(size.y) - 1, 1, 1};
  areas.push_back(corner);
  recent_areas.insert(recent_areas.begin(), std::move(areas));
  if (recent_areas.size() > 3) recent_areas.pop_back();
  shown_size = size;
  exposed = false;
  targets_lost = false;
  if (checking) CheckFrame(list);

  if (options.headless) {
    // With no screen to wait for, the driver would pile up unfinished frames and their textures.
    uint32_t pixel = 0;
    SDL_RenderReadPixels(renderer.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
  }
  SDL_RenderPresent(renderer.get());
}

void Window::Impl::DrawMarker() {
  const Vec2 size = InPixels().area;
  const SDL_Color marker = Marker(frames_shown);
  const SDL_Rect corner{int(size.x) - 1, int(size.y) - 1, 1, 1};
  SDL_RenderSetClipRect(renderer.get(), &corner);
  SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer.get(), marker.r, marker.g, marker.b, marker.a);
  SDL_RenderFillRect(renderer.get(), &corner);
}

void Window::Impl::CheckFrame(const DrawList& list) {
  const Vec2 size = InPixels().area;
  const SDL_Rect all{0, 0, int(size.x), int(size.y)};
  const int pitch = all.w * int(sizeof(Pixel));
  Bitmap shown(all.w, all.h), whole(all.w, all.h);
  SDL_Renderer* const device = renderer.get();
  SDL_RenderSetClipRect(device, nullptr);
  if (SDL_RenderReadPixels(device, &all, SDL_PIXELFORMAT_RGBA32, shown.pixels.data(), pitch) != 0) {
    return;
  }
  const DrawStats kept = stats;
  RenderAreas(list, {}, {all});
  stats = kept;
  SDL_RenderSetClipRect(device, nullptr);
  const bool compared =
      SDL_RenderReadPixels(device, &all, SDL_PIXELFORMAT_RGBA32, whole.pixels.data(), pitch) == 0;
  long differing = 0;
  if (compared) {
    // The last pixel is the marker, which a whole redraw leaves out.
    for (size_t i = 0; i + 1 < shown.pixels.size(); ++i) {
      differing += !(shown.pixels[i] == whole.pixels[i]);
    }
    ++frames_checked;
  }
  if (differing > 0) {
    ++frames_differing;
    LogWarning("frame {0}: {1} px differ from a whole redraw", frames_shown, differing);
  }
  // The frame's own picture goes back where it may differ. Should that fail, the whole redraw
  // stays, which shows the same list; either way the marker must, for the next frame to know the
  // back buffer.
  if (!compared || differing > 0) PutBack(shown);
  DrawMarker();
}

void Window::Impl::PutBack(const Bitmap& shown) {
  int width = 0, height = 0;
  if (!checked || SDL_QueryTexture(checked.get(), nullptr, nullptr, &width, &height) != 0 ||
      width != shown.width || height != shown.height) {
    checked.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                    SDL_TEXTUREACCESS_STATIC, shown.width, shown.height));
    if (!checked) return;
    SDL_SetTextureBlendMode(checked.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(checked.get(), SDL_ScaleModeNearest);
  }
  if (SDL_UpdateTexture(checked.get(), nullptr, shown.pixels.data(),
                        shown.width * int(sizeof(Pixel))) == 0) {
    SDL_RenderCopy(renderer.get(), checked.get(), nullptr, nullptr);
  }
}

Window::Window(Options options) : impl_(std::make_unique<Impl>(std::move(options))) {
  if (open_window) throw std::logic_error("A window is open already");
  const char* const check = SDL_getenv("DOVRA_CHECK_FRAMES");
  impl_->checking = check && std::string_view(check) == "1";
  if (!impl_->options.headless) impl_->Open();
  open_window = this;
}

Window::~Window() {
  open_window = nullptr;
  if (impl_->checking) {
    Log("{0} frames checked, {1} of them differed from a whole redraw", impl_->frames_checked,
        impl_->frames_differing);
  }
}

std::vector<InputEvent> Window::PollEvents() {
  std::vector<InputEvent> events;
  if (!impl_->renderer) return events;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
      impl_->exposed = true;
    }
    // The driver lost what the window showed.
    if (event.type == SDL_RENDER_TARGETS_RESET) impl_->exposed = impl_->targets_lost = true;
    // A window without a display heeds only what befalls its own picture.
    if (!impl_->options.headless) impl_->reader.Read(event, impl_->InPoints(), events);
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
  impl_->Show(list);
}

const DrawStats& Window::stats() const { return impl_->stats; }

Bitmap Window::Shown() {
  impl_->Open();
  const Vec2 size = impl_->InPixels().area;
  Bitmap shown(int(size.x), int(size.y));
  SDL_RenderSetClipRect(impl_->renderer.get(), nullptr);
  SDL_RenderReadPixels(impl_->renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, shown.pixels.data(),
                       shown.width * sizeof(Pixel));
  return shown;
}

bool Window::SaveScreenshot(const DrawList& list, const std::string& path) {
  [[maybe_unused]] const IgnoreDriverLeaks ignore;
  impl_->Render(list, /*exact=*/true);
  // The next frame is drawn whole over this picture.
  impl_->recent_areas.clear();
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
