/*
 * Checks the wording of two kinds of closing message, for an item job and for a monster's outing.
 * Both tests pass the same finds to the message builders and compare the result with literal text.
 * The names in that text come from master data, so a TestMasterData object stands for the length
 * of each test.
 */
#include "activities/progress/progress_texts.h"

#include <gtest/gtest.h>

#include "engine/text/rich_text.h"
#include "net/trn/item.h"
#include "support/test_master_data.h"

namespace dovra {
namespace {

using ConstSetting::RecipeType;

// Two breads, an item that the master data lacks, and a bed of level 2.
trn::ItemData Found() {
  trn::ItemData items;
  // Id 404 has no name to show. The expected texts pass over it without a blank line or a bare
  // number, here and in the furniture below.
  items.stackItemData = {std::make_shared<trn::StackItemData>(trn::StackItemData{1, 2}),
                         std::make_shared<trn::StackItemData>(trn::StackItemData{404, 1})};
  items.furnitureItemData = {std::make_shared<trn::FurnitureItemData>(trn::FurnitureItemData{
                                 .id = 9, .mst_furniture_item_id = 1, .level = 2}),
                             std::make_shared<trn::FurnitureItemData>(
                                 trn::FurnitureItemData{.id = 10, .mst_furniture_item_id = 404})};
  return items;
}

TEST(ProgressTextsTest, NamesAJobsKindAndOutcomeAndListsWhatItGaveOrLeft) {
  const TestMasterData master;
  // Title and closing phrase vary with kind and outcome, while the list between them stays the
  // same. A bed of level 2 reads "寝台 +2".
  const struct {
    RecipeType type;
    bool success;
    EndMessage expected;
  } cases[] = {
      {RecipeType::Strengthen, true, {"強化成功！", "パン x2\n寝台 +2\nを入手しました。"}},
      {RecipeType::Make, false, {"作成失敗・・・", "パン x2\n寝台 +2\nが残りました。"}},
      {RecipeType::Disintegrate, true, {"分解成功！", "パン x2\n寝台 +2\nを入手しました。"}},
  };
  for (const auto& c : cases) {
    const EndMessage message = MakeItemEndMessage(c.type, c.success, Found());
    EXPECT_EQ(message.title, c.expected.title);
    EXPECT_EQ(message.text, c.expected.text);
  }
}

TEST(ProgressTextsTest, AMonsterBackHomeTellsWhatItFoundOrThatItFoundNothing) {
  const TestMasterData master;
  // Furniture from an outing is named without its level.
  EXPECT_EQ(ExplorationEndMessage("ポチ", Found()).text,
            "ポチがおでかけから帰りました！\n\nパン x2\n寝台\nを入手しました！");
  // A name is the player's own words, shown as they are.
  const EndMessage nothing = ExplorationEndMessage("<b>", {});
  // The tag in the name must reach the screen as typed, so it has to be escaped in the title as
  // well as in the text.
  EXPECT_EQ(nothing.title, EscapeTags("<b>"));
  EXPECT_EQ(nothing.text,
            EscapeTags("<b>") +
                "がおでかけから帰りました！\n\nしかし、何も手に入れられませんでした・・・");
}

}  // namespace
}  // namespace dovra
