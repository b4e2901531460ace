/*
 * Stands between litehtml and the engine: litehtml calls these overrides as it parses, lays out
 * and paints a document, and gets its measurements, files and settings from them. Nothing here
 * fetches. The files come in ready through the constructor, and the addresses that were lacking
 * can be read from missing_files(), so that a caller can fetch them and build the page again with
 * a fuller set.
 */
#pragma once

// Only for the two files that wrap litehtml.

#include <litehtml/litehtml.h>

#include "engine/web/page.h"

namespace dovra::web {

// Answers litehtml's questions about fonts and files, and records what it draws.
class PageContainer final : public litehtml::document_container {
 public:
  PageContainer(std::string url, PageFiles files)
      : base_url_(std::move(url)), files_(std::move(files)) {}

  std::string Resolve(const std::string& reference, const char* base = nullptr) const;
  const std::vector<std::string>& missing_files() const { return missing_files_; }
  PagePicture Record(litehtml::document& document);

 private:
  using Handle = litehtml::uint_ptr;
  using ElementPtr = litehtml::element::ptr;
  using DocumentPtr = litehtml::document::ptr;
  using Splitter = std::function<void(const char*)>;

  // Drawing gets only a font handle, while underlining is told once, in create_font, so it has to
  // be remembered beside the style.
  struct Font {
    TextStyle style;
    bool underlined;
  };

  // The metrics are an output: litehtml builds its line heights and baselines from what is written
  // there.
  Handle create_font(const char*, int size, int weight, litehtml::font_style, unsigned decoration,
                     litehtml::font_metrics* metrics) override;
  // Handles are positions in fonts_, so taking one entry out would make the later handles point at
  // the wrong fonts.
  void delete_font(Handle) override {}
  int text_width(const char* text, Handle font) override;
  void split_text(const char* text, const Splitter& on_word, const Splitter& on_space) override;
  // CSS has 96 pixels to 72 points. The integer division rounds down: 10 points give 40 / 3 = 13
  // pixels.
  int pt_to_px(int points) const override { return points * 4 / 3; }
  int get_default_font_size() const override { return 22; }
  const char* get_default_font_name() const override { return "sans-serif"; }

  void draw_text(Handle, const char* text, Handle font, litehtml::web_color color,
                 const litehtml::position& place) override;
  void draw_list_marker(Handle, const litehtml::list_marker& marker) override;
  void draw_background(Handle, const litehtml::background_paint& paint) override;
  void draw_borders(Handle, const litehtml::borders& borders, const litehtml::position& place,
                    bool) override;
  void set_clip(const litehtml::position& place, const litehtml::border_radiuses&, bool,
                bool) override;
  void del_clip() override;

  void set_base_url(const char* url) override;
  void load_image(const char* source, const char* base, bool) override;
  void get_image_size(const char* source, const char* base, litehtml::size& size) override;
  void import_css(std::string& text, const std::string& url, std::string& base) override;

  void get_client_rect(litehtml::position& client) const override;
  void get_media_features(litehtml::media_features& media) const override;
  void get_language(std::string& language, std::string&) const override { language = "ja"; }

  void set_caption(const char*) override {}
  void set_cursor(const char*) override {}
  void link(const DocumentPtr&, const ElementPtr&) override {}
  void on_anchor_click(const char*, const ElementPtr&) override {}
  void transform_text(std::string&, litehtml::text_transform) override {}
  // Null makes litehtml create its own element for the tag.
  ElementPtr create_element(const char*, const litehtml::string_map&, const DocumentPtr&) override {
    return nullptr;
  }

  // Empty, and noted as missing, when it has not been fetched.
  std::string File(const std::string& url);
  void Add(decltype(PagePicture::Item::shape) shape, const Rect& rect, Color color);
  void AddBox(const Rect& rect, Color color, int radius, int line = 0);

  std::string base_url_;
  PageFiles files_;
  std::vector<std::string> missing_files_;
  std::map<std::string, Sprite> images_;
  std::map<std::pair<int, int>, Sprite> rounded_boxes_;
  std::vector<Font> fonts_;  // a handle is an index plus one
  Handle last_font_ = 0;
  // litehtml nests its set_clip and del_clip calls, so one rectangle would not be enough to return
  // to the outer clip.
  std::vector<Rect> clips_;
  PagePicture picture_;
};

}  // namespace dovra::web
