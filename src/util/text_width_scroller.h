#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "util/ease.h"

namespace dovra {

struct MarqueeOptions {
  float stop_position = 0;  // where the text rests, from the left edge
  float wait_seconds = 5;
  float scroll_seconds = 5;
  float return_seconds = 0.5f;
  bool centering = false;  // of a text that fits
};

// One line that, when it is too long, rests, scrolls out to the left and comes back from the right.
// Give it a width or let it grow, and set the label's text as ever:
//
//   Make<TextWidthScroller>(Label().Into(FIELD(description_))).Grow()
class TextWidthScroller : public Component {
 public:
  explicit TextWidthScroller(Widget label, const MarqueeOptions& options = {})
      : label_(std::move(label)), options_(options) {}

  Widget Layout();
  float PreferredHeight(float width) override { return scrollText_->PreferredHeight(width); }

  // Scrolls texts drawn at random from the list, whether they fit or not. Of two or more, the last
  // is never drawn.
  void SetAutoMode(std::vector<std::string> texts);
  void Pause() { paused_ = true; }
  void Resume() { paused_ = false; }

 private:
  // What the text was last placed for.
  struct Measure {
    std::string text;
    float text_width;
    float area_width;
    bool operator==(const Measure&) const = default;
  };

  void Update() override;
  void OnDisable() override;
  void Restart();
  Task Scroll();
  Task Move(float from, float to, float seconds, Ease easing);
  void DrawIndex();
  void PlaceAt(float x) { scrollText_->node().SetAnchoredPosition({x, 0}); }
  float area_width() const { return std::fabs(node().size().x); }

  Widget label_;  // until Layout
  MarqueeOptions options_;
  Ref<ui::Text> scrollText_;
  std::optional<Measure> measure_;
  std::vector<std::string> stringList_;  // empty but in the automatic mode
  int stringIndex_ = 0;
  bool paused_ = false;
};

}  // namespace dovra
