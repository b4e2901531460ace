/*
 * Builds the status window from two columns: header, picture and actions on the left, tabs and
 * their views on the right. Each part is made as a local widget and then moved into its parent,
 * while Into fills the fields that the panel's other methods rely on. The strengthen panel is
 * created here too and held over the window.
 */
#include "panels/monster_status/generic_monster_status_panel.h"
#include "panels/monster_status/generic_monster_strengthen_panel.h"
#include "panels/monster_status/monster_sub_views.h"
#include "skin/kit.h"
#include "util/simple_buttons.h"

namespace dovra {

using namespace skin;

Widget GenericMonsterStatusPanel::Layout() {
  using Self = GenericMonsterStatusPanel;
  // Takes the handler as a member pointer, so one lambda serves both tabs. The SimpleTextButton
  // added here is what SetTabView switches.
  const auto tab = [this](std::string caption, void (Self::*handler)()) {
    return SmallButton(std::move(caption), Bind(this, handler))
        .Width(180)
        .With<SimpleTextButton>(FrameSprite("tab_selected"));
  };
  Widget header = Column(Row(Picture(36, 36).Into(FIELD(monsterSymbolColor_)),
                             NameLabel(kHeading).Grow().Into(FIELD(monsterNameText_)))
                             .Spacing(8),
                         Row(Label("", kSmallStrong).Into(FIELD(monsterIDText_)),
                             Label("", kSmallStrong).Into(FIELD(monsterRankText_)), Spacer(),
                             Picture(96, 32).Into(FIELD(monsterRealityImage_)))
                             .Spacing(16))
                      .Spacing(4);
  // One node fills two fields: the group is used to fade the picture, and the node to show or hide
  // it and to hold the portrait.
  Widget picture = Inset(Area(Area()
                                  .Size(300, 300)
                                  .At(kCenter)
                                  .With<ui::Group>()
                                  .Into(FIELD(monsterStatusCanvasGroup_))
                                  .Into(FIELD(monsterStatusRect_))))
                       .Height(316);
  Widget actions = Row(SmallButton("お気に入り", Bind(this, &Self::OnClick_MonsterSetFavorite))
                           .Grow()
                           .With<SimpleSelectedButton>(FrameSprite("tab_selected"))
                           .Into(FIELD(monsterFavoriteButton_)),
                       SmallButton("拡大", Bind(this, &Self::OnClick_OpenMonsterStandView))
                           .Grow()
                           .Into(FIELD(monsterPreviewButton_)),
                       SmallButton("名前変更", Bind(this, &Self::OnClick_ChangeName))
                           .Grow()
                           .Into(FIELD(renameButton_)))
                       .Spacing(8)
                       .Height(64);
  // The three parts are moved from here and must not be used again below.
  Widget left = Column(std::move(header), std::move(picture), std::move(actions)).Width(400);
  Widget tabs = Row(tab("じょうたい", &Self::OnClick_StateTab).Into(FIELD(stateTab_)),
                    tab("パラメータ", &Self::OnClick_ParamTab).Into(FIELD(paramTab_)), Spacer())
                    .Spacing(8);
  // Both views occupy the same place, and SetTabView keeps just one of them active.
  Widget views = Stack(Make<MonsterSubStatusView>().Into(FIELD(statusView_)),
                       Make<MonsterSubParamView>(Bind(this, &Self::OnClick_AddParam),
                                                 Bind(this, &Self::OnClick_AddExp))
                           .Into(FIELD(paramView_)));
  Widget right = Column(std::move(tabs), std::move(views).Grow()).Spacing(8).Grow();
  // The left column's 400 and the spacing of 20 leave 580 of the 1000 for the right one, which
  // grows. The strengthen panel gets a reference to this panel so that it can call ReviewParam
  // when it closes.
  return Modal(Window("ステータス", Row(std::move(left), std::move(right))
                                        .Spacing(20)
                                        .Across(Placing::Stretch)
                                        .Size(1000, 480))
                   .Holding(CloseButton(Bind(this, &Self::OnClick_ClosePanel))
                                .Named("closeMonsterStatus")))
      .Holding(Make<GenericMonsterStrengthenPanel>(Ref<Self>(this))
                   .Into(FIELD(genericMonsterStrengthenPanel_)))
      .Hidden();
}

}  // namespace dovra
