#pragma once

#include <string>
#include <vector>

#include "engine/component.h"

namespace dovra {

class SimpleSelectedButton;
class SimpleTextButton;
class Sprite;
class StyleCarousel;
class TranceResult;
namespace ui {
class Text;
}

// The screen on which a new player chooses a style and a name. The opening story plays over it, and
// waits, unseen, until the character is made.
class MakePlayerScene : public Component {
 public:
  Widget Layout();

 private:
  // The story may outlast this screen.
  static void EndOpning();

  Widget StartCanvas();
  Widget SelectButton(int index, Sprite face);

  void Start() override { StartTask(Prepare()); }
  Task Prepare();
  Task LoadStyles();
  Task StartOpening();

  void OnClick_NextStyle();
  void OnClick_PrevStyle();
  void OnSwipe(float dx);
  void ShowStyle(int index);

  void OnClick_ConfirmStyle();
  // An empty name goes back to the choice of a style.
  void ConfirmStyle(std::string name);
  void ResetSelectStyle() { ConfirmStyle(""); }
  Task Trance();
  Task ResultPlayerMake(bool data_state);
  void OnClick_ConfirmTranceResult();

  Ref<Node> startCanvas_;
  Ref<StyleCarousel> carousel_;
  Ref<ui::Text> styleName_;
  Ref<ui::Text> styleDiscription_;
  Ref<Node> choiceControls_;  // the arrows, the swipe area and the select buttons
  Ref<Node> selectButtonRect_;
  std::vector<Ref<SimpleSelectedButton>> selectButtons_;
  Ref<Node> playerNameArea_;
  Ref<ui::Text> playerNameText_;
  Ref<Node> returnButton_;
  Ref<SimpleTextButton> confirmButton_;

  Ref<Node> resultCanvas_;
  Ref<TranceResult> tranceResult_;
  Ref<Node> resultPlayerImageRect_;
  Ref<Node> tranceSucsess_;
};

}  // namespace dovra
