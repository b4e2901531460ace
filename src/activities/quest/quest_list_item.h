#pragma once

#include <memory>

#include "util/list_manager.h"
#include "util/simple_buttons.h"

namespace dovra {

namespace trn {
struct QuestData;
}

// One quest on the board: its title, its time limit and how far it has come.
class QuestListItem : public SimpleSelectedButton, public IListItemBase {
 public:
  Widget Layout();

  // Stays empty for a quest that the master data lacks.
  void SetView(std::shared_ptr<trn::QuestData> quest);
  void ResetItem() override;

  std::shared_ptr<trn::QuestData> CurrentQuestData() const { return currentQuestData_; }

 private:
  Ref<ui::Text> limitText_, statusText_, titleText_;
  Ref<ui::Image> statusIconImage_;
  std::shared_ptr<trn::QuestData> currentQuestData_;
};

}  // namespace dovra
