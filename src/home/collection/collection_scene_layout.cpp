/*
 * Builds the monster book screen: a top bar with the way home, a title and a back button, above an
 * area that holds both the list and the card of a single monster. Both lie under one Group, so the
 * scene can act on the whole area at once. The rows and the pager come from the same monsterList_,
 * and the scene's own methods fill the rows and answer the taps.
 */
#include "home/collection/collection_scene.h"
#include "home/collection/monster_collection_card.h"
#include "skin/kit.h"
#include "util/easy_cacher.h"

namespace dovra {

using namespace skin;

Widget CollectionScene::Layout() {
  using Self = CollectionScene;
  // Made before the card, whose constructor takes the reference that Into stores in ezCacher_.
  Widget cacher = Widget("ezCacher").With<EasyCacher>().Into(FIELD(ezCacher_));
  Widget list = Panel(Column(monsterList_
                                 .Rows({.columns = 5,
                                        .empty_note = "図鑑にのるモンスターはいません",
                                        .fill = Bind(this, &Self::ViewRow),
                                        .on_tap = Bind(this, &Self::OnClick_SelectList)})
                                 .Grow(),
                             monsterList_.Pager())
                          .Spacing(8))
                    .Fill()
                    .Into(FIELD(monsterListView_));
  Widget card = Make<MonsterCollectionCard>(ezCacher_).Fill().Into(FIELD(monsterCardView_));
  return Screen(Layer::Screen, Backdrop("art/quest"), std::move(cacher),
                Row(MenuButton("home", "ホーム", &Self::OnClick_BackHome).Named("backHomeButton"),
                    Ribbon("モンスター図鑑").Width(360), Spacer(),
                    MenuButton("back", "一覧へ", Bind(this, &Self::OnClick_BackListView))
                        .Into(FIELD(backButton_)))
                    .At(kTop, 0, -10)
                    .FillWidth(18),
                Area(std::move(list), std::move(card))
                    .With<ui::Group>()
                    .Into(FIELD(monsterCollectionCanvasGroup_))
                    .Fill({18, 96, 18, 14}));
}

}  // namespace dovra
