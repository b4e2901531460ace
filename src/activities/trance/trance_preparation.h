#pragma once

#include "engine/component.h"

namespace dovra {

class ItemSelectableFrame;
namespace trn {
struct PlayerData;
}
namespace ui {
class Text;
}

// The board on which the player sees the chance of reincarnation and chooses its supports.
class TrancePreparation : public Component {
 public:
  explicit TrancePreparation(Action on_trance) : on_trance_(std::move(on_trance)) {}
  Widget Layout();

  void SetView(const trn::PlayerData& player_data);
  // 0 when the slot is empty.
  int SelectMonsterID() const;
  int SelectItemID() const;

  // In percent, before any support.
  static int SuccessRate(const trn::PlayerData& player_data);

 private:
  void OnClick_SelectMonster();
  void OnClick_SelectItem();

  Action on_trance_;
  Ref<ui::Text> playerNameText_;
  Ref<ui::Text> tranceProbability_;
  Ref<ItemSelectableFrame> supportMonsterFrame_;
  Ref<ItemSelectableFrame> supportItemFrame_;
};

}  // namespace dovra
