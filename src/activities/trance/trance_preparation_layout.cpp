/*
 * Lays out the reincarnation window with the name, the success rate, the two support slots and the
 * button that runs on_trance_. SetView fills the empty texts later, and the slots are stored as
 * the frames from which the chosen ids are read.
 */
#include "activities/trance/trance_preparation.h"
#include "panels/item/item_selectable_frame.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

namespace {

Widget Support(const std::string& icon, std::string caption, Widget slot) {
  return Column(Row(Icon(icon, 26), Label(std::move(caption), kCaption).Grow()).Spacing(6),
                std::move(slot))
      .Spacing(2);
}

}  // namespace

Widget TrancePreparation::Layout() {
  // Builds either slot; on_select is the member function that opens the matching list.
  const auto slot = [this](const std::string& kind, auto on_select) {
    Widget frame = Make<ItemSelectableFrame>("なし", Bind(this, on_select));
    // Both frames come with the same inner node names, so these are made distinct, as
    // selectMonster and selectItem.
    frame.node().Find("selectButton")->SetName("select" + kind);
    frame.node().Find("removeButton")->SetName("remove" + kind);
    return frame;
  };
  return Window(
      "転生の儀",
      Column(
          CenteredLabel("", kHeading).Into(FIELD(playerNameText_)),
          Inset(CenteredLabel("", kStrong).Into(FIELD(tranceProbability_))).Padding(12, 0),
          Support("monster", "サポートモンスター（転生すると、いなくなります）",
                  slot("Monster", &TrancePreparation::OnClick_SelectMonster)
                      .Into(FIELD(supportMonsterFrame_))),
          Support(
              "item_list", "サポートアイテム",
              slot("Item", &TrancePreparation::OnClick_SelectItem).Into(FIELD(supportItemFrame_))),
          Row(PrimaryButton("転生する", on_trance_).Width(240).Named("tranceButton")))
          .Width(480));
}

}  // namespace dovra
