/*
 * Opens the support dialog and, when its button is pressed, a mail link with subject and body
 * filled in. The address for a handwritten mail appears only after that press.
 */
#include "core/dialog/support_dialog.h"

#include "core/global_data.h"
#include "engine/text/rich_text.h"
#include "platform/device.h"
#include "platform/format.h"
#include "platform/unicode.h"

namespace dovra {

void SupportDialog::ShowSupportDiarog() {
  if (isOpend()) return;
  // Hidden again, since an earlier visit may have left it on show.
  addressText_->node().SetActive(false);
  OpenDialog();
}

void SupportDialog::OnClick_SendSupportMail() {
  platform::Device& device = platform::device();
  const platform::SystemInfo& info = device.system().info();
  // The server knows the platform by this name.
  const std::string subject = Format("『ドヴラナ!!』のお問い合わせ({0})", GlobalData::Platform);
  const std::string body = Format(
      "---------------------\r\n"
      "以下の内容は変更しないでください。\r\n"
      "ID : {0}\r\n"
      "アプリバージョン : {1}\r\n"
      "デバイス : {2}\r\n"
      "OS : {3}",
      GlobalData::PlayerID(), info.app_version, info.device_model, info.operating_system);
  const std::string& address = device.config().support_address;
  // Subject and body are escaped because blanks, line breaks or an & inside them would break up
  // the link.
  device.system().OpenUrl(Format("mailto:{0}?subject={1}&body={2}", address, EscapeUriData(subject),
                                 EscapeUriData(body)));
  addressText_->SetText(
      Format("メールアプリが開かないときは、件名とIDを添えて\n{0} へお送りください。\n件名 : "
             "{1}\nID : {2}",
             EscapeTags(address), subject, GlobalData::PlayerID()));
  addressText_->node().SetActive(true);
}

}  // namespace dovra
