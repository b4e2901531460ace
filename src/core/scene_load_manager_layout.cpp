/*
 * Builds the hidden loading cover and binds its group to loadingCanvas_, whose alpha the fades
 * drive.
 */
#include "core/scene_load_manager.h"
#include "skin/kit.h"

namespace dovra {

using namespace skin;

Widget SceneLoadManager::Layout() {
  Widget cover = Screen(Layer::Cover, Backdrop("art/loading"),
                        Column(Art("art/mascot"), CenteredLabel("読み込み中…", kTitle)).At(kCenter))
                     .With<ui::Group>()
                     .Into(FIELD(loadingCanvas_))
                     .Hidden();
  // FadeIn never lowers the alpha, so a cover left opaque here would skip its first fade.
  loadingCanvas_->SetAlpha(0);
  return Area(std::move(cover)).Fill();
}

}  // namespace dovra
