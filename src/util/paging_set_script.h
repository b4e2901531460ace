#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"

namespace dovra {

// The page control under a list: Make<PagingSetScript>().Into(FIELD(pagingSet_)).
class PagingSetScript : public Component {
 public:
  // Takes the new page, counted from 0.
  using ViewPageFunction = Callback<void(int)>;
  // For a layout that keeps the control's place while it hides.
  static constexpr float kHeight = 46;

  Widget Layout();

  // `view_function` is called only when the player turns to another page.
  void PagingInit(int page_arrange_num, ViewPageFunction view_function);
  // Keeps the page, or goes to the last one that is left. Without entries the control hides.
  void PagingSetting(int max_content_num);
  void ResetPage();
  void ResetSetting();
  void ResetButton();
  int NowPageInd() const { return nowPageInd_; }

  void OnClick_MovePage(bool skip) { TurnTo(skip ? fullPage_ - 1 : nowPageInd_ + 1); }
  void OnClick_BackPage(bool skip) { TurnTo(skip ? 0 : nowPageInd_ - 1); }

 private:
  void TurnTo(int page);

  Ref<ui::Button> btnRightMove_, btnRightSkip_, btnLeftMove_, btnLeftSkip_;
  Ref<ui::Text> textPageNum_;
  ViewPageFunction viewFunction_;
  int pageArrangeNum_ = 1;
  int fullPage_ = 0;
  int nowPageInd_ = 0;
};

}  // namespace dovra
