/*
 * Fills one row of the quest board from a quest record and its master data, and blanks it again
 * for reuse. The quest pointer is stored last, so a row that was reset holds a quest only once its
 * texts are written, and a null quest marks an empty row.
 */
#include "activities/quest/quest_list_item.h"

#include "activities/quest/quest_texts.h"
#include "content/master/master_data.h"
#include "net/trn/quest.h"
#include "skin/pictures.h"
#include "util/component_utility.h"

namespace dovra {

void QuestListItem::SetView(std::shared_ptr<trn::QuestData> quest) {
  const auto master = MasterData::GetQuestData(quest->mst_quest_id);
  // Nothing has been written at this point, so the row keeps whatever it held before the call.
  if (!master) return;
  titleText_->SetText(QuestTitleString(*master));
  limitText_->SetText(QuestLimitString(*quest, *master));
  SetActiveSafe(limitText_, !limitText_->text().empty());

  const auto show_status = [this](const char* text, Sprite icon) {
    statusText_->SetText(text);
    statusIconImage_->SetSprite(std::move(icon));
  };
  switch (quest->status) {
    case ConstSetting::QuestStatus::Accept:
      show_status("受諾中", skin::IconSprite("quest_accepted"));
      break;
    case ConstSetting::QuestStatus::Complete:
      show_status("達成", skin::IconSprite("quest_complete"));
      break;
    default:
      show_status("未受諾", {});
  }
  currentQuestData_ = std::move(quest);
}

void QuestListItem::ResetItem() {
  for (const auto& text : {titleText_, limitText_, statusText_}) text->SetText("");
  statusIconImage_->SetSprite({});
  currentQuestData_ = nullptr;
  SetSelect(false);
}

}  // namespace dovra
