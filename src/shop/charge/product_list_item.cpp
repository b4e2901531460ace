#include "shop/charge/product_list_item.h"

#include "content/bundles/asset_names.h"
#include "platform/format.h"
#include "util/easy_cacher.h"

namespace dovra {
namespace {

constexpr float kIconWaitSeconds = 6;

}  // namespace

void ProductListItem::SetView(std::shared_ptr<const MstProductData> pr_data) {
  product_ = std::move(pr_data);
  nameText_->SetText(product_->name);
  // The yen sign itself: the font draws a backslash as a backslash.
  priceText_->SetText(Format("¥{0:#,0}", product_->price));
  discriptionText_->SetText(product_->description);
  node().SetActive(true);
}

void ProductListItem::IconImageLoad(Ref<EasyCacher> cacher) {
  imageLoadWait_.Stop();
  if (product_) imageLoadWait_ = StartTask(WaitForIcon(std::move(cacher)));
}

// The panel loads the icons of the whole list at once; each row only looks for its own.
Task ProductListItem::WaitForIcon(Ref<EasyCacher> cacher) {
  const auto icon = co_await WaitForSprite(std::move(cacher),
                                           Format(AssetNames::CacheKeyIconCharge, product_->img_id),
                                           kIconWaitSeconds);
  // Without its icon the row shows none.
  itemIconImage_->SetSprite(icon.value_or(Sprite{}));
  itemIconImage_->SetColor(kWhite);
}

void ProductListItem::ResetItem() {
  imageLoadWait_.Stop();
  product_ = nullptr;
  nameText_->SetText("");
  priceText_->SetText("");
  discriptionText_->SetText("");
  itemIconImage_->SetSprite({});
  itemIconImage_->SetColor(kClear);
  SetSelect(false);
}

}  // namespace dovra
