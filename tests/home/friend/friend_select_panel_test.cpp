/*
 * Drives the friend picker against a scripted server and reads back what its rows hold. Show
 * registers the reply to the friend list request and only then opens the panel, so the reply is
 * there when the panel asks. The tests compare the ids in the rows with the slice of the reply
 * that belongs on the page, and look for the page label on the screen.
 */
#include "home/friend/friend_select_panel.h"

#include "content/asset_bundle_manager.h"
#include "content/cache_manager.h"
#include "content/resource_manager.h"
#include "data/request_test.h"
#include "engine/node.h"
#include "skin/kit.h"

namespace dovra {
namespace {

// The picker over no screen, before a server that sends as many friends as the test says, in an
// order of its own: ids falling from 500.
class FriendSelectPanelTest : public RequestTest {
 protected:
  FriendSelectPanelTest() {
    Load(skin::Area(Make<AssetBundleManager>().With<CacheManager>().With<ResourceManager>()),
         "Content");
    Load(skin::Area(Make<FriendSelectPanel>().Into(panel_)), "Picker");
    Step();
  }

  void Show(int friends) {
    std::string list;
    for (int i = 0; i < friends; ++i) {
      // The doubled braces come out as single ones, and the first placeholder takes the comma,
      // empty for the first friend: two friends give ids 500 and 499 with one comma between them.
      list += fmt::format(R"({}{{"id": {}, "name": "ともだち{}", "style_id": 1, "lv": 3,
                              "last_date": "2024-06-10 11:00:00"}})",
                          i ? "," : "", 500 - i, i);
    }
    Answer("/friend/get_list", R"({"header": {"status": 0}, "friend_list_data": [)" + list + "]}");
    panel_->SetView();
    Run(1);
  }
  std::vector<int> ShownIds() const {
    std::vector<int> ids;
    for (const auto& row : panel_->rows()) ids.push_back(row->CurrentFriendData()->id);
    return ids;
  }
  // The end is left out: ServerIds(20, 21) is the single id 480.
  static std::vector<int> ServerIds(int from, int to) {
    std::vector<int> ids;
    for (int i = from; i < to; ++i) ids.push_back(500 - i);
    return ids;
  }

  Ref<FriendSelectPanel> panel_;
};

TEST_F(FriendSelectPanelTest, ShowsTwentyAPageInTheServersOrder) {
  Show(21);
  EXPECT_EQ(ShownIds(), ServerIds(0, 20));
  EXPECT_TRUE(Shows("1/2") && Shows("ともだち0"));
  Tap("@btnRightMove");
  EXPECT_EQ(ShownIds(), ServerIds(20, 21));

  Tap("@closeFriendSelect");
  Run(1);
  EXPECT_FALSE(panel_->isOpened());
  // Twenty friends just fill one page, so no empty second page may be counted.
  Show(20);
  EXPECT_EQ(ShownIds(), ServerIds(0, 20)) << "each opening asks again, from the first page";
  EXPECT_TRUE(Shows("1/1"));
}

TEST_F(FriendSelectPanelTest, WithoutFriendsThereIsNoPager) {
  Show(0);
  EXPECT_TRUE(ShownIds().empty());
  EXPECT_FALSE(panel_->node().Find("btnRightMove")->active_in_hierarchy());
  EXPECT_TRUE(Shows("ドヴラ友はまだいません"));
}

}  // namespace
}  // namespace dovra
