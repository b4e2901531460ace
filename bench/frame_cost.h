#pragma once

#include <benchmark/benchmark.h>

#include "engine/text/text_layout.h"
#include "engine/world.h"
#include "platform/texture.h"
#include "platform/window.h"
#include "stopwatch.h"

namespace dovra {

// Seconds of one frame: the game's own processor time, and that of all threads while it is shown.
struct FrameCost {
  double own = 0;
  double device = 0;
};

inline FrameCost TimeFrame(platform::DrawList& list) {
  const double own = CpuSecondsOf([&] {
    world().Step();
    world().Draw(list, platform::window()->pixels_per_unit());
  });
  const double device =
      CpuSecondsOf([&] { platform::window()->Present(list); }, CLOCK_PROCESS_CPUTIME_ID);
  return {own, device};
}

// Runs frames of the current world and shows them. `own_ms` is the game's own processor time of a
// frame, without the graphics device, and `device_ms` that of all threads while it is shown;
// `batches` those of a frame's draw list, and `drawn_batches` and `drawn_pixels` what the device
// was given on average, since still areas are not drawn again; `hidden_batches` those left out of
// an area where an opaque shape hides them.
inline void MeasureFrames(benchmark::State& state) {
  platform::DrawList list;
  for (int warm_up = 0; warm_up < 10; ++warm_up) TimeFrame(list);

  const long layouts = TextLayout::made_count();
  const long uploads = platform::Texture::upload_count();
  double own = 0;
  double device = 0;
  double batches = 0;
  double drawn_batches = 0;
  double drawn_pixels = 0;
  double areas = 0;
  double copied = 0;
  double still_pixels = 0;
  double hidden = 0;
  for (auto _ : state) {
    const FrameCost time = TimeFrame(list);
    own += time.own;
    device += time.device;
    batches += list.batches.size();
    drawn_batches += platform::window()->stats().batches;
    drawn_pixels += platform::window()->stats().pixels;
    areas += platform::window()->stats().areas;
    copied += platform::window()->stats().copied;
    still_pixels += platform::window()->stats().base_pixels;
    hidden += platform::window()->stats().hidden;
  }
  const double frames = state.iterations();
  state.counters["own_ms"] = own * 1000 / frames;
  state.counters["device_ms"] = device * 1000 / frames;
  state.counters["batches"] = batches / frames;
  state.counters["drawn_batches"] = drawn_batches / frames;
  state.counters["drawn_pixels"] = drawn_pixels / frames;
  state.counters["areas"] = areas / frames;
  state.counters["copied_areas"] = copied / frames;
  state.counters["still_pixels"] = still_pixels / frames;
  state.counters["hidden_batches"] = hidden / frames;
  state.counters["text_layouts"] = TextLayout::made_count() - layouts;
  state.counters["uploads"] = platform::Texture::upload_count() - uploads;
}

}  // namespace dovra
