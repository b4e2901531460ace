/*
 * Serves litehtml as its host: measures text, supplies files and records drawing as picture items.
 * While the document is created and laid out, the font, text and file callbacks fill the tables of
 * fonts, images and missing addresses. Record then has the document drawn, and the draw callbacks
 * append to the picture, each item with the clip on top of the stack. litehtml's y goes down and
 * the picture's goes up, so places pass through ToRect.
 */
#include "engine/web/page_container.h"

#include <litehtml/url.h>

#include <utility>

#include "platform/font.h"
#include "platform/unicode.h"

namespace dovra::web {
namespace {

constexpr Rect kEverywhere{{-1e6f, -1e6f}, {1e6f, 1e6f}};
constexpr int kMaxFontSize = 200;
constexpr int kMaxRadius = 200;
constexpr float kLineSpacing = 1.4f;
constexpr std::string_view kSpaces = " \t\n\r\f";

// A box at y 30 with height 20 spans -50 to -30 here: its top edge becomes the larger y.
Rect ToRect(const litehtml::position& place) {
  const Vec2 top_left{float(place.x), -float(place.y)};
  return {top_left - Vec2{0, float(place.height)}, top_left + Vec2{float(place.width), 0}};
}

Color ToColor(litehtml::web_color color) {
  return {color.red / 255.f, color.green / 255.f, color.blue / 255.f, color.alpha / 255.f};
}

// Relies on litehtml listing the styles "none" and "hidden" before all visible ones.
int ShownWidth(const litehtml::border& border) {
  return border.style > litehtml::border_style_hidden ? border.width : 0;
}

}  // namespace

// An address with a scheme stands by itself; others are resolved against `base`, or against the
// page's base when that is null or empty. Images and files are looked up by the result, so
// different spellings of one address can share an entry.
std::string PageContainer::Resolve(const std::string& reference, const char* base) const {
  const litehtml::url target{std::string(Trim(reference))};
  if (target.has_scheme()) return target.string();
  return litehtml::resolve(litehtml::url(base && *base ? base : base_url_), target).string();
}

PagePicture PageContainer::Record(litehtml::document& document) {
  // The first clip is never popped, so clips_.back() exists throughout the drawing.
  clips_ = {kEverywhere};
  const litehtml::position all(0, 0, document.width(), document.height());
  document.draw(0, 0, 0, &all);
  // Leaves an empty picture behind, so that the next recording does not add to this one.
  return std::exchange(picture_, {});
}

// Text

PageContainer::Handle PageContainer::create_font(const char*, int size, int weight,
                                                 litehtml::font_style, unsigned decoration,
                                                 litehtml::font_metrics* metrics) {
  const float shown = std::clamp(size, 1, kMaxFontSize);
  if (metrics) {
    metrics->height = std::lround(shown * kLineSpacing);
    metrics->ascent = std::lround(shown * (kLineSpacing / 2 + platform::kBaselineBelowMiddle));
    // Taken as the remainder, so that rounding cannot make ascent and descent differ from the
    // height. A size of 20 gives a height of 28.
    metrics->descent = metrics->height - metrics->ascent;
    metrics->x_height = std::lround(shown / 2);
    metrics->draw_spaces = true;
  }
  fonts_.push_back({{shown, weight >= 600, kLineSpacing, /*rich=*/false},
                    (decoration & litehtml::font_decoration_underline) != 0});
  // The handle is the index plus one, which keeps 0 free to mean no font.
  return fonts_.size();
}

int PageContainer::text_width(const char* text, Handle font) {
  return font ? std::lround(TextLayout(text, fonts_[font - 1].style, 0).size().x) : 0;
}

// litehtml breaks lines between words only, so a word is whatever the Japanese rules keep together.
void PageContainer::split_text(const char* text, const Splitter& on_word,
                               const Splitter& on_space) {
  const std::string_view whole = text;
  size_t at = 0;
  for (const size_t end : LineBreakOffsets(whole)) {
    while (at < end) {
      // Within a stretch that must stay together, runs of letters go out whole and spaces one at a
      // time: "ab" and two spaces make one word and two spaces. Taking at least one byte keeps the
      // loop moving, and each of kSpaces is a single byte.
      const size_t letters = std::min(whole.substr(at, end - at).find_first_of(kSpaces), end - at);
      const std::string piece(whole.substr(at, std::max<size_t>(letters, 1)));
      (letters > 0 ? on_word : on_space)(piece.c_str());
      at += piece.size();
    }
  }
}

void PageContainer::draw_text(Handle, const char* text, Handle handle, litehtml::web_color color,
                              const litehtml::position& place) {
  if (!handle) return;
  const Font& font = fonts_[handle - 1];
  const Rect rect = ToRect(place);
  Add(TextLayout(text, font.style, 0), rect, ToColor(color));
  if (font.underlined) {
    // For size 20 the line lies 11 below the middle of the text, and is 1 thick.
    const float y = std::round(rect.center().y - font.style.size * 0.55f);
    AddBox({{rect.min.x, y - 1}, {rect.max.x, y}}, ToColor(color), 0);
  }

  // Words join up within one font, so that a link has an entry, and a middle to press, of its own.
  ui::ShownText* const line = picture_.texts.empty() ? nullptr : &picture_.texts.back();
  // A piece joins the last entry when its top left corner is exactly that entry's top right one.
  // The comparison can be exact because both come from whole numbers. Spaces may extend an entry
  // but not start one.
  if (line && line->rect.max == Vec2{rect.min.x, rect.max.y} && handle == last_font_) {
    line->text += text;
    line->rect.max.x = rect.max.x;
  } else if (!Trim(text).empty()) {
    picture_.texts.push_back({text, rect});
  }
  last_font_ = handle;
}

// Shapes

void PageContainer::Add(decltype(PagePicture::Item::shape) shape, const Rect& rect, Color color) {
  // The current clip is copied into the item, so a later del_clip does not alter what is already
  // recorded.
  if (color.a > 0) picture_.items.push_back({std::move(shape), rect, color, clips_.back()});
}

void PageContainer::AddBox(const Rect& rect, Color color, int radius, int line) {
  if (rect.empty()) return;
  if (radius <= 0) return Add(PagePicture::Fill{}, rect, color);
  radius = std::min(radius, kMaxRadius);
  line = std::min(line, kMaxRadius);
  // Sprites are kept by radius and line width without the colour, which is applied per item: boxes
  // of radius 8 in two colours share one sprite. The limits above bound the size of what is made.
  Sprite& sprite = rounded_boxes_[{radius, line}];
  if (!sprite) sprite = RoundedBox(radius, line);
  Add(sprite, rect, color);
}

void PageContainer::draw_list_marker(Handle, const litehtml::list_marker& marker) {
  // Half the width as radius makes a square marker round; a width of 1 gives radius 0 and so a
  // plain fill.
  AddBox(ToRect(marker.pos), ToColor(marker.color), marker.pos.width / 2);
}

void PageContainer::draw_background(Handle, const litehtml::background_paint& paint) {
  const Color color = ToColor(paint.color);
  // The root's colour becomes the background of the whole picture, made opaque, and not an item. A
  // fully transparent one leaves the background as it was.
  if (!paint.is_root) {
    AddBox(ToRect(paint.clip_box), color, paint.border_radius.top_left_x);
  } else if (color.a > 0) {
    picture_.background = color.WithAlpha(1);
  }
  if (paint.image.empty()) return;
  // Must be set before Add, which takes the clip from the stack, and removed after it.
  set_clip(paint.clip_box, {}, true, true);
  Add(images_[Resolve(paint.image, paint.baseurl.c_str())],
      ToRect({paint.position_x, paint.position_y, paint.image_size.width, paint.image_size.height}),
      kWhite);
  del_clip();
}

void PageContainer::draw_borders(Handle, const litehtml::borders& borders,
                                 const litehtml::position& place, bool) {
  const auto [min, max] = ToRect(place);
  const int left = ShownWidth(borders.left), right = ShownWidth(borders.right);
  const int top = ShownWidth(borders.top), bottom = ShownWidth(borders.bottom);
  // Four equal sides with rounded corners become one outline in the top border's colour. Otherwise
  // each side is a plain strip; where strips meet, the top and bottom ones are added last and
  // cover the others. AddBox drops the sides that have no width.
  if (borders.radius.top_left_x > 0 && top > 0 && left == top && right == top && bottom == top) {
    return AddBox({min, max}, ToColor(borders.top.color), borders.radius.top_left_x, top);
  }
  AddBox({min, {min.x + left, max.y}}, ToColor(borders.left.color), 0);
  AddBox({{max.x - right, min.y}, max}, ToColor(borders.right.color), 0);
  AddBox({{min.x, max.y - top}, max}, ToColor(borders.top.color), 0);
  AddBox({min, {max.x, min.y + bottom}}, ToColor(borders.bottom.color), 0);
}

void PageContainer::set_clip(const litehtml::position& place, const litehtml::border_radiuses&,
                             bool, bool) {
  // Intersecting with the clip in force means that a nested clip can narrow it but not widen it.
  clips_.push_back(clips_.back().Intersect(ToRect(place)));
}

void PageContainer::del_clip() {
  if (clips_.size() > 1) clips_.pop_back();
}

// Files

std::string PageContainer::File(const std::string& url) {
  // An unknown address gets an empty entry, so it is reported as missing just once, and later
  // requests find the empty text.
  const auto [file, is_new] = files_.try_emplace(url);
  if (is_new) missing_files_.push_back(url);
  return file->second;
}

void PageContainer::set_base_url(const char* url) {
  if (url) base_url_ = Resolve(url);
}

void PageContainer::load_image(const char* source, const char* base, bool) {
  const std::string url = Resolve(source, base);
  // The empty sprite goes in before the file is looked up, so an image that is missing is not
  // tried again.
  if (!images_.try_emplace(url).second) return;
  if (std::string data = File(url); !data.empty()) images_[url] = Sprite::Decode(url, data);
}

void PageContainer::get_image_size(const char* source, const char* base, litehtml::size& size) {
  const Vec2 own = images_[Resolve(source, base)].size();
  size.width = std::lround(own.x);
  size.height = std::lround(own.y);
}

void PageContainer::import_css(std::string& text, const std::string& url, std::string& base) {
  // `base` goes in as the address of the importing sheet and comes out as that of the imported
  // one, against which its own references are resolved.
  base = Resolve(url, base.c_str());
  text = File(base);
  // Each sheet is handed out once, which ends a ring of imports.
  files_[base].clear();
}

// The screen

void PageContainer::get_client_rect(litehtml::position& client) const {
  client = {0, 0, int(platform::kCanvasSize.x), int(platform::kCanvasSize.y)};
}

// Media queries see the size of the canvas, not the width that the page is laid out for.
void PageContainer::get_media_features(litehtml::media_features& media) const {
  media.type = litehtml::media_type_screen;
  media.width = media.device_width = int(platform::kCanvasSize.x);
  media.height = media.device_height = int(platform::kCanvasSize.y);
  media.color = 8;
  media.resolution = 96;
}

}  // namespace dovra::web
