/*
 * Switches between the chosen mail and a hint to choose one; exactly one of the two is visible
 * after either call.
 */
#include "home/post/post_mail_detail.h"

#include "engine/node.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "home/post/post_texts.h"
#include "net/trn/mail.h"

namespace dovra {

void PostMailDetail::Show(const trn::PostData& mail, const std::string& time_text) {
  nameText_->SetText(mail.name);
  messageText_->SetText(mail.mes);
  presentText_->SetText(PresentText(mail));
  timeText_->SetText(time_text);
  content_->SetActive(true);
  hint_->SetActive(false);
  // Back to the top, or a new mail would open as far down as the last one was scrolled.
  scroll_->SetPosition(0);
}

void PostMailDetail::Clear() {
  for (const auto& text : {nameText_, messageText_, presentText_, timeText_}) text->SetText("");
  content_->SetActive(false);
  hint_->SetActive(true);
}

}  // namespace dovra
