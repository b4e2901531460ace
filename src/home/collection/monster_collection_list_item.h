#pragma once

#include <memory>

#include "util/list_manager.h"
#include "util/simple_buttons.h"

namespace dovra {

namespace trn {
struct CollectionMonsterData;
}

// One number of the monster book: the face, name and number of a species that the account has had,
// framed by its rarity, or a placeholder that cannot be tapped.
class MonsterCollectionListItem : public SimpleIdButton, public IListItemBase {
 public:
  Widget Layout();

  void SetView(std::shared_ptr<const trn::CollectionMonsterData> c_data);
  void SetUnknown(int number);
  void ResetItem() override;

  const std::shared_ptr<const trn::CollectionMonsterData>& CurrentCollectionMonsterData() const {
    return currentCollectionMonsterData_;
  }

 private:
  Ref<ui::Image> baseImage_, rarityFrame_;
  Ref<ui::Text> nameText_, idText_;
  Ref<Node> monsterFaceRect_, unknownIcon_;
  std::shared_ptr<const trn::CollectionMonsterData> currentCollectionMonsterData_;
};

}  // namespace dovra
