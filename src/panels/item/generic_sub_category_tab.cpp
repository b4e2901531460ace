/*
 * Builds a small text button with a picture before its title, and shows the picture only when an
 * icon was found.
 */
#include "panels/item/generic_sub_category_tab.h"

#include "content/cache_manager.h"
#include "skin/kit.h"
#include "util/component_utility.h"

namespace dovra {

using namespace skin;

GenericSubCategoryTab::GenericSubCategoryTab() : SimpleTextButton(FrameSprite("tab_selected")) {}

Widget GenericSubCategoryTab::Layout() {
  Widget tab = SmallButton("", {}, Cue::Select).Spacing(4).Padding({12, 0, 14, 7}).MinSize(80, 0);
  // The button already holds its title, so the picture has to be moved to index 0 to stand before
  // it.
  Picture(30, 30).Hidden().Into(FIELD(categoryIcon_)).AddTo(tab.node()).SetSiblingIndex(0);
  return tab;
}

void GenericSubCategoryTab::SetID(int id, int icon_id) {
  SimpleTextButton::SetID(id);
  const int icon = icon_id > 0 ? icon_id : id;
  // Drops the icon of an earlier id, so that the test at the end sees only what this call has set.
  categoryIcon_->SetSprite({});
  if (icon > 0) CacheManager::instance()->ShowIconItemSubCategory(icon, *categoryIcon_);
  SetActiveSafe(categoryIcon_, static_cast<bool>(categoryIcon_->sprite()));
}

}  // namespace dovra
