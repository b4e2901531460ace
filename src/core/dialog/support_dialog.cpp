#include "core/dialog/support_dialog.h"

#include "core/global_data.h"
#include "platform/device.h"
#include "platform/format.h"
#include "platform/unicode.h"

namespace dovra {

void SupportDialog::OnClick_SendSupportMail() {
  platform::Device& device = platform::device();
  const platform::SystemInfo& info = device.system().info();
  const std::string subject = Format("『ドヴラナ!!』のお問い合わせ({0})", GlobalData::Platform);
  const std::string body = Format(
      "---------------------\r\n"
      "以下の内容は変更しないでください。\r\n"
      "ID : {0}\r\n"
      "アプリバージョン : {1}\r\n"
      "デバイス : {2}\r\n"
      "OS : {3}",
      GlobalData::PlayerID(), info.app_version, info.device_model, info.operating_system);
  device.system().OpenUrl(Format("mailto:{0}?subject={1}&body={2}", device.config().support_address,
                                 EscapeUriData(subject), EscapeUriData(body)));
}

}  // namespace dovra
