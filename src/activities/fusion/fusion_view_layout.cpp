/*
 * Builds the widgets of the fusion view: one part for each activity, laid over the same area, and
 * a confirm button they share. While building, it stores the references through which the view's
 * other methods later fill cards, write totals and switch parts on and off. The two treatment
 * lists get their rows from ShowListRow and send taps to OnClick_SelectListItem, so both
 * treatments share the same selection code.
 */
#include "activities/fusion/fusion_view.h"
#include "activities/fusion/medical_records.h"
#include "panels/item/item_selectable_frame.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

namespace {

// Under the screen's bar, and over the strip at its foot.
constexpr Insets kPartArea{24, 96, 24, 86};

// A card that opens the picker, and whose button has that name.
Widget ChoiceCard(std::string caption, Action on_select, const char* name) {
  // The button is looked up inside this card alone, so every card can give its own button a
  // distinct name. The lookup relies on the card's layout naming that button "selectCard".
  Widget card = Make<SelectableMedicalRecords>(std::move(caption), std::move(on_select));
  card.node().Find("selectCard")->SetName(name);
  return card;
}

}  // namespace

// Captions and values are two separate texts side by side, so they line up only if both have the
// same number of lines. The serious treatment passes two captions, and StatusView writes the ranks
// and the fee with a line break between them.
Widget FusionView::Status(const char* captions, Ref<ui::Text>& text, const char* name) {
  return Plate(Row(Paragraph(captions, kLightSmall).Width(110),
                   Paragraph("", kLightStrong, Align::End).Grow().Into(text, name)))
      .Padding(16, 8)
      .Width(300);
}

Widget FusionView::FusionPart() {
  Widget support =
      Make<ItemSelectableFrame>("なし", Bind(this, &FusionView::OnClick_SelectSupportItem));
  // Both buttons are renamed while `support` still owns the frame; further down it is moved into
  // the plate.
  support.node().Find("selectButton")->SetName("selectSupportItem");
  support.node().Find("removeButton")->SetName("removeSupportItem");
  Widget cards = Row(ChoiceCard("ベースモンスター",
                                Bind(this, &FusionView::OnClick_SelectBaseMonster), "baseCard")
                         .Into(FIELD(baseMedicalRecords_)),
                     Icon("arrow_left", 56).Named("fusionArrow"),
                     ChoiceCard("融合するモンスター",
                                Bind(this, &FusionView::OnClick_SelectFusionMonster), "partnerCard")
                         .Into(FIELD(fusionMedicalRecords_)))
                     .Spacing(20)
                     .Across(Placing::End);
  return Column(std::move(cards),
                Plate(Row(Icon("support", 30), Label("合成補助アイテム", kLightStrong),
                          std::move(support).Into(FIELD(itemSelecter_)))
                          .Spacing(10))
                    .Padding(16, 10))
      .Spacing(28)
      .Across(Placing::Center)
      .At(kCenter, 0, 10);
}

Widget FusionView::SeriousPart() {
  // The note fills the list until a patient is chosen, as SetView opens this mode with zero rows.
  Widget donors =
      monsterListLite_.Rows({.columns = 2,
                             .empty_note = "治療するモンスターを\nえらんでください",
                             .fill = Bind(this, &FusionView::ShowListRow),
                             .on_tap = Bind(this, &FusionView::OnClick_SelectListItem)});
  // Uses the same handler as the fusion base card; the handler tells the two apart by viewMode_.
  Widget patient =
      Column(ChoiceCard("治療するモンスター", Bind(this, &FusionView::OnClick_SelectBaseMonster),
                        "patientCard")
                 .Into(FIELD(patientMedicalRecords_)),
             Status("ランク合計\n治療費", TreatmentSeriousModeStatusText_,
                    "TreatmentSeriousModeStatusText")
                 .Named("TreatmentSeriousModeStatus"))
          .Spacing(16)
          .Across(Placing::Start);
  // The donor column has a fixed height: 640 less the insets of 96 and 86 leaves 458, and the list
  // grows into what its label does not take.
  return Area(Row(std::move(patient), Icon("arrow_left", 48),
                  Column(Label("魔力を提供するモンスター", kLightStrong), std::move(donors).Grow())
                      .Spacing(4)
                      .Height(640 - kPartArea.top - kPartArea.bottom)
                      .Grow())
                  .Spacing(14)
                  .Across(Placing::Start)
                  .Fill(),
              monsterListLite_.Pager().At(kBottom, 0, -76))
      .Fill(kPartArea);
}

Widget FusionView::LightPart() {
  // The same callbacks as for the donors, but on monsterList_, which CurrentList returns for this
  // mode.
  Widget rows = monsterList_.Rows({.columns = 3,
                                   .fill = Bind(this, &FusionView::ShowListRow),
                                   .on_tap = Bind(this, &FusionView::OnClick_SelectListItem)});
  return Area(Column(Row(Label("治療するモンスター", kLightStrong), Spacer(),
                         Button("すべて選択", Bind(this, &FusionView::OnClick_AllSelectListItem))
                             .Named("allSelectButton")),
                     std::move(rows).Grow())
                  .Spacing(6)
                  .Fill(),
              monsterList_.Pager().At(kBottom, 0, -76),
              Status("治療費", TreatmentLightModeStatusText_, "TreatmentLightModeStatusText")
                  .At(kBottomLeft, 0, -76)
                  .Named("TreatmentLightModeStatus"))
      .Fill(kPartArea);
}

// The parts are not hidden one by one here, so SetView has to run before the view is shown, or all
// three would appear on top of each other. The confirm button starts without a caption because its
// wording depends on the mode, and SetView writes it.
Widget FusionView::Layout() {
  return Area(FusionPart().Into(FIELD(fusionPart_)), SeriousPart().Into(FIELD(seriousPart_)),
              LightPart().Into(FIELD(lightPart_)),
              PrimaryButton("", on_confirm_)
                  .Width(240)
                  .Into(FIELD(confirmButtonText_))
                  .Named("confirmButton")
                  .At(kBottomRight, -24, 16))
      .Fill()
      .Hidden();
}

}  // namespace dovra
