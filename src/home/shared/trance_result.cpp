/*
 * Builds the reincarnation result board and fills it from player data. Layout creates the labels
 * and the soul grid and stores references to them, and SetView writes through those references, so
 * Layout has to run first. SetView can be called again with other data, since it replaces each
 * text and rebuilds the row of soul icons.
 */
#include "home/shared/trance_result.h"

#include "engine/text/rich_text.h"
#include "net/trn/player.h"
#include "platform/format.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

namespace {

// Three rows are what the board has room for. The number beside them is always the true one.
constexpr int kSoulsInRow = 6;
constexpr int kMostSouls = 3 * kSoulsInRow;

Widget Figure(const std::string& icon, std::string caption, Widget value, std::string unit) {
  return Row(Icon(icon, 38), Label(std::move(caption), kStrong), Spacer(), std::move(value),
             Label(std::move(unit), kCaption).Width(40));
}

}  // namespace

std::string NameAndTitle(const trn::PlayerData& player_data) {
  // The name is escaped so that tag-like characters in it show as text; the colour tag around the
  // title is meant to be read as markup.
  return Format("{0} <color=#FF0000>{1}</color>", EscapeTags(player_data.name),
                player_data.KnighthoodStr());
}

Widget TranceResult::Layout() {
  const auto number = [] { return Label("", kHeading); };
  Widget figures =
      Column(Figure("trance", "世代", number().Into(FIELD(playerGenerationText_)), "代目"), Rule(),
             Figure("life", "寿命", number().Into(FIELD(playerBaseLifeText_)), "日"), Rule(),
             Figure("soul_vessel", "魂の器",
                    Row(Grid(kSoulsInRow).Spacing(0).Width(180).Into(FIELD(soulListRoot_)),
                        number().Into(FIELD(playerSoulText_))),
                    "個"))
          .Spacing(8);
  // This has to follow the building of `figures`, because it is the Into call on the grid that
  // sets soulListRoot_.
  soulListManager_.SetParent(soulListRoot_);
  soulListManager_.SetChildPrefab([] { return Icon("soul", 30).Named("soulItem"); });

  return Window("転生結果",
                Column(CenteredLabel("", kHeading).Into(FIELD(playerNameText_)),
                       Inset(std::move(figures)).Padding(20, 14),
                       Row(PrimaryButton("次へ", on_confirm_).Into(FIELD(resultButton_))))
                    .Width(480));
}

void TranceResult::SetView(const trn::PlayerData& player_data) {
  playerNameText_->SetText(NameAndTitle(player_data));
  playerGenerationText_->SetText(std::to_string(player_data.trans_num));
  playerSoulText_->SetText(std::to_string(player_data.soul_container));
  playerBaseLifeText_->SetText(std::to_string(player_data.base_life));
  soulListManager_.ReleaseAllLink();
  // Caps the icons but not the number: with 25 vessels the loop shows 18 icons while the text
  // above says 25. With 0 no icon is shown.
  for (int i = 0; i < std::min(player_data.soul_container, kMostSouls); ++i) {
    soulListManager_.GetEmptyChildTail()->SetActive(true);
  }
}

}  // namespace dovra
