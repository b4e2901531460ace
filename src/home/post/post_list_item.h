#pragma once

#include <memory>

#include "util/list_manager.h"
#include "util/simple_buttons.h"

namespace dovra {

namespace trn {
struct PostData;
}

// A mail in the inbox or a history: the sender, the start of the message and a date line.
class PostListItem : public SimpleTextButton, public IListItemBase {
 public:
  static constexpr int DEF_MAX_MES_LENGTH = 16;

  Widget Layout();

  // `log_mode`: the date line is the send date, else how long the mail is still kept.
  void SetView(std::shared_ptr<trn::PostData> p_data, bool log_mode);
  // The row of the mail with that id shows as selected, and cannot be tapped again.
  void SetSelectView(int post_data_id);
  // The list draws its rows selected through this, so the chosen one is not tapped twice.
  void SetSelect(bool selected) override;
  void ResetItem() override;

  const std::shared_ptr<trn::PostData>& CurrentPostData() const { return currentPostData_; }

 private:
  Ref<ui::Text> nameText_;
  Ref<ui::Text> dateText_;
  std::shared_ptr<trn::PostData> currentPostData_;
};

// The message as a row shows it: its first characters, with "..." when there is more.
std::string ShortMessage(const std::string& mes);

}  // namespace dovra
