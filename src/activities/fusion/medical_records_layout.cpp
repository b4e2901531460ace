/*
 * Builds the cards that show a monster's record, in several sizes. Portrait, Name and Facts each
 * make one part and bind its widgets to the base class's fields, and the Layout methods join these
 * parts through RecordCard. The texts begin empty, so a card shows nothing in them until they are
 * set.
 */
#include "activities/fusion/medical_records.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget MedicalRecordsBase::Portrait(float size) {
  return Area().Size(size, size).Into(FIELD(monsterFaceRect_));
}

Widget MedicalRecordsBase::Name() {
  return Row(NameLabel(kSmallStrong).Grow().Into(FIELD(nameText_)),
             Label("", kCaption).Into(FIELD(lvText_)))
      .Spacing(8);
}

Widget MedicalRecordsBase::Facts() {
  return RecordFacts(
      Label("", kFine).Into(FIELD(idText_)), Label("", kFine).Into(FIELD(rarityText_)),
      Label("", kFine).Into(FIELD(rankText_)), Label("", kFine).Into(FIELD(colorText_)));
}

Widget MedicalRecordsBase::Layout() {
  return RecordCard(Portrait(52), Name(), Facts(), {}, 64).Height(84).Hidden();
}

Widget MedicalRecords::Notes() {
  // The text is taken by reference so that Into fills the member itself; its name comes along as a
  // string, since the parameter's own name would be the wrong one.
  const auto skill = [](const char* caption, Ref<ui::Text>& text, const char* text_name) {
    return Row(Label(caption, kFine).Width(92), Label("", kSmall).Grow().Into(text, text_name))
        .Spacing(6);
  };
  return RecordNotes(
      Label("", kSmallStrong).Into(FIELD(atttibuteText_)),
      skill("探索スキル", explorationSkillText_, "explorationSkillText")
          .Into(FIELD(explorationSkill_)),
      skill("戦闘スキル", battleSkillText_, "battleSkillText").Into(FIELD(battleSkill_)));
}

Widget MedicalRecords::Layout() {
  return RecordCard(Portrait(104), Name(), Facts(), Notes()).Width(420);
}

Widget SelectableMedicalRecords::Layout() {
  // Both are centred in one area, so the default icon lies where the portrait comes.
  Widget portrait = Area(Icon("monster", 72).At(kCenter).Into(FIELD(IconDefaultImage_)),
                         Portrait(104).At(kCenter));
  // As high when it is empty as when it shows a monster.
  Widget card = RecordCard(std::move(portrait), Name(), Facts(), Notes()).Height(188);
  return Column(Label(caption_, kLightStrong),
                Pressable(std::move(card), on_select_, Cue::Select).Named("selectCard"))
      .Spacing(4)
      .Width(420);
}

Widget MedicalRecordsSelectListItem::Layout() {
  // Inside the row, where the list's hollow does not cut it off.
  Widget badge = Badge().At(kTopLeft, 2, -2).Into(FIELD(batchObject_));
  // Read from the badge while it is still held here: the next statement moves the badge into the
  // card.
  batchText_ = badge.node().GetInChildren<ui::Text>();
  return Pressable(RecordCard(Portrait(44), Name(), Facts(), {}, 56).Holding(std::move(badge)), {},
                   Cue::Select)
      .Height(84)
      .Named("medicalRow");
}

}  // namespace dovra
