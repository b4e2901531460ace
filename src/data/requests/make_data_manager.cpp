/*
 * Starts and ends the workshop's jobs. A start picks the furniture pieces from the free ones
 * before it sends, and hands the same list to StartJobs, so that the pieces named in the request
 * are those deleted on the reply. StartJobs stores the new jobs with their countdowns and then
 * takes off the pieces, stack materials, recipe item and support item. The end call removes the
 * job and adds what it made.
 */
#include "data/requests/make_data_manager.h"

#include <algorithm>

#include "data/requests/call.h"
#include "data/timer_manager.h"
#include "net/post/item.h"
#include "net/response/item.h"

namespace dovra {
namespace {

using ConstSetting::ItemType;
using ConstSetting::MaterialType;
using Materials = MakeDataManager::Materials;

// The free pieces for the furniture materials of that type; none at all when one of them is short.
std::vector<int> GetFurnitureIDs(const Materials& materials, MaterialType type) {
  // With materials that need 2 and 3 pieces the list holds 5 ids. If the second has just 2 free,
  // the ids gathered for the first are dropped as well.
  std::vector<int> ids;
  for (const auto& material : materials) {
    if (material->target_type != ItemType::Furniture || material->Type != type) continue;
    // The level is part of the match, so pieces of the same item at another level do not count.
    const auto pieces =
        Store().GetFurniturePossesionData(material->mst_target_id, material->target_level);
    if (!pieces || pieces->FreeNum() < material->target_num) return {};
    // copy_n checks no bounds, so the count check above must come first. The pieces at the front
    // of the free list are taken.
    std::copy_n(pieces->FreeList.begin(), material->target_num, std::back_inserter(ids));
  }
  return ids;
}

// What starting a job uses up.
struct JobCost {
  // Ids of single owned pieces, not of master items.
  std::vector<int> pieces;
  Materials materials;  // of which the stack items count
  int recipe_item_id = 0;
  int support_item_id = 0;
};

// The cost is copied into the handler, because the lists it was built from are gone by the time
// the reply arrives.
auto StartJobs(JobCost cost) {
  return [cost](const response::MakeItemStart& reply) {
    // Nothing has been used up yet if the reply turns out to hold no jobs.
    for (const auto& job : Required(reply.making_data)) {
      Store().MakingData()[job->id] = job;
      TimerManager::instance()->AddTimerData(*job);
    }
    for (const int id : cost.pieces) Store().DeleteFurnitureItemData(id);
    // Furniture materials are skipped, since their pieces were deleted one by one above.
    for (const auto& material : cost.materials) {
      if (material->target_type == ItemType::Stack)
        UseUp(material->mst_target_id, material->target_num);
    }
    UseUp(cost.recipe_item_id);
    UseUp(cost.support_item_id);
  };
}

}  // namespace

CommunicationBiginStatus MakeDataManager::Send_MakeItemStart(int mst_item_id, int recipe_id,
                                                             const Materials& materials,
                                                             int support_mst_item_id,
                                                             ViewStep view_callback) {
  const std::vector<int> pieces = GetFurnitureIDs(materials, MaterialType::Material);
  const post::MakeMakeItemStart request{mst_item_id, pieces, recipe_id, support_mst_item_id};
  return Call(this, API::MakeMakeItemStart, request)
      .Send(view_callback, StartJobs({pieces, materials, mst_item_id, support_mst_item_id}));
}

CommunicationBiginStatus MakeDataManager::Send_MakeStrengthenItemStart(int mst_item_id,
                                                                       int recipe_id,
                                                                       const Materials& materials,
                                                                       int support_mst_item_id,
                                                                       ViewStep view_callback) {
  std::vector<int> pieces = GetFurnitureIDs(materials, MaterialType::Base);
  // Stops before anything is sent. A recipe without base furniture and one whose base piece is
  // short both give an empty list and end here, as does one that takes two or more.
  if (pieces.size() != 1) return CommunicationBiginStatus::Other;
  const std::vector<int> others = GetFurnitureIDs(materials, MaterialType::Material);
  const post::MakeStrengthenItemStart request{pieces[0], mst_item_id, others, recipe_id,
                                              support_mst_item_id};
  // Joined after the request was built, since the request needs the base piece apart from the
  // others. With base 7 and others 3 and 9 it sends 7 and {3, 9}, while StartJobs deletes 7, 3 and
  // 9.
  pieces.insert(pieces.end(), others.begin(), others.end());
  return Call(this, API::MakeStrengthenItemStart, request)
      .Send(view_callback, StartJobs({pieces, materials, mst_item_id, support_mst_item_id}));
}

CommunicationBiginStatus MakeDataManager::Send_MakeDisintegrateItemStart(int mst_item_id,
                                                                         int recipe_id,
                                                                         const Materials& materials,
                                                                         int support_mst_item_id,
                                                                         ViewStep view_callback) {
  // The base pieces are the ones taken apart, and there may be several of them.
  const std::vector<int> pieces = GetFurnitureIDs(materials, MaterialType::Base);
  const post::MakeDisintegrateItemStart request{pieces, mst_item_id, recipe_id,
                                                support_mst_item_id};
  // The empty materials list keeps StartJobs from using up stack items; the pieces, the recipe
  // item and the support item are the whole cost.
  return Call(this, API::MakeDisintegrateItemStart, request)
      .Send(view_callback, StartJobs({pieces, {}, mst_item_id, support_mst_item_id}));
}

CommunicationBiginStatus MakeDataManager::Send_MakeItemEnd(int make_id,
                                                           std::shared_ptr<TimerData> td,
                                                           ViewStep view_callback) {
  return Call(this, API::MakeItemEnd, post::MakeItemEnd{make_id})
      .Ending(td)
      .Send(view_callback, [=](const response::MakeItemEnd& reply) {
        // Here and not in the view step, which does not run once the home screen has gone: a job
        // left behind would be ended a second time.
        Store().MakingData().erase(make_id);
        Store().AddItemData(Required(reply.item_data));
      });
}

}  // namespace dovra
