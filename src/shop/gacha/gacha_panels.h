#pragma once

#include <optional>
#include <vector>

#include "data/requests/gacha_data_manager.h"
#include "panels/list/paged_list.h"
#include "panels/sub_panel_base.h"
#include "util/list_manager.h"
#include "util/simple_buttons.h"

namespace dovra {

// A row of a prize or of a result: its picture, rarity badge, name and number.
class GachaPrizeRow : public SimpleSelectedButton, public IListItemBase {
 public:
  Widget Layout();

  // A prize of the line-up, with its stock when it is a box's.
  void SetView(const trn::GachaLineUpData& prize, std::optional<std::pair<int, int>> stock);
  // A result of the last play.
  void SetView(const GachaResultData& result);
  void SetName(const std::string& name);
  void ResetItem() override;

 private:
  void ShowPicture(ConstSetting::GachaLineUpType type, int icon_id);
  void ShowBadge(int rarity);

  Ref<Node> monsterIconRect_;
  Ref<ui::Image> itemIconImage_;
  Ref<ui::Image> ratityImage_;
  Ref<ui::Text> nameText_;
  Ref<ui::Text> stockText_;
  Ref<ui::Text> idOrNumText_;
};

// Every prize of a gacha, 12 a page, the rarest first; above them the rates of a normal gacha.
class GachaLineUpPanel : public SubPanelBase {
 public:
  static constexpr int PageArrangeNum = 12;
  static constexpr int RateRows = 5;

  Widget Layout();

  void SetView(const trn::GachaRateData& rates);
  void SetView(const Records<trn::BoxGachaLineUpData>& box);
  void OnClick_ClosePanel();

 private:
  struct Entry {
    std::shared_ptr<trn::GachaLineUpData> prize;
    std::optional<std::pair<int, int>> stock;  // of a box: what is left, and the most
  };

  void InitList();
  void ViewRow(GachaPrizeRow& row, int index);
  void OnClick_ListItem(GachaPrizeRow& row);

  Ref<Node> rateView_;
  std::array<Ref<Node>, RateRows> rateTextViews_;
  std::array<Ref<ui::Text>, RateRows> rateTexts_;
  Ref<Node> descriptionView_;
  Ref<ui::Text> descriptionText_;
  PagedList<GachaPrizeRow> list_{PageArrangeNum};
  std::vector<Entry> currentLineUpList_;
};

// What the last play gave, on one list; a monster opens its status, an item tells what it is.
class GachaContinuousResultPanel : public SubPanelBase {
 public:
  // Enough for every part of a ten-draw on one list.
  static constexpr int MaxRows = 100;

  Widget Layout();

  void SetView();
  void OnClick_ClosePanel();

 private:
  void ViewRow(GachaPrizeRow& row, int index);
  void OnClick_ListItem(GachaPrizeRow& row);
  void MonsterUpdate();

  Ref<Node> furnitureView_;
  Ref<ui::Image> furnitureIcon_;
  Ref<ui::Text> descriptionText_;
  PagedList<GachaPrizeRow> list_{MaxRows};
  std::optional<int> selectListItem_;  // the row whose monster's status is open
};

// A rate in hundredths of a percent, as a percentage: 1250 is "12.5%".
std::string RateText(int rate);

}  // namespace dovra
