/*
 * Lets the player spend growth points or experience items on a monster, one view for each. Every
 * view has a row of steppers drawing on one pool: SetView resets the steppers and shares out the
 * pool, and the change action repaints the texts from what is spent. Confirm asks, sends the
 * request and, on success, runs completeAction_. A refused request leaves the view as it was, so
 * the player can try again.
 */
#include "panels/monster_status/generic_monster_strengthen_panel.h"

#include <algorithm>

#include "core/common_sprite_manager.h"
#include "core/const_setting.h"
#include "core/dialog/ask.h"
#include "data/dovra_data_manager.h"
#include "data/requests/monster_data_manager.h"
#include "data/requests/request.h"
#include "engine/ui/button.h"
#include "net/trn/monster.h"
#include "panels/monster_status/experience.h"
#include "panels/monster_status/generic_monster_status_panel.h"
#include "platform/format.h"
#include "skin/stepper.h"
#include "skin/surfaces.h"
#include "util/component_utility.h"

namespace dovra {
namespace {

// What one growth point adds to hp; the other parameters gain 1 per point.
constexpr int kHpAPoint = 200;

MonsterDataManager& Monsters() { return *MonsterDataManager::instance(); }

}  // namespace

// ---- The panel

void GenericMonsterStrengthenPanel::Open(const char* title, bool growth) {
  // Exactly one of the two views is active, and both are given the panel's own close as their
  // action. Callers fill the chosen view after this.
  frame().title->SetText(title);
  skillPointView_->node().SetActive(growth);
  expPointView_->node().SetActive(!growth);
  skillPointView_->InitAction(Bind(this, &GenericMonsterStrengthenPanel::OnClick_ClosePanel));
  expPointView_->InitAction(Bind(this, &GenericMonsterStrengthenPanel::OnClick_ClosePanel));
  OpenPanel();
}

void GenericMonsterStrengthenPanel::SetParamView(std::shared_ptr<trn::MonsterData> m_data) {
  Open("すくすくポイント配分", true);
  skillPointView_->SetView(std::move(m_data));
}

void GenericMonsterStrengthenPanel::SetExpView(std::shared_ptr<trn::MonsterData> m_data) {
  Open("経験値配分", false);
  expPointView_->SetView(std::move(m_data));
}

// The status panel behind is refilled before this one closes, so it already shows the new values
// when it comes into view.
void GenericMonsterStrengthenPanel::OnClick_ClosePanel() {
  if (genericMonsterStatusPanel_) genericMonsterStatusPanel_->ReviewParam();
  ClosePanel();
}

// ---- Growth points

int SkillPointEditor::AddNum() const { return stepper_->count(); }

void SkillPointEditor::SetView(int base_num, int max_num, int rate) {
  baseNum_ = base_num;
  maxNum_ = max_num;
  // Kept at 1 or more because the step count below divides by it. The division rounds up: with
  // base 900, maximum 1300 and rate 200 it allows 2 points, and with maximum 1000 it allows 1.
  rateNum_ = std::max(1, rate);
  // The last point may pass the maximum, where the value stops.
  stepper_->Reset(1, (std::max(0, maxNum_ - baseNum_) + rateNum_ - 1) / rateNum_);
}

void SkillPointEditor::ViewNumText() {
  const long long added = static_cast<long long>(AddNum()) * rateNum_;
  // Widened before multiplying, then capped: base 900 plus one point of 200 is shown as 1000 if
  // that is the maximum.
  const long long now = std::min<long long>(maxNum_, baseNum_ + added);
  // Tested first, so a parameter already at its maximum says so even with no points added.
  if (now >= maxNum_) {
    stepper_->numText->SetText(Format("{0}\n<color=#FF9999>(+MAX)</color>", now));
  } else if (AddNum() <= 0) {
    // The line break keeps this text at two lines like the other cases.
    stepper_->numText->SetText(Format("{0}\n", baseNum_));
  } else {
    stepper_->numText->SetText(Format("{0}\n(+{1:#,0})", now, added));
  }
}

void SkillPointView::SetView(std::shared_ptr<trn::MonsterData> m_data) {
  currentMonsterData_ = std::move(m_data);
  const trn::MonsterData& monster = *currentMonsterData_;
  monsterNameText_->SetText(monster.name);
  magicColor_->SetSprite(CommonSpriteManager::GetMagicColorSprite(monster.symbol));
  // The order must match editors_ and the indices that OnClick_Confirm reads, or points would go
  // to the wrong parameter.
  const std::array<std::pair<int, int>, 9> parameters = {{
      {monster.hp, monster.max_hp},
      {monster.params.strength, monster.params.max_strength},
      {monster.params.vitality, monster.params.max_vitality},
      {monster.params.communication, monster.params.max_communication},
      {monster.params.dexterity, monster.params.max_dexterity},
      {monster.params.wariness, monster.params.max_wariness},
      {monster.params.agility, monster.params.max_agility},
      {monster.params.mind, monster.params.max_mind},
      {monster.params.luck, monster.params.max_luck},
  }};
  for (size_t i = 0; i < editors_.size(); ++i) {
    // Only the first entry, hp, has a rate other than 1.
    editors_[i]->SetView(parameters[i].first, parameters[i].second, i == 0 ? kHpAPoint : 1);
  }
  pool_->Share(std::max(0, monster.status_point));
}

void SkillPointView::ChangeParamAction() {
  if (!currentMonsterData_) return;
  const long long spent = pool_->spent();
  // The points left are worked out from the record, which stays unchanged until the request
  // succeeds.
  statusPointText_->SetText(Format("{0}", currentMonsterData_->status_point - spent));
  useButton_->SetInteractable(spent > 0);
  for (const Ref<SkillPointEditor>& editor : editors_) editor->ViewNumText();
}

void SkillPointView::OnClick_Confirm() {
  if (!currentMonsterData_ || pool_->spent() <= 0) return;
  // The counts are copied before the question is asked, so what the player confirms is what gets
  // sent.
  post::MonsterAddParam points{.user_monster_id = currentMonsterData_->user_monster_id,
                               .hp_add_point = editors_[0]->AddNum(),
                               .strength_add_point = editors_[1]->AddNum(),
                               .vitality_add_point = editors_[2]->AddNum(),
                               .communication_add_point = editors_[3]->AddNum(),
                               .dexterity_add_point = editors_[4]->AddNum(),
                               .wariness_add_point = editors_[5]->AddNum(),
                               .agility_add_point = editors_[6]->AddNum(),
                               .mind_add_point = editors_[7]->AddNum(),
                               .luck_add_point = editors_[8]->AddNum()};
  StartAction(Confirm(currentMonsterData_, points));
}

Task SkillPointView::Confirm(std::shared_ptr<trn::MonsterData> monster,
                             post::MonsterAddParam points) {
  if (!co_await AskOkNg("すくすくポイントの分配を確定します。\r\n\r\nよろしいですか？")) co_return;
  const int id = monster->user_monster_id;
  // A refusal has told the player why in the error dialog; the editors keep their values.
  if ((co_await Request([=](ViewStep step) {
        return Monsters().Send_MonsterAddParam(id, points, std::move(step));
      })).ok) {
    ResultMonsterAddParam();
  }
}

void SkillPointView::ResultMonsterAddParam() {
  StartAction(Tell("すくすくポイントの分配が完了しました。"));
  // Cleared before the close, so a late change or a second confirm finds no record and returns at
  // once.
  currentMonsterData_ = nullptr;
  completeAction_();
}

// ---- Experience

int ExpPointEditor::UseNum() const { return stepper_->count(); }

// The nodes are named after the item, which tells the rows apart: item 12 gets exp12Plus,
// exp12Minus and exp12Num.
void ExpPointEditor::SetView(int mst_item_id, const std::string& item_name, int max_num, int rate) {
  mstItemID_ = mst_item_id;
  maxNum_ = max_num;
  rateNum_ = rate;
  itemNameText_->SetText(item_name);
  stepper_->plusButton->node().SetName(Format("exp{0}Plus", mst_item_id));
  stepper_->minusButton->node().SetName(Format("exp{0}Minus", mst_item_id));
  stepper_->numText->node().SetName(Format("exp{0}Num", mst_item_id));
  // Here one step takes the item's whole experience from the pool, while a growth step takes a
  // single point.
  stepper_->Reset(rate, max_num);
  ViewNumText(0);
}

void ExpPointEditor::ViewNumText(long long remaining) {
  const long long added = static_cast<long long>(UseNum()) * rateNum_;
  // An empty pool comes before the unused case, so every row turns red once nothing more can be
  // given, even a row with no items chosen.
  if (remaining == 0) {
    stepper_->numText->SetText(
        Format("<color=#FF9999>(+{0:#,0})\n{1}/{2} 個使用</color>", added, UseNum(), maxNum_));
  } else if (UseNum() <= 0) {
    stepper_->numText->SetText(Format("{0}/{1}\n個使用", UseNum(), maxNum_));
  } else {
    stepper_->numText->SetText(Format("(+{0:#,0})\n{1}/{2} 個使用", added, UseNum(), maxNum_));
  }
}

void ExpPointEditor::ResetItem() { mstItemID_ = maxNum_ = rateNum_ = 0; }

void ExpPointView::SetView(std::shared_ptr<trn::MonsterData> m_data) {
  currentMonsterData_ = std::move(m_data);
  const trn::MonsterData& monster = *currentMonsterData_;
  // The view is used again for other monsters, so a level-up left over from the last one is
  // cleared.
  lvUp_ = false;
  levelUpEffect_->node().SetActive(false);
  monsterNameText_->SetText(monster.name);
  magicColor_->SetSprite(CommonSpriteManager::GetMagicColorSprite(monster.symbol));
  const ItemRows items = DovraDataManager::instance()->GetItemPossessionDataForFunction(
      ConstSetting::StackItemFunctionID::MonsterAddExp);
  // Rows from the last showing go back to the list before new ones are taken from it.
  expPointEditorListManager_.ReleaseAllLink();
  noHaveMessage_->SetActive(items.empty());
  for (const ItemPossessionData& item : items) {
    // The rate depends on the monster's colour, so the same item can be worth less to another
    // monster. Items without a usable experience effect get no row.
    const std::optional<int> rate =
        item.MstData ? ExperienceFromItem(*item.MstData, monster.symbol) : std::nullopt;
    if (!rate) continue;
    const Ref<ExpPointEditor> row = expPointEditorListManager_.GetEmptyChildTail();
    SetActiveSafe(row, true);
    row->SetView(item.MstItemID(), item.ItemName(), item.PossessionNum(), *rate);
  }
  // Nothing may be given when the table has no top to give it up to.
  const ExperienceTable* table = FindExperienceTable(monster.mst_experience_group_id);
  const int* top = table ? table->Find(monster.max_lv) : nullptr;
  // With a top of 5000 and 4200 already earned, 800 may be given. A monster past the top gets 0
  // rather than a negative pool.
  pool_->Share(top ? std::max(0, *top - monster.exp) : 0);
}

void ExpPointView::ChangeExpAction() {
  if (!currentMonsterData_) return;
  const trn::MonsterData& monster = *currentMonsterData_;
  const long long spent = pool_->spent();
  // Done before the table is looked up, so the counts stay right even when no preview can be made.
  for (const Ref<ExpPointEditor>& row : expPointEditorListManager_.GetActiveList()) {
    row->ViewNumText(pool_->left());
  }
  const ExperienceTable* table = FindExperienceTable(monster.mst_experience_group_id);
  if (!table) return;
  const auto preview = PreviewExperience(*table, monster.max_lv, monster.exp + spent);
  if (!preview) return;
  // The slider sweeps up from 0 again on each change. The maximum is 1 because the fill is already
  // a fraction.
  expPointSlider_->StartTask(
      GenericMonsterStatusPanel::ViewSlider(expPointSlider_, preview->gauge.fill, 1));
  expPointText_->SetText(Format("{0:#,0}", preview->gauge.to_next));
  useButton_->SetInteractable(spent > 0);
  lvText_->SetText(Format("Lv.{0}→Lv.{1}", monster.lv, preview->level));
  // Decided now, while the record still has the old level; the reply may raise it before the
  // effect is due.
  lvUp_ = preview->level != monster.lv;
}

void ExpPointView::OnClick_Confirm() {
  if (!currentMonsterData_ || pool_->spent() <= 0) return;
  std::vector<trn::StackItemData> stack_items;
  for (const Ref<ExpPointEditor>& row : expPointEditorListManager_.GetActiveList()) {
    // Rows left at zero are not sent.
    if (row->UseNum() > 0) stack_items.push_back({row->MstItemID(), row->UseNum()});
  }
  StartAction(Confirm(currentMonsterData_, std::move(stack_items)));
}

Task ExpPointView::Confirm(std::shared_ptr<trn::MonsterData> monster,
                           std::vector<trn::StackItemData> stack_items) {
  if (!co_await AskOkNg("指定された経験値を付与します。\r\n\r\nよろしいですか？")) co_return;
  const int id = monster->user_monster_id;
  if ((co_await Request([=](ViewStep step) {
        return Monsters().Send_MonsterAddExp(id, stack_items, std::move(step));
      })).ok) {
    co_await ResultMonsterAddExp();
  }
}

// The effect plays to its end before the message and the close, since completeAction_ closes the
// panel it is drawn on. The exchange lets it play once for each success.
Task ExpPointView::ResultMonsterAddExp() {
  if (std::exchange(lvUp_, false)) {
    levelUpEffect_->node().SetActive(true);
    co_await Seconds(LevelUpEffect::kLength);
    levelUpEffect_->node().SetActive(false);
  }
  StartAction(Tell("経験値の付与が完了しました。"));
  currentMonsterData_ = nullptr;
  completeAction_();
}

// ---- The level-up

void LevelUpEffect::Pose(float seconds) {
  // `in` rises over the first 0.3 seconds and `out` falls over the last 0.4; the smaller of the
  // two sets the alpha. At 0.15 seconds `in` is 0.5, which makes the scale 1.25, and from 0.3
  // seconds the words stay at scale 1.
  const float in = std::min(seconds / 0.3f, 1.f),
              out = std::clamp((kLength - seconds) / 0.4f, 0.f, 1.f);
  dim_->SetAlpha(0.6f * std::min(in, out));
  words_->SetAlpha(std::min(in, out));
  const float scale = 1.5f - 0.5f * in;
  words_->node().SetScale({scale, scale});
}

}  // namespace dovra
