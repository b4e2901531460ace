#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "core/const_setting.h"
#include "data/requests/request_manager.h"
#include "net/records.h"
#include "net/trn/quest.h"

namespace dovra {

// The player's quests as the server last sent them, and the calls on them.
class QuestDataManager : public RequestManager<QuestDataManager> {
 public:
  // Reloads all quests, and pays the rewards of those that are reported as achieved.
  CommunicationBiginStatus Send_QuestCheck(ViewStep view_callback);
  CommunicationBiginStatus Send_QuestAccept(int quest_id, int mst_quest_id, ViewStep view_callback);
  CommunicationBiginStatus Send_QuestCancel(int quest_id, int mst_quest_id, ViewStep view_callback);

  // Empty for an unknown type. Accepting and cancelling change the listed records in place.
  Records<trn::QuestData> GetQuestData(ConstSetting::QuestType quest_type) const;
  // The quests that the last check paid. The board takes them from the front to announce them.
  std::deque<std::shared_ptr<trn::QuestData>>& rewardQuests() { return rewardQuests_; }
  int QuestAcceptCount() const { return questAcceptCount_; }

  // The board's order, for std::sort: whether `a` comes before `b`.
  static bool QuestDataSort(const std::shared_ptr<trn::QuestData>& a,
                            const std::shared_ptr<trn::QuestData>& b);
  // Its second key with the third, and its third alone.
  static bool QuestDataAcceptSort(const trn::QuestData& a, const trn::QuestData& b);
  static bool QuestDataIDSort(const trn::QuestData& a, const trn::QuestData& b) {
    return a.id < b.id;
  }

 private:
  void SetQuests(const Records<trn::QuestData>& quests);
  CommunicationBiginStatus SendChange(bool accept, int quest_id, int mst_quest_id,
                                      ViewStep view_callback);

  std::map<std::string, std::shared_ptr<trn::QuestData>> questData_;  // by quest key
  std::map<ConstSetting::QuestType, Records<trn::QuestData>> questTypeData_;
  std::deque<std::shared_ptr<trn::QuestData>> rewardQuests_;
  int questAcceptCount_ = 0;
};

}  // namespace dovra
