/*
 * Builds the widgets of the generic dialog, the number selector and its counters. Into hands the
 * widgets to the members, which the Show methods and setters fill with content later. The dialog's
 * four sets lie in one column above a shared row of buttons, and SetMode leaves one set visible.
 * The selector also sets up its counters while it is being built.
 */
#include "core/dialog/dialog_num_selector.h"
#include "core/dialog/generic_dialog.h"
#include "engine/ui/input_field.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

namespace {

constexpr float kWidth = 680;
constexpr float kWidest = 940;

// Centred text that scrolls once it is higher than `max_height`.
Widget Message(float max_height) { return Scroll(Paragraph("", kBody, Align::Center), max_height); }

}  // namespace

Widget GenericDialog::Layout() {
  return Modal("",
               Column(MessageSet().Into(FIELD(nomalModeSet_)), InfoSet().Into(FIELD(infoModeSet_)),
                      InputSet().Into(FIELD(inputModeSet_)),
                      Make<DialogNumSelector>().Into(FIELD(numSelector_)), ButtonRow())
                   .Spacing(18)
                   .Width(kWidth));
}

// The dialog widens where that keeps every line of the message whole.
void GenericDialog::SetMessage(std::string mes) {
  nomalInfoText_->SetText(std::move(mes));
  // Has to be read after SetText, since it measures the new text.
  const float unbroken = nomalInfoText_->PreferredWidth();
  // A message 800 wide gets 800, and one of 500 gets 680. One of 1000 has to wrap in any case, so
  // it gets 680 too. The other modes share this column; the empty message from Reset brings it
  // back to 680 for them.
  nomalModeSet_->parent()->EditHints().size.x =
      unbroken <= kWidest ? std::max(unbroken, kWidth) : kWidth;
}

Widget GenericDialog::MessageSet() {
  return Column(Message(400).Into(FIELD(nomalInfoText_)), CostSet().Into(FIELD(costSet_)))
      .Along(Placing::Center)
      .MinSize(0, 110);
}

Widget GenericDialog::CostSet() {
  std::vector<Widget> rows;
  // Taken by reference, so that Into fills the members of costRows_ and not a copy.
  for (CostRow& row : costRows_) {
    rows.push_back(Row(Picture(36, 36).Into(row.icon), Label("", kStrong).Into(row.text))
                       .Across(Placing::Center)
                       .Spacing(10)
                       .Into(row.row));
  }
  return Inset(Column(std::move(rows)).Across(Placing::Center).Spacing(6));
}

Widget GenericDialog::InfoSet() {
  return Column(Row(Picture(88, 88).Into(FIELD(infoImage_)),
                    CenteredLabel("", kHeading).Into(FIELD(infoNameText_))),
                Inset(Scroll(Paragraph().Into(FIELD(infoInfoText_)), 280)).MinSize(0, 130));
}

Widget GenericDialog::InputSet() {
  Widget field = TextField().Into(FIELD(inputField_)).Into(FIELD(inputPlaceholderText_)).Width(440);
  // The handlers are added through the member, so Into must already have filled inputField_.
  inputField_->on_end_edit.Add(Bind(this, &GenericDialog::OnEndEdit_InputText));
  inputField_->on_value_changed.Add(Bind(this, &GenericDialog::OnValueChange_InputText));
  return Column(Message(250).Into(FIELD(inputInfoText_)),
                Row(std::move(field), Label("", kCaption).Into(FIELD(inputMaxNumText_))),
                CenteredLabel("", kWarning).Into(FIELD(inputAlartText_)).Height(28));
}

Widget GenericDialog::ButtonRow() {
  // Two buttons are called dialogOk, but the button modes show at most one of them, so the name
  // fits one visible button. The close button gets its name from those modes.
  return Row(CancelButton("閉じる", Bind(this, &GenericDialog::OnClick_Close)).Into(closeButton_),
             CancelButton("キャンセル", Bind(this, &GenericDialog::OnClick_Cancel))
                 .Into(offButton_, "dialogCancel"),
             PrimaryButton("OK", Bind(this, &GenericDialog::OnClick_OK))
                 .Into(okButton_, "dialogOk"),
             PrimaryButton("OK", Bind(this, &GenericDialog::OnClick_Confirm))
                 .Into(confurmButton_, "dialogOk"))
      .Spacing(28);
}

Widget DialogNumSelector::Layout() {
  Widget selector =
      Column(Message(140).Into(FIELD(infoText_)),
             Row(Make<DialogNumCounter>().Into(FIELD(leftNumCounter_)),
                 Make<DialogNumCounter>().Into(FIELD(rightNumCounter_)), Widget().Width(12),
                 Inset(CenteredLabel("", kHeading).Into(FIELD(resultText_))).Size(400, 130)));
  // Both counters name their buttons "up" and "down"; new names tell the four apart within one
  // dialog.
  leftNumCounter_->node().Find("up")->SetName("tensUp");
  leftNumCounter_->node().Find("down")->SetName("tensDown");
  rightNumCounter_->node().Find("up")->SetName("unitsUp");
  rightNumCounter_->node().Find("down")->SetName("unitsDown");
  // Init resets the counters, which writes to their number texts, so both must be built by now.
  Init();
  return selector;
}

// DialogNumSelector::Layout finds the buttons by the names given here, so the two must change
// together.
Widget DialogNumCounter::Layout() {
  return Column(
             IconButton("arrow_up", Bind(this, &DialogNumCounter::OnClick_UpNum), Cue::Select)
                 .Named("up"),
             Framed("field", Stack(CenteredLabel("0", kNumeral).Into(FIELD(numText_))))
                 .Size(64, 72),
             IconButton("arrow_down", Bind(this, &DialogNumCounter::OnClick_DownNum), Cue::Select)
                 .Named("down"))
      .Across(Placing::Center)
      .Spacing(6);
}

}  // namespace dovra
