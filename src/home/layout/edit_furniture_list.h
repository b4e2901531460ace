#pragma once

#include <string>
#include <vector>

#include "content/master/mst_item.h"
#include "data/item_possession_data.h"
#include "home/layout/furniture_list_item.h"
#include "panels/list/paged_list.h"
#include "util/simple_buttons.h"

namespace dovra {

class LayoutScene;
class TabStrip;
namespace ui {
class Group;
}

// The chosen category's name on a button that leads back to all of them.
class AllCategoryButton : public SimpleTextButton {
 public:
  using SimpleTextButton::SimpleTextButton;

  void SetButtonText(const std::string& title) override;
  void SetReturnTitle(const std::string& title);
  void SetSelect(bool selected) override;

 private:
  std::string title_, returnTitleText_;
};

// The panel that slides up from the foot of the editor: the furniture that the player holds, by
// category and sub-category, or the backdrops, walls and floors.
class EditFurnitureList : public Component {
 public:
  enum class ListMode { Furniture, BackGround };

  static constexpr int PageArrangeNum = 20;
  static constexpr float DEF_CLOSE_Y = -236;
  static constexpr float DEF_OPEN_SEC = 0.4f;

  // A row that stands for no item, first on every page of background mode.
  struct DefaultRow {
    const char* name;
    int subcategory_id;
    int item_id;
  };

  // The handle, which opens and closes the list, stands on its top edge.
  EditFurnitureList(Ref<LayoutScene> layout_scene, Widget handle)
      : layoutScene_(std::move(layout_scene)), handle_(std::move(handle)) {}
  Widget Layout();

  void Init();
  bool isOpend() const { return isOpend_; }
  bool isProgress() const { return isProgress_; }
  // Slide whatever the state.
  void OpenFurnitureListExec();
  void CloseFurnitureListExec();
  // Only when idle and closed, or idle and open.
  void OpenFurnitureList();
  void CloseFurnitureList();
  // The counts of the rows on screen.
  void UpdateList();

  ListMode currentListMode() const { return currentListMode_; }
  int currentCategoryId() const { return currentLayoutCategoryId_; }
  std::vector<DefaultRow> DefaultRows() const;
  const ItemRows& layoutItemDataList() const { return layoutItemDataList_; }
  std::vector<Ref<FurnitureListItem>> rows() const { return list_.rows(); }

  void OnClick_SwitchListMode();
  void OnClick_SelectCategory(int id);
  void OnClick_SelectSubCategory(int id);
  void SetTutorialView();

 private:
  Widget Header();
  void SetListMode();
  void SetCategoryList();
  void SetLayoutItemList();
  ItemRows GetLayoutItemList() const;
  void ShowRow(FurnitureListItem& row, int index);
  void ShowDefaultRow(FurnitureListItem& row, int index);
  void Slid(bool open);

  Ref<LayoutScene> layoutScene_;
  Widget handle_;
  Ref<ui::Group> cg_;
  Ref<SimpleTextButton> switchListButton_;
  Ref<AllCategoryButton> allCategoryButton_;
  Ref<TabStrip> categoryStrip_, subCategoryStrip_;
  PagedList<FurnitureListItem> list_{PageArrangeNum};

  RecordMap<const MstItemSubCategory> categoryList_;
  ItemRows layoutItemDataList_;
  std::vector<DefaultRow> defaultRows_;
  int currentLayoutCategoryId_ = 0;
  int currentLayoutSubCategoryId_ = 0;
  ListMode currentListMode_ = ListMode::Furniture;
  bool isProgress_ = false;
  bool isOpend_ = false;
};

}  // namespace dovra
