#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "util/tweener.h"

namespace dovra {

// A character who speaks over the dimmed screen. Each tap shows the next message, and the last
// closes it. It pauses nothing.
class NPCInfoView : public Component {
 public:
  Widget Layout();

  // The owner fits the character's picture, standing or bust-up, into this.
  Node& charView() const { return *charView_; }

  void AddComment(std::string message) { comments_.push_back(std::move(message)); }
  // Forgets the messages that are still queued.
  void ClearComment() { comments_.clear(); }
  // Opens on the queued messages; does nothing when there are none.
  void OpenNPCView();
  // Opens on this one alone.
  void OpenNPCView(std::string message);
  void OnClick_NPCView();
  void CloseNPCView();

 private:
  Tweener::TweensList Pose(bool open, std::optional<float> seconds) const;

  Ref<Node> charView_;
  Ref<Node> commentFrame_;
  Ref<ui::Text> commentText_;
  Ref<ui::Image> BrackBG_;
  Ref<ui::Button> BrackButon_;
  std::deque<std::string> comments_;
  Tweener::Slot motion_;
};

}  // namespace dovra
