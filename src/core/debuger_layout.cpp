/*
 * Builds the overlay's widget tree: a hidden panel with the build number, the clock and two
 * scrolling lists, and beside it the strip that toggles it.
 */
#include "core/debuger.h"
#include "engine/ui/scroll_view.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget Debuger::List::Layout(const char* name) {
  Widget content = Column().Spacing(4);
  // The node is taken before content is moved into the scroll view; List::Show later adds its rows
  // under it.
  rows.SetParent(content.node());
  rows.SetChildPrefab([] { return Paragraph("", kLightSmall); });
  return Plate(Scroll(std::move(content)).Into(scroll, name)).Width(0).Grow();
}

Widget Debuger::Layout() {
  const Action toggle = Bind(this, &Debuger::OnClick_TogleView);
  // The strip stays outside the hidden column, or nothing could be pressed to bring the panel
  // back.
  return Area(Column(Wash(kInk.WithAlpha(0.85f)).Blocking(),
                     Row(Label("", kGoldSmall).Into(FIELD(buildText_)), Spacer(),
                         Label("", kGoldSmall).Into(FIELD(gameTime_)),
                         IconButton("close", toggle, Cue::None, 44).Named("closeLog")),
                     Row(log_.Layout("logScrollRect"), errors_.Layout("errorScrollRect"))
                         .Across(Placing::Stretch)
                         .Grow())
                  .Padding(16, 12)
                  .Fill()
                  .Into(FIELD(dview_))
                  .Hidden(),
              Pressable(Widget().Size(40, 8), toggle, Cue::None).Named("toggleLog").At(kTop))
      .Fill()
      .InLayer(Layer::Effects, -1);
}

}  // namespace dovra
