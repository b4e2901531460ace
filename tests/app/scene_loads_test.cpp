#include "home/home_test.h"

namespace dovra {
namespace {

// The screens that ask for their data before they can be seen, and the call each makes.
constexpr struct {
  const char* screen;
  const char* path;
} kLoads[] = {
    {"DiaryScene", "/diary/get_data"},
    {"CollectionScene", "/collection/monster_getdata"},
    {"ShopScene", "/shop/get_data"},
    {"QuestScene", "/quest/check"},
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

// The screen is shown under the maintenance dialog, which then leads to the title.
TEST_F(ScreenDataTest, MaintenanceShowsTheScreenBeforeTheTitle) {
  for (const auto& load : kLoads) {
    SCOPED_TRACE(load.screen);
    server().FailCall(load.path, sandbox::Fault::kMaintenance);
    Open(load.screen);
    Dismiss("メンテナンス中です。");
    Screen(SceneLoadManager::SceneNameTitle);
    Play("include steps/start.drive\nscreen MainScene");
  }
}

}  // namespace
}  // namespace dovra
