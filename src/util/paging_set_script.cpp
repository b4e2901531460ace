/*
 * Tracks the current page and shows it as "2/5", with the buttons disabled at either end.
 * PagingInit has to come first, since it sets the page size and the callback that the later calls
 * use.
 */
#include "util/paging_set_script.h"

#include <algorithm>

#include "platform/format.h"

namespace dovra {

void PagingSetScript::PagingInit(int page_arrange_num, ViewPageFunction view_function) {
  // At least 1, as PagingSetting divides by it.
  pageArrangeNum_ = std::max(page_arrange_num, 1);
  viewFunction_ = std::move(view_function);
  nowPageInd_ = 0;
  textPageNum_->SetText("1/1");
}

void PagingSetScript::PagingSetting(int max_content_num) {
  // Rounds up: with 10 to a page, 20 entries make 2 pages and 21 make 3.
  fullPage_ = max_content_num > 0 ? (max_content_num - 1) / pageArrangeNum_ + 1 : 0;
  ResetSetting();
}

void PagingSetScript::ResetPage() {
  nowPageInd_ = 0;
  ResetSetting();
}

void PagingSetScript::TurnTo(int page) {
  // The lower bound comes last, so that without pages the result is 0 and not -1.
  const int before = std::exchange(nowPageInd_, std::max(std::min(page, fullPage_ - 1), 0));
  ResetSetting();
  if (nowPageInd_ != before) viewFunction_(nowPageInd_);
}

void PagingSetScript::ResetSetting() {
  node().SetActive(fullPage_ > 0);
  if (fullPage_ == 0) return;
  nowPageInd_ = std::min(nowPageInd_, fullPage_ - 1);
  textPageNum_->SetText(Format("{0}/{1}", nowPageInd_ + 1, fullPage_));
  ResetButton();
}

void PagingSetScript::ResetButton() {
  for (const auto& back : {btnLeftMove_, btnLeftSkip_}) back->SetInteractable(nowPageInd_ > 0);
  for (const auto& on : {btnRightMove_, btnRightSkip_}) {
    on->SetInteractable(nowPageInd_ < fullPage_ - 1);
  }
}

}  // namespace dovra
