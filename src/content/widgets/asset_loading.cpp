/*
 * Shows how far a series of downloads has come, as a file count, a percentage, a bar and a
 * changing nonsense comment. InitLoading blanks the display and SetAssetNum sets the total; then
 * each file is announced with UpdateLoadingAssetNum before its progress is reported, because the
 * bar is worked out from both numbers.
 */
#include "content/widgets/asset_loading.h"

#include <algorithm>
#include <span>

#include "platform/format.h"
#include "util/random_manager.h"

namespace dovra {
namespace {

constexpr float kCommentSeconds = 4;

// A phrase that is listed twice comes up twice as often.
constexpr const char* prefixComment[] = {
    "魔王の",         "カノンの",     "リリムの",     "サキュバスの",       "ドールの",
    "ケット・シーの", "ブシドーの",   "ドラゴニアの", "リビングアーマーの", "エクスの",
    "ヴァーチェの",   "ドミニオンの", "スローネの",   "キョンシーの",       "魔界の",
    "造物主の"};
constexpr const char* mainComment[] = {
    "攻撃力を", "速度を",     "情熱を", "装甲を", "腰を",       "腹筋を", "希望を", "抜け毛を",
    "寝不足を", "酸素濃度を", "未来を", "希望を", "健康状態を", "速度を", "怒りを", "胸を"};
constexpr const char* postfixComment[] = {
    "構築中・・・",   "対応中・・・", "狙撃中・・・",   "療養中・・・", "旋回中・・・",
    "計算中・・・",   "集計中・・・", "粒子化中・・・", "分解中・・・", "整地中・・・",
    "平均化中・・・", "結合中・・・", "溶接中・・・",   "確認中・・・"};

const char* Pick(std::span<const char* const> phrases) {
  // Relies on GetRandom leaving out its upper bound, as an index equal to the size would lie past
  // the end.
  return phrases[RandomManager::GetRandom(0, static_cast<int>(phrases.size()))];
}

}  // namespace

void AssetLoading::InitLoading() {
  SetFileCount(0);
  loadAssetNum_ = 0;
  loadAssetText_->SetText("");
  loadProgressText_->SetText("");
  loadCommentText_->SetText("");
}

void AssetLoading::SetAssetNum(int num) {
  // The total goes in before the comments start: WaitComment runs only while the two numbers
  // differ, and with both at 0 it would have nothing to wait for.
  SetFileCount(num);
  StartTask(WaitComment());
}

void AssetLoading::SetFileCount(int count) {
  allAssetNum_ = count;
  loadSlider_->SetFillAmount(0);
}

void AssetLoading::UpdateLoadingAssetNum(int now_num) {
  loadAssetNum_ = now_num;
  loadAssetText_->SetText(Format("{0} / {1}", now_num, allAssetNum_));
}

void AssetLoading::UpdateLoadingPlogressNum(float now_num) {
  loadProgressText_->SetText(Format("{0} / 100", static_cast<int>(now_num * 100)));
  // The file in progress does not count as finished. With file 3 of 4 half arrived, the bar stands
  // at (2 + 0.5) / 4 = 0.625 while the text says 50 / 100. The lower limits cover the time before
  // a file is announced and a total of 0.
  const int finished = std::max(loadAssetNum_ - 1, 0);
  loadSlider_->SetFillAmount((finished + now_num) / std::max(allAssetNum_, 1));
}

Task AssetLoading::WaitComment() {
  while (loadAssetNum_ != allAssetNum_) {
    loadCommentText_->SetText(
        Format("{0}{1}{2}", Pick(prefixComment), Pick(mainComment), Pick(postfixComment)));
    co_await Seconds(kCommentSeconds);
  }
}

}  // namespace dovra
