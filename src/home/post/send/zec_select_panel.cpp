/*
 * Lets the player set an amount of ZEC digit by digit, held to the balance. SetView fills the
 * balance row and the counters and opens the panel; each change of a counter runs CheckNum, which
 * keeps checkNum_ in step, and OnClick_SetZec hands that number to the callback.
 */
#include "home/post/send/zec_select_panel.h"

#include <algorithm>

#include "core/dialog/dialog_num_counter.h"
#include "data/dovra_data_manager.h"
#include "engine/ui/text.h"
#include "platform/format.h"

namespace dovra {
namespace {

constexpr int kLargest = 999'999'999;  // what nine digits hold

// A balance beyond nine digits is shown, and capped, at the most that they hold.
int Balance() { return std::clamp(DovraDataManager::instance()->MoneyData().zec, 0, kLargest); }

// Most significant first.
std::string Digits(int num) { return Format("{0:D9}", std::clamp(num, 0, kLargest)); }

}  // namespace

void ZecSelectPanel::Init() {
  isInit_ = true;
  checkNum_ = 0;
  int rate = 1;
  // Counters run from the most significant digit, so the rates are given out from the right: 1 at
  // index 8, 10 at index 7, up to 100,000,000 at index 0.
  for (int i = DEF_NUM_DIGIT - 1; i >= 0; --i, rate *= 10)
    counterList_[i]->InitCounter(rate, Bind(this, &ZecSelectPanel::CheckNum), 9);
  for (const Ref<ui::Text>& text : numList_) text->SetText("0");
}

void ZecSelectPanel::SetView(int def_num, CallBack call_back) {
  if (!isInit_) Init();
  ShowDigits(Balance(), numList_);
  SetCounters(def_num);
  checkNum_ = def_num;
  callBack_ = std::move(call_back);
  OpenPanel();
}

void ZecSelectPanel::CheckNum() {
  long long sum = 0;
  for (const Ref<DialogNumCounter>& counter : counterList_) sum += counter->Num();
  const int balance = Balance();
  // With a balance of 1,500, a total of 2,000 sets the counters back to 1,500.
  if (sum > balance) {
    checkNum_ = balance;
    SetCounters(balance);
  } else {
    checkNum_ = static_cast<int>(sum);
  }
}

void ZecSelectPanel::OnClick_SetZec() {
  if (callBack_) callBack_(checkNum_);
  ClosePanel();
}

void ZecSelectPanel::ShowDigits(int num, const std::vector<Ref<ui::Text>>& texts) {
  const std::string digits = Digits(num);
  // The text is zero-padded, 1500 giving 000001500, so all nine indices exist.
  for (int i = 0; i < DEF_NUM_DIGIT; ++i) texts[i]->SetText(std::string(1, digits[i]));
}

void ZecSelectPanel::SetCounters(int num) {
  const std::string digits = Digits(num);
  for (int i = 0; i < DEF_NUM_DIGIT; ++i) counterList_[i]->SetNum(digits[i] - '0');
}

}  // namespace dovra
