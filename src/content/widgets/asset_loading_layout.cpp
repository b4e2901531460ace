/*
 * Builds the loading plate: a mascot beside a column with the headline and file count, the bar,
 * and the comment and percentage.
 */
#include "content/widgets/asset_loading.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

// Into fills the Refs that the other methods use without a null check, so the layout has to be
// built before InitLoading or any update is called. The two numbers have fixed widths, which keeps
// their changing text from shifting the growing labels beside them.
Widget AssetLoading::Layout() {
  return Plate(Row(Art("art/mascot").Size(120, 96),
                   Column(Row(Label("データを準備しています", kLightStrong).Grow(),
                              Label("", kLightStrong, Align::End)
                                  .Width(130)
                                  .Into(FIELD(loadAssetText_))),
                          Gauge(kEmber, 24).Into(FIELD(loadSlider_)),
                          Row(Label("", kGoldSmall).Grow().Into(FIELD(loadCommentText_)),
                              Label("", kLightSmall, Align::End)
                                  .Width(100)
                                  .Into(FIELD(loadProgressText_)))
                              .Height(26))
                       .Spacing(6)
                       .Along(Placing::Center)
                       .Grow()))
      .Width(720)
      .At(kBottom, 0, 132)
      .InLayer(Layer::Panels)
      .With<ui::Group>()
      // It lingers while it fades, and must not keep the player from trying again.
      .Configure<ui::Group>([](ui::Group& group) { group.SetBlocksRaycasts(false); });
}

}  // namespace dovra
