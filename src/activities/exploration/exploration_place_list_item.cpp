#include "activities/exploration/exploration_place_list_item.h"

#include "content/bundles/asset_names.h"
#include "platform/format.h"
#include "util/easy_cacher.h"

namespace dovra {
namespace {

constexpr float kIconWaitSeconds = 10;

}  // namespace

void ExplorationPlaceListItem::SetView(std::shared_ptr<const MstExplorationPlaceData> place) {
  placeData_ = std::move(place);
  placeName_->SetText(placeData_->name);
  placeRank_->SetText(Format("ランク{0}～{1}", placeData_->rank_min, placeData_->rank_max));
}

void ExplorationPlaceListItem::LoadPlaceIcon(Ref<EasyCacher> cacher) {
  iconWait_.Stop();
  if (placeData_) iconWait_ = StartTask(WaitForIcon(std::move(cacher)));
}

// The panel loads the icons of the whole list at once; each row only looks for its own.
Task ExplorationPlaceListItem::WaitForIcon(Ref<EasyCacher> cacher) {
  const auto icon = co_await WaitForSprite(
      std::move(cacher), Format(AssetNames::CacheKeyIconExplorationPlace, placeData_->img_id),
      kIconWaitSeconds);
  if (!icon) co_return;
  placeImage_->SetSprite(*icon);
  placeImage_->SetColor(kWhite);
}

void ExplorationPlaceListItem::ResetItem() {
  iconWait_.Stop();
  placeData_ = nullptr;
  placeName_->SetText("");
  placeRank_->SetText("");
  placeImage_->SetSprite({});
  placeImage_->SetColor(kClear);
  SetSelect(false);
}

}  // namespace dovra
