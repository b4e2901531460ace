#include "activities/exploration/exploration_conditions.h"
#include "engine/ui/scroll_view.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget ExplorationConditions::Layout() {
  const auto part = [](std::string caption, Ref<ui::Text>& text, const char* name,
                       Ref<ui::ScrollView>& scroll) {
    return Column(
               Label(std::move(caption), kCaption),
               Inset(Scroll(Paragraph("", kSmallStrong).Into(text, name)).Into(scroll)).Height(220))
        .Spacing(4)
        .Grow();
  };
  return Modal("おでかけ条件",
               Column(Row(part("条件", FIELD(paramText_), paramScrollRect_),
                          part("おでかけできないモンスター", FIELD(monsterListText_),
                               monsterListScrollRect_))
                          .Spacing(16)
                          .Across(Placing::Start),
                      Row(Button("閉じる", Bind(this, &SubPanelBase::Close), Cue::Cancel)
                              .Named("closeConditions")))
                   .Width(620))
      .Hidden();
}

}  // namespace dovra
