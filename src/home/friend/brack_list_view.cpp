/*
 * Fills the rows of the blacklist and lets a player off it. The button in a row leads through
 * DeleteBrackList to Release, which asks, sends the request and only then takes the row away.
 */
#include "home/friend/brack_list_view.h"

#include "core/dialog/ask.h"
#include "data/requests/request.h"
#include "engine/text/rich_text.h"
#include "platform/format.h"

namespace dovra {

void BrackListView::FillRow(FriendListItem& row, std::shared_ptr<trn::FriendListData> f_data) {
  row.SetView(std::move(f_data), FriendListItem::EditMode::BrackListRemove,
              Bind(this, &BrackListView::DeleteBrackList));
}

void BrackListView::DeleteBrackList(std::shared_ptr<trn::FriendListData> f_data) {
  StartAction(Release(std::move(f_data)));
}

Task BrackListView::Release(std::shared_ptr<trn::FriendListData> f_data) {
  if (!co_await AskOkNg(Format("{0}のブラックリスト登録を解除します。\n\nよろしいですか？",
                               EscapeTags(f_data->name)))) {
    co_return;
  }
  const int id = f_data->id;
  if (!co_await Request([id](ViewStep step) {
        return FriendDataManager::instance()->Send_FriendBracklistRelease(id, std::move(step));
      })) {
    co_return;
  }
  // Reached only after a yes and a successful request, so a refusal or a failure leaves the list
  // as it was.
  RemoveFromList(f_data);
}

}  // namespace dovra
