/*
 * Builds the board's screen: a header, the tabs and quest rows on the left, and the chosen quest's
 * terms on the right. Nodes are stored in the scene's fields as they are built, mostly with empty
 * texts that the scene's other methods fill later. One table of modes, indexed by quest type,
 * supplies the tabs' titles and icons and the tint of the folder, which ties the look to the
 * list's tab id.
 */
#include <algorithm>

#include "activities/quest/quest_scene_script.h"
#include "data/requests/quest_data_manager.h"
#include "engine/ui/scroll_view.h"
#include "panels/npc_info_view.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

namespace {

// The look of one tab: its caption, the name of its icon, and the tint that the folder takes while
// it is shown.
struct Mode {
  const char* title;
  const char* icon;
  Color color;
};

// By quest type.
constexpr Mode kModes[] = {{"通常", "quest", kViolet},
                           {"デイリー", "quest_daily", kTeal},
                           {"ウィークリー", "quest_weekly", kSky},
                           {"限定", "quest_limited", kRose}};

class ModeTab : public SimpleTextButton {
 public:
  ModeTab() : SimpleTextButton(FrameSprite("tab_selected")) {}

  Widget Layout() {
    return Pressable(
        Framed("button", Row(Picture(28, 28).Into(icon_), CenteredLabel("", kOutlinedSmall)))
            .Spacing(4)
            .Padding({12, 0, 14, 7})
            .MinSize(113, 0)
            .Height(46),
        {}, Cue::Select);
  }

  // The id is the tab's position in kModes, as given by ModeTabs, so it finds the icon directly.
  void SetID(int id, int icon_id) override {
    SimpleTextButton::SetID(id, icon_id);
    icon_->SetSprite(IconSprite(kModes[id].icon));
  }

 private:
  Ref<ui::Image> icon_;
};

TabStrip::Tabs ModeTabs() {
  TabStrip::Tabs tabs;
  // The position in kModes becomes the tab id, which QuestsOfTab casts to a QuestType. The entries
  // must therefore keep the enum's order: id 0 is 通常 and id 3 is 限定. An entry added to the table
  // gets its tab without a change here.
  for (int id = 0; id < std::ssize(kModes); ++id) tabs.push_back({id, kModes[id].title});
  return tabs;
}

// A line of the quest's terms, with its caption to the left.
Widget Term(const std::string& icon, std::string caption, Widget text) {
  // Only the text grows, and alignment at the start keeps the caption beside the first line when
  // the text takes several.
  return Row(Row(Icon(icon, 26), Label(std::move(caption), kCaption)).Spacing(6),
             std::move(text).Grow())
      .Spacing(16)
      .Across(Placing::Start);
}

}  // namespace

void QuestSceneScript::ShowModeColor(int type) { leftBGImage_->SetColor(kModes[type].color); }

Widget QuestSceneScript::Layout() {
  // The details and the hint share the bottom right corner, and the scene switches between them
  // through questInfo_ and selectHint_.
  return Screen(
      Layer::Screen, Backdrop("art/quest"),
      Row(MenuButton("home", "ホーム", Bind(this, &QuestSceneScript::OnClick_BackHome))
              .Named("backHomeButton"),
          Ribbon("依頼掲示板").Width(360), Spacer(),
          Plate(CenteredLabel("", kLightStrong).Into(FIELD(acceptNumText_))).Size(200, 56),
          MenuButton("comment", "魔王をよぶ", Bind(this, &QuestSceneScript::OnClick_CallMaou))
              .Named("callMaouButton"))
          .At(kTop, 0, -10)
          .FillWidth(18),
      ListSide().Size(560, 544).At(kBottomLeft, 18, 14),
      DescriptionSide().Size(528, 544).At(kBottomRight, -18, 14).Into(FIELD(questInfo_)),
      Plate(Row(Icon("arrow_left", 30), Label("依頼をえらんでください", kLightStrong)))
          .At(kBottomRight, -200, 56)
          .Into(FIELD(selectHint_)),
      Make<NPCInfoView>().Into(FIELD(maouView_)));
}

Widget QuestSceneScript::ListSide() {
  using Self = QuestSceneScript;
  Widget tabs =
      questList_.Tabs(ModeTabs(), Bind(this, &Self::ShowModeColor), [] { return Make<ModeTab>(); });
  // The list works through these callbacks: load fetches the entries of the current tab, sort
  // orders them, and fill writes each into a row. A tap goes to on_tap, which changes the
  // selection, and detail shows the result.
  Widget rows =
      questList_.Rows({.empty_note = "依頼はありません",
                       .load = Bind(this, &Self::QuestsOfTab),
                       .id = [](const std::shared_ptr<trn::QuestData>& quest) { return quest->id; },
                       .sort =
                           [](QuestList::Entries& quests) {
                             std::ranges::sort(quests, QuestDataManager::QuestDataSort);
                           },
                       .fill = Bind(this, &Self::ShowRow),
                       .detail = Bind(this, &Self::ShowDescription),
                       .on_tap = Bind(this, &Self::OnClick_SelectQuest)});
  // The folder starts in the colour of the first tab, and ShowModeColor replaces it for the
  // others.
  return Framed("folder", Column(std::move(tabs), std::move(rows).Grow(), questList_.Pager()))
      .Spacing(8)
      .Padding({14, 14, 14, 16})
      .Tinted(kModes[0].color)
      .Into(FIELD(leftBGImage_));
}

Widget QuestSceneScript::DescriptionSide() {
  Widget terms = Column(
      Paragraph("", kSmall).Into(FIELD(descriptionText_)),
      Inset(Column(Term("clock", "期限", Paragraph("", kSmallStrong).Into(FIELD(limitText_)))
                       .Into(FIELD(limitView_)),
                   Term("check", "条件", Paragraph("", kSmallStrong).Into(FIELD(requirementText_))),
                   Term("reward", "報酬", Paragraph("", kSmallStrong).Into(FIELD(rewardsText_))))
                .Spacing(8)));
  // The button and the plate with the achievement date share the footer, as SetDescription shows
  // just one of them.
  Widget footer =
      Row(PrimaryButton("", Bind(this, &QuestSceneScript::OnClick_AcceptQuest))
              .Width(280)
              .With<SimpleTextButton>(FrameSprite("button"))
              .Into(FIELD(acceptButton_)),
          Plate(Row(Icon("quest_complete", 36), Label("", kLightStrong).Into(FIELD(completeText_))))
              .Into(FIELD(completeView_)));
  // The title and the footer stay outside the scrolled part, so the button remains in reach
  // however long the terms are.
  return Panel(Column(Paragraph("", kHeading).Into(FIELD(titleText_)), Rule(),
                      Scroll(std::move(terms)).Grow().Into(FIELD(questInfoScrollRect_)),
                      std::move(footer).Height(62))
                   .Spacing(10));
}

}  // namespace dovra
