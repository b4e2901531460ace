/*
 * Finds upright rectangles in a draw list, works out what the opaque ones hide, and splits a frame
 * into a part that stays the same and the rest. UprightQuads, Hides and SplitStill number the
 * triangles alike, batch by batch in drawing order, so their entries and the still flags fit
 * together. This needs index counts that are multiples of three. SplitStill marks on a grid where
 * the rest draws, because a still triangle drawn over it must go with the rest to keep the order.
 */
#include "platform/frame_parts.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/texture.h"

namespace dovra::platform {

// For an area from x 100 to 300 with u from 0 to 0.5, x 150 gives u 0.125. On a mirrored quad the
// result's min can be larger than its max. The area needs a width and a height, so UprightQuads
// leaves out flat ones.
Rect UprightQuad::UvOf(const Rect& part) const {
  const Vec2 size = area.size();
  const auto at = [&](Vec2 p) -> Vec2 {
    return {uv_at_min.x + (p.x - area.min.x) / size.x * (uv_at_max.x - uv_at_min.x),
            uv_at_min.y + (p.y - area.min.y) / size.y * (uv_at_max.y - uv_at_min.y)};
  };
  return {at(part.min), at(part.max)};
}

// The reverse of UvOf. Both u and v must change across the quad, or this divides by zero; Hides
// checks that first.
Rect UprightQuad::AreaOf(const Rect& uv) const {
  const Vec2 size = area.size();
  const auto at = [&](Vec2 p) -> Vec2 {
    return {area.min.x + (p.x - uv_at_min.x) / (uv_at_max.x - uv_at_min.x) * size.x,
            area.min.y + (p.y - uv_at_min.y) / (uv_at_max.y - uv_at_min.y) * size.y};
  };
  const Vec2 from = at(uv.min);
  const Vec2 to = at(uv.max);
  // A mirrored quad swaps the ends: with u from 1 to 0 over x 0 to 100, u 0.2 and 0.5 lie at x 80
  // and 50.
  return {{std::min(from.x, to.x), std::min(from.y, to.y)},
          {std::max(from.x, to.x), std::max(from.y, to.y)}};
}

std::vector<std::optional<UprightQuad>> UprightQuads(const DrawList& list) {
  std::vector<std::optional<UprightQuad>> quads;
  for (const Batch& batch : list.batches) {
    const size_t first = quads.size();
    quads.resize(first + batch.index_count / 3);
    for (int index = 0; index + 6 <= batch.index_count; index += 3) {
      const int* const corners = &list.indices[batch.first_index + index];
      // Takes two triangles as a quad only when their corners run a b c, a c d, such as 0 1 2 0 2
      // 3. Then a and c are opposite, and index 5 is the fourth corner. Pairs in another order
      // stay without a quad.
      if (corners[3] != corners[0] || corners[4] != corners[2]) continue;
      const Vertex* vertex[4];
      for (int i = 0; i < 4; ++i) {
        vertex[i] = &list.vertices[batch.first_vertex + corners[i < 3 ? i : 5]];
      }
      const Vertex& a = *vertex[0];
      const Vertex& c = *vertex[2];
      bool upright = true;
      bool opaque = true;
      for (const Vertex* v : vertex) {
        // Each corner must share its x and its y with a or c, and its uv must follow from them. A
        // turned or skewed picture fails, as the straight maps of UvOf and AreaOf would not fit
        // it.
        const bool on_x = v->position.x == a.position.x || v->position.x == c.position.x;
        const bool on_y = v->position.y == a.position.y || v->position.y == c.position.y;
        const bool same_u = v->position.x == a.position.x ? v->uv.x == a.uv.x : v->uv.x == c.uv.x;
        const bool same_v = v->position.y == a.position.y ? v->uv.y == a.uv.y : v->uv.y == c.uv.y;
        upright = upright && on_x && on_y && same_u && same_v;
        // This is the vertex colour alone; Hides asks the texture for its opaque part.
        opaque = opaque && v->color[3] == 255;
      }
      if (!upright || a.position.x == c.position.x || a.position.y == c.position.y) continue;
      // The corner a can be on any side, so each uv goes with its position: with a at x 300, u 0
      // and c at x 100, u 1, uv_at_min.x is 1 and uv_at_max.x is 0.
      const bool a_left = a.position.x < c.position.x;
      const bool a_low = a.position.y < c.position.y;
      const UprightQuad quad{
          .area = {{std::min(a.position.x, c.position.x), std::min(a.position.y, c.position.y)},
                   {std::max(a.position.x, c.position.x), std::max(a.position.y, c.position.y)}},
          .uv_at_min = {a_left ? a.uv.x : c.uv.x, a_low ? a.uv.y : c.uv.y},
          .uv_at_max = {a_left ? c.uv.x : a.uv.x, a_low ? c.uv.y : a.uv.y},
          .opaque_colour = opaque};
      const size_t triangle = first + index / 3;
      quads[triangle] = quads[triangle + 1] = quad;
      // Together with the loop's own step this passes the second triangle, so that it cannot start
      // another quad.
      index += 3;
    }
  }
  return quads;
}

std::vector<Rect> Hides(const DrawList& list, const std::vector<std::optional<UprightQuad>>& quads,
                        float margin) {
  std::vector<Rect> hides(quads.size());
  size_t triangle = 0;
  for (const Batch& batch : list.batches) {
    for (int index = 0; index < batch.index_count / 3; ++index, ++triangle) {
      const std::optional<UprightQuad>& quad = quads[triangle];
      if (batch.blend != Blend::Normal || !quad || !quad->opaque_colour) continue;
      Rect area = quad->area;
      if (batch.texture) {
        const Rect uv{quad->uv_at_min, quad->uv_at_max};
        if (uv.min.x == uv.max.x || uv.min.y == uv.max.y) continue;
        // The opaque part of the texture, where it lies on the canvas.
        const Rect part = batch.texture->OpaquePart(uv);
        if (part.empty()) continue;
        area = quad->AreaOf(part);
      }
      // The margin comes off before the clip, so an edge made by the clip stays put: x 0 to 100
      // with margin 1 and a clip from 20 gives 20 to 99.
      area = Rect{area.min + Vec2{margin, margin}, area.max - Vec2{margin, margin}}
                 .Intersect(batch.clip)
                 .Intersect(kCanvasRect);
      if (!area.empty()) hides[triangle] = area;
    }
  }
  return hides;
}

namespace {

// What the rest draws on, marked on a coarse grid of the canvas.
class CoveredCells {
 public:
  static constexpr float kSide = 16;
  // The extra column holds the part cell at the far edge: a width of 100 would need columns 0 to
  // 6.
  static constexpr int kColumns = int(kCanvasSize.x / kSide) + 1;
  static constexpr int kRows = int(kCanvasSize.y / kSide) + 1;

  // Cells, from the first to the last, inclusive.
  struct Span {
    int left, bottom, right, top;
    bool empty() const { return right < left || top < bottom; }
    int area() const { return empty() ? 0 : (right - left + 1) * (top - bottom + 1); }
  };

  // The bounds must be finite, as they are turned into int. A bound on a cell's edge counts the
  // next cell too: 0 to 32 from the canvas edge takes cells 0, 1 and 2.
  static Span Of(const Rect& bounds) {
    const auto cell = [](float at, float from, int count) {
      return std::clamp(int((at - from) / kSide), 0, count - 1);
    };
    return {cell(bounds.min.x, kCanvasRect.min.x, kColumns),
            cell(bounds.min.y, kCanvasRect.min.y, kRows),
            cell(bounds.max.x, kCanvasRect.min.x, kColumns),
            cell(bounds.max.y, kCanvasRect.min.y, kRows)};
  }
  static Rect Area(int column, int row) {
    const Vec2 corner = kCanvasRect.min + Vec2{column * kSide, row * kSide};
    return {corner, corner + Vec2{kSide, kSide}};
  }

  bool at(int column, int row) const { return covered_[row * kColumns + column]; }
  void Mark(int column, int row) { covered_[row * kColumns + column] = true; }

 private:
  std::vector<bool> covered_ = std::vector<bool>(kColumns * kRows);
};

// Adds a triangle to the list, in a batch of its own frame's batch `from` with that clip.
void Add(SplitFrame::Part& part, size_t from, const Batch& batch, const Rect& clip,
         const int* corners) {
  // Neighbouring triangles with the same source batch and clip share one batch. `from` grows along
  // with the batches, so from[i] tells the source of batch i.
  if (part.from.empty() || part.from.back() != from || !(part.list.batches.back().clip == clip)) {
    // The copy keeps first_vertex, from which the corners count, so they stay right while both
    // parts hold the whole vertex list.
    Batch added = batch;
    added.clip = clip;
    added.first_index = static_cast<int>(part.list.indices.size());
    added.index_count = 0;
    part.list.batches.push_back(added);
    part.from.push_back(from);
  }
  part.list.indices.insert(part.list.indices.end(), corners, corners + 3);
  part.list.batches.back().index_count += 3;
}

}  // namespace

// A changing triangle goes to the rest and marks its cells. A still one is kept if it draws over
// no marked cell, goes to the rest if too little would be left, and is otherwise cut by clips into
// pieces for both. Marks come from earlier triangles alone, so a still triangle under a changing
// one can be kept.
SplitFrame SplitStill(const DrawList& list, const std::vector<bool>& still,
                      const std::vector<std::optional<UprightQuad>>& quads) {
  // A still triangle that lies partly over the rest, such as a room's wall over a drifting cloud,
  // is kept apart but for that part, when what is left is at least this many cells.
  constexpr int kLeastKeptCells = 16;
  constexpr int kLeastKeptColumns = 4;
  using Span = CoveredCells::Span;
  CoveredCells covered;
  SplitFrame split;
  split.kept.list.vertices = split.rest.list.vertices = list.vertices;
  size_t triangle = 0;
  for (size_t b = 0; b < list.batches.size(); ++b) {
    const Batch& batch = list.batches[b];
    const Rect clip = batch.clip.Intersect(kCanvasRect);
    for (int index = 0; index + 3 <= batch.index_count; index += 3, ++triangle) {
      const int* const corners = &list.indices[batch.first_index + index];
      Rect bounds{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
      for (int corner = 0; corner < 3; ++corner) {
        const Vec2 p = list.vertices[batch.first_vertex + corners[corner]].position;
        bounds = {{std::min(bounds.min.x, p.x), std::min(bounds.min.y, p.y)},
                  {std::max(bounds.max.x, p.x), std::max(bounds.max.y, p.y)}};
      }
      bounds = bounds.Intersect(clip);
      // Must come before Of, which would clamp even empty bounds to real cells. The triangle is
      // passed on but marks nothing.
      if (bounds.max.x < bounds.min.x || bounds.max.y < bounds.min.y) {
        Add(split.rest, b, batch, batch.clip, corners);
        continue;
      }
      const Span cells = CoveredCells::Of(bounds);
      // A picture's clear parts, such as the corners of a room's floor, draw nothing, so what
      // lies there under or over them does not count.
      const std::optional<UprightQuad>& quad = quads[triangle];
      // Without an upright picture there is no telling which cells are clear, so the whole bounds
      // count as drawn.
      const auto draws_in = [&](int column, int row) {
        if (!quad || !batch.texture) return true;
        const Rect part = CoveredCells::Area(column, row).Intersect(bounds);
        return !batch.texture->IsClear(quad->UvOf(part));
      };
      const auto mark = [&](const Span& span) {
        for (int row = span.bottom; row <= span.top; ++row) {
          for (int column = span.left; column <= span.right; ++column) {
            if (draws_in(column, row)) covered.Mark(column, row);
          }
        }
      };
      if (!still[triangle]) {
        mark(cells);
        Add(split.rest, b, batch, batch.clip, corners);
        continue;
      }
      // In each row of cells, the columns where it lies over the rest. A part that is kept apart
      // beside them must be wide enough to be worth a batch of its own.
      constexpr int kNone = INT_MAX;
      std::vector<std::pair<int, int>> over(cells.top - cells.bottom + 1, {kNone, kNone});
      int kept_cells = cells.area();
      for (int row = cells.bottom; row <= cells.top; ++row) {
        auto& [first, last] = over[row - cells.bottom];
        for (int column = cells.left; column <= cells.right; ++column) {
          if (!covered.at(column, row) || !draws_in(column, row)) continue;
          if (first == kNone) first = column;
          last = column;
        }
        if (first == kNone) continue;
        // Each row has one range, gaps included: with columns 0 to 20 and marks at 6 and 10,
        // columns 6 to 10 go to the rest and 16 cells are kept. With the first mark at 3, fewer
        // than 4 columns would be left beside it, so the range starts at 0.
        if (first - cells.left < kLeastKeptColumns) first = cells.left;
        if (cells.right - last < kLeastKeptColumns) last = cells.right;
        kept_cells -= last - first + 1;
      }
      if (kept_cells == cells.area()) {
        Add(split.kept, b, batch, batch.clip, corners);
        continue;
      }
      if (kept_cells < kLeastKeptCells) {
        // The whole triangle is now in the rest, so later triangles must see all the cells it
        // draws in.
        mark(cells);
        Add(split.rest, b, batch, batch.clip, corners);
        continue;
      }
      // Rows alike go together. The parts meet on the edges of cells, and the outer edges stay
      // those of the batch.
      const auto x_at = [&](int column) {
        // The infinite ends drop out when cut with the batch's clip, so outer pieces keep its
        // exact edges.
        return column == cells.left   ? -INFINITY
               : column > cells.right ? INFINITY
                                      : CoveredCells::Area(column, 0).min.x;
      };
      const auto y_at = [&](int row) {
        return row == cells.bottom ? -INFINITY
               : row > cells.top   ? INFINITY
                                   : CoveredCells::Area(0, row).min.y;
      };
      for (int row = cells.bottom; row <= cells.top;) {
        const auto [first, last] = over[row - cells.bottom];
        int end = row + 1;
        while (end <= cells.top && over[end - cells.bottom] == over[row - cells.bottom]) ++end;
        // Each piece draws the same whole triangle and differs only in its clip. The range is
        // empty when the rest's columns reach the side.
        const auto piece = [&](SplitFrame::Part& part, int from_column, int to_column) {
          if (from_column > to_column) return;
          const Rect area{{x_at(from_column), y_at(row)}, {x_at(to_column + 1), y_at(end)}};
          Add(part, b, batch, batch.clip.Intersect(area), corners);
        };
        if (first == kNone) {
          piece(split.kept, cells.left, cells.right);
        } else {
          piece(split.kept, cells.left, first - 1);
          piece(split.rest, first, last);
          piece(split.kept, last + 1, cells.right);
          // Kept pieces stay unmarked, so that later still triangles over them can be kept too.
          mark({first, row, last, end - 1});
        }
        row = end;
      }
    }
  }
  return split;
}

}  // namespace dovra::platform
