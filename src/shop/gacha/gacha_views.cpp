/*
 * Writes the play buttons and the money frame from the player's data. A button keeps the play it
 * shows together with the answer whether it can be paid for, both as they were at its last
 * SetView. The money frame renews its VEL whenever the money record changes, but counts the
 * tickets only in SetView.
 */
#include "shop/gacha/gacha_views.h"

#include "content/master/master_data.h"
#include "data/dovra_data_manager.h"
#include "engine/node.h"
#include "engine/ui/text.h"
#include "platform/format.h"
#include "shop/gacha/gacha_rules.h"

namespace dovra {

using ConstSetting::GachaPlayType;

int HeldStackItems(int mst_item_id) {
  const auto stack = DovraDataManager::instance()->StackItemData().Get(mst_item_id);
  // A player without any of the item may have no stack for it, which counts as 0.
  return stack ? stack->num : 0;
}

void GachaStartButton::SetView(const trn::GachaPlayData& play) {
  titleText_->SetText(Format("{0}回召喚", play.play_count));
  std::string cost;
  switch (play.type) {
    case GachaPlayType::Item: {
      const auto item = MasterData::GetStackItemData(play.mst_item_id);
      cost = Format("{0}x{1} 消費", item ? item->name : "", play.use_value);
      break;
    }
    case GachaPlayType::Free:
      cost = "無料で実行";
      break;
    default:
      cost = Format("{0}VEL 消費", play.use_value);
      break;
  }
  itemText_->SetText(std::move(cost));
  // The held number matters for ticket plays alone; CanPlay ignores it for the other types. The
  // answer is not renewed when the money changes, so the button needs another SetView then.
  isCanPlay_ =
      CanPlay(play, DovraDataManager::instance()->MoneyData(), HeldStackItems(play.mst_item_id));
  currentPlayData_ = play;
  node().SetActive(true);
}

void GachaMoneyFrame::Awake() {
  DovraDataManager::instance()
      ->Changed(DovraDataManager::Record::Money)
      .Add(Bind(this, &GachaMoneyFrame::ChargeVelReview));
}

void GachaMoneyFrame::ChargeVelReview() {
  const trn::Money& money = DovraDataManager::instance()->MoneyData();
  // Two lines, paid above free, in the order of the two captions in the layout.
  velNumText_->SetText(Format("{0:#,0}\n{1:#,0}", money.vel, money.vel_free));
}

void GachaMoneyFrame::SetView(GachaPlayType play_type,
                              const std::vector<trn::GachaPlayData>& plays) {
  ChargeVelReview();
  std::string names, nums;
  if (play_type == GachaPlayType::Item) {
    for (const auto& play : plays) {
      const auto item = MasterData::GetStackItemData(play.mst_item_id);
      // An unknown ticket is left out of both texts, so that names and numbers keep the same count
      // of lines and stay level.
      if (!item) continue;
      // Taken before names grows, because both texts need the same answer: two tickets give two
      // lines in each, with no break at the start.
      const bool first = names.empty();
      names += Format(first ? "{0}" : "\n{0}", item->name);
      nums += Format(first ? "x {0}" : "\nx {0}", HeldStackItems(play.mst_item_id));
    }
  }
  // For the other ways to play both texts are empty, which wipes the tickets of the gacha shown
  // before.
  itemsNameText_->SetText(std::move(names));
  itemsNumText_->SetText(std::move(nums));
}

}  // namespace dovra
