/*
 * Fills the sliding panel according to the mode, the category and the sub-category chosen. Each
 * choice ends in SetLayoutItemList, which collects the items and fixed rows afresh and shows the
 * first page; a new mode or category first passes through SetCategoryList, which sets the strips
 * and the category button. An id of 0 stands for no choice, so everything is shown. Opening and
 * closing are tweens that both end in Slid, with isProgress_ and isOpend_ as their state. Until
 * the tutorial has ended, built pages and finished slides also call its review.
 */
#include "home/layout/edit_furniture_list.h"

#include "content/master/master_data.h"
#include "content/master/mst_furniture.h"
#include "data/dovra_data_manager.h"
#include "engine/ui/graphic.h"
#include "home/layout/layout_scene.h"
#include "panels/list/tab_strip.h"
#include "story/tutorial_manager.h"
#include "util/tweener.h"

namespace dovra {
namespace {

namespace Sub = ConstSetting::StackItemSubCategory;
using Mode = EditFurnitureList::ListMode;

// The two wall rows differ only in item_id: 0 is the default wall, -1 is no wall.
constexpr EditFurnitureList::DefaultRow kDefaultRows[] = {{"背景無し", Sub::BackGround, 0},
                                                          {"デフォルト壁", Sub::Wall, 0},
                                                          {"壁無し", Sub::Wall, -1},
                                                          {"デフォルト床", Sub::Floor, 0}};

}  // namespace

// The title is kept even while the category's name is shown, so that a later deselection can bring
// it back.
void AllCategoryButton::SetButtonText(const std::string& title) {
  title_ = title;
  SimpleTextButton::SetButtonText(Selected() && !returnTitleText_.empty() ? returnTitleText_
                                                                          : title_);
}

// Changes nothing on screen; the next SetButtonText or SetSelect shows it, so it has to be called
// before them.
void AllCategoryButton::SetReturnTitle(const std::string& title) { returnTitleText_ = title; }

void AllCategoryButton::SetSelect(bool selected) {
  SimpleTextButton::SetSelect(selected);
  // The base method is called by name, because this class's own would store the shown name in
  // title_ and lose the real title.
  SimpleTextButton::SetButtonText(selected && !returnTitleText_.empty() ? returnTitleText_
                                                                        : title_);
}

void EditFurnitureList::Init() {
  isProgress_ = isOpend_ = false;
  if (!TutorialManager::EndTutorial()) {
    TutorialManager::AddProgressEvent(Bind(this, &EditFurnitureList::SetTutorialView));
    // The tutorial is played in furniture mode.
    switchListButton_->SetButtonEnable(false);
  }
  // Added before SetListMode, so that the first page is not missed. The tutorial's end is tested
  // on each page, since the handler stays after it.
  list_.page_built.Add(Bind(this, [](const Ref<Node>&) {
    if (!TutorialManager::EndTutorial()) TutorialManager::QuestReview();
  }));
  currentListMode_ = Mode::Furniture;
  SetListMode();
}

void EditFurnitureList::OnClick_SwitchListMode() {
  currentListMode_ = currentListMode_ == Mode::Furniture ? Mode::BackGround : Mode::Furniture;
  SetListMode();
}

void EditFurnitureList::SetListMode() {
  const bool background = currentListMode_ == Mode::BackGround;
  switchListButton_->SetButtonText(background ? "部屋" : "家具");
  switchListButton_->SetSelect(background);
  // Each mode has its own categories, so an id left from the other one would be looked up in the
  // wrong map.
  currentLayoutCategoryId_ = currentLayoutSubCategoryId_ = 0;
  categoryList_ = background ? DovraDataManager::GetLayoutStackItemCategory()
                             : DovraDataManager::GetLayoutFurnitureCategory();
  SetCategoryList();
  SetLayoutItemList();
}

void EditFurnitureList::SetCategoryList() {
  // With no choice the category strip shows. A chosen category hides it, puts its name on the
  // button and shows its sub-categories, if it has any. An id that the map does not hold leaves
  // both strips hidden and the title at ALL.
  const int chosen = currentLayoutCategoryId_;
  const auto* category = categoryList_.Find(chosen);
  std::string title = "ALL";
  categoryStrip_->node().SetActive(chosen == 0);
  subCategoryStrip_->node().SetActive(false);
  if (chosen == 0) {
    TabStrip::Tabs tabs;
    for (const auto& [id, record] : categoryList_) tabs.push_back({id, record->name});
    categoryStrip_->SetTabs(std::move(tabs));
    categoryStrip_->Select(0);
  } else if (category) {
    title = (*category)->name;
    const auto furniture = MasterData::FurnitureCategorys().Get(chosen);
    if (furniture && !furniture->SubCategorys().empty()) {
      TabStrip::Tabs tabs;
      for (const auto& sub : furniture->SubCategorys()) tabs.push_back({sub->id, sub->name});
      subCategoryStrip_->SetTabs(std::move(tabs));
      subCategoryStrip_->Select(0);
      subCategoryStrip_->node().SetActive(true);
    }
  }
  // The button keeps the chosen id, which its tap sends back to OnClick_SelectCategory. The return
  // title goes in before the text and the selection, which both read it.
  allCategoryButton_->SetID(chosen);
  allCategoryButton_->SetReturnTitle(chosen == 0 ? "" : title);
  allCategoryButton_->SetButtonText("ALL");
  allCategoryButton_->SetSelect(chosen != 0);
}

void EditFurnitureList::OnClick_SelectCategory(int id) {
  // Choosing the present category again leads back to all. The category button relies on this:
  // with 3 chosen it sends 3, which gives 0; with nothing chosen it sends 0, and 0 stays.
  currentLayoutCategoryId_ = id == currentLayoutCategoryId_ ? 0 : id;
  currentLayoutSubCategoryId_ = 0;
  SetCategoryList();
  SetLayoutItemList();
}

void EditFurnitureList::OnClick_SelectSubCategory(int id) {
  // Unlike a category, the same id sent twice stays chosen.
  currentLayoutSubCategoryId_ = id;
  subCategoryStrip_->Select(id);
  SetLayoutItemList();
}

ItemRows EditFurnitureList::GetLayoutItemList() const {
  const DovraDataManager& store = *DovraDataManager::instance();
  // Goes from narrow to wide: the sub-category if one is chosen, else the category. An id of
  // either kind that is not found ends in the items of all categories.
  if (const auto* category = categoryList_.Find(currentLayoutCategoryId_)) {
    if (currentLayoutSubCategoryId_ == 0) return store.GetLayoutItemsForCategoty(**category);
    if (const auto sub = MasterData::GetMasterFurnitureItemSubCategory(currentLayoutSubCategoryId_))
      return store.GetLayoutItemsForCategoty(*sub);
  }
  return store.GetLayoutItemsForAllCategoty(categoryList_);
}

std::vector<EditFurnitureList::DefaultRow> EditFurnitureList::DefaultRows() const {
  std::vector<DefaultRow> rows;
  if (currentListMode_ != Mode::BackGround) return rows;
  for (const DefaultRow& row : kDefaultRows) {
    // In background mode a category's id is compared with the row's sub-category. With Sub::Wall
    // chosen the two wall rows pass, with 0 all four.
    if (currentLayoutCategoryId_ == 0 || currentLayoutCategoryId_ == row.subcategory_id)
      rows.push_back(row);
  }
  return rows;
}

void EditFurnitureList::SetLayoutItemList() {
  // Both lists are replaced before the page is shown, because ShowRow and ShowDefaultRow read them
  // by index. The number of leading rows also has to be known by then.
  layoutItemDataList_ = GetLayoutItemList();
  defaultRows_ = DefaultRows();
  list_.SetLeadingRows(static_cast<int>(defaultRows_.size()));
  list_.ShowFirstPage(static_cast<int>(layoutItemDataList_.size()));
}

void EditFurnitureList::ShowRow(FurnitureListItem& row, int index) {
  row.ViewItem(layoutScene_, layoutItemDataList_.at(index));
}

void EditFurnitureList::ShowDefaultRow(FurnitureListItem& row, int index) {
  const DefaultRow& fixed = defaultRows_.at(index);
  row.DefaultViewItem(layoutScene_, fixed.subcategory_id, fixed.item_id, fixed.name);
}

void EditFurnitureList::UpdateList() {
  // Collects no items and changes no page, so each row stays in its place while its count changes.
  for (const Ref<FurnitureListItem>& row : list_.rows()) row->UpdateNum();
}

void EditFurnitureList::OpenFurnitureList() {
  if (!isProgress_ && !isOpend_) OpenFurnitureListExec();
}

void EditFurnitureList::CloseFurnitureList() {
  if (!isProgress_ && isOpend_) CloseFurnitureListExec();
}

void EditFurnitureList::OpenFurnitureListExec() {
  // Opening counts as open from the start of the slide, while closing counts as closed only at its
  // end, so isOpend_ holds throughout both slides.
  isProgress_ = isOpend_ = true;
  cg_->SetInteractable(false);
  using namespace Tweener;
  Serial(Tween(node(), DEF_OPEN_SEC, Ease::CubicEaseOut).TwAnchorY(0),
         Func(Bind(this, &EditFurnitureList::Slid, true)))
      .TwPlay();
}

void EditFurnitureList::CloseFurnitureListExec() {
  isProgress_ = true;
  // Taps on the panel are shut off while it moves; Slid lets them in again.
  cg_->SetInteractable(false);
  using namespace Tweener;
  Serial(Tween(node(), DEF_OPEN_SEC, Ease::CubicEaseOut).TwAnchorY(DEF_CLOSE_Y),
         Func(Bind(this, &EditFurnitureList::Slid, false)))
      .TwPlay();
}

void EditFurnitureList::Slid(bool open) {
  // Undoes what both Exec methods set. If a slide ended without this, the panel would take no
  // taps, and OpenFurnitureList and CloseFurnitureList would do nothing from then on.
  cg_->SetInteractable(true);
  isProgress_ = false;
  isOpend_ = open;
  if (!TutorialManager::EndTutorial()) TutorialManager::QuestReview();
}

void EditFurnitureList::SetTutorialView() {
  // Points only during the first step of the layout quest, with the list open and nothing changed
  // in the room yet; at other times the call passes without effect.
  if (TutorialManager::EndTutorial() ||
      TutorialManager::CurrentAcceptQuestID() != LayoutScene::TutorialQuestID ||
      TutorialManager::CurrentQuestProgressID() != 0 || !isOpend_ || layoutScene_->HasChanges()) {
    return;
  }
  const auto rows = list_.rows();
  if (rows.empty()) return;
  // The last row serves when the tutorial's item is not among these rows.
  Ref<FurnitureListItem> target = rows.back();
  for (const Ref<FurnitureListItem>& row : rows) {
    if (row->itemID() == ConstSetting::TutorialPutFurnitureItemID) {
      target = row;
      break;
    }
  }
  // Scrolled before the pointer is placed, so that the row is in view when it is pointed at.
  list_.ScrollToRow(target->node());
  // At the row's picture: pointing down from its middle would hide the name of the row above.
  TutorialManager::ShowTutorialPut(target->node(), {target->node().rect().min.x + 30, -22});
}

}  // namespace dovra
