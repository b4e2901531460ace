#include "shop/charge/product_diarog.h"

namespace dovra {

void ProductDiarog::SetView(Callback<void(int)> call_back) {
  callBack_ = std::move(call_back);
  resID_ = 0;
  OpenDialog();
}

void ProductDiarog::Answer(int age_type) {
  resID_ = age_type;
  CloseDialog();
}

void ProductDiarog::CloseComplete() {
  DialogBase::CloseComplete();
  // Taken first, so that the receiver may open the dialog again.
  const Callback<void(int)> call_back = std::exchange(callBack_, nullptr);
  call_back(resID_);
}

}  // namespace dovra
