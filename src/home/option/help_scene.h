#pragma once

#include <string>
#include <vector>

#include "engine/component.h"

namespace dovra {

namespace ui {
class Button;
class Text;
}  // namespace ui

// The help overlay: pages of the help bundle, and the close button that is always its way out.
class HelpScene : public Component {
 public:
  struct Page {
    std::string title;
    std::string body;
  };
  static constexpr char kCloseButton[] = "HelpSceneCloseButton";

  Widget Layout();

  // Pages part at lines of "---"; each begins with its title.
  static std::vector<Page> ReadPages(const std::string& text);

 private:
  void Start() override;
  void ShowPage(int page);
  void OnClick_Next() { ShowPage(page_ + 1); }
  void OnClick_Prev() { ShowPage(page_ - 1); }
  static void OnClick_Close();

  std::vector<Page> pages_;
  int page_ = 0;
  Ref<ui::Text> titleText_;
  Ref<ui::Text> bodyText_;
  Ref<ui::Text> pageText_;
  Ref<ui::Button> prevButton_;
  Ref<ui::Button> nextButton_;
};

}  // namespace dovra
