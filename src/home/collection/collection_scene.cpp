#include "home/collection/collection_scene.h"

#include "core/dialog/checks.h"
#include "core/dialog/failure_texts.h"
#include "core/scene_load_manager.h"
#include "data/requests/collection_data_manager.h"
#include "data/requests/request.h"
#include "engine/frame_clock.h"
#include "home/collection/monster_collection_card.h"
#include "net/response/diary.h"
#include "util/ease.h"

namespace dovra {

void CollectionScene::Start() {
  backButton_->SetActive(false);
  monsterListView_->SetActive(false);
  monsterCardView_->node().SetActive(false);
  StartTask(Open());
}

// The screen is ready before the answer comes; until then, and after a failure, it is empty but
// for the way home.
Task CollectionScene::Open() {
  StartTask(LoadCollection());
  co_await NextFrame();
  SceneLoadManager::CompleteChangeScene();
}

Task CollectionScene::LoadCollection() {
  const Reply reply = co_await Request([](ViewStep step) {
    return CollectionDataManager::instance()->Send_CollectionMonsterGetdata(step);
  });
  if (reply.answered()) co_await ResultCollectionMonsterGetdata(*reply.response, reply.ok);
}

Task CollectionScene::ResultCollectionMonsterGetdata(CommunicationResponse response, bool status) {
  const auto reply = response.GetResObject<response::CollectionMonsterGetdata>();
  if (!status || !reply || !reply->monster_collection_data) {
    // A reply without the collection, or one that could not be read; the communication layer has
    // told of every other failure.
    if (response.Status == CommunicationStatus::OK) ShowErrorWhenFree(kResultFailed);
    co_return;
  }
  correctionData_ = std::make_shared<const trn::MonsterCollectionData>(
      std::move(*reply->monster_collection_data));
  monsterListView_->SetActive(true);
  monsterList_.ShowFirstPage(std::max(correctionData_->max_collection_num, 0));
  co_await FadeIn();
}

Task CollectionScene::FadeIn() {
  monsterCollectionCanvasGroup_->SetInteractable(false);
  for (float t = 0; t < ViewSec; t += DeltaTime()) {
    monsterCollectionCanvasGroup_->SetAlpha(EaseExt::MathEasing::CubicEaseOut(t, 0, 1, ViewSec));
    co_await NextFrame();
  }
  monsterCollectionCanvasGroup_->SetAlpha(1);
  monsterCollectionCanvasGroup_->SetInteractable(true);
}

// Numbers count from 1; one that the book lacks is a placeholder.
void CollectionScene::ViewRow(MonsterCollectionListItem& row, int index) {
  const int number = index + 1;
  if (const auto entry = correctionData_->CollectionData().Get(number)) {
    row.SetView(entry);
  } else {
    row.SetUnknown(number);
  }
}

void CollectionScene::OnClick_SelectList(MonsterCollectionListItem& tgt) {
  if (!tgt.CurrentCollectionMonsterData()) return;
  backButton_->SetActive(true);
  monsterListView_->SetActive(false);
  monsterCardView_->SetView(tgt.CurrentCollectionMonsterData());
}

void CollectionScene::OnClick_BackListView() { StartTask(BackToList()); }

// The list is shown at once, and takes taps once the card has gone.
Task CollectionScene::BackToList() {
  backButton_->SetActive(false);
  monsterListView_->SetActive(true);
  monsterCollectionCanvasGroup_->SetInteractable(false);
  co_await monsterCardView_->CloseView();
  monsterCollectionCanvasGroup_->SetInteractable(true);
}

void CollectionScene::OnClick_BackHome() {
  SceneLoadManager::ChangeScene(SceneLoadManager::SceneNameMain);
}

}  // namespace dovra
