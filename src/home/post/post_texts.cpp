/*
 * Turns what a mail encloses into display text. AttachmentText tests the kinds of content in a
 * fixed order and stops at the first that applies; PresentText sets its result, or the fallback
 * word, under a heading.
 */
#include "home/post/post_texts.h"

#include "content/master/master_data.h"
#include "net/trn/mail.h"
#include "platform/format.h"

namespace dovra {

std::optional<std::string> AttachmentText(const trn::PostData& mail) {
  if (mail.mst_furniture_item_id > 0) {
    const auto furniture = MasterData::GetFurnitureItemData(mail.mst_furniture_item_id);
    // An id without master data ends the search with no text.
    if (!furniture) return std::nullopt;
    return Format("{0}x{1}", furniture->name, mail.num);
  }
  if (mail.mst_item_id > 0) {
    const auto item = MasterData::GetStackItemData(mail.mst_item_id);
    if (!item) return std::nullopt;
    return Format("{0}x{1}", item->name, mail.num);
  }
  // With zec 500 and free_vel 20, only "500 ZEC" is returned.
  if (mail.zec > 0) return Format("{0} ZEC", mail.zec);
  if (mail.free_vel > 0) return Format("{0} FreeVEL", mail.free_vel);
  if (mail.maou_point > 0) return Format("{0} まおうP", mail.maou_point);
  return std::nullopt;
}

std::string PresentText(const trn::PostData& mail) {
  return Format("【受領アイテム】\n{0}", AttachmentText(mail).value_or(kNoAttachment));
}

}  // namespace dovra
