#pragma once

#include <memory>

#include "home/collection/monster_collection_list_item.h"
#include "panels/list/paged_list.h"

namespace dovra {

class EasyCacher;
class MonsterCollectionCard;
struct CommunicationResponse;
namespace trn {
struct MonsterCollectionData;
}
namespace ui {
class Group;
}

// The monster book: every number of the collection, ten to a page, showing the species that the
// account has ever had; a tap on one opens its card. The book is asked for once a visit.
class CollectionScene : public Component {
 public:
  static constexpr float ViewSec = 0.3f;
  static constexpr int MaxPageArrange = 10;

  Widget Layout();

 private:
  void Start() override;
  Task Open();
  Task LoadCollection();
  Task ResultCollectionMonsterGetdata(CommunicationResponse response, bool status);
  Task FadeIn();
  void ViewRow(MonsterCollectionListItem& row, int index);
  void OnClick_SelectList(MonsterCollectionListItem& tgt);
  void OnClick_BackListView();
  Task BackToList();
  static void OnClick_BackHome();

  Ref<EasyCacher> ezCacher_;
  Ref<ui::Group> monsterCollectionCanvasGroup_;
  Ref<Node> monsterListView_;
  PagedList<MonsterCollectionListItem> monsterList_{MaxPageArrange};
  Ref<MonsterCollectionCard> monsterCardView_;
  Ref<Node> backButton_;
  std::shared_ptr<const trn::MonsterCollectionData> correctionData_;
};

}  // namespace dovra
