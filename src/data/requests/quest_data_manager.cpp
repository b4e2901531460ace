/*
 * Loads the quests, pays achieved ones and keeps the accepted count up to date. A check rebuilds
 * everything through SetQuests; accepting or cancelling then changes a single record. The map by
 * key and the lists by type share the same records, so a change made through one is seen in the
 * other. The sort functions at the end give the board's order.
 */
#include "data/requests/quest_data_manager.h"

#include "content/master/master_data.h"
#include "data/requests/call.h"
#include "net/post/quest.h"
#include "net/response/quest.h"

namespace dovra {
namespace {

using ConstSetting::QuestType;

// A reward whose money has been checked.
void Pay(const trn::QuestRewards& rewards) {
  // Read without a check, so the caller must have made sure that the money is there, as
  // Send_QuestCheck does.
  Store().SetMoneyData(*rewards.money);
  Store().AddItemData(rewards.item_data);
  AddMonsterCapacity(rewards.add_map);
}

}  // namespace

CommunicationBiginStatus QuestDataManager::Send_QuestCheck(ViewStep view_callback) {
  return Call(this, API::QuestCheck).Send(view_callback, [this](const response::QuestCheck& reply) {
    const auto& quests = Required(reply.quest_data);
    // Goes through all achieved quests before SetQuests pays the first, so a missing amount in a
    // later one cannot leave the rewards half paid.
    for (const auto& quest : quests) {
      if (quest->achievement_flg) Required(quest->rewards.money);
    }
    SetQuests(quests);
    // The check hands over every achievement, so none awaits its reward any more: a count from an
    // earlier load would light the board's icon, or pass a tutorial lesson, for nothing.
    Store().UpdateQuestCompleteCount(0);
  });
}

CommunicationBiginStatus QuestDataManager::Send_QuestAccept(int quest_id, int mst_quest_id,
                                                            ViewStep view_callback) {
  return SendChange(/*accept=*/true, quest_id, mst_quest_id, view_callback);
}

CommunicationBiginStatus QuestDataManager::Send_QuestCancel(int quest_id, int mst_quest_id,
                                                            ViewStep view_callback) {
  return SendChange(/*accept=*/false, quest_id, mst_quest_id, view_callback);
}

CommunicationBiginStatus QuestDataManager::SendChange(bool accept, int quest_id, int mst_quest_id,
                                                      ViewStep view_callback) {
  // Both directions send the same request body and differ only in the API.
  const API api = accept ? API::QuestAccept : API::QuestCancel;
  return Call(this, api, post::QuestAccept{quest_id, mst_quest_id})
      .Send(view_callback, [=, this](const response::QuestCheck& reply) {
        // Looked up when the reply arrives, not when the call is sent, because a check in between
        // replaces the records.
        const auto held = questData_.find(trn::QuestData::MakeQuestKey(quest_id, mst_quest_id));
        Expect(held != questData_.end(), "the quest is not listed");
        held->second->UpdateData(*Single(reply.quest_data));
        questAcceptCount_ += accept ? 1 : -1;
      });
}

// Starts from empty, as leftovers would double the lists and the count.
void QuestDataManager::SetQuests(const Records<trn::QuestData>& quests) {
  questData_.clear();
  questTypeData_.clear();
  rewardQuests_.clear();
  questAcceptCount_ = 0;
  for (const auto& quest : quests) {
    const auto master = MasterData::GetQuestData(quest->mst_quest_id);
    // Quests without master data or with a type outside Normal to Limit are not listed or counted.
    if (!master || master->type < QuestType::Normal || master->type > QuestType::Limit) continue;
    // Reads the flag and clears it in one step, so the kept record no longer counts as achieved
    // once it is paid.
    if (std::exchange(quest->achievement_flg, false)) {
      Pay(quest->rewards);
      rewardQuests_.push_back(quest);
    }
    if (quest->status == ConstSetting::QuestStatus::Accept) ++questAcceptCount_;
    questTypeData_[master->type].push_back(quest);
    questData_[quest->QuestKey()] = quest;
  }
}

Records<trn::QuestData> QuestDataManager::GetQuestData(QuestType quest_type) const {
  const auto list = questTypeData_.find(quest_type);
  // The list is a copy, so a caller can sort it freely, but its records are the shared ones.
  return list == questTypeData_.end() ? Records<trn::QuestData>() : list->second;
}

bool QuestDataManager::QuestDataSort(const std::shared_ptr<trn::QuestData>& a,
                                     const std::shared_ptr<trn::QuestData>& b) {
  // Earlier achievement dates come first, then later accept dates, then lower ids. With equal
  // achievement dates, a quest accepted on the 5th precedes one from the 3rd; if both dates match,
  // id 7 precedes id 9. Equal quests give false, as std::sort requires.
  if (a->AchievementDate() != b->AchievementDate())
    return a->AchievementDate() < b->AchievementDate();
  return QuestDataAcceptSort(*a, *b);
}

bool QuestDataManager::QuestDataAcceptSort(const trn::QuestData& a, const trn::QuestData& b) {
  if (a.AcceptDate() != b.AcceptDate()) return a.AcceptDate() > b.AcceptDate();
  return QuestDataIDSort(a, b);
}

}  // namespace dovra
