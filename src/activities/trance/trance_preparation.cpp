/*
 * Shows a player's chance of reincarnation and lets the supports be picked in shared list panels.
 * A pick comes back through a bound callback into the matching frame, and SelectMonsterID and
 * SelectItemID read it from there, so the board keeps no second copy.
 */
#include "activities/trance/trance_preparation.h"

#include <algorithm>

#include "data/item_possession_data.h"
#include "home/shared/trance_result.h"
#include "net/trn/monster.h"
#include "net/trn/player.h"
#include "panels/generic_panel_manager.h"
#include "panels/item/item_selectable_frame.h"
#include "platform/format.h"

namespace dovra {
namespace {

// In percent, indexed by knighthood from 0 to 5.
constexpr int kPercentByKnighthood[] = {100, 90, 70, 50, 20, 5};

}  // namespace

int TrancePreparation::SuccessRate(const trn::PlayerData& player_data) {
  const int knighthood = player_data.knighthood;
  if (knighthood < 0 || knighthood >= std::ssize(kPercentByKnighthood)) return 0;
  // Also keeps the division below from dividing by zero.
  if (player_data.base_life <= 0) return 0;
  // The fraction is dropped: life 2999 with base 1000 counts as 2, which at knighthood 4 gives 20
  // * 2 = 40 percent. Life below the base gives 0.
  const int64_t whole_lives = player_data.life / player_data.base_life;
  return static_cast<int>(
      std::clamp<int64_t>(kPercentByKnighthood[knighthood] * whole_lives, 0, 100));
}

void TrancePreparation::SetView(const trn::PlayerData& player_data) {
  playerNameText_->SetText(NameAndTitle(player_data));
  tranceProbability_->SetText(Format("転生成功率 <size=64>{0}</size>％", SuccessRate(player_data)));
}

int TrancePreparation::SelectMonsterID() const { return supportMonsterFrame_->CurrentItemID(); }

int TrancePreparation::SelectItemID() const { return supportItemFrame_->CurrentItemID(); }

void TrancePreparation::OnClick_SelectMonster() {
  GenericPanelManager::OpenMonsterListPanel(
      Bind(this, [this](std::shared_ptr<trn::MonsterData> monster) {
        supportMonsterFrame_->SetSelectItem(monster->user_monster_id, monster->name);
        GenericPanelManager::CloseMonsterListPanel();
      }));
}

void TrancePreparation::OnClick_SelectItem() {
  GenericPanelManager::OpenItemListPanelOnly(
      Bind(this,
           [this](ItemPossessionData item) {
             // An entry without master data leaves the slot as it was, and the panel closes either
             // way.
             if (item.MstData) supportItemFrame_->SetSelectItem(item.MstItemID(), item.ItemName());
             GenericPanelManager::CloseItemListPanel();
           }),
      ConstSetting::StackItemSubCategory::TranceSupport, "選択");
}

}  // namespace dovra
