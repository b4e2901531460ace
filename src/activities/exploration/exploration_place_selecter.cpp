/*
 * Lists the exploration places for one monster and hands the id of an accepted choice to the
 * caller's callback. SetView stores the monster and the callback before it opens the panel, since
 * the list takes its entries from GetPlaceList, which gives none without a monster. ShowRow fills
 * the rows, and each page built starts the icon batch and refreshes the tutorial marker. The
 * toggle only filters what is listed; a tap runs the check again on fresh data.
 */
#include "activities/exploration/exploration_place_selecter.h"

#include <algorithm>

#include "activities/exploration/exploration_conditions.h"
#include "activities/exploration/exploration_rules.h"
#include "content/asset_bundle_manager.h"
#include "content/master/master_data.h"
#include "core/dialog/checks.h"
#include "core/dialog/dialog_manager.h"
#include "core/game_clock.h"
#include "data/dovra_data_manager.h"
#include "panels/tutorial_row_marker.h"
#include "room/monster/monster_view_data.h"
#include "story/tutorial_manager.h"
#include "util/easy_cacher.h"

namespace dovra {
namespace {

constexpr int kTutorialExplorationQuest = 3;

}  // namespace

void ExplorationPlaceSelecter::Awake() {
  TutorialManager::AddProgressEvent(Bind(this, &ExplorationPlaceSelecter::SetTutorialView));
}

void ExplorationPlaceSelecter::SetView(std::shared_ptr<MonsterViewData> monster_data,
                                       Callback<void(int)> select_action) {
  monsterData_ = std::move(monster_data);
  selectAction_ = std::move(select_action);
  OpenPanel();
  placeList_.SelectTab(exploration::kNormalTab);
}

void ExplorationPlaceSelecter::OpenComplete() {
  SubPanelBase::OpenComplete();
  if (!TutorialManager::EndTutorial()) TutorialManager::QuestReview();
}

void ExplorationPlaceSelecter::OnClick_CloseSelectPanel() { ClosePanel(); }

void ExplorationPlaceSelecter::CloseComplete() {
  SubPanelBase::CloseComplete();
  // Stops a batch that still runs, so that it does not go on loading icons for a closed list.
  iconLoad_.Stop();
  if (!TutorialManager::EndTutorial()) TutorialManager::QuestReview();
}

void ExplorationPlaceSelecter::OnClick_SelectToggle(bool flg) {
  // The value is kept even while the panel is closed, and the next GetPlaceList reads it; only an
  // open list has to be rebuilt at once.
  selectToggle_ = flg;
  if (isOpened()) placeList_.Reload();
}

// During the tutorial only its own place is offered, and only while its quest asks for it.
ExplorationPlaceSelecter::PlaceList::Entries ExplorationPlaceSelecter::GetPlaceList() const {
  PlaceList::Entries places;
  if (!monsterData_) return places;
  if (!TutorialManager::EndTutorial()) {
    if (TutorialManager::CurrentAcceptQuestID() == kTutorialExplorationQuest) {
      if (auto place =
              MasterData::GetExplorationPlacesData(TutorialManager::TutorialExplorationPlaceID)) {
        places.push_back(std::move(place));
      }
    }
    // The list is empty here for any other quest. The tab, the toggle and PlaceCheck are not
    // consulted during the tutorial.
    return places;
  }
  const DovraDataManager& store = *DovraDataManager::instance();
  const trn::MonsterData& monster = *monsterData_->UserMonsterData();
  const DateTime now = GameClock::NowTime();
  for (const auto& [id, place] : MasterData::ExplorationPlaces()) {
    if (!exploration::Listed(*place, placeList_.tab(), now)) continue;
    const auto result = exploration::PlaceCheck(monster, *place,
                                                store.GetStackItemPossesionNum(place->mst_item_id));
    // With the toggle off, refused places stay in the list, and OnClick_SelectPlace tells the
    // reason when one is tapped.
    if (result == exploration::PlaceCheckResult::OK || !selectToggle_) places.push_back(place);
  }
  // Places with an equal sort_id keep the order in which the loop met them.
  std::ranges::stable_sort(places, {}, &MstExplorationPlaceData::sort_id);
  return places;
}

void ExplorationPlaceSelecter::ShowRow(ExplorationPlaceListItem& row, const Place& place) {
  row.SetView(place);
  // The lambda copies the shared pointer, so the place lives as long as the handler does, even if
  // the list is reloaded.
  row.on_conditions = Bind(this, [this, place] { OnClick_ShowConditions(place); });
  row.on_info = Unowned([place] { OnClick_ShowInfo(place); });
  row.LoadPlaceIcon(ezCacher_);
}

// The icons of the whole list in one batch; the rows wait for theirs.
void ExplorationPlaceSelecter::LoadIcons() {
  AssetBundleManager::Ids ids;
  for (const Place& place : placeList_.entries()) ids.push_back(place->img_id);
  // This is called again for each page built; stopping the former batch first leaves at most one
  // running.
  iconLoad_.Stop();
  iconLoad_ = StartTask(AssetBundleManager::instance()->LoadAndCacheIconExplorationPlaceAsset(
      ezCacher_, std::move(ids)));
}

void ExplorationPlaceSelecter::OnClick_SelectPlace(ExplorationPlaceListItem& /*row*/, Place place) {
  // The place is read again, since the master data may have been loaded anew meanwhile.
  const auto current = MasterData::GetExplorationPlacesData(place->id);
  if (!current || !monsterData_) return;
  const trn::MonsterData& monster = *monsterData_->UserMonsterData();
  const auto result = exploration::PlaceCheck(
      monster, *current,
      DovraDataManager::instance()->GetStackItemPossesionNum(current->mst_item_id));
  // RefusalText is evaluated even for OK, where it returns an empty string.
  if (Refuse(result != exploration::PlaceCheckResult::OK,
             exploration::RefusalText(result, monster, *current))) {
    return;
  }
  // Only the id goes out. Closing this panel is left to the callback, as
  // ExplorationSelecter::SelectPlace does.
  selectAction_(current->id);
}

void ExplorationPlaceSelecter::OnClick_ShowConditions(const Place& place) {
  ConditionsView_->SetView(*place);
}

void ExplorationPlaceSelecter::OnClick_ShowInfo(const Place& place) {
  DialogManager::ShowInfoDialog("おでかけ場所詳細", place->name, place->description);
}

// Runs on tutorial progress and after each page is built. The marker waits until the panel is open
// and no longer sliding, and is set only while the quest progress is 0.
void ExplorationPlaceSelecter::SetTutorialView() {
  if (TutorialManager::EndTutorial() || !isOpened() || progressPanel()) return;
  if (TutorialManager::CurrentQuestProgressID() != 0) return;
  PointAtFirstRow(placeList_.FirstRow(), kTutorialExplorationQuest);
}

}  // namespace dovra
