#pragma once

#include <benchmark/benchmark.h>

#include "engine/text/text_layout.h"
#include "engine/world.h"
#include "platform/texture.h"
#include "platform/window.h"
#include "stopwatch.h"

namespace dovra {

// Runs and draws frames of the current world, and times handing each finished draw list to SDL
// apart. `ratio` is the whole frame over that alone; `own_ms` is the frame without it.
inline void MeasureFrames(benchmark::State& state) {
  platform::DrawList list;
  const auto build = [&] {
    world().Step();
    world().Draw(list, platform::window()->pixels_per_unit());
  };
  const auto present = [&] { platform::window()->Present(list); };
  for (int warm_up = 0; warm_up < 10; ++warm_up) {
    build();
    present();
  }

  const long layouts = TextLayout::made_count();
  const long uploads = platform::Texture::upload_count();
  double own = 0;
  double sdl = 0;
  for (auto _ : state) {
    own += SecondsOf(build);
    sdl += SecondsOf(present);
  }
  state.counters["ratio"] = (own + sdl) / sdl;
  state.counters["own_ms"] = own * 1000 / state.iterations();
  state.counters["text_layouts"] = TextLayout::made_count() - layouts;
  state.counters["uploads"] = platform::Texture::upload_count() - uploads;
  state.counters["batches"] = list.batches.size();
}

}  // namespace dovra
