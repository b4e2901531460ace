/*
 * Fills the result boards and shows a picture with a voice beside them. ResultView switches
 * between the single and the list board, hands the monsters on, and starts ViewMonsterImage for
 * one species. That task swaps the picture, loads the voice and plays it; currentMstSpeciesID_
 * keeps it from repeating itself for the same species.
 */
#include "activities/fusion/result_view.h"

#include "activities/fusion/medical_records.h"
#include "content/asset_bundle_manager.h"
#include "content/cache_manager.h"
#include "core/sounds.h"
#include "engine/ui/text.h"
#include "net/trn/monster.h"
#include "platform/format.h"
#include "util/random_manager.h"

namespace dovra {
namespace {

constexpr int kGladVoice = 8;

}  // namespace

void SingleResultBoad::SetView(FusionViewMode mode, std::shared_ptr<trn::MonsterData> m_data) {
  titleText_->SetText(kModeTitle[mode]);
  const char* result =
      mode == FusionViewMode::Fusion ? "{0}\nの融合が完了しました。" : "{0}\nは元気になりました！";
  resultText_->SetText(Format(result, m_data->name));
  resultMedicalRecords_->SetView(std::move(m_data), true);
}

void ListResultBoad::SetView(Records<trn::MonsterData> monsters) {
  titleText_->SetText(kModeTitle[FusionViewMode::TreatmentLight]);
  resultText_->SetText("モンスターたちは\n元気になりました！");
  resultMonsterList_ = std::move(monsters);
  // The list is stored first, because ViewList looks up each row's monster in it by index.
  resultList_.ShowFirstPage(std::ssize(resultMonsterList_));
}

void ListResultBoad::ViewList(MedicalRecordsBase& row, int index) {
  row.SetView(resultMonsterList_.at(index), true);
}

void ResultView::SetSingleResultView(FusionViewMode mode,
                                     std::shared_ptr<trn::MonsterData> monster) {
  listResultBoad_->node().SetActive(false);
  singleResultBoad_->node().SetActive(true);
  // Read now, since the next call gives the monster away.
  const int species = monster->species_id;
  singleResultBoad_->SetView(mode, std::move(monster));
  StartTask(ViewMonsterImage(species));
}

void ResultView::SetListResultView(Records<trn::MonsterData> monsters) {
  singleResultBoad_->node().SetActive(false);
  listResultBoad_->node().SetActive(true);
  // One of the healed monsters is drawn at random, so the list must not be empty.
  const int species =
      monsters.at(RandomManager::GetRandom(0, static_cast<int>(monsters.size())))->species_id;
  listResultBoad_->SetView(std::move(monsters));
  StartTask(ViewMonsterImage(species));
}

// A second result of the same species keeps the picture, and says nothing again.
Task ResultView::ViewMonsterImage(int mst_species_id) {
  if (mst_species_id == currentMstSpeciesID_) co_return;
  if (!monsterImageRect_->children().empty()) {
    CacheManager::RemovePortrait(*monsterImageRect_);
    // Gives the removal a frame to take effect before a new picture goes under the same node.
    co_await NextFrame();
  }
  // Set before the voice loads, so a call for the same species during the load ends at once.
  currentMstSpeciesID_ = mst_species_id;
  co_await AssetBundleManager::instance()->LoadMonsterVoice(
      {mst_species_id}, static_cast<int>(Sounds::VoiceType::Life));
  if (const auto picture =
          CacheManager::instance()->ShowMonsterStatusImage(mst_species_id, *monsterImageRect_)) {
    picture->SetFace(MonsterFaceCtrl::Facetype::Joy);
  }
  // Species 7 gives M007_LIFE008. The voice plays even when no picture came back.
  Sounds::PlayVIC(Format("M{0:000}_LIFE{1:000}", mst_species_id, kGladVoice));
}

}  // namespace dovra
