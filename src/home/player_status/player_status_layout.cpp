/*
 * Builds the widget tree of the status window: the portrait column on the left, and two tab pages,
 * life and norms, stacked on the right. While the tree is built, Into stores the nodes that later
 * code writes to in the panel's fields, so those fields are empty until Layout has run. The soul
 * grid gets no slots here, only a parent and a way to make them. The healing effect lies in the
 * same stack as the pages and stays hidden until it is played.
 */
#include "engine/ui/one_shot_effect.h"
#include "home/player_status/player_param_description.h"
#include "home/player_status/player_status.h"
#include "panels/list/tab_strip.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

namespace {

// Ten slots of 40 with no spacing take 400 of the page's 540.
constexpr int kSoulsInRow = 10;

// FIELD supplies both the reference and its name, which is why callers seem to pass one argument
// fewer. The caption takes the free width, so the values line up at the right edge.
Widget Fact(const std::string& icon, std::string caption, Ref<ui::Text>& value, const char* name) {
  return Row(Icon(icon, 30), Label(std::move(caption), kStrong).Grow(),
             Label("", kHeading, Align::End).Into(value, name).Width(120));
}

// A vessel, with a soul in it when it is filled.
Widget SoulSlot() {
  // Both icons share one centre, so the soul of 26 leaves 7 of the vessel of 40 visible on each
  // side.
  return Area(Icon("soul_vessel", 40).At(kCenter), Icon("soul", 26).At(kCenter).Named("soul"))
      .Size(40, 40)
      .Named("soulItem");
}

// Grows and fades over the life figures when a day of life comes back.
class LifeHealEffect : public ui::OneShotEffect {
 public:
  static constexpr float kLength = 1.5f;
  LifeHealEffect() : OneShotEffect(kLength) {}

  static Widget Build() {
    Widget effect = Icon("life", 120).At(kCenter);
    // The component sits on the very node it animates, so scaling and fading act on the whole
    // effect.
    auto* self = &effect.node().Add<LifeHealEffect>();
    self->icon_ = effect.node();
    return effect;
  }

 private:
  void Pose(float seconds) override {
    const float t = seconds / kLength;
    // Opacity climbs to 1 at t = 0.3 (0.45 s) and falls to 0 at t = 1; at t = 0.65 it is 1 - 0.35
    // / 0.7 = 0.5. Both branches give 1 at 0.3, so there is no jump.
    icon_->GetOrAdd<ui::Group>().SetAlpha(t < 0.3f ? t / 0.3f : 1 - (t - 0.3f) / 0.7f);
    // From 0.6 to 1.4, which takes the icon of 120 from 72 to 168.
    const float scale = 0.6f + 0.8f * t;
    icon_->SetScale({scale, scale});
  }

  Ref<Node> icon_;
};

}  // namespace

Widget PlayerStatus::Layout() {
  Widget portrait = Column(
      Plate(Widget().Size(250, 270).Into(FIELD(playerImageRect_))).Padding(8, 8),
      Label("", kCaption, Align::Center).Into(FIELD(playerIDText_)),
      NameLabel(kHeading, Align::Center).Into(FIELD(playerNameText_)),
      Label("", kStrong, Align::Center).Into(FIELD(playerKnighthoodText_)),
      Button("名前変更", Bind(this, &PlayerStatus::OnClick_ChangeName)).Into(FIELD(renameButton_)));

  // The two buttons share one node, actions_, so that they can be shown or hidden together.
  Widget life = Column(
      Inset(Column(Fact("trance", "世代", FIELD(generationText_)), Rule(),
                   Fact("life", "基本寿命", FIELD(baseLifeText_)), Rule(),
                   Fact("clock", "経過日数", FIELD(totalLifeText_)), Rule(),
                   Fact("heart", "残り寿命", FIELD(remnantLifeText_)), Rule(),
                   Row(Icon("soul_vessel", 30), Label("魂器", kStrong).Grow(),
                       Label("", kHeading, Align::End).Into(FIELD(soulNumText_)).Width(120)),
                   Grid(kSoulsInRow).Spacing(0).Into(FIELD(soulListRoot_)))
                .Spacing(4))
          .Padding(18, 10),
      Row(Button("寿命回復", Bind(this, &PlayerStatus::OnClick_RecoverLife)).Named("lifeButton"),
          Button("魂器補充", Bind(this, &PlayerStatus::OnClick_RecoverSoul)).Named("soulButton"))
          .Into(FIELD(actions_)));
  // Must follow the building of the life page, since soulListRoot_ is set only there.
  soulListManager_.SetParent(soulListRoot_);
  soulListManager_.SetChildPrefab(SoulSlot);

  std::vector<std::string> names(ParamNames.begin(), ParamNames.end());
  Widget norms =
      Area(Make<RadarChart>(names, Bind(this, &PlayerStatus::OnClick_SelectStandardParam), 230)
               .At(kCenter)
               .Into(FIELD(raderChart_)),
           Make<PlayerParamDescription>(Bind(this, &PlayerStatus::OnClick_ChangeStandardParam))
               .Into(FIELD(dscriptionView_)))
          .Size(540, 400);

  // The tab ids 0 and 1 are what OnClick_Tab receives. The norms start hidden, in step with
  // lifeMode_, which starts true.
  Widget pages = Column(Make<TabStrip>(Bind(this, &PlayerStatus::OnClick_Tab),
                                       TabStrip::Tabs{{0, "寿命"}, {1, "行動規範"}})
                            .Into(FIELD(tabs_)),
                        Stack(std::move(life).Into(FIELD(lifeTabMode_)),
                              std::move(norms).Hidden().Into(FIELD(standardTabMode_)),
                              LifeHealEffect::Build().Hidden().Into(FIELD(lifeHealEffect_))))
                     .Width(540);

  return Modal(Window("ステータス", Row(std::move(portrait).Width(280), std::move(pages))
                                        .Across(Placing::Start)
                                        .Spacing(20))
                   .Holding(CloseButton(Bind(this, &PlayerStatus::OnClick_ClosePanel))
                                .Named("closeStatus")))
      .Hidden();
}

}  // namespace dovra
