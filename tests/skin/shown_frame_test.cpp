#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "engine/ui/text.h"
#include "platform/picture.h"
#include "skin/kit.h"
#include "support/engine_test.h"

namespace dovra {
namespace {

// A window draws again only what changed, so every kind of change must reach the picture.
class ShownFrameTest : public EngineTest {
 protected:
  struct Parts {
    Ref<ui::Text> label;
    Ref<Node> icon;
    Ref<ui::Group> card;
  };

  Parts Build() {
    for (const char* scene : {"Test", "Cover"}) world_.UnloadScene(scene);
    Parts parts;
    Load(skin::Screen(Layer::Screen, skin::Wash(kBlack),
                      skin::Card(skin::Row(skin::Icon("zec", 40).Into(parts.icon),
                                           skin::Label("まおう").Into(parts.label)))
                          .With<ui::Group>()
                          .Into(parts.card)));
    // Something drawn over all that does not change.
    Load(skin::Screen(Layer::Cover, skin::Label("うえ").At(kTop, 0, -200)), "Cover");
    Step();
    return parts;
  }

  platform::DrawList Frame() {
    platform::DrawList list;
    world_.Draw(list, window_.pixels_per_unit());
    return list;
  }

  platform::Bitmap Screenshot(const platform::DrawList& list) {
    const std::string path = testing::TempDir() + "shown_" + std::to_string(getpid()) + ".png";
    EXPECT_TRUE(window_.SaveScreenshot(list, path));
    std::ifstream file(path, std::ios::binary);
    std::string error;
    const auto picture = platform::Picture::Decode({std::istreambuf_iterator(file), {}}, error);
    std::remove(path.c_str());
    return picture->Raster({{}, picture->size()}, picture->size().x, picture->size().y);
  }
};

TEST_F(ShownFrameTest, EveryChangeUnderAStillPictureShows) {
  const std::vector<std::pair<const char*, std::function<void(Parts&)>>> changes = {
      {"nothing", [](Parts&) {}},
      {"text", [](Parts& parts) { parts.label->SetText("ゆうしゃ"); }},
      {"tint", [](Parts& parts) { parts.label->SetColor(skin::kGold); }},
      {"alpha", [](Parts& parts) { parts.card->SetAlpha(0.5f); }},
      {"moved", [](Parts& parts) { parts.icon->SetAnchoredPosition({0, 12}); }},
      {"scaled", [](Parts& parts) { parts.icon->SetScale({1.5f, 1.5f}); }},
      {"hidden", [](Parts& parts) { parts.icon->SetActive(false); }},
  };
  // The same changes twice: once drawn whole, once shown frame after frame.
  std::vector<platform::Bitmap> whole;
  Parts parts = Build();
  for (const auto& [name, change] : changes) {
    change(parts);
    Step();
    whole.push_back(Screenshot(Frame()));
  }

  parts = Build();
  window_.Present(Frame());
  int copied = 0;  // areas that took what stayed still from where it was kept
  for (size_t i = 0; i < changes.size(); ++i) {
    SCOPED_TRACE(changes[i].first);
    changes[i].second(parts);
    Step();
    window_.Present(Frame());
    copied += window_.stats().copied;
    EXPECT_LT(window_.stats().pixels, 1136 * 640 / 4);
    EXPECT_EQ(window_.stats().areas == 0, i == 0);
    const platform::Bitmap shown = window_.Shown();
    int wrong = 0;
    for (int y = 0; y < shown.height; ++y) {
      for (int x = 0; x < shown.width; ++x) {
        // The last pixel tells frames apart.
        const bool marker = x == shown.width - 1 && y == shown.height - 1;
        wrong += !marker && !(shown.at(x, y) == whole[i].at(x, y));
      }
    }
    EXPECT_EQ(wrong, 0);
    // Long enough for what did not move to be kept apart.
    for (int frame = 0; frame < 40; ++frame) {
      Step();
      window_.Present(Frame());
    }
  }
  EXPECT_GT(copied, 0);
}

}  // namespace
}  // namespace dovra
