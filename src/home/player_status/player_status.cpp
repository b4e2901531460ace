/*
 * Shows a player's record, one's own or a friend's, on a life tab and a norms tab, and runs the
 * item-based changes to one's own. SetView picks the record and has to succeed before the tabs,
 * the portrait or the changes run, as they read currentPlayerData_ without a test. The changes
 * follow one path: check the item and limits, ask, send the request, and on success take the
 * record from the store again, redraw and report. The store's change signal redraws the header as
 * well.
 */
#include "home/player_status/player_status.h"

#include <algorithm>

#include "content/cache_manager.h"
#include "content/master/master_data.h"
#include "content/widgets/monster_face_ctrl.h"
#include "core/const_setting.h"
#include "core/dialog/ask.h"
#include "core/dialog/checks.h"
#include "core/ng_word.h"
#include "data/dovra_data_manager.h"
#include "data/requests/player_data_manager.h"
#include "data/requests/request.h"
#include "engine/text/rich_text.h"
#include "engine/ui/text.h"
#include "home/player_status/player_param_description.h"
#include "panels/list/tab_strip.h"
#include "platform/format.h"
#include "skin/radar_chart.h"

namespace dovra {
namespace {

using ConstSetting::DEF_NAME_COLORS;
using ConstSetting::DEF_NOUN_COLORS;
namespace ItemID = ConstSetting::StackItemID;

// Three rows are what the tab has room for; the number beside them is always the true one.
constexpr int kMostSouls = 30;

DovraDataManager& Store() { return *DovraDataManager::instance(); }
PlayerDataManager& Players() { return *PlayerDataManager::instance(); }

}  // namespace

const std::array<const char*, PlayerStatus::DEF_MAXPARAM_NUM> PlayerStatus::ParamNames = {
    "おおざっぱ", "しんちょう", "あんぜん", "きちょうめん", "いけいけ", "ぼうけん"};

const std::array<const char*, PlayerStatus::DEF_MAXPARAM_NUM> PlayerStatus::ParamDiscriptions = {
    "その他、モンスターの行動に影響を与えます。",
    "いたずらを含む、モンスター同士の戦闘全般に影響を与えます。",
    "侵蝕の刻の際のモンスターの行動に、影響を与えます。",
    "その他、モンスターの行動に影響を与えます。",
    "いたずらを含む、モンスター同士の戦闘全般に影響を与えます。",
    "侵蝕の刻の際のモンスターの行動に、影響を与えます。"};

// An entry's place must match ParamNames and ParamValue, since one index picks a norm's name, its
// item and its value.
const std::array<int, PlayerStatus::DEF_MAXPARAM_NUM> PlayerStatus::DEF_PARAM_ITEM_IDS = {
    ItemID::PlayerAddParamSketchy,  ItemID::PlayerAddParamCareful,
    ItemID::PlayerAddParamSafety,   ItemID::PlayerAddParamPunctual,
    ItemID::PlayerAddParamReckless, ItemID::PlayerAddParamAdventure};

// In the order of the names and the items: the first is the sketchy norm, the fourth the punctual.
int PlayerStatus::ParamValue(const trn::PlayerData& player, int index) {
  const std::array values = {player.behave_sketchy,  player.behave_careful,
                             player.behave_safety,   player.behave_punctual,
                             player.behave_reckless, player.behave_adventure};
  // An index outside 0 to 5 throws std::out_of_range.
  return values.at(index);
}

void PlayerStatus::Awake() {
  // Added at Awake, so the signal can come before the first SetView; ShowHeader then returns on
  // the null record.
  Store().Changed(DovraDataManager::Record::Player).Add(Bind(this, &PlayerStatus::ShowHeader));
}

// ---- Opening and closing

void PlayerStatus::SetView(int friend_) {
  // 0 means the player's own record; another number shows the friend's, with the actions, the
  // rename button and the popup's change button switched off.
  own_ = friend_ == 0;
  const auto player = Store().GetPlayerData(!own_);
  if (!player) return;
  // The record is updated in place, so even the same record may show something new.
  currentPlayerData_ = player;
  ShowHeader();
  // ResultPlayerRecoverySoul compares with this to learn whether the added soul lengthened the
  // life.
  currentRemnantLife_ = player->RestOfLife();
  lifeMode_ = true;
  dscriptionView_->Hide();
  actions_->SetActive(own_);
  renameButton_->SetActive(own_);
  dscriptionView_->SetChangeable(own_);
  OpenPanel();
  SetModeView();
}

void PlayerStatus::ShowHeader() {
  if (!currentPlayerData_) return;
  const trn::PlayerData& player = *currentPlayerData_;
  playerIDText_->SetText(Format("ID:{0}", player.id));
  playerNameText_->SetText(player.name);
  playerKnighthoodText_->SetText(player.KnighthoodStr());
}

void PlayerStatus::OpenComplete() {
  SubPanelBase::OpenComplete();
  StartTask(ShowPortrait());
}

void PlayerStatus::BeforeClosePanel() {
  SubPanelBase::BeforeClosePanel();
  // Hidden as the closing begins; ShowPortrait brings it back once the next opening is complete.
  playerImageRect_->SetActive(false);
}

void PlayerStatus::CloseComplete() {
  // The action is optional and runs before the base class finishes the close.
  if (closeAction_) closeAction_();
  SubPanelBase::CloseComplete();
}

void PlayerStatus::OnClick_ClosePanel() {
  dscriptionView_->Hide();
  ClosePanel();
}

// The portrait is made again only for another look; it slides in at every opening.
Task PlayerStatus::ShowPortrait() {
  playerImageRect_->SetActive(false);
  const int style = currentPlayerData_->style_id;
  // The same style shown twice keeps its image. When no image came back, playerImage_ is null and
  // shownStyle_ 0, so the next opening tries again.
  if (!playerImage_ || style != shownStyle_) {
    playerImage_ = CacheManager::instance()->ShowPlayerStatusImage(style, *playerImageRect_);
    shownStyle_ = playerImage_ ? style : 0;
  }
  if (!playerImage_) co_return;
  playerImageRect_->SetActive(true);
  using namespace Tweener;
  Node& portrait = playerImage_->node();
  // The first step puts the portrait at its starting anchor with alpha 0; without it, a kept
  // portrait would start from where the last slide ended.
  portraitSlide_.Play(Serial(
      Prop(portrait).TwAnchorX(DEF_IMAGE_CLOSE_X).TwAlpha(0),
      Tween(portrait, DEF_VIEW_TIME, Ease::CubicEaseOut).TwAnchorX(DEF_IMAGE_OPEN_X).TwAlpha(1)));
}

// ---- Tabs

void PlayerStatus::OnClick_Tab(int tab) {
  lifeMode_ = tab == 0;
  dscriptionView_->Hide();
  SetModeView();
}

void PlayerStatus::SetModeView() {
  tabs_->Select(lifeMode_ ? 0 : 1);
  lifeTabMode_->SetActive(lifeMode_);
  standardTabMode_->SetActive(!lifeMode_);
  const trn::PlayerData& player = *currentPlayerData_;
  if (!lifeMode_) {
    // Cleared first, so that after a tab change the chart grows from empty.
    // ResultPlayerChangeRehave calls ShowNorms directly instead, which keeps the old values as the
    // start.
    raderChart_->Clear();
    return ShowNorms();
  }
  generationText_->SetText(Format("{0}世代目", player.trans_num));
  baseLifeText_->SetText(Format("{0}日", player.base_life));
  totalLifeText_->SetText(Format("{0}日", player.life));
  remnantLifeText_->SetText(Format("{0}日", player.RestOfLife()));
  soulNumText_->SetText(Format("{0} / {1}", player.soul, player.soul_container));
  // A task still adding slots is stopped before the new one starts; otherwise both would fill the
  // same list, one of them with old numbers.
  soulTask_.Stop();
  soulTask_ = StartTask(ShowSouls(player.soul_container, player.soul));
}

// One slot a frame.
Task PlayerStatus::ShowSouls(int container, int souls) {
  // Slots are given back and reused, so a slot taken below has to be switched on and its soul set
  // again.
  soulListManager_.ReleaseAllLink();
  // With a container of 40 and 12 souls, 30 slots appear, the first 12 of them filled, while
  // soulNumText_ reads 12 / 40.
  for (int i = 0; i < std::min(container, kMostSouls); ++i) {
    const Ref<Node> slot = soulListManager_.GetEmptyChildTail();
    slot->SetActive(true);
    slot->Find("soul")->SetActive(i < souls);
    co_await NextFrame();
  }
}

void PlayerStatus::ShowNorms() {
  std::vector<float> values;
  for (int i = 0; i < DEF_MAXPARAM_NUM; ++i) {
    // A norm of 45 becomes 0.45; 100, at which ChangeStandardParam refuses, becomes 1.
    values.push_back(ParamValue(*currentPlayerData_, i) / 100.f);
  }
  raderChart_->AnimateTo(std::move(values), DEF_VIEW_TIME);
}

// ---- Rename

void PlayerStatus::OnClick_ChangeName() { StartAction(ChangeName()); }

Task PlayerStatus::ChangeName() {
  const int item = ItemID::PlayerRename;
  const std::string item_name = MasterData::GetStackItemName(item);
  const std::string noun = Format("<color=#{0}>{1}</color>", DEF_NOUN_COLORS, item_name);
  // The count is checked before the input dialog, so a player without the item is not asked for a
  // name first.
  if (Store().GetStackItemPossesionNum(item) <= 0) {
    co_return co_await Tell(Format("名前の変更には{0}が必要です。", noun));
  }
  // Names go into text that uses colour tags, so EscapeTags keeps tags typed in a name from being
  // read as markup. The request gets the name as typed.
  const std::string old_name = EscapeTags(currentPlayerData_->name);
  const std::string info =
      Format("{0}を使用して\n<color=#{1}>{2}</color>の名前を変更することができます。", noun,
             DEF_NAME_COLORS, old_name);
  const std::string name =
      co_await AskText("転生悪魔名入力", Format("{0}\n変更後の名前を入力してください。", info),
                       "タップして入力", NgWord::DEF_PLAYER_NAME_LIMIT_NUM);
  if (name.empty()) co_return co_await TellError("名前を入力してください。");
  if (!co_await AskOkNg("転生悪魔名変更",
                        Format("{0}を使用して\n転生悪魔の名前を<color=#{1}>{2}</color>から\n"
                               "<color=#{1}>{3}</color>に変更します。\n\nよろしいですか？",
                               noun, DEF_NAME_COLORS, old_name, EscapeTags(name)))) {
    co_return;
  }
  if (co_await Request([name](ViewStep step) { return Players().Send_PlayerRename(name, step); },
                       "名前変更処理に失敗しました。")) {
    co_await ResultPlayerRename(name);
  }
}

Task PlayerStatus::ResultPlayerRename(std::string name) {
  currentPlayerData_ = Store().GetPlayerData();
  ShowHeader();
  co_await Tell(
      Format("転生悪魔の名前を\n<color=#FFCC00>{0}</color>\nに変更しました。", EscapeTags(name)));
}

// ---- Life and souls

void PlayerStatus::OnClick_RecoverLife() { StartAction(RecoverLife()); }

Task PlayerStatus::RecoverLife() {
  const auto player = currentPlayerData_;
  const int item = ItemID::PlayerRecoverLife;
  const std::string item_name = MasterData::GetStackItemName(item);
  const int held = Store().GetStackItemPossesionNum(item);
  // The tests run in order and stop at the first Refuse that returns true, so the knighthood is
  // answered before a missing item or the limit.
  if (Refuse(player->knighthood <= 0,
             Format("{0}は、寿命を回復できません。", player->KnighthoodStr())) ||
      Refuse(!MasterData::GetStackItemData(item), "アイテムデータが設定されていません。") ||
      Refuse(held <= 0, Format("{0}\nを所持していません。", item_name)) ||
      Refuse(player->recovery_life_count >= ConstSetting::RecoverLifeLimit,
             "これ以上、寿命を回復できません。")) {
    co_return;
  }
  const int rest = player->RestOfLife();
  // The numbers are a forecast: with 3 items held and 10 days left, the dialog shows 10 to 11 days
  // and x3 to x2. What the panel shows afterwards comes from the store's record.
  if (!co_await AskOkNg(
          "寿命回復",
          Format(
              "<color=#FFCC00>{0}</color>を使用して\n寿命を一日回復します。\n\n使用上限 残り{1}回\n"
              "残寿命 {2}日→{3}日\n\n<color=#FFCC00>{0}</color> x{4}\n↓\n"
              "<color=#FFCC00>{0}</color> x{5}\n\nよろしいですか？",
              item_name, ConstSetting::RecoverLifeLimit - player->recovery_life_count, rest,
              rest + 1, held, held - 1))) {
    co_return;
  }
  if (co_await Request([](ViewStep step) { return Players().Send_PlayerRecoveryLife(item, step); },
                       "寿命回復処理に失敗しました。")) {
    co_await ResultPlayerRecoveryLife(item_name);
  }
}

Task PlayerStatus::ResultPlayerRecoveryLife(std::string item_name) {
  currentPlayerData_ = Store().GetPlayerData();
  SetModeView();
  // Kept up to date, so that a later soul refill does not take this day for its own gain.
  currentRemnantLife_ = currentPlayerData_->RestOfLife();
  co_await PlayLifeHeal(3);
  co_await Tell(
      Format("<color=#FFCC00>{0}</color>を使用して\n寿命を一日回復しました。", item_name));
}

void PlayerStatus::OnClick_RecoverSoul() { StartAction(RecoverSoul()); }

Task PlayerStatus::RecoverSoul() {
  const auto player = currentPlayerData_;
  const int item = ItemID::PlayerRecoverSoul;
  const std::string item_name = MasterData::GetStackItemName(item);
  const int held = Store().GetStackItemPossesionNum(item);
  if (Refuse(player->knighthood <= 0,
             Format("{0}は、魂器に魂を補充できません。", player->KnighthoodStr())) ||
      Refuse(!MasterData::GetStackItemData(item), "対応アイテムのデータがありません") ||
      Refuse(held <= 0, Format("{0}\nを所持していません。", item_name))) {
    co_return;
  }
  if (player->recovery_soul_count >= ConstSetting::RecoverSoulLimit) {
    co_return co_await Tell("これ以上、魂を回復できません。");
  }
  if (!co_await AskOkNg(
          "魂器補充",
          Format("<color=#FFCC00>{0}</color>を使用して\n魂器に魂を１つ補充します。\n\n"
                 "使用上限 残り{1}回\n\n<color=#FFCC00>{0}</color> x{2}\n↓\n"
                 "<color=#FFCC00>{0}</color> x{3}\n\nよろしいですか？",
                 item_name, ConstSetting::RecoverSoulLimit - player->recovery_soul_count, held,
                 held - 1))) {
    co_return;
  }
  if (co_await Request([](ViewStep step) { return Players().Send_PlayerRecoverySoul(item, step); },
                       "魂器補充処理に失敗しました。")) {
    co_await ResultPlayerRecoverySoul(item_name);
  }
}

Task PlayerStatus::ResultPlayerRecoverySoul(std::string item_name) {
  currentPlayerData_ = Store().GetPlayerData();
  SetModeView();
  // A refill may leave the remaining life as it was. A rise from 10 to 11 days plays the healing
  // effect for 3 seconds; with no rise, a pause of 1.5 seconds comes before the message.
  if (currentPlayerData_->RestOfLife() > currentRemnantLife_) {
    currentRemnantLife_ = currentPlayerData_->RestOfLife();
    co_await PlayLifeHeal(3);
  } else {
    co_await Seconds(1.5f);
  }
  co_await Tell(
      Format("<color=#FFCC00>{0}</color>を使用して\n魂器に魂を１つ補充しました。", item_name));
}

Task PlayerStatus::PlayLifeHeal(float seconds) {
  // Switched off first, so that an effect still active from before starts over instead of running
  // on.
  lifeHealEffect_->SetActive(false);
  lifeHealEffect_->SetActive(true);
  co_await Seconds(seconds);
  lifeHealEffect_->SetActive(false);
}

// ---- Behaviour norms

void PlayerStatus::OnClick_SelectStandardParam(int ind) {
  // Level with its button, and the info box towards the chart's middle.
  const Vec2 button = raderChart_->AxisButton(ind).anchored_position();
  // A button at (100, 80) puts the popup at (40, 80) with info_y -100; one at (-100, -80) puts it
  // at (-250, -80) with info_y 100. At height 0 the box is not shifted.
  const Vec2 popup{button.x > 0 ? button.x - 60 : button.x - 150, button.y};
  const float info_y = button.y > 0 ? -100 : button.y < 0 ? 100 : 0;
  // OnClick_ChangeStandardParam gets no index of its own, so the choice is kept here for it.
  selectParamIndex_ = ind;
  dscriptionView_->SetView(ParamNames.at(ind), ParamDiscriptions.at(ind), popup, info_y);
}

void PlayerStatus::OnClick_ChangeStandardParam() {
  StartAction(ChangeStandardParam(selectParamIndex_));
}

Task PlayerStatus::ChangeStandardParam(int index) {
  const int item = DEF_PARAM_ITEM_IDS.at(index);
  const std::string item_name = MasterData::GetStackItemName(item);
  const int held = Store().GetStackItemPossesionNum(item);
  if (Refuse(!MasterData::GetStackItemData(item), "対応アイテムのデータがありません") ||
      Refuse(held <= 0, Format("{0}\nを所持していません。", item_name))) {
    co_return;
  }
  // Only the upper end is tested: 99 goes on to the question, 100 stops here.
  if (ParamValue(*currentPlayerData_, index) >= 100) {
    co_return co_await Tell("これ以上、パラメーターを操作できません。");
  }
  if (!co_await AskOkNg(
          "行動規範パラメーター変更",
          Format("\n<color=#FFCC00>{0}</color>を使用して\n対応するパラメーターを傾けます。"
                 "\n\n{1} → {2}\n\nよろしいですか？",
                 item_name, held, held - 1))) {
    co_return;
  }
  if (co_await Request(
          [index, item](ViewStep step) {
            // The index counts from 0 and the request's number from 1: the punctual norm, index 3,
            // goes out as 4.
            return Players().Send_PlayerChangeRehave(index + 1, item, step);
          },
          "行動規範パラメーター変更処理に失敗しました。")) {
    co_await ResultPlayerChangeRehave();
  }
}

// The chart moves from the old values to the new ones.
Task PlayerStatus::ResultPlayerChangeRehave() {
  currentPlayerData_ = Store().GetPlayerData();
  ShowNorms();
  co_await Tell("行動規範パラメーターが変更されました。");
}

}  // namespace dovra
