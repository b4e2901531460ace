/*
 * Feeds raw SDL events to a reader and checks the few input events that come out. The reader keeps
 * state between calls, namely which fingers are down and whether the window is away, so the order
 * of the events is what each test is about.
 */
#include "platform/event_reader.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace dovra::platform {
namespace {

using testing::ElementsAre;
using testing::Field;
using Type = InputEvent::Type;

auto Is(Type type) { return Field(&InputEvent::type, type); }

class EventReaderTest : public testing::Test {
 protected:
  // The window is twice the canvas in size, yet positions must come out in canvas units.
  void Read(const SDL_Event& event) { reader_.Read(event, Viewport(kCanvasSize * 2), events_); }
  void Finger(Uint32 type, int id, float x) {
    Read({.tfinger = {.type = type, .fingerId = id, .x = x, .y = 0.25f}});
  }

  EventReader reader_;
  std::vector<InputEvent> events_;
};

TEST_F(EventReaderTest, TheFirstFingerPointsAndASecondPinches) {
  Finger(SDL_FINGERDOWN, 1, 0.25f);
  Finger(SDL_FINGERDOWN, 2, 0.5f);
  // The third finger adds no event, either here or when it moves.
  Finger(SDL_FINGERDOWN, 3, 0.9f);
  Finger(SDL_FINGERMOTION, 3, 0.8f);
  Finger(SDL_FINGERMOTION, 2, 0.75f);
  Finger(SDL_FINGERUP, 1, 0.25f);
  // After the first finger lifts, the second neither points nor pinches.
  Finger(SDL_FINGERMOTION, 2, 0.6f);
  Finger(SDL_FINGERUP, 2, 0.6f);
  ASSERT_THAT(events_, ElementsAre(Is(Type::PointerDown), Is(Type::Pinch), Is(Type::PointerUp)));
  EXPECT_EQ(events_[0].position, (Vec2{-284, 160}));
  EXPECT_EQ(events_[1].position, (Vec2{0, 160}));
  // The second finger goes from x 0 to 284 while the first stays at -284. Their distance grows
  // from 284 to 568, and the middle lands on 0.
  EXPECT_EQ(events_[1].amount, 284);
}

TEST_F(EventReaderTest, OnlyAMinimizedWindowComesBack) {
  // The first maximize is ignored. The one after the minimize brings the window back, so the
  // restore that follows adds nothing.
  for (const Uint8 change : {SDL_WINDOWEVENT_MAXIMIZED, SDL_WINDOWEVENT_MINIMIZED,
                             SDL_WINDOWEVENT_MAXIMIZED, SDL_WINDOWEVENT_RESTORED}) {
    Read({.window = {.type = SDL_WINDOWEVENT, .event = change}});
  }
  EXPECT_THAT(events_, ElementsAre(Is(Type::Background), Is(Type::Foreground)));
}

}  // namespace
}  // namespace dovra::platform
