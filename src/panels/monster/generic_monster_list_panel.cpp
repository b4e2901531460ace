/*
 * Runs a monster picker in two modes, one that hands over a chosen monster and one that summons
 * it. SetView and SetSummonView go through Prepare, which clears the previous use, and then start
 * a task that gathers the monsters, sorts them, shows the first page and only then opens the
 * panel. Taps on rows set the selection, which the drawing of rows, the capacity figures and the
 * final check all read. Handing over goes through Refusal, and the panel leaves closing to others.
 */
#include "panels/monster/generic_monster_list_panel.h"

#include "core/dialog/dialog_manager.h"
#include "data/dovra_data_manager.h"
#include "engine/text/rich_text.h"
#include "panels/list/tab_strip.h"
#include "panels/tutorial_row_marker.h"
#include "platform/format.h"
#include "story/tutorial_manager.h"
#include "util/component_utility.h"

namespace dovra {
namespace {

constexpr int kTutorialSummonQuest = 1;
constexpr size_t kMonstersPerFrame = 101;

const char* ColorOf(bool over) { return over ? "#FF0000" : "#FFFFFF"; }

std::string Increase(int amount) { return amount > 0 ? Format("+{0}", amount) : ""; }

}  // namespace

bool GenericMonsterListPanel::SelectOnlyStayMonsterFilter(const trn::MonsterData& monster) {
  return !monster.ViewFlg() || !DovraDataManager::instance()->isIdleMonster(monster);
}

void GenericMonsterListPanel::SetView(MonsterExclusionFilter exclusion_filter, SelectAction action,
                                      bool other_flg) {
  Prepare(ListMode::Select, other_flg);
  // Set only after Prepare, which empties both actions.
  selectAction_ = std::move(action);
  StartList(std::move(exclusion_filter));
}

void GenericMonsterListPanel::SetSummonView(SummonAction action) {
  Prepare(ListMode::Summon, false);
  summonAction_ = std::move(action);
  ViewCapacity();
  OnClick_AllTab();
}

void GenericMonsterListPanel::Prepare(ListMode mode, bool other_flg) {
  TutorialManager::AddProgressEvent(Bind(this, &GenericMonsterListPanel::SetTutorialView));
  currentMode_ = mode;
  otherFlg_ = other_flg;
  ResetSetting();
  const bool summon = mode == ListMode::Summon;
  SetActiveSafe(tabs_, summon);
  SetActiveSafe(capacityFrame_, summon);
  selectButtonText_->SetText(summon ? "使役登録" : "選択");
  node().SetActive(true);
  // An open panel would not open again, and so would stay unseen.
  if (!isOpened()) SetStartPos();
}

void GenericMonsterListPanel::ResetSetting() {
  // A build still under way would otherwise go on to fill the list and open the panel after it was
  // closed.
  building_.Stop();
  currntMonster_ = nullptr;
  selectAction_ = nullptr;
  summonAction_ = nullptr;
}

void GenericMonsterListPanel::OnClick_ClosePanel() {
  if (!isOpened() || progressPanel()) return;
  ResetSetting();
  ClosePanel();
}

void GenericMonsterListPanel::OpenComplete() {
  SubPanelBase::OpenComplete();
  TutorialManager::QuestReview();
}

void GenericMonsterListPanel::CloseComplete() {
  list_.Clear();
  monsterDataList_.clear();
  SubPanelBase::CloseComplete();
  TutorialManager::QuestReview();
}

void GenericMonsterListPanel::OnClick_Tab(int tab) {
  // A tap has already marked the tab, but a call such as OnClick_AllTab has not. Select does not
  // report back, so this does not loop.
  tabs_->Select(tab);
  if (tab == kSummonTab) return StartList(SelectOnlySummonMonsterFilter);
  if (tab == kEncroachmentTab) return StartList(SelectOnlyEncroachmentMonsterFilter);
  StartList(nullptr);
}

void GenericMonsterListPanel::StartList(MonsterExclusionFilter filter) {
  building_.Stop();
  building_ = StartTask(BuildList(std::move(filter)));
}

// Takes the filter by value, since the coroutine still needs it after a wait, when the caller's
// own is gone.
Task GenericMonsterListPanel::BuildList(MonsterExclusionFilter filter) {
  const auto monsters = DovraDataManager::instance()->GetMonsters(otherFlg_);
  Records<trn::MonsterData> listed;
  for (const auto& [id, monster] : monsters) {
    if (filter(*monster)) continue;
    // Waits a frame after each 101 monsters kept: with 250 of them, at 101 and at 202. The test
    // comes after the filter, so that monsters left out while the size stands at 101 cause no
    // further waits.
    if (!listed.empty() && listed.size() % kMonstersPerFrame == 0) co_await NextFrame();
    listed.push_back(monster);
  }
  // Replaced in one go, because ViewRow reads this list by index if the page is turned while a
  // build waits.
  monsterDataList_ = std::move(listed);
  SortAndShow();
  OpenPanel();
}

void GenericMonsterListPanel::OnClick_SortList() {
  if (monsterDataList_.empty()) return;
  // Steps to the next order and from the last back to the first, which needs the modes to be
  // numbered from 0 in step with SortModeString.
  const size_t next = static_cast<size_t>(currentSortMode_) + 1;
  currentSortMode_ = MonsterDataManager::SortMode(next % MonsterDataManager::SortModeString.size());
  SortAndShow();
}

void GenericMonsterListPanel::SortAndShow() {
  MonsterDataManager::SortMonsterList(monsterDataList_, currentSortMode_, *sortButtonText_);
  list_.ShowFirstPage(std::ssize(monsterDataList_));
}

void GenericMonsterListPanel::ViewRow(GenericMonsterList& row, int index) {
  row.SetView(monsterDataList_[index]);
  // Compares pointers, not ids, so another object for the same monster would not be drawn
  // selected.
  row.SetSelect(monsterDataList_[index] == currntMonster_);
}

void GenericMonsterListPanel::OnClick_SelectMonster(GenericMonsterList& row) {
  if (row.MonsterData() == currntMonster_) return OnClick_UseMonster();
  currntMonster_ = row.MonsterData();
  list_.Highlight(&row);
  if (currentMode_ == ListMode::Summon) ViewCapacity();
}

// Sets the three flags that Refusal reads, so in summon mode it must run whenever the selection
// changes. A monster already summoned adds nothing. Reaching a limit is allowed: with 18 of 20
// used, rank 2 fits and rank 3 is over.
void GenericMonsterListPanel::ViewCapacity() {
  const DovraDataManager& data = *DovraDataManager::instance();
  const int added = currntMonster_ && !currntMonster_->summon ? 1 : 0;
  const int added_rank = added ? currntMonster_->rank : 0;
  const int used = data.GetMonsterUseCapacity();
  const int count = data.GetMonsterUseCount();
  // Added in 64 bits, so that the sum cannot overflow an int.
  mApCapacityOver_ = int64_t{used} + added_rank > data.GetMonsterMapCapacity();
  summonCapacityOver_ = count + added > data.GetMonsterSummonMax();
  roomCapacityOver_ = count + added > data.GetMonsterRoomSummonMax();

  haveCapacityText_->SetText(Format(
      "{0}/{1}\n<color={2}>{3}{4}/{5}</color>", data.GetMonsterCount(), data.GetMonsterMaxNum(),
      ColorOf(mApCapacityOver_), used, Increase(added_rank), data.GetMonsterMapCapacity()));
  // Both lines show the same count against different limits: 3 summoned and one selected give
  // "3+1/4" in white above "3+1/3" in red.
  summonCapacityText_->SetText(
      Format("<color={0}>{1}{2}/{3}</color>\n<color={4}>{1}{2}/{5}</color>",
             ColorOf(summonCapacityOver_), count, Increase(added), data.GetMonsterSummonMax(),
             ColorOf(roomCapacityOver_), data.GetMonsterRoomSummonMax()));
}

std::string GenericMonsterListPanel::Refusal() const {
  constexpr char kNoAction[] = "使用時の設定が失敗しています。";
  // Must come first, since later checks read the selected monster.
  if (!currntMonster_) return "モンスターが選択されていません。";
  if (currentMode_ == ListMode::Select) return selectAction_ ? "" : kNoAction;
  // The capacity flags count only for a summons. They come before the check for a monster already
  // summoned, so a house that is over its limit is reported first.
  if (mApCapacityOver_) return "mApが足りません。";
  if (summonCapacityOver_) return "これ以上、モンスターを同時に使役できません。";
  if (roomCapacityOver_) return "これ以上、部屋にモンスターは呼び出せません。";
  if (currntMonster_->summon) {
    return Format("{0}は既に呼び出されています。", EscapeTags(currntMonster_->name));
  }
  return summonAction_ ? "" : kNoAction;
}

void GenericMonsterListPanel::OnClick_UseMonster() {
  if (const std::string refusal = Refusal(); !refusal.empty()) {
    DialogManager::ShowErrorDialog(refusal);
  } else if (currentMode_ == ListMode::Select) {
    selectAction_(currntMonster_);
  } else {
    summonAction_({currntMonster_});
  }
}

void GenericMonsterListPanel::SetTutorialView() {
  // The first page is built before the panel opens, so the call from that page does nothing.
  if (isOpened()) PointAtFirstRow(list_.FirstRow(), kTutorialSummonQuest);
}

}  // namespace dovra
