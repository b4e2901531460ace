#include "activities/exploration/exploration_place_list_item.h"

#include "content/bundles/asset_names.h"
#include "platform/format.h"
#include "util/easy_cacher.h"

namespace dovra {
namespace {

constexpr float kIconPollSeconds = 0.1f;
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
  const std::string key = Format(AssetNames::CacheKeyIconExplorationPlace, placeData_->img_id);
  for (float waited = 0; waited < kIconWaitSeconds; waited += kIconPollSeconds) {
    if (cacher && cacher->CheckSpriteCache(key)) {
      placeImage_->SetSprite(cacher->GetCacheSprite(key));
      placeImage_->SetColor(kWhite);
      co_return;
    }
    co_await Seconds(kIconPollSeconds);
  }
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
