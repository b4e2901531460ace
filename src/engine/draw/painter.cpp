/*
 * Turns quads and triangles into vertices, indices and batches at the end of a draw list. Both
 * shapes go through BatchFor, which drops what is clipped away and otherwise extends the last
 * batch or opens a new one. A recording copies out what was added after its Start and can append
 * it to another list under the same sharing rule. MergeBatches then works on a whole list and
 * regroups its batches. Throughout, a batch's indices count from its own first vertex, so they
 * have to be shifted whenever vertices land behind others.
 */
#include "engine/draw/painter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace dovra {
namespace {

using platform::Batch;
using platform::Vertex;

// Also turns NaN into 0.
float Saturate(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

Vertex MakeVertex(Vec2 position, Color color, Vec2 uv) {
  // Adding a half rounds to the nearest step: 0.5 becomes 127.5 and then 128, where the bare cast
  // would give 127.
  const auto byte = [](float value) { return static_cast<uint8_t>(Saturate(value) * 255 + 0.5f); };
  return {position, {byte(color.r), byte(color.g), byte(color.b), byte(color.a)}, uv};
}

// The device refuses a whole batch for one point outside its texture.
Vec2 InsideTexture(Vec2 uv) { return {Saturate(uv.x), Saturate(uv.y)}; }

bool Encloses(const Rect& outer, const Rect& inner) {
  return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x &&
         outer.max.y >= inner.max.y;
}

Rect Union(const Rect& a, const Rect& b) {
  return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
          {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

// Two clips are as good as one when neither touches the shapes.
bool CanShare(const Batch& batch, const platform::Texture* texture, platform::Blend blend,
              const Rect& clip, const Rect& bounds) {
  // A shape at 10 to 20 may join a batch clipped to 0 to 100 although its own clip is 0 to 50,
  // because neither clip cuts it. Fills have a null texture and so share only with other fills.
  return batch.texture.get() == texture && batch.blend == blend &&
         (batch.clip == clip || (Encloses(batch.clip, bounds) && Encloses(clip, bounds)));
}

// The batch to which a shape with these corners in canvas space goes; null when it is clipped away.
Batch* BatchFor(const Painter& painter, const std::shared_ptr<platform::Texture>& texture,
                std::span<const Vec2> corners) {
  Rect bounds{corners[0], corners[0]};
  for (const Vec2 p : corners) {
    bounds.min = {std::min(bounds.min.x, p.x), std::min(bounds.min.y, p.y)};
    bounds.max = {std::max(bounds.max.x, p.x), std::max(bounds.max.y, p.y)};
  }
  const Rect& clip = painter.clip;
  // The comparisons are strict, so a shape that merely touches the clip's edge is dropped.
  const bool overlaps = bounds.max.x > clip.min.x && bounds.min.x < clip.max.x &&
                        bounds.max.y > clip.min.y && bounds.min.y < clip.max.y;
  if (!overlaps || clip.empty() || bounds.empty()) return nullptr;

  platform::DrawList& list = *painter.list;
  if (!list.batches.empty()) {
    // Only the last batch can grow, since its vertices and indices end where the list ends. The
    // caller must add its shape before asking for another batch, which may also move this one in
    // memory.
    Batch& last = list.batches.back();
    if (CanShare(last, texture.get(), painter.blend, clip, bounds)) {
      last.bounds = Union(last.bounds, bounds);
      return &last;
    }
  }
  return &list.batches.emplace_back(Batch{.texture = texture,
                                          .blend = painter.blend,
                                          .clip = clip,
                                          .bounds = bounds,
                                          .first_vertex = static_cast<int>(list.vertices.size()),
                                          .first_index = static_cast<int>(list.indices.size())});
}

bool Overlap(const Batch& a, const Batch& b) {
  // Bounds are trimmed to their clips first, so that hidden parts do not count as overlapping.
  const Rect shown = a.bounds.Intersect(a.clip).Intersect(b.bounds.Intersect(b.clip));
  return !shown.empty();
}

}  // namespace

void Painter::Quad(const std::shared_ptr<platform::Texture>& texture, const Rect& rect,
                   const Rect& uv, Color color) const {
  color = color * tint;
  if (color.a <= 0) return;
  // Top left, top right, bottom right, bottom left: local y grows upwards while the texture's y
  // grows downwards, and the uvs below follow the same order.
  const Vec2 corners[] = {transform.Apply({rect.min.x, rect.max.y}), transform.Apply(rect.max),
                          transform.Apply({rect.max.x, rect.min.y}), transform.Apply(rect.min)};
  Batch* const batch = BatchFor(*this, texture, corners);
  if (!batch) return;

  const Vec2 from = InsideTexture(uv.min);
  const Vec2 to = InsideTexture(uv.max);
  const Vec2 uvs[] = {from, {to.x, from.y}, to, {from.x, to.y}};
  Vertex vertex = MakeVertex({}, color, {});
  for (int i = 0; i < 4; ++i) {
    vertex.position = corners[i];
    vertex.uv = uvs[i];
    list->vertices.push_back(vertex);
  }
  // Relies on the count from before this quad: the second quad of a batch gets 4, 5, 6, 4, 6, 7.
  for (const int corner : {0, 1, 2, 0, 2, 3}) list->indices.push_back(batch->vertex_count + corner);
  batch->vertex_count += 4;
  batch->index_count += 6;
}

void Painter::Triangles(const std::shared_ptr<platform::Texture>& texture,
                        std::span<const MeshVertex> vertices) const {
  if (tint.a <= 0) return;
  // One or two vertices left over at the end are ignored.
  for (; vertices.size() >= 3; vertices = vertices.subspan(3)) {
    Vec2 corners[3];
    for (int i = 0; i < 3; ++i) corners[i] = transform.Apply(vertices[i].position);
    Batch* const batch = BatchFor(*this, texture, corners);
    // Each triangle is clipped by itself, so one outside does not end the rest.
    if (!batch) continue;
    for (int i = 0; i < 3; ++i) {
      list->vertices.push_back(
          MakeVertex(corners[i], vertices[i].color * tint, InsideTexture(vertices[i].uv)));
      list->indices.push_back(batch->vertex_count++);
    }
    batch->index_count += 3;
  }
}

void DrawRecording::Start(const platform::DrawList& list) {
  Clear();
  // These counts mark where the new shapes will begin, in the last batch and after it. Finish must
  // therefore get the same list, with nothing removed from it.
  batches_ = list.batches.size();
  last_vertices_ = batches_ ? list.batches.back().vertex_count : 0;
  last_indices_ = batches_ ? list.batches.back().index_count : 0;
}

void DrawRecording::Finish(const platform::DrawList& list) {
  const auto keep = [&](const Batch& batch, int from_vertex, int from_index, const Rect& bounds) {
    const int vertex_count = batch.vertex_count - from_vertex;
    const int index_count = batch.index_count - from_index;
    // Nothing was added to the joined batch, so its unset bounds are dropped here as well.
    if (index_count <= 0) return;
    parts_.push_back({batch.texture, batch.blend, batch.clip, bounds, vertex_count, index_count});
    const auto vertices = list.vertices.begin() + batch.first_vertex + from_vertex;
    vertices_.insert(vertices_.end(), vertices, vertices + vertex_count);
    for (int i = 0; i < index_count; ++i) {
      // Makes indices count from the part's own first vertex. If the batch had 8 vertices at
      // Start, a quad added later has 8, 9, 10, 8, 10, 11, which is kept as 0, 1, 2, 0, 2, 3.
      indices_.push_back(list.indices[batch.first_index + from_index + i] - from_vertex);
    }
  };
  if (batches_ > 0) {
    // The batch that was last holds earlier shapes too, so the bounds are those of the new ones.
    const Batch& joined = list.batches[batches_ - 1];
    const auto begin = list.vertices.begin() + joined.first_vertex;
    // Inside out, so that the union with the first vertex gives just that vertex.
    Rect bounds{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    for (auto vertex = begin + last_vertices_; vertex < begin + joined.vertex_count; ++vertex) {
      bounds = Union(bounds, {vertex->position, vertex->position});
    }
    keep(joined, last_vertices_, last_indices_, bounds);
  }
  for (size_t i = batches_; i < list.batches.size(); ++i) {
    keep(list.batches[i], 0, 0, list.batches[i].bounds);
  }
  finished_ = true;
}

void DrawRecording::Clear() {
  parts_.clear();
  vertices_.clear();
  indices_.clear();
  finished_ = false;
}

void DrawRecording::Replay(platform::DrawList& list) const {
  const platform::Vertex* vertex = vertices_.data();
  const int* index = indices_.data();
  for (const Part& part : parts_) {
    Batch* batch = list.batches.empty() ? nullptr : &list.batches.back();
    // Tested with the part's own bounds, so a recording may fall into fewer batches here than in
    // the list it came from.
    if (batch && CanShare(*batch, part.texture.get(), part.blend, part.clip, part.bounds)) {
      batch->bounds = Union(batch->bounds, part.bounds);
    } else {
      batch =
          &list.batches.emplace_back(Batch{.texture = part.texture,
                                           .blend = part.blend,
                                           .clip = part.clip,
                                           .bounds = part.bounds,
                                           .first_vertex = static_cast<int>(list.vertices.size()),
                                           .first_index = static_cast<int>(list.indices.size())});
    }
    list.vertices.insert(list.vertices.end(), vertex, vertex + part.vertex_count);
    for (const int* end = index + part.index_count; index < end; ++index) {
      // Shifts by the vertices already in the batch, so the count may only be raised after this
      // loop.
      list.indices.push_back(*index + batch->vertex_count);
    }
    vertex += part.vertex_count;
    batch->vertex_count += part.vertex_count;
    batch->index_count += part.index_count;
  }
}

void MergeBatches(platform::DrawList& list) {
  // Looking further back finds little more in a real screen, and costs time with every batch.
  constexpr size_t kLookBack = 64;
  // Kept from frame to frame, so that merging allocates nothing once the lists have grown.
  static thread_local std::vector<Batch> merged;
  static thread_local std::vector<size_t> into_of;  // for each batch
  static thread_local platform::DrawList out;
  merged.clear();
  into_of.clear();
  for (const Batch& batch : list.batches) {
    // This value, one past the end, means that no partner was found.
    size_t into = merged.size();
    for (size_t back = 1; back <= std::min(merged.size(), kLookBack); ++back) {
      const Batch& earlier = merged[merged.size() - back];
      // Tested before the overlap, because overlapping the batch it joins does no harm: its shapes
      // are added after those already there.
      if (CanShare(earlier, batch.texture.get(), batch.blend, batch.clip, batch.bounds)) {
        into = merged.size() - back;
        break;
      }
      // Going further back would draw this batch beneath something that it now covers.
      if (Overlap(earlier, batch)) break;
    }
    if (into == merged.size()) {
      merged.push_back(batch);
      // The counts start from zero because the lines below add every batch, the first included.
      merged.back().vertex_count = merged.back().index_count = 0;
    } else {
      merged[into].bounds = Union(merged[into].bounds, batch.bounds);
    }
    merged[into].vertex_count += batch.vertex_count;
    merged[into].index_count += batch.index_count;
    into_of.push_back(into);
  }
  // Nothing was joined, so the list is left as it stands. The copies are cleared since they hold
  // textures.
  if (merged.size() == list.batches.size()) return merged.clear();

  // Each merged batch's place in the new list, which its parts then fill in their order.
  int vertex_at = 0;
  int index_at = 0;
  for (Batch& batch : merged) {
    // Takes the running total as the start and moves it on: batches of 4 and 8 vertices start at 0
    // and 4.
    batch.first_vertex = std::exchange(vertex_at, vertex_at + batch.vertex_count);
    batch.first_index = std::exchange(index_at, index_at + batch.index_count);
    // From here on the counts tell how much has been filled in, and reach their totals again after
    // the last part.
    batch.vertex_count = batch.index_count = 0;
  }
  out.vertices.resize(vertex_at);
  out.indices.resize(index_at);
  for (size_t i = 0; i < list.batches.size(); ++i) {
    const Batch& part = list.batches[i];
    Batch& batch = merged[into_of[i]];
    std::copy_n(list.vertices.begin() + part.first_vertex, part.vertex_count,
                out.vertices.begin() + batch.first_vertex + batch.vertex_count);
    for (int index = 0; index < part.index_count; ++index) {
      // A part placed behind 4 vertices has its index 0 turned into 4.
      out.indices[batch.first_index + batch.index_count + index] =
          list.indices[part.first_index + index] + batch.vertex_count;
    }
    batch.vertex_count += part.vertex_count;
    batch.index_count += part.index_count;
  }
  // The old list ends up in `out`, whose vertex and index storage the next merge reuses.
  std::swap(out.batches, merged);
  std::swap(list, out);
  // What is left over holds textures, which must go when nothing draws them any more.
  out.batches.clear();
  merged.clear();
}

}  // namespace dovra
