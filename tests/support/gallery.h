/*
 * Builds one window that shows the kit's widgets with sample content and records what they report.
 * Layout assembles two pages, of which one is active at a time, and lays three hidden sheets over
 * them: a timed effect, a radar chart and a conversation. While the widgets are built, Into stores
 * references to them in the fields, and the click handlers work on the gallery through these.
 * Reports from the controls end as lines of text in the events list, in the order in which they
 * happen.
 */
#pragma once

#include <fmt/core.h>

#include <array>

#include "engine/ui/input_field.h"
#include "engine/ui/one_shot_effect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "panels/list/chat_log.h"
#include "panels/list/tab_strip.h"
#include "platform/device.h"
#include "skin/kit.h"

namespace dovra {

// A word of praise that swells in over a dimmed screen, and fades.
class GalleryFlourish : public ui::OneShotEffect {
 public:
  static constexpr float kLength = 3;

  GalleryFlourish() : OneShotEffect(kLength) {}

  // Starts hidden; the gallery plays the effect by making the node active. Pose relies on the two
  // references that are filled in here.
  Widget Layout() {
    using namespace skin;
    return Area(
               Wash(kInk.WithAlpha(0.7f)).Into(FIELD(dim_)),
               Plate(CenteredLabel("モンスターたちが、眠っていた新しい力に目覚めました！", kBanner))
                   .Padding(40, 16)
                   .With<ui::Group>()
                   .At(kCenter)
                   .Into(FIELD(words_)))
        .Fill()
        .Hidden();
  }

 private:
  // Works out the whole look from the time alone. At 0.2 s, in is 0.5 and out is 1, so the words
  // have alpha 0.5 and scale 1.2. From 0.4 s to 2.5 s everything stands still at full strength. At
  // 2.75 s, out is 0.5 and the words are half faded, but their scale stays 1, since it follows
  // only in.
  void Pose(float seconds) override {
    const float in = std::min(seconds / 0.4f, 1.f),
                out = std::clamp((kLength - seconds) / 0.5f, 0.f, 1.f);
    // The factor is the alpha of the wash in Layout, so the dimming peaks at 0.7 and never hides
    // the screen completely.
    dim_->SetAlpha(0.7f * std::min(in, out));
    words_->SetAlpha(std::min(in, out));
    const float scale = 1.4f - 0.4f * in;
    words_->node().SetScale({scale, scale});
  }

  Ref<ui::Image> dim_;
  Ref<ui::Group> words_;
};

// A line of the gallery's conversation: the portrait, then the words, the other way round for the
// player's own.
struct GalleryLine : Component {
  Widget Layout() {
    using namespace skin;
    return Card(Row(Icon("monster", 48).Into(FIELD(face_)),
                    Column(Row(NameLabel(kSmallStrong).Into(FIELD(name_)).Grow(),
                               Label("", kFine).Into(FIELD(time_))),
                           PlayerParagraph(kSmall).Into(FIELD(words_)))
                        .Spacing(2)
                        .Grow())
                    .Across(Placing::Start));
  }
  // Fills the line that Layout left blank. Both sides are set for each value of mine, so a second
  // call on the same line can turn it round again.
  void SetLine(const std::string& name, const std::string& words, bool mine, int second) {
    using namespace skin;
    // The image on the line's own node is the card's frame, not the portrait.
    node().Get<ui::Image>()->SetSprite(FrameSprite(mine ? "card_selected" : "card"));
    // The row has two children, the portrait and the column of words. Index 1 puts the portrait
    // after the words, index 0 before them.
    face_->node().SetSiblingIndex(mine ? 1 : 0);
    name_->SetText(name);
    words_->SetText(words);
    // Second 75 gives 12:01:15. The minutes wrap at 60 while the hour stays 12.
    time_->SetText(fmt::format("12:{:02}:{:02}", second / 60 % 60, second % 60));
  }

  Ref<ui::Image> face_;
  Ref<ui::Text> name_;
  Ref<ui::Text> words_;
  Ref<ui::Text> time_;
};

// Every widget of the kit in one window, on two pages. It notes what its controls report.
struct Gallery : Component {
  // The order matters: FIELD references are empty until the widget expression that fills them has
  // run, so flourish_ can be used only after the statement that builds the window.
  Widget Layout() {
    using namespace skin;
    Widget gallery =
        Modal(Window("ウィジェット一覧", Stack(FirstPage().Into(FIELD(firstPage_)),
                                               SecondPage().Hidden().Into(FIELD(secondPage_)))
                                             .Width(940))
                  .Holding(SmallButton("次のページ", Bind(this, &Gallery::OnClick_Page))
                               .At(kTopLeft, 24, 16)
                               .Into(FIELD(pageCaption_)),
                           CloseButton()))
            .Holding(Make<GalleryFlourish>().Into(FIELD(flourish_)), ChartSheet(), ChatSheet());
    flourish_->on_played.Add(Bind(this, &Gallery::OnPlayed_Flourish));
    return gallery;
  }

  Widget FirstPage() {
    using namespace skin;
    std::vector<Widget> rows;
    // The number goes into both the label and the note, so a press on the third row reports "row
    // 3".
    for (int i = 1; i <= 12; ++i) {
      rows.push_back(
          Pressable(Card(Row(Icon("monster"), Label(fmt::format("{}番目のモンスター", i)))),
                    Note(fmt::format("row {}", i))));
    }
    Widget texts = Column(

        Paragraph(
            "魔界の片すみの小さな家で、<color=#FFCC00>モンスター</color>たちと暮らしましょう。"
            "「ごはん」を<size=30>忘れずに！</size>"),
        Label("長すぎる一行は、はみ出さずに小さくなって収まります。", kWarning), Rule(),
        TextField("なまえ").Into(FIELD(name_)), TextArea(2, "ひとこと").Into(FIELD(memo_)),
        Checkbox("お知らせを受け取る", Note<bool>("toggle")));
    // The two amounts are the largest 32-bit int and 0, the widest and the narrowest that a
    // display of amounts from 0 up has to fit.
    Widget others = Column(Inset(Scroll(Column(std::move(rows))).Into(FIELD(list_))).Grow(),
                           Plate(Row(Icon("zec"), Label("12,345", kLight), Gauge(kLeaf).Grow(),
                                     Badge(), Pill(Label("Lv 3", kGoldSmall)))),
                           Row(Money("zec", 2147483647), Money("vel_free", 0)),
                           Slider(Note<float>("slider")).Into(FIELD(slider_)));
    Widget buttons =
        Row(TileButton("meal", "ごはん"), MedalButton("status", "詳細", {}, 62),
            IconButton("settings"), SmallButton("並び順"), MenuButton("news", "お知らせ"),
            Button("使えない").Disabled(), PrimaryButton("決定", Note("ok")).Named("ok"));
    // The field's two events are noted under different words, which lets the list show each change
    // apart from the end of the editing.
    name_->on_value_changed.Add(Note<std::string>("change"));
    name_->on_end_edit.Add(Note<std::string>("end"));
    return Column(
        Row(std::move(texts).Grow(), std::move(others).Grow()).Across(Placing::Stretch).Spacing(24),
        std::move(buttons));
  }

  Widget SecondPage() {
    using namespace skin;
    const auto setting = [](std::string caption, Widget control) {
      return Row(Paragraph(std::move(caption), kSmallStrong).Grow(), std::move(control));
    };
    // The countdown gets its clock and its wording from outside: platform::Now gives the time and
    // TimeLeft turns the remainder into text.
    Widget fields = Column(
        Label("ひとこと（全角30文字、半角60文字まで）", kCaption),
        TextArea(2, "ひとことをどうぞ").Into(FIELD(comment_)),
        Row(TextArea(2).Into(FIELD(visitComment_)).Grow(),
            SmallButton("編集する", Bind(this, &Gallery::OnClick_Edit)).Into(FIELD(editCaption_))),
        Card(Row(Icon("clock", 40),
                 Column(Label("魔界の果てにある古い森の奥深くまで、おでかけ中です", kSmallStrong),
                        CountdownLabel(platform::Now, Bind(this, &Gallery::TimeLeft), kSmall)
                            .Into(FIELD(countdown_)))
                     .Spacing(0)
                     .Grow())),
        Row(Plate(ZoomArea(Area(Icon("monster", 56).At(kCenter),
                                Label("ひろげてね", kLightSmall).At(kCenter, 0, -38)),
                           {.scale = 1,
                            .pinch_range = {0.5f, 3},
                            .settled_range = {0.75f, 2},
                            .settle_seconds = 0.2f})
                      .Configure<ui::ZoomView>(
                          [](ui::ZoomView& zoom) { zoom.SetBounds({{-60, -20}, {60, 20}}); })
                      .Into(FIELD(zoom_))
                      .Fill())
                .Height(110)
                .Grow(),
            Steppers()),
        setting("郵便が届いたときに、通知でお知らせする",
                SteppedSlider({"オフ", "オン"}, Note<float>("switch"))
                    .Width(150)
                    .Into(FIELD(switch_))));
    Widget record =
        RecordCard(Area(Icon("monster").Fill()), NameLabel(kStrong).Into(FIELD(recordName_)),
                   RecordFacts(Label("Lv.99", kSmall), Label("ID.1024", kSmall),
                               Label("レアリティ UR", kSmall), Label("ランク 5", kSmall),
                               Label("魔力色 青", kSmall), Label("融合回数 12", kSmall)),
                   RecordNotes(Label("属性 まだ花開いていない、眠れる古の力", kSmall),
                               Label("探索スキル 古代遺跡に隠された抜け道を見つけ出す", kSmall),
                               Label("戦闘スキル 不明", kSmall)));
    // The smaller form of the record: no notes, a size of 64 and a badge held over the corner.
    Widget row = RecordCard(Area(Icon("monster").Fill()), Label("ちいさなスライム", kSmallStrong),
                            RecordFacts(Label("Lv.3", kFine), Label("ID.7", kFine),
                                        Label("レアリティ C", kFine), Label("ランク 1", kFine)),
                            {}, 64)
                     .Holding(Badge().At(kTopRight, 8, 8).Configure<ui::Text>([](ui::Text& number) {
                       number.SetText("1");
                     }));
    // The caption allows 30 full-width or 60 half-width characters, so a full-width one counts as
    // two. By that count the 29 characters of the text below take 58.
    comment_->SetByteLimit(60);
    comment_->SetText("魔界の片すみの小さな家で、モンスターたちと暮らしています。");
    // Added after the first text is set, so that filling the field cannot leave an event in the
    // list.
    comment_->on_value_changed.Add(Note<std::string>("comment"));
    visitComment_->SetText("遊びに来てくれてありがとう！ごはんをあげてね。");
    visitComment_->SetReadOnly(true);
    recordName_->SetText("ドヴラ・ルシフェリアス・ヴァン・デモニカ三世");
    countdown_->on_zero.Add(Note("zero"));
    // 5025 seconds are 1 hour, 23 minutes and 45 seconds, so all three numbers of TimeLeft have
    // something to show. The listener for zero is in place before the count begins.
    countdown_->CountTo(platform::Now() + TimeSpan::FromSeconds(5025));
    return Row(std::move(fields).Grow(),
               Column(std::move(record), std::move(row),
                      Column(Label("訪問した家で、住人のコメントを表示しておく時間", kSmallStrong),
                             SteppedSlider({"なし", "1秒", "3秒", "5秒"}, Note<float>("seconds"))
                                 .Into(FIELD(selector_)))
                          .Spacing(0),
                      Row(Button("演出を見る", Bind(this, &Gallery::OnClick_Flourish)),
                          Button("グラフを見る", Bind(this, &Gallery::OnClick_Chart)),
                          Button("会話を見る", Bind(this, &Gallery::OnClick_Chat))))
                   .Grow())
        .Across(Placing::Start)
        .Spacing(24);
  }

  // Two rows that share 5 points; the second takes 2 a step, at most twice.
  Widget Steppers() {
    using namespace skin;
    Widget steppers =
        Column(StepperRow(Label("かしこさのたね", kSmallStrong), 60).Into(FIELD(seed_)),
               StepperRow(Label("ちからのみ", kSmallStrong), 60).Into(FIELD(fruit_)))
            .Spacing(4)
            .With<StepperPool>()
            .Into(FIELD(points_));
    // Both rows have the same buttons, so they need names of their own to be told apart.
    seed_->plusButton->node().SetName("seedPlus");
    fruit_->plusButton->node().SetName("fruitPlus");
    fruit_->minusButton->node().SetName("fruitMinus");
    fruit_->Reset(2, 2);
    // Two steps of the second row use 4 of the 5 points and are reported as "left 3" and "left 1".
    // The last point is then too little for that row.
    points_->Share(5);
    // Called by hand because the listener is added only afterwards. The rows thus start with their
    // counts shown and without a "left" line in the events.
    ShowCounts();
    points_->on_change.Add(Bind(this, &Gallery::OnChange_Points));
    return steppers;
  }
  void ShowCounts() {
    for (const Ref<skin::Stepper>& stepper : {seed_, fruit_}) {
      stepper->numText->SetText(fmt::format("{}", stepper->count()));
    }
  }
  void OnChange_Points() {
    ShowCounts();
    events.push_back(fmt::format("left {}", points_->left()));
  }

  // A radar chart over the gallery, as the player's status shows the behaviour norms.
  Widget ChartSheet() {
    using namespace skin;
    // The six names fix the number of axes. OnClick_Chart and OnClick_Tilt pass six values, and
    // must change with the names.
    return Modal("行動規範",
                 Column(Make<skin::RadarChart>(
                            std::vector<std::string>{"おおざっぱ", "しんちょう", "あんぜん",
                                                     "きちょうめん", "いけいけ", "ぼうけん"},
                            Note<int>("axis"))
                            .Into(FIELD(chart_)),
                        Row(Button("値を変える", Bind(this, &Gallery::OnClick_Tilt)),
                            CancelButton("閉じる",
                                         Bind(this, [this] { chartSheet_->SetActive(false); }))))
                     .Width(620))
        .Hidden()
        .Into(FIELD(chartSheet_));
  }

  // Tabs down the side of a conversation, as the friends' panel has them.
  Widget ChatSheet() {
    using namespace skin;
    const TabStrip::Tabs tabs{{0, "フレンド"}, {1, "検索・申請"}, {2, "ブラックリスト"}};
    Widget sheet =
        Modal("なかま",
              Column(
                  Row(Make<TabStrip>(Note<int>("tab"), tabs, RowPool::Template{},
                                     TabStrip::Axis::Vertical)
                          .Width(180)
                          .Into(FIELD(sideTabs_)),
                      Inset(Make<ChatLog>(Bind(this, [] { return Make<GalleryLine>(); }))
                                .Into(FIELD(chat_)))
                          .Height(360)
                          .Grow())
                      .Across(Placing::Start)
                      .Spacing(40),
                  Row(Button("ひとこと送る", Bind(this, &Gallery::OnClick_Say)),
                      CancelButton("閉じる", Bind(this, [this] { chatSheet_->SetActive(false); }))))
                  .Width(860))
            .Hidden()
            .Into(FIELD(chatSheet_));
    sideTabs_->Select(0);
    // Has to come after the sheet is built, since OnClick_Say appends to chat_. The sixth line is
    // the first pair again, a time of 12:00:05 under it, and the first press of the button
    // continues with the second pair.
    for (int i = 0; i < 6; ++i) OnClick_Say();
    return sheet;
  }
  void OnClick_Chat() { chatSheet_->SetActive(true); }
  // The lines come round again, each time a second later.
  void OnClick_Say() {
    // An empty name marks the player's own line. The third pair has size and color tags in its
    // name and words, and its words say that nothing turns red: it shows whether a player's text
    // is kept as plain letters, unlike the Paragraph on the first page, whose tags are meant to
    // work.
    static constexpr std::array<std::pair<const char*, const char*>, 5> kLines{{
        {"ドヴラ・ルシフェリアス・ヴァン・デモニカ三世",
         "魔界の片すみの小さな家で、モンスターたちと暮らしています。よろしく"},
        {"", "こんにちは！"},
        {"<size=80>X</size>", "<color=#FF0000>赤</color>くならないよ"},
        {"ぷるぷる", "きのうのおでかけで、古い森の奥深くまで行ってきました"},
        {"", "ごはんをあげてね"},
    }};
    const auto& [name, words] = kLines[said_ % kLines.size()];
    // An empty string still has its terminating zero, so reading the first character is valid for
    // each name in the table.
    const bool mine = name[0] == 0;
    // said_ serves twice: its remainder by 5 picks the pair, and its full value is the line's time
    // in seconds.
    chat_->Append<GalleryLine>()->SetLine(mine ? "わたし" : name, words, mine, said_);
    ++said_;
  }

  void OnClick_Chart() {
    chartSheet_->SetActive(true);
    // Comes before the animation, so that the values from an earlier opening or from OnClick_Tilt
    // are not its starting point.
    chart_->Clear();
    chart_->AnimateTo({0.5f, 0.9f, 0.3f, 0.5f, 0.1f, 0.7f});
  }
  // Raises one axis to 1, drops the opposite one to 0 and leaves the others at 0.5. The first
  // press makes tilt_ 1 and gives 0.5, 1, 0.5, 0.5, 0, 0.5. Both remainders by 6 keep the indexes
  // inside the vector: with tilt_ at 4 the opposite axis is 1.
  void OnClick_Tilt() {
    tilt_ = (tilt_ + 1) % 6;
    std::vector<float> values(6, 0.5f);
    values[tilt_] = 1;
    values[(tilt_ + 3) % 6] = 0;
    chart_->AnimateTo(values);
  }

  // The page that is showing decides, so no separate page number has to be kept in step. The
  // caption names the page that the next press leads to.
  void OnClick_Page() {
    const bool first = !firstPage_->active();
    firstPage_->SetActive(first);
    secondPage_->SetActive(!first);
    pageCaption_->SetText(first ? "次のページ" : "前のページ");
  }
  void OnClick_Edit() {
    // Read before the switch: a field that was read-only is the one that is now to be edited, and
    // its button then offers to finish.
    const bool editing = visitComment_->read_only();
    visitComment_->SetReadOnly(!editing);
    visitComment_->Focus();
    editCaption_->SetText(editing ? "決定する" : "編集する");
  }
  void OnClick_Flourish() { flourish_->node().SetActive(true); }
  void OnPlayed_Flourish() {
    // Without this the node would stay active, and the next SetActive(true) from the button would
    // change nothing and play nothing.
    flourish_->node().SetActive(false);
    events.push_back("flourish");
  }
  std::string TimeLeft(TimeSpan left) {
    // The days are folded into the hours, so 1 day and 2 hours read as 26 hours.
    return fmt::format("帰ってくるまで、あと{}時間{:02}分{:02}秒", left.days() * 24 + left.hours(),
                       left.minutes(), left.seconds());
  }

  static Widget Money(const char* icon, int amount) {
    return Make<MoneyDisplay>(icon).Configure<MoneyDisplay>(
        [amount](MoneyDisplay& display) { display.SetAmount(amount); });
  }

  // Makes a listener for any number of values that fmt can print. The fold appends each value
  // after a space: Note<bool>("toggle") records "toggle true", and Note("ok"), which has no
  // values, just "ok". The word is captured by copy, because the listener runs long after this
  // call has returned.
  template <class... A>
  Callback<void(A...)> Note(std::string what) {
    return Bind(this, [=, this](A... value) {
      events.push_back((what + ... + fmt::format(" {}", value)));
    });
  }

  // The gallery only appends here and never clears the list, so whoever reads it sees everything
  // since the gallery was built.
  std::vector<std::string> events;
  Ref<ui::InputField> name_;
  Ref<ui::InputField> memo_;
  Ref<ui::ScrollView> list_;
  Ref<ui::ZoomView> zoom_;
  Ref<ui::Slider> slider_;
  Ref<Node> firstPage_;
  Ref<Node> secondPage_;
  Ref<ui::Text> pageCaption_;
  Ref<ui::InputField> comment_;
  Ref<ui::InputField> visitComment_;
  Ref<ui::Text> editCaption_;
  Ref<ui::Countdown> countdown_;
  Ref<ui::Slider> switch_;
  Ref<ui::Slider> selector_;
  Ref<ui::Text> recordName_;
  Ref<skin::Stepper> seed_;
  Ref<skin::Stepper> fruit_;
  Ref<skin::StepperPool> points_;
  Ref<GalleryFlourish> flourish_;
  Ref<Node> chartSheet_;
  Ref<skin::RadarChart> chart_;
  Ref<Node> chatSheet_;
  Ref<TabStrip> sideTabs_;
  Ref<ChatLog> chat_;
  int said_ = 0;
  int tilt_ = 0;
};

}  // namespace dovra
