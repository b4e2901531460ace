#pragma once

#include <string>

#include "engine/component.h"

namespace dovra {

namespace trn {
struct PostData;
}
namespace ui {
class ScrollView;
class Text;
}  // namespace ui

// Where the inbox and the history show the chosen mail: the sender's name and words, what the
// mail holds and its dates.
class PostMailDetail : public Component {
 public:
  Widget Layout();

  // `time_text` is the date lines, which may be coloured.
  void Show(const trn::PostData& mail, const std::string& time_text);
  void Clear();

 private:
  Ref<Node> content_;
  Ref<Node> hint_;
  Ref<ui::ScrollView> scroll_;
  Ref<ui::Text> nameText_, messageText_, presentText_, timeText_;
};

}  // namespace dovra
