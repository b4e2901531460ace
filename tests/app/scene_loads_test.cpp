#include "home/home_test.h"

namespace dovra {
namespace {

// The screens that ask for their data as they open, the call each makes, and whether the cover
// waits for its answer.
constexpr struct {
  const char* screen;
  const char* path;
  bool waits;
} kLoads[] = {
    {"DiaryScene", "/diary/get_data", true},
    {"CollectionScene", "/collection/monster_getdata", false},
    {"ShopScene", "/shop/get_data", true},
    {"QuestScene", "/quest/check", true},
};

class ScreenDataTest : public HomeTest {
 protected:
  void Open(const std::string& screen) {
    SceneLoadManager::ChangeScene(screen);
    Screen(screen);
  }
};

// The cover lifts while the dialog still says why nothing could be asked for.
TEST_F(ScreenDataTest, AScreenOpensWhenItsCallCannotStart) {
  for (const auto& load : kLoads) {
    SCOPED_TRACE(load.screen);
    Play("network none");
    Open(load.screen);
    Dismiss("ネットワークに接続されていません。");
    Play("network local");
    Open(SceneLoadManager::SceneNameMain);
  }
}

// A screen that waits for its answer stays covered under the maintenance dialog, which then leads
// to the title.
TEST_F(ScreenDataTest, MaintenanceLeadsToTheTitle) {
  for (const auto& load : kLoads) {
    SCOPED_TRACE(load.screen);
    server().FailCall(load.path, sandbox::Fault::kMaintenance);
    SceneLoadManager::ChangeScene(load.screen);
    Wait("メンテナンス中です。");
    Run(1.5f);  // longer than the cover takes to lift
    EXPECT_EQ(SceneLoadManager::IsCovered(), load.waits);
    Dismiss("メンテナンス中です。");
    Screen(SceneLoadManager::SceneNameTitle);
    Play("include steps/start.drive\nscreen MainScene");
  }
}

}  // namespace
}  // namespace dovra
