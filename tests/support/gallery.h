#pragma once

#include <fmt/core.h>

#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "skin/kit.h"

namespace dovra {

// Every widget of the kit in one window. It notes what its controls report.
struct Gallery : Component {
  Widget Layout() {
    using namespace skin;
    std::vector<Widget> rows;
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
    Widget others = Column(Inset(Scroll(Column(std::move(rows))).Into(FIELD(list_))).Grow(),
                           Plate(Row(Icon("zec"), Label("12,345", kLight), Gauge(kLeaf).Grow(),
                                     Badge(), Pill(Label("Lv 3", kGoldSmall)))),
                           Row(Money("zec", 2147483647), Money("vel_free", 0)),
                           Slider(Note<float>("slider")).Into(FIELD(slider_)));
    Widget buttons =
        Row(TileButton("meal", "ごはん"), MedalButton("status", "詳細", {}, 62),
            IconButton("settings"), SmallButton("並び順"), MenuButton("news", "お知らせ"),
            Button("使えない").Disabled(), PrimaryButton("決定", Note("ok")).Named("ok"));
    name_->on_value_changed.Add(Note<std::string>("change"));
    name_->on_end_edit.Add(Note<std::string>("end"));
    return Modal(
        Window("ウィジェット一覧", Column(Row(std::move(texts).Grow(), std::move(others).Grow())
                                              .Across(Placing::Stretch)
                                              .Spacing(24),
                                          std::move(buttons))
                                       .Width(940))
            .Holding(CloseButton()));
  }

  static Widget Money(const char* icon, int amount) {
    return Make<MoneyDisplay>(icon).Configure<MoneyDisplay>(
        [amount](MoneyDisplay& display) { display.SetAmount(amount); });
  }

  template <class... A>
  Callback<void(A...)> Note(std::string what) {
    return Bind(this, [=, this](A... value) {
      events.push_back((what + ... + fmt::format(" {}", value)));
    });
  }

  std::vector<std::string> events;
  Ref<ui::InputField> name_;
  Ref<ui::InputField> memo_;
  Ref<ui::ScrollView> list_;
  Ref<ui::Slider> slider_;
};

}  // namespace dovra
