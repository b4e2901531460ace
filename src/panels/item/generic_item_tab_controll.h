#pragma once

#include <vector>

#include "content/master/mst_furniture.h"
#include "panels/list/tab_strip.h"

namespace dovra {

namespace ui {
class Button;
}

// The base of item lists with category tabs. It decides which sub-categories are current, and has
// its subclass load and show their items.
//
// A category holds sub-categories. The furniture category has a level more: furniture categories,
// which hold furniture sub-categories. Selecting what the tabs do not offer changes nothing.
class GenericItemTabControll : public Component {
 public:
  enum class CategoryMode {
    All,                // a strip of categories, to which the back button returns
    OnlyCategory,       // one category, and no way back
    SelectSubCategory,  // a fixed set of stack-item sub-categories
  };

  // Each of these starts afresh with other tabs.

  // That category alone, or with 0 all of them.
  virtual void SetCategorysView(int mst_category_id);
  // Only the categories and sub-categories that these items belong to.
  void SetCategorysForItemListView(const Records<const MstItemData>& mst_items);
  virtual void SetSubCategoryView(int mst_sub_category_id);
  // Begins with all of them listed together.
  void SetSubCategorysView(const std::vector<int>& mst_sub_category_ids);

  // An id of 0 selects everything on its level.

  void SelectCategory(int mst_category_id);
  // Under the furniture category the id is that of a furniture category.
  void SelectSubCategory(int mst_sub_category_id);
  void SelectFurnitureSubCategory(int mst_furniture_sub_category_id);

 protected:
  // The strips and the back button, for the subclass's layout; the sub-category tabs are
  // GenericSubCategoryTab unless `sub_category_tab` builds others.
  Widget TabsLayout(RowPool::Template sub_category_tab = {});

  // Every accepted selection calls GetData, then shows the tabs, then calls ViewList: between them
  // they load the items of currentSubCategorys_ and show their first page.
  virtual void GetData() = 0;
  virtual void ViewList() = 0;

  Records<const MstItemSubCategory> currentSubCategorys_;
  CategoryMode currentMode_ = CategoryMode::All;
  int currentCategoryID_ = 0;
  int currentSubCategoryID_ = 0;
  int currentFurnitureSubCategoryID_ = 0;

 private:
  void OnClick_SelectCategory(int id);
  void OnClick_SelectSubCategory(int id);
  void OnClick_BackCategory();

  void Restart(CategoryMode mode);
  void InitAllCategorys(int mst_category_id);
  void InitCategorysForItems(const Records<const MstItemData>& mst_items);
  void InitSubCategorys(const std::vector<int>& mst_sub_category_ids);

  bool InFurniture() const;
  bool InFurnitureCategory() const { return InFurniture() && currentSubCategoryID_ > 0; }
  // What the tabs offer of a category, and of the chosen furniture category.
  Records<const MstItemSubCategory> SubCategorysOf(const MstItemCategory& category) const;
  Records<const MstItemSubCategory> FurnitureSubCategorys() const;
  Records<const MstItemSubCategory> ChosenSubCategorys() const;
  void Reload();
  void ViewTab();

  Ref<TabStrip> categoryTabs_;
  Ref<Node> subCategoryBar_;
  Ref<TabStrip> subCategoryTabs_;
  Ref<ui::Button> subCategoryBackButton_;

  // What the tabs offer, in their order.
  RecordMap<const MstItemCategory> categoryList_;
  RecordMap<const MstItemSubCategory> subCategoryList_;
  RecordMap<const MstFurnitureItemCategory> furnitureCategoryList_;
  RecordMap<const MstItemSubCategory> furnitureSubCategoryList_;
};

}  // namespace dovra
