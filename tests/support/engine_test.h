#pragma once

#include <gtest/gtest.h>

#include "drive/pilot.h"
#include "engine/ui/widget.h"
#include "engine/world.h"
#include "platform/window.h"
#include "support/test_device.h"

namespace dovra {

// An empty world on a virtual clock, with the pilot's Step, Run, Tap, Wait and Shot. An exception
// that reaches the engine fails the test.
class EngineTest : public testing::Test, public drive::Pilot {
 protected:
  using Pilot::Run;

  ~EngineTest() override { EXPECT_EQ(TakeExceptions(), std::vector<std::string>{}); }

  // Loads the widget as a scene of its own, and gives the widget's node.
  Node& Load(Widget widget, std::string scene = "Test") {
    Node& node = widget.node();
    world_.LoadScene(std::move(scene), std::move(widget));
    return node;
  }
  // A component on a new node in a scene of its own.
  template <class T, class... A>
  Ref<T> Spawn(A&&... args) {
    return Load(Widget().With<T>(std::forward<A>(args)...)).template Get<T>();
  }

  TestDevice device_;
  platform::Window window_{{.headless = true}};
  World world_;
};

}  // namespace dovra
