#pragma once

#include "skin/kit.h"
#include "story/visual_novel_manager.h"
#include "story/visual_novel_scene.h"
#include "support/content_test.h"

namespace dovra {

// The story overlay with the sample content, over a screen that is one button.
class StoryTest : public ContentTest {
 protected:
  StoryTest() {
    Load(skin::Screen(Layer::Screen, skin::TapArea(Unowned([this] { ++game_taps_; }))), "Game");
    world_.RegisterScene(SceneLoadManager::SceneNameVisualNovel,
                         [] { return std::unique_ptr<Node>(Make<VisualNovelScene>()); });
    DownloadContent();
    Await(SceneLoadManager::LoadVisualNovel());
  }

  static Ref<VisualNovelManager> story() { return VisualNovelManager::instance(); }
  template <class T = Node>
  static Ref<T> Part(const char* name) {
    const Ref<Node> node = story()->node().parent()->Find(name);
    if constexpr (std::is_same_v<T, Node>) {
      return node;
    } else {
      return node->Get<T>();
    }
  }

  // Its end unloads the overlay, as the screens' callbacks do.
  void Start(const std::string& label) {
    story()->StartScenario(label, Unowned([this] {
                             ++ends_;
                             SceneLoadManager::UnLoadVisualNovel();
                           }));
  }
  // Plays a script of the test's own, with the opening's bundle.
  void Play(const std::string& script, const std::string& label = "Main") {
    Await(story()->LoadScenario("opening"));
    story()->SetScript(script);
    Start(label);
  }

  static bool Hidden() { return !story() || !Part("uiCanvas")->active(); }
  // What the box holds when the story next asks for a tap.
  std::string Page() {
    WaitUntil("a page", [&] { return CanTap("@mesButton"); });
    return Part<ui::Text>("mesText")->text();
  }
  std::string NextPage() {
    Tap("@mesButton");
    return Page();
  }

  int ends_ = 0;
  int game_taps_ = 0;
};

}  // namespace dovra
