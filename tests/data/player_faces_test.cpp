/*
 * Awaits the face loading of a friend list that names style 3 twice, then finds styles 1 and 3 in
 * the cache but not the unlisted 2.
 */
#include "data/requests/friend_data_manager.h"
#include "support/content_test.h"

namespace dovra {
namespace {

TEST_F(ContentTest, TheFacesOfAFriendListAreLoadedWhenItsTaskEnds) {
  DownloadContent();
  Await(Spawn<FriendDataManager>()->LoadImageChach(ReadJson<Records<trn::FriendListData>>(
      R"([{"style_id": 3}, {"style_id": 1}, {"style_id": 3}])")));
  EXPECT_TRUE(cache_->CheckPlayerFaceIcon(1));
  EXPECT_FALSE(cache_->CheckPlayerFaceIcon(2));
  EXPECT_TRUE(cache_->CheckPlayerFaceIcon(3));
}

}  // namespace
}  // namespace dovra
