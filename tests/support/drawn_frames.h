#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "platform/picture.h"
#include "platform/texture.h"
#include "platform/window.h"

namespace dovra::platform {

// A triangle that covers far more than the canvas.
inline DrawList Cover(std::shared_ptr<Texture> texture, Rect clip) {
  DrawList list{.indices = {0, 1, 2}, .batches = {{texture, Blend::Normal, clip, {}, 0, 3, 0, 3}}};
  for (const Vec2 corner : {Vec2{-3000, -900}, Vec2{3000, -900}, Vec2{0, 3000}}) {
    list.vertices.push_back({corner, {255, 255, 255, 255}, {0.5f, 0.5f}});
  }
  return list;
}

// A plain square of `side` canvas units with its bottom left corner at `at`.
inline void AddSquare(DrawList& list, Vec2 at, float side, Pixel color) {
  const int first = static_cast<int>(list.vertices.size());
  for (const Vec2 corner : {Vec2{0, 0}, Vec2{side, 0}, Vec2{side, side}, Vec2{0, side}}) {
    list.vertices.push_back({at + corner, {color.r, color.g, color.b, color.a}, {}});
  }
  for (const int corner : {0, 1, 2, 0, 2, 3}) list.indices.push_back(corner);
  list.batches.push_back({.first_vertex = first,
                          .vertex_count = 4,
                          .first_index = static_cast<int>(list.indices.size()) - 6,
                          .index_count = 6});
}

// A texture over all of `area`, its top left corner at the top left.
inline void AddPicture(DrawList& list, std::shared_ptr<Texture> texture, const Rect& area) {
  const int first = static_cast<int>(list.vertices.size());
  const Vec2 corners[] = {area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
  const Vec2 uvs[] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  for (int i = 0; i < 4; ++i) list.vertices.push_back({corners[i], {255, 255, 255, 255}, uvs[i]});
  for (const int corner : {0, 1, 2, 0, 2, 3}) list.indices.push_back(corner);
  list.batches.push_back({.texture = std::move(texture),
                          .first_vertex = first,
                          .vertex_count = 4,
                          .first_index = static_cast<int>(list.indices.size()) - 6,
                          .index_count = 6});
}

// The list drawn whole in the open window, as a screenshot has it.
inline Bitmap Screenshot(const DrawList& list) {
  const std::string path = testing::TempDir() + "window_" + std::to_string(getpid()) + ".png";
  EXPECT_TRUE(window()->SaveScreenshot(list, path));
  std::ifstream file(path, std::ios::binary);
  std::string error;
  const Picture picture = Picture::Decode({std::istreambuf_iterator(file), {}}, error).value();
  std::remove(path.c_str());
  return picture.Raster({{}, picture.size()}, picture.size().x, picture.size().y);
}

// The pixels that differ, but for the last, which tells frames apart; all of them when the sizes
// differ.
inline int Differing(const Bitmap& shown, const Bitmap& expected) {
  if (shown.width != expected.width || shown.height != expected.height) {
    return int(shown.pixels.size());
  }
  int differing = 0;
  for (size_t p = 0; p + 1 < shown.pixels.size(); ++p) {
    differing += !(shown.pixels[p] == expected.pixels[p]);
  }
  return differing;
}

}  // namespace dovra::platform
