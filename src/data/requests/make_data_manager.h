#pragma once

#include <memory>

#include "content/master/mst_recipe.h"
#include "data/requests/request_manager.h"
#include "net/records.h"

namespace dovra {

// The workshop's calls. `mst_item_id` is the recipe item and `materials` are the recipe's, base
// ones included; the pieces to use up are picked from the free furniture.
class MakeDataManager : public RequestManager<MakeDataManager> {
 public:
  using Materials = Records<const MstRecipeMaterial>;

  CommunicationBiginStatus Send_MakeItemStart(int mst_item_id, int recipe_id,
                                              const Materials& materials, int support_mst_item_id,
                                              ViewStep view_callback);
  // Gives Other unless the materials come to exactly one free base piece.
  CommunicationBiginStatus Send_MakeStrengthenItemStart(int mst_item_id, int recipe_id,
                                                        const Materials& materials,
                                                        int support_mst_item_id,
                                                        ViewStep view_callback);
  CommunicationBiginStatus Send_MakeDisintegrateItemStart(int mst_item_id, int recipe_id,
                                                          const Materials& materials,
                                                          int support_mst_item_id,
                                                          ViewStep view_callback);
  CommunicationBiginStatus Send_MakeItemEnd(int make_id, std::shared_ptr<TimerData> td,
                                            ViewStep view_callback);
};

}  // namespace dovra
