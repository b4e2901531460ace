#pragma once

#include <memory>

#include "content/master/mst_shop.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "util/list_manager.h"
#include "util/simple_buttons.h"

namespace dovra {

class EasyCacher;

// One charge product: its icon, name, description and price.
class ProductListItem : public SimpleSelectedButton, public IListItemBase {
 public:
  Widget Layout();

  void SetView(std::shared_ptr<const MstProductData> pr_data);
  // Shows the icon once the cacher holds it, for at most six seconds.
  void IconImageLoad(Ref<EasyCacher> cacher);
  void ResetItem() override;

  const std::shared_ptr<const MstProductData>& Product() const { return product_; }

  // For the panel, which knows what a tap does.
  Action on_select;

 private:
  Task WaitForIcon(Ref<EasyCacher> cacher);

  Ref<ui::Text> nameText_, priceText_, discriptionText_;
  Ref<ui::Image> itemIconImage_;
  std::shared_ptr<const MstProductData> product_;
  TaskHandle imageLoadWait_;
};

}  // namespace dovra
