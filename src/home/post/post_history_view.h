#pragma once

#include <memory>

#include "engine/task.h"
#include "home/post/post_list_item.h"
#include "panels/list/list_with_detail.h"

namespace dovra {

class PostMailDetail;
class TabStrip;
namespace trn {
struct PostData;
}

// The mail of the past, to read: a tab for each kind of mail received, and the last for the mail
// sent. Each choice of a tab asks the server again.
class PostHistoryView : public Component {
 public:
  static constexpr int DEF_PAGE_ARRENGE_NUM = 12;
  // The tab of the mail sent.
  static constexpr int kSendHistoryTab = 0;

  Widget Layout();

  // No tab chosen, no list and no mail shown.
  void ResetView();
  // The first tab, asked for afresh.
  void SetView();

 private:
  using Mail = std::shared_ptr<trn::PostData>;
  using MailList = ListWithDetail<Mail, PostListItem>;

  static TabStrip::Tabs LogTabs();
  void OnClick_LogTab(int id);
  Task LoadHistory(int id);
  void ResultPostGetHistory();
  MailList::Entries Mails() const;
  void ShowRow(PostListItem& row, const Mail& mail);
  void OnClick_SelectMail(PostListItem& row, Mail mail);
  void SelectMail(const Mail* p_data);

  MailList postList_{DEF_PAGE_ARRENGE_NUM};
  Ref<TabStrip> logTabs_;
  Ref<PostMailDetail> logDetail_;
  int currentLogTab_ = -1;
};

}  // namespace dovra
