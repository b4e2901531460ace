/*
 * Runs the fusion and treatment screen by switching three nodes on and off: the home choices, the
 * selection view and the result. ShowMode opens the selection and records the mode, and the
 * confirm button uses that mode to start one of three coroutines. Each reads the selection, checks
 * it, asks the player and sends the request. A good reply goes to ResultMonsterFusion, which plays
 * an effect and then shows the result, while OnClick_Back returns the screen to its home state.
 */
#include "activities/fusion/monster_fusion_scene.h"

#include "activities/fusion/fusion_effect.h"
#include "activities/fusion/fusion_view.h"
#include "activities/fusion/result_view.h"
#include "core/dialog/ask.h"
#include "core/dialog/checks.h"
#include "core/scene_load_manager.h"
#include "core/sounds.h"
#include "data/player_money.h"
#include "data/requests/monster_data_manager.h"
#include "data/requests/request.h"
#include "engine/ui/text.h"
#include "net/response/monster.h"

namespace dovra {
namespace {

using enum FusionViewMode;

constexpr char kHomeTitle[] = "融合・治療";
constexpr char kNoMonster[] = "モンスターが選択されていません。";
constexpr char kTreatmentQuestion[] = "モンスターを治療します。\n\nよろしいですか？";
constexpr char kFeeShort[] = "治療費が不足しています。";

MonsterDataManager& Monsters() { return *MonsterDataManager::instance(); }

// The treatment's question, with the ZEC before and after its fee.
TaskOf<bool> AskTreatment(int fee) {
  const int held = PlayerMoneyAmount(Currency::Zec);
  // The fee is widened so that the subtraction is done in 64 bits. With 500 held and a fee of 120
  // the dialog gets 500 and 380.
  return ConfirmCost("確認", kTreatmentQuestion, {{"zec", "ZEC", held, held - int64_t{fee}}});
}

}  // namespace

void MonsterFusionScene::Start() {
  // Brings the nodes, the title and the mode into their home state before the scene change is
  // reported complete.
  OnClick_Back();
  Sounds::PlayBGM(Sounds::BGM::EVENY_01);
  SceneLoadManager::CompleteChangeScene();
}

void MonsterFusionScene::OnClick_MonsterFusion() { ShowMode(Fusion); }
void MonsterFusionScene::OnClick_TreatmentSerious() { ShowMode(TreatmentSerious); }
void MonsterFusionScene::OnClick_TreatmentLight() { ShowMode(TreatmentLight); }

void MonsterFusionScene::ShowMode(ViewMode mode) {
  homeMode_->SetActive(false);
  resultView_->node().SetActive(false);
  fusionMode_->node().SetActive(true);
  backButton_->SetActive(true);
  titleText_->SetText(ModeTitle[mode]);
  currentViewMode_ = mode;
  // Comes last, because a refused view falls back to home and OnClick_Back must undo the switches
  // made above.
  if (!fusionMode_->SetView(mode)) OnClick_Back();
}

void MonsterFusionScene::OnClick_Back() {
  // In this mode OnClick_ConfirmButton does nothing.
  currentViewMode_ = Default;
  fusionMode_->ResetView();
  homeMode_->SetActive(true);
  backButton_->SetActive(false);
  titleText_->SetText(kHomeTitle);
  fusionMode_->node().SetActive(false);
  resultView_->node().SetActive(false);
}

void MonsterFusionScene::OnClick_BackHome() {
  SceneLoadManager::ChangeScene(SceneLoadManager::SceneNameMain);
}

void MonsterFusionScene::OnClick_ConfirmButton() {
  switch (currentViewMode_) {
    case Fusion:
      return void(StartAction(Fuse()));
    case TreatmentSerious:
      return void(StartAction(TreatSerious()));
    case TreatmentLight:
      return void(StartAction(TreatLight()));
    default:
      return;
  }
}

Task MonsterFusionScene::Fuse() {
  // The ids are copied before the first wait, and the request captures these copies, so what is
  // sent is what was selected when the action began.
  const int base = fusionMode_->SelectedFusionBaseMonsterID();
  const int partner = fusionMode_->SelectedFusionTargetMonsterID();
  const int item = fusionMode_->SupportMstItemID();
  if (base == 0 || partner == 0) co_return co_await Tell(kNoMonster);
  if (!co_await AskOkNg("モンスターを融合します。\n\nよろしいですか？")) co_return;
  const Reply reply = co_await Request(
      [=](ViewStep step) { return Monsters().Send_MonsterFusion(base, partner, item, step); });
  if (reply) co_await ResultMonsterFusion(Fusion, *reply.response);
}

Task MonsterFusionScene::TreatSerious() {
  const int base = fusionMode_->SelectedFusionBaseMonsterID();
  const std::vector<int> donors = fusionMode_->SelectedMonsterIDs();
  if (base == 0 || donors.empty()) co_return co_await Tell(kNoMonster);
  // The chain stops at the first refusal, so the player gets one message at a time and is asked
  // about the fee only when money and rank suffice.
  if (Refuse(fusionMode_->CheckMoney(), kFeeShort) ||
      Refuse(fusionMode_->CheckRank(), "治療モンスターランクの合計が不足しています。") ||
      !co_await AskTreatment(fusionMode_->MedicalZec())) {
    co_return;
  }
  const Reply reply = co_await Request([=](ViewStep step) {
    return Monsters().Send_MonsterHeavyInjuryTreatment(base, donors, step);
  });
  if (reply) co_await ResultMonsterFusion(TreatmentSerious, *reply.response);
}

Task MonsterFusionScene::TreatLight() {
  const std::vector<int> patients = fusionMode_->SelectedMonsterIDs();
  if (patients.empty()) co_return co_await Tell(kNoMonster);
  if (Refuse(fusionMode_->CheckMoney(), kFeeShort) ||
      !co_await AskTreatment(fusionMode_->MedicalZec())) {
    co_return;
  }
  const Reply reply = co_await Request(
      [=](ViewStep step) { return Monsters().Send_MonsterMinorInjuryTreatment(patients, step); });
  if (reply) co_await ResultMonsterFusion(TreatmentLight, *reply.response);
}

Task MonsterFusionScene::ResultMonsterFusion(ViewMode mode, CommunicationResponse res_obj) {
  // The data step has read it whole.
  const auto reply = res_obj.GetResObject<response::MonsterFusion>();
  // Only a fusion looks at the result flag; a treatment plays treatEffect_ whatever it holds.
  const Ref<FusionEffect> effect = mode != Fusion  ? treatEffect_
                                   : reply->result ? sucsessEffect_
                                                   : faildEffect_;
  effect->node().SetActive(true);
  co_await Seconds(FusionEffect::kLength);
  effect->node().SetActive(false);
  fusionMode_->node().SetActive(false);
  fusionMode_->ResetView();
  backButton_->SetActive(true);
  resultView_->node().SetActive(true);
  if (mode == TreatmentLight) {
    resultView_->SetListResultView(*reply->monster_data);
  } else {
    // A failed fusion comes here too, so its reply also needs at least one monster, as front() has
    // no meaning on an empty list.
    resultView_->SetSingleResultView(mode, reply->monster_data->front());
  }
}

}  // namespace dovra
