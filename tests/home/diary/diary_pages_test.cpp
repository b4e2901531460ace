#include <fmt/format.h>

#include "data/request_test.h"
#include "home/diary/diary_scene.h"
#include "skin/kit.h"

namespace dovra {
namespace {

// The diary over no home, before a server that keeps 45 outings for every day, and one entry of a
// kind that the master table does not know.
class DiaryPagesTest : public RequestTest {
 protected:
  DiaryPagesTest() {
    std::string list =
        R"({"type_id": 9, "title": "ふしぎなできごと", "log_date": "2024-06-10 09:00:00"})";
    for (int i = 0; i < 45; ++i) {
      list += fmt::format(
          R"(,{{"type_id": 1, "title": "できごと{}", "log_date": "2024-06-10 10:00:{:02}"}})", i,
          i);
    }
    Answer("/diary/get_data", R"({"header": {"status": 0}, "diary_data": [)" + list + "]}");
    Load(skin::Area(Make<DiaryScene>()).Fill().Into(root_), "Diary");
    Run(1);
  }
  // The rows of the page, also those scrolled out of view.
  int Rows() const { return CountRows(*root_); }
  static int CountRows(const Node& node) {
    int count = node.name() == "diaryRow" && node.active_in_hierarchy();
    for (const auto& child : node.children()) count += CountRows(*child);
    return count;
  }

  Ref<Node> root_;
};

TEST_F(DiaryPagesTest, ShowsTwentyEntriesAPage) {
  EXPECT_TRUE(Shows("1/3") && Shows("できごと0 10:00:00"));
  EXPECT_EQ(Rows(), 20);
  Tap("@btnRightMove");
  EXPECT_TRUE(Shows("2/3") && Shows("できごと20 10:00:20"));
  EXPECT_EQ(Rows(), 20);
  Tap("@btnRightMove");
  EXPECT_TRUE(Shows("3/3") && Shows("できごと44 10:00:44"));
  EXPECT_EQ(Rows(), 5);
  EXPECT_FALSE(Shows("ふしぎなできごと"));

  // Another day starts again from its first page.
  Tap("2日前");
  Run(1);
  EXPECT_TRUE(Shows("1/3") && Shows("できごと0 10:00:00"));
}

}  // namespace
}  // namespace dovra
