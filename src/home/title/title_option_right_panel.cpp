/*
 * Runs the title's option panel: it keeps the opening button in step with the panel, and clears
 * the downloaded cache after a confirmation. The base class does the opening and closing, and the
 * overrides here add the button's visibility around it.
 */
#include "home/title/title_option_right_panel.h"

#include "content/asset_bundle_manager.h"
#include "core/dialog/dialog_manager.h"
#include "core/global_data.h"

namespace dovra {

void TitleOptionRightPanel::OnClick_OpenOptionPanel() {
  OpenOptionButton_->SetActive(false);
  OptionRightPanelBase::OnClick_OpenOptionPanel();
}

void TitleOptionRightPanel::CloseComplete() {
  OpenOptionButton_->SetActive(true);
  OptionRightPanelBase::CloseComplete();
}

void TitleOptionRightPanel::OnClick_ClearCache() {
  DialogManager::ShowOkNgDialog(
      "保存されているキャッシュファイルを消去します。\r\n"
      "<color=#FF0000>キャッシュを削除した場合、再度ダウンロードする必要があります。</color>\r\n"
      "\r\nよろしいですか？",
      Bind(this, &TitleOptionRightPanel::ClearCache));
}

void TitleOptionRightPanel::ClearCache(bool ok) {
  if (!ok) return;
  // The versions are reset before the deletion and whatever its outcome, so they are forgotten
  // even when the error dialog follows.
  GlobalData::ResetVersions();
  if (AssetBundleManager::instance()->ClearBundleCache()) {
    DialogManager::ShowMessageDialog("キャッシュを消去しました。");
  } else {
    DialogManager::ShowErrorDialog("キャッシュを消去できませんでした。");
  }
}

}  // namespace dovra
