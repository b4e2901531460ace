#pragma once

#include <memory>

#include "util/list_manager.h"
#include "util/simple_buttons.h"

namespace dovra {

namespace trn {
struct MonsterData;
}

// The pictures of a monster's row.
struct GenericMonsterListSprits {
  static Sprite SummonIconSprite();
  static Sprite EncroachmentIconSprite();
  // Behind and over the face. A rarity that has none gets those of the lowest.
  static Sprite BaseSprite(int rarity_index);
  static Sprite FrameSprite(int rarity_index);
};

// One monster in a list: its face framed by its rarity, its name, its marks and its main figures.
class GenericMonsterList : public SimpleSelectedButton, public IListItemBase {
 public:
  Widget Layout();

  void SetView(std::shared_ptr<trn::MonsterData> monster);
  void ResetItem() override;

  std::shared_ptr<trn::MonsterData> MonsterData() const { return monsterData_; }

 private:
  Widget Portrait();

  Ref<ui::Image> baseImage_, frameImage_, colorImage_, summonIcon_;
  Ref<ui::Text> monsterRankText_, monsterNameText_, monsterLevelText_, monsterIdText_;
  Ref<ui::Text> monsterSubUpText_, monsterSubDownText_;
  Ref<Node> monsterFaceRect_;
  Ref<Node> rockIcon_;
  std::shared_ptr<trn::MonsterData> monsterData_;
};

}  // namespace dovra
