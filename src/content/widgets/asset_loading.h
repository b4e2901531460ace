#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace dovra {

// The progress of the start-up downloads, shown over the title screen.
class AssetLoading : public Component {
 public:
  Widget Layout();

  void InitLoading();
  void SetMasterLoading() { SetFileCount(1); }
  // Also starts the comments, which change until the last file is announced.
  void SetAssetNum(int num);
  // The file in progress, from 1.
  void UpdateLoadingAssetNum(int now_num);
  // How much of that file has arrived, 0 to 1.
  void UpdateLoadingPlogressNum(float now_num);

 private:
  void SetFileCount(int count);
  Task WaitComment();

  int allAssetNum_ = 0;
  int loadAssetNum_ = 0;
  Ref<ui::Text> loadAssetText_;
  Ref<ui::Text> loadProgressText_;
  Ref<ui::Image> loadSlider_;
  Ref<ui::Text> loadCommentText_;
};

}  // namespace dovra
