/*
 * Compares the triangles of a draw list with those of the last one and gives the areas where some
 * appeared or vanished. Triangles are paired by hash, confirmed with ==, and strictly in order.
 * Areas that an unchanged opaque quad covers are left out. The stored list, textures and ages are
 * replaced together at the end, because the ages are numbered by the stored list's triangles.
 */
#include "platform/frame_damage.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace dovra::platform {
namespace {

constexpr int kStillFrames = 30;

// Points into its list and batch, so it is valid only while those stay as they are. Equality looks
// at what is drawn and not at index values, so a triangle still matches after moving within the
// arrays.
struct Triangle {
  const DrawList* list;
  const Batch* batch;
  uint64_t texture;
  int first_index;  // of the list

  const Vertex& at(int corner) const {
    return list->vertices[batch->first_vertex + list->indices[first_index + corner]];
  }
  Rect Bounds() const {
    Rect bounds{at(0).position, at(0).position};
    for (int corner = 1; corner < 3; ++corner) {
      const Vec2 p = at(corner).position;
      bounds.min = {std::min(bounds.min.x, p.x), std::min(bounds.min.y, p.y)};
      bounds.max = {std::max(bounds.max.x, p.x), std::max(bounds.max.y, p.y)};
    }
    return bounds.Intersect(batch->clip).Intersect(kCanvasRect);
  }
  uint64_t Hash() const {
    uint64_t hash = texture * 0x9E3779B97F4A7C15u ^ static_cast<uint64_t>(batch->blend);
    const auto mix = [&](const void* data, size_t size) {
      hash = hash * 31 + std::hash<std::string_view>()({static_cast<const char*>(data), size});
    };
    mix(&batch->clip, sizeof(Rect));
    for (int corner = 0; corner < 3; ++corner) mix(&at(corner), sizeof(Vertex));
    return hash;
  }
  bool operator==(const Triangle& other) const {
    if (texture != other.texture || batch->blend != other.batch->blend ||
        !(batch->clip == other.batch->clip)) {
      return false;
    }
    for (int corner = 0; corner < 3; ++corner) {
      if (std::memcmp(&at(corner), &other.at(corner), sizeof(Vertex)) != 0) return false;
    }
    return true;
  }
};

std::vector<Triangle> TrianglesOf(const DrawList& list, const std::vector<uint64_t>& textures) {
  std::vector<Triangle> triangles;
  for (size_t i = 0; i < list.batches.size(); ++i) {
    const Batch& batch = list.batches[i];
    for (int index = 0; index + 3 <= batch.index_count; index += 3) {
      triangles.push_back({&list, &batch, textures[i], batch.first_index + index});
    }
  }
  return triangles;
}

// Neighbouring triangles of one shape make one area.
void AddArea(std::vector<Rect>& areas, const Rect& area) {
  if (area.empty()) return;
  // Looks at the last area alone, so the result depends on the drawing order, and areas in it may
  // overlap.
  if (!areas.empty() && !areas.back().Intersect(area).empty()) {
    Rect& last = areas.back();
    last = {{std::min(last.min.x, area.min.x), std::min(last.min.y, area.min.y)},
            {std::max(last.max.x, area.max.x), std::max(last.max.y, area.max.y)}};
  } else {
    areas.push_back(area);
  }
}

}  // namespace

std::vector<Rect> FrameDamage::Compare(const DrawList& list, std::vector<uint64_t> textures,
                                       const std::vector<Rect>& hides) {
  const std::vector<Triangle> before = TrianglesOf(last_, last_textures_);
  const std::vector<Triangle> now = TrianglesOf(list, textures);

  // Each new triangle takes the first equal one after the last that was taken.
  std::unordered_map<uint64_t, std::vector<size_t>> by_hash;
  for (size_t i = 0; i < before.size(); ++i) by_hash[before[i].Hash()].push_back(i);
  std::unordered_map<uint64_t, size_t> next;
  std::vector<bool> kept(before.size());
  std::vector<int> ages(now.size());
  std::vector<size_t> was(now.size(), SIZE_MAX);  // the triangle's place in the last frame
  size_t taken = 0;                               // one past the last that was taken
  // With A B C before and B A C now, B takes place 1, A finds nothing from place 2 on and counts
  // as new, and C takes place 2. The old A is not kept either, so both areas of A are looked at
  // below.
  for (size_t at = 0; at < now.size(); ++at) {
    const Triangle& triangle = now[at];
    const uint64_t hash = triangle.Hash();
    const auto found = by_hash.find(hash);
    if (found == by_hash.end()) continue;
    size_t& cursor = next[hash];
    const std::vector<size_t>& candidates = found->second;
    while (cursor < candidates.size() && candidates[cursor] < taken) ++cursor;
    // Equal hashes are no proof. A false candidate leaves the triangle counted as new, which may
    // report too much but misses no change.
    if (cursor < candidates.size() && before[candidates[cursor]] == triangle) {
      kept[candidates[cursor]] = true;
      // A new triangle has age 0, so it counts as still after kStillFrames unchanged frames. The
      // age stops there.
      ages[at] = std::min(last_ages_[candidates[cursor]] + 1, kStillFrames);
      was[at] = candidates[cursor];
      taken = candidates[cursor++] + 1;
    }
  }

  // Opaque quads that stayed the same, with their places in both frames.
  struct Cover {
    Rect area;
    size_t now;
    size_t before;
  };
  std::vector<Cover> covers;
  if (hides.size() == now.size()) {
    for (size_t at = 0; at + 1 < now.size(); ++at) {
      if (hides[at].empty() || !(hides[at] == hides[at + 1])) continue;
      // Both halves must be unchanged, or the quad itself could be what changed.
      if (was[at] != SIZE_MAX && was[at + 1] != SIZE_MAX)
        covers.push_back({hides[at], at, was[at]});
      ++at;
    }
  }
  // A cover counts only when it is drawn after the triangle and holds its whole visible area. `in`
  // picks the place to compare: in this frame for new triangles, in the last one for vanished
  // ones.
  const auto hidden = [&](const Rect& area, size_t place, size_t Cover::* in) {
    return std::ranges::any_of(covers, [&](const Cover& cover) {
      return cover.*in > place && cover.area.Intersect(area) == area;
    });
  };
  std::vector<Rect> areas;
  for (size_t at = 0; at < now.size(); ++at) {
    const Rect area = now[at].Bounds();
    if (was[at] == SIZE_MAX && !hidden(area, at, &Cover::now)) AddArea(areas, area);
  }
  for (size_t i = 0; i < before.size(); ++i) {
    const Rect area = before[i].Bounds();
    if (!kept[i] && !hidden(area, i, &Cover::before)) AddArea(areas, area);
  }

  still_.resize(now.size());
  for (size_t at = 0; at < now.size(); ++at) still_[at] = ages[at] >= kStillFrames;
  // Must come after the last use of `before`, whose triangles point into last_.
  last_ = list;
  last_textures_ = std::move(textures);
  last_ages_ = std::move(ages);
  return areas;
}

}  // namespace dovra::platform
