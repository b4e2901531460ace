/*
 * Turns a choice of tabs into the list of current sub-categories. A set-up method clears the
 * state, fills the maps of what is offered and makes a first selection. Accepted selections end in
 * Reload, which works out the sub-categories, has the subclass load, redraws the tabs and has the
 * subclass show the items. Selections are checked against the maps, so a set-up must fill them
 * before it selects. The layout must exist by then, since Reload writes to the tab strips.
 */
#include "panels/item/generic_item_tab_controll.h"

#include "content/master/master_data.h"
#include "engine/ui/button.h"
#include "util/component_utility.h"

namespace dovra {
namespace {

constexpr int kFurniture = ConstSetting::StackItemCategory::Furniture;

// Does nothing for a record that the master data lacks.
void Offer(auto& list, const auto& record) {
  if (record) list.Add(record->id, record);
}

TabStrip::Tabs TabsOf(const auto& list) {
  TabStrip::Tabs tabs;
  for (const auto& [id, record] : list) tabs.push_back({id, record->name});
  return tabs;
}

}  // namespace

void GenericItemTabControll::SetCategorysView(int mst_category_id) {
  Restart(mst_category_id == 0 ? CategoryMode::All : CategoryMode::OnlyCategory);
  InitAllCategorys(mst_category_id);
  SelectCategory(mst_category_id);
}

void GenericItemTabControll::SetCategorysForItemListView(
    const Records<const MstItemData>& mst_items) {
  Restart(CategoryMode::All);
  InitCategorysForItems(mst_items);
  SelectCategory(0);
}

void GenericItemTabControll::SetSubCategoryView(int mst_sub_category_id) {
  Restart(CategoryMode::SelectSubCategory);
  InitSubCategorys({mst_sub_category_id});
  SelectSubCategory(mst_sub_category_id);
}

void GenericItemTabControll::SetSubCategorysView(const std::vector<int>& mst_sub_category_ids) {
  Restart(CategoryMode::SelectSubCategory);
  // Given one known id, say {7}, the selection of 0 below turns into 7, because a lone tab is
  // always selected. An empty list still reloads, with no sub-categories.
  InitSubCategorys(mst_sub_category_ids);
  SelectSubCategory(0);
}

void GenericItemTabControll::Restart(CategoryMode mode) {
  currentMode_ = mode;
  // A category of 0 also keeps InFurniture false throughout the fixed-set mode, so ids there are
  // looked up among the stack-item sub-categories.
  currentCategoryID_ = currentSubCategoryID_ = currentFurnitureSubCategoryID_ = 0;
  categoryList_.clear();
  subCategoryList_.clear();
  furnitureCategoryList_.clear();
  furnitureSubCategoryList_.clear();
}

void GenericItemTabControll::InitAllCategorys(int mst_category_id) {
  for (const auto& [id, category] : MasterData::ItemCategorys()) {
    if (mst_category_id != 0 && id != mst_category_id) continue;
    Offer(categoryList_, category);
    for (const auto& sub : category->SubCategorys()) {
      if (id != kFurniture) {
        Offer(subCategoryList_, sub);
      } else if (const auto furniture = MasterData::GetMasterFurnitureItemCategory(sub->id)) {
        Offer(furnitureCategoryList_, furniture);
        for (const auto& kind : furniture->SubCategorys()) Offer(furnitureSubCategoryList_, kind);
      }
    }
  }
}

// Works upwards from each item to its parents, so a category appears only if some item leads to
// it. For furniture the item's sub-category id belongs to the furniture table, a separate one,
// which is why the type is tested before the lookup.
void GenericItemTabControll::InitCategorysForItems(const Records<const MstItemData>& mst_items) {
  for (const auto& item : mst_items) {
    const int sub_id = item->mst_item_subcategory_id;
    if (item->FurnitureType()) {
      const auto sub = MasterData::GetMasterFurnitureItemSubCategory(sub_id);
      if (!sub) continue;
      Offer(categoryList_, MasterData::GetMasterItemCategory(kFurniture));
      Offer(furnitureCategoryList_,
            MasterData::GetMasterFurnitureItemCategory(sub->mst_furniture_category_id));
      Offer(furnitureSubCategoryList_, sub);
    } else if (const auto sub = MasterData::GetMasterItemSubCategory(sub_id)) {
      Offer(categoryList_, MasterData::GetMasterItemCategory(sub->mst_item_category_id));
      Offer(subCategoryList_, sub);
    }
  }
}

void GenericItemTabControll::InitSubCategorys(const std::vector<int>& mst_sub_category_ids) {
  for (const int id : mst_sub_category_ids) {
    Offer(subCategoryList_, MasterData::GetMasterItemSubCategory(id));
  }
}

void GenericItemTabControll::SelectCategory(int mst_category_id) {
  // A fixed set has no categories; its strip selects through SelectSubCategory.
  if (currentMode_ == CategoryMode::SelectSubCategory) return;
  if (mst_category_id > 0 && !categoryList_.contains(mst_category_id)) return;
  currentCategoryID_ = mst_category_id;
  // The deeper selections belong to the category being left. Kept, they would be looked up among
  // the tabs of the new one.
  currentSubCategoryID_ = currentFurnitureSubCategoryID_ = 0;
  Reload();
}

void GenericItemTabControll::SelectSubCategory(int mst_sub_category_id) {
  int id = mst_sub_category_id;
  // The same number can mean a furniture category or a stack-item sub-category, so the open
  // category decides which map is asked.
  const bool offered =
      InFurniture() ? furnitureCategoryList_.contains(id) : subCategoryList_.contains(id);
  if (id != 0 && !offered) return;
  // A lone tab is always the selected one.
  if (currentMode_ == CategoryMode::SelectSubCategory && subCategoryList_.size() == 1) {
    id = subCategoryList_.begin()->first;
  }
  currentSubCategoryID_ = id;
  currentFurnitureSubCategoryID_ = 0;
  Reload();
}

void GenericItemTabControll::SelectFurnitureSubCategory(int mst_furniture_sub_category_id) {
  const int id = mst_furniture_sub_category_id;
  // Furniture sub-categories have tabs only while a furniture category is open.
  // FurnitureSubCategorys relies on that too.
  if (!InFurnitureCategory() || (id != 0 && !furnitureSubCategoryList_.contains(id))) return;
  currentFurnitureSubCategoryID_ = id;
  Reload();
}

void GenericItemTabControll::OnClick_SelectCategory(int id) {
  // One strip serves both modes, so the mode tells whether the tapped id is a sub-category or a
  // category.
  if (currentMode_ == CategoryMode::SelectSubCategory) return SelectSubCategory(id);
  SelectCategory(id);
}

void GenericItemTabControll::OnClick_SelectSubCategory(int id) {
  if (InFurnitureCategory()) return SelectFurnitureSubCategory(id);
  SelectSubCategory(id);
}

void GenericItemTabControll::OnClick_BackCategory() {
  // Goes up one level at a time: from a furniture category to the furniture category list, and
  // from there or from any other category to the strip of all categories.
  if (InFurnitureCategory()) return SelectSubCategory(0);
  SelectCategory(0);
}

bool GenericItemTabControll::InFurniture() const { return currentCategoryID_ == kFurniture; }

Records<const MstItemSubCategory> GenericItemTabControll::SubCategorysOf(
    const MstItemCategory& category) const {
  Records<const MstItemSubCategory> offered;
  for (const auto& sub : category.SubCategorys()) {
    // The filter matters after SetCategorysForItemListView, where the maps hold only part of what
    // the master data lists under a category.
    if (category.id == kFurniture ? furnitureCategoryList_.contains(sub->id)
                                  : subCategoryList_.contains(sub->id)) {
      offered.push_back(sub);
    }
  }
  return offered;
}

Records<const MstItemSubCategory> GenericItemTabControll::FurnitureSubCategorys() const {
  Records<const MstItemSubCategory> offered;
  // The lookup is dereferenced unchecked. Callers test InFurnitureCategory first, and
  // SelectSubCategory has let in only ids that this map contains.
  for (const auto& sub : furnitureCategoryList_.Get(currentSubCategoryID_)->SubCategorys()) {
    if (furnitureSubCategoryList_.contains(sub->id)) offered.push_back(sub);
  }
  return offered;
}

// Tries the narrowest selection first and widens from there.
Records<const MstItemSubCategory> GenericItemTabControll::ChosenSubCategorys() const {
  if (currentFurnitureSubCategoryID_ > 0) {
    return {furnitureSubCategoryList_.Get(currentFurnitureSubCategoryID_)};
  }
  // Must come before the next test: inside furniture, currentSubCategoryID_ is a furniture
  // category's id and no key of subCategoryList_.
  if (InFurnitureCategory()) return FurnitureSubCategorys();
  if (currentSubCategoryID_ > 0) return {subCategoryList_.Get(currentSubCategoryID_)};

  Records<const MstItemSubCategory> all;
  if (currentMode_ == CategoryMode::SelectSubCategory) {
    for (const auto& [id, sub] : subCategoryList_) all.push_back(sub);
  }
  // In the fixed-set mode categoryList_ is empty, so this adds nothing. For furniture it adds the
  // category's own sub-categories, whose ids are those of furniture categories; furniture
  // sub-categories are listed only once one of those is open.
  for (const auto& [id, category] : categoryList_) {
    if (currentCategoryID_ > 0 && id != currentCategoryID_) continue;
    for (const auto& sub : SubCategorysOf(*category)) all.push_back(sub);
  }
  return all;
}

void GenericItemTabControll::Reload() {
  // Comes first because GetData loads by this list.
  currentSubCategorys_ = ChosenSubCategorys();
  GetData();
  ViewTab();
  ViewList();
}

void GenericItemTabControll::ViewTab() {
  // Null while no category is open, which includes the whole fixed-set mode. Then the plain strip
  // is shown instead of the bar with the back button.
  const auto category = categoryList_.Get(currentCategoryID_);
  SetActiveSafe(categoryTabs_, !category);
  SetActiveSafe(subCategoryBar_, category != nullptr);
  if (!category) {
    const bool fixed_set = currentMode_ == CategoryMode::SelectSubCategory;
    categoryTabs_->SetTabs(fixed_set ? TabsOf(subCategoryList_) : TabsOf(categoryList_));
    categoryTabs_->Select(fixed_set ? currentSubCategoryID_ : 0);
    return;
  }

  const bool deepest = InFurnitureCategory();
  SetTextChildrenComponent(
      subCategoryBackButton_,
      deepest ? furnitureCategoryList_.Get(currentSubCategoryID_)->name : category->name);
  subCategoryBackButton_->SetInteractable(currentMode_ == CategoryMode::All);

  // Ids of furniture tabs are not those of stack-item sub-categories, so these tabs share the
  // furniture icon. With 0, a tab looks up an icon by its own id.
  const int icon_id = InFurniture() ? ConstSetting::StackItemSubCategory::Furniture : 0;
  TabStrip::Tabs tabs{{0, "ALL"}};
  for (const auto& sub : deepest ? FurnitureSubCategorys() : SubCategorysOf(*category)) {
    tabs.push_back({sub->id, sub->name, icon_id});
  }
  const int chosen = deepest ? currentFurnitureSubCategoryID_ : currentSubCategoryID_;
  subCategoryTabs_->SetTabs(std::move(tabs));
  subCategoryTabs_->Select(chosen);
  // A freshly opened level has 0 selected and starts at its first tab. After a tap on another tab
  // the strip stays where the player scrolled it.
  if (chosen == 0) subCategoryTabs_->Rewind();
}

}  // namespace dovra
