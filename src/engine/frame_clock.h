#pragma once

namespace dovra {

inline constexpr int kFramesPerSecond = 30;

// The length of a frame in seconds. Every frame is as long as the next.
constexpr float DeltaTime() { return 1.f / kFramesPerSecond; }
// The frames and the seconds that the world has run.
long FrameCount();
double FrameTime();

}  // namespace dovra
