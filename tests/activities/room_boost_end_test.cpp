/*
 * Follows a boost from the timer that runs out, through the request to the server, to the values
 * on the screen. RunOut plays that path, and the tests differ in whether the function's view is
 * open meanwhile.
 */
#include "activities/progress/progress_texts.h"
#include "activities/progress/timer_ends.h"
#include "core/dialog/ask.h"
#include "home/room_function_test.h"
#include "platform/device.h"

namespace dovra {
namespace {

// The item capacity's boost runs out; the home screen finishes it with the server and says so.
class RoomBoostEndTest : public RoomFunctionTest {
 protected:
  void RunOut() {
    // The answer brings 30 and 20 without a boost, so the view must fall from 60 to 50.
    Answer("/room/boost_end", R"({"header": {"status": 0}, "room_function_data": [
      {"mst_room_function_id": 5, "base_value": 30, "furniture_item_id": 404, "furniture_value": 20}]})");
    platform::device().clock().Advance(TimeSpan::FromHours(1));
    Run(2);
    auto& ended = TimerManager::instance()->EndTimerDataList();
    ASSERT_EQ(ended.size(), 2u) << "the boosts of functions 5 and 7";
    // Copied before the list is cleared, since the list is held by reference. Clearing it also
    // drops function 7, so that a single request is expected below.
    const auto timer = ended.front();
    ended.clear();
    StartAction(FinishTimer(timer));
    Wait(RoomBoostEndText("アイテム所持数"));
    EXPECT_EQ(Sent(), R"(/room/boost_end {"fid":5})");
    AnswerDialog();
  }
};

TEST_F(RoomBoostEndTest, AnOpenViewLosesTheBoost) {
  Open("アイテム所持数");
  EXPECT_TRUE(Shows("強化機能") && Shows("60個"));
  RunOut();
  EXPECT_FALSE(Shows("強化機能") || info().Refreshing());
  EXPECT_TRUE(Shows("50個"));
}

TEST_F(RoomBoostEndTest, AClosedViewStaysEmptyAndTheListShowsTheValueWithoutTheBoost) {
  Open("アイテム所持数");
  view_->OnClick_BackFunctionInfo();
  RunOut();
  EXPECT_FALSE(info().CurrentMstRoomFunctionData() || info().node().active());
  view_->SetView();
  EXPECT_TRUE(Shows("アイテム所持数\n50個"));
}

}  // namespace
}  // namespace dovra
