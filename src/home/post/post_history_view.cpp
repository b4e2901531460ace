#include "home/post/post_history_view.h"

#include "content/master/master_data.h"
#include "core/dialog/ask.h"
#include "data/requests/post_data_manager.h"
#include "data/requests/request.h"
#include "home/post/post_mail_detail.h"
#include "net/trn/mail.h"

namespace dovra {
namespace {

PostDataManager& Posts() { return *PostDataManager::instance(); }

}  // namespace

TabStrip::Tabs PostHistoryView::LogTabs() {
  TabStrip::Tabs tabs;
  for (const auto& [id, category] : MasterData::PostCategorys()) {
    tabs.push_back({category->id, category->name});
  }
  tabs.push_back({kSendHistoryTab, "郵送"});
  return tabs;
}

void PostHistoryView::ResetView() {
  postList_.Clear();
  logTabs_->Select(-1);
  currentLogTab_ = -1;
}

void PostHistoryView::SetView() { OnClick_LogTab(LogTabs().front().id); }

// The tab shows as chosen at once, even when its call cannot start.
void PostHistoryView::OnClick_LogTab(int id) {
  currentLogTab_ = id;
  logTabs_->Select(id);
  postList_.Clear();
  StartAction(LoadHistory(id));
}

Task PostHistoryView::LoadHistory(int id) {
  const Reply reply = co_await Request([id](ViewStep step) {
    return id == kSendHistoryTab ? Posts().Send_PostGetSendHistory(step)
                                 : Posts().Send_PostGetReceiptHistory(id, step);
  });
  // A reply for a tab that is no longer in front is not shown.
  if (reply && id == currentLogTab_) ResultPostGetHistory();
}

void PostHistoryView::ResultPostGetHistory() { postList_.Reload(); }

PostHistoryView::MailList::Entries PostHistoryView::Mails() const { return Posts().PostDataList(); }

void PostHistoryView::ShowRow(PostListItem& row, const Mail& mail) {
  row.SetView(mail, /*log_mode=*/true);
}

void PostHistoryView::OnClick_SelectMail(PostListItem&, Mail mail) {
  postList_.Select(std::move(mail));
}

// A history shows no storage limit.
void PostHistoryView::SelectMail(const Mail* p_data) {
  if (!p_data) return logDetail_->Clear();
  logDetail_->Show(**p_data, (*p_data)->SendDateStr());
}

}  // namespace dovra
