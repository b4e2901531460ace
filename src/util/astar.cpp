/*
 * Finds a route with an A* search. SetArea takes the cells, Search expands them by score, and
 * FindRoute follows the parents back from the goal. Scores and parents live in the nodes
 * themselves, so they are reset after each search, and two searches over the same nodes must not
 * overlap.
 */
#include "util/astar.h"

#include <algorithm>
#include <cmath>

#include "util/list_extensions.h"

namespace dovra::route {
namespace {

constexpr int kMaxExpansions = 100;
// The four neighbours, in the order in which they are tried.
constexpr int SEARCH_NUM = 4;
constexpr int SEARCH_X[SEARCH_NUM] = {0, 1, 0, -1};
constexpr int SEARCH_Y[SEARCH_NUM] = {-1, 0, 1, 0};

bool Holds(const std::vector<Node*>& list, const Node* node) {
  return std::ranges::find(list, node) != list.end();
}

}  // namespace

void Node::Reset() {
  parentNode = nullptr;
  fStar = 0;
}

void Node::Clear() {
  Reset();
  invasion = false;
}

void Node::SetNode(int tx, int ty, int tz) {
  x = tx;
  y = ty;
  z = tz;
  Reset();
}

bool Astar::SetArea(int width_x, int width_y, int width_z, std::vector<Node*> nodes) {
  // Tested first, since two negative widths would multiply to a plausible count: -2 * -3 * 1 = 6.
  if (std::min({width_x, width_y, width_z}) < 0) return false;
  if (nodes.size() != static_cast<size_t>(width_x) * width_y * width_z) return false;
  // An area of 5 x 4 x 0 has no nodes; a width of 0 makes Expand turn down every neighbour before
  // it indexes the list.
  widthX_ = nodes.empty() ? 0 : width_x;
  widthY_ = width_y;
  nodeList_ = std::move(nodes);
  return true;
}

float Astar::Heuristics(const Node& from, const Node& to) {
  return static_cast<float>(std::hypot(to.x - from.x, to.y - from.y));
}

bool Astar::FindRoute(Node& start, Node& goal, std::vector<Node*>& route) {
  const bool found = Search(start, goal);
  if (found) {
    route.clear();
    // Stops at the start, the one node on the way without a parent. When start and goal are the
    // same, the route is empty and still found.
    for (Node* step = &goal; step->parentNode; step = step->parentNode) route.push_back(step);
    std::ranges::reverse(route);
  }
  ClearFindDate();
  return found;
}

bool Astar::Search(Node& start, const Node& goal) {
  start.fStar = Heuristics(start, goal);
  openList_ = {&start};
  // Up to 101 rounds, so that the last can still recognise the goal after 100 expansions.
  for (int round = 0; round <= kMaxExpansions && !openList_.empty(); ++round) {
    SortOpenList();
    if (openList_.front() == &goal) return true;
    Expand(*closeList_.emplace_back(Shift(openList_)), goal);
  }
  return false;
}

// Scores less than 1 apart count as equal. That is no strict weak order, so std::sort won't do.
void Astar::SortOpenList() {
  for (size_t i = 1; i < openList_.size(); ++i) {
    // 6.0 lets a later 5.0 pass, but 5.9 does not, so among near equals the earlier entry goes
    // first.
    for (size_t j = i; j > 0 && openList_[j - 1]->fStar - openList_[j]->fStar >= 1; --j) {
      std::swap(openList_[j - 1], openList_[j]);
    }
  }
}

void Astar::Expand(Node& from, const Node& goal) {
  // The distance walked is not stored, but is the score less the estimate. From (0, 0) to (3, 0)
  // the start scores 3 and has walked 0; (1, 0) scores 0 + 2 + 1 = 3 and has walked 3 - 2 = 1.
  const float walked = from.fStar - Heuristics(from, goal);
  for (int i = 0; i < SEARCH_NUM; ++i) {
    const int x = from.x + SEARCH_X[i], y = from.y + SEARCH_Y[i];
    if (x < 0 || y < 0 || x >= widthX_ || y >= widthY_) continue;
    Node* const next = nodeList_[Pos2ID(x, y, 0)];
    if (!next || next->invasion) continue;

    const float score = walked + Heuristics(*next, goal) + Heuristics(from, *next);
    const bool open = Holds(openList_, next);
    // Being listed matters: a fresh node's score of 0 would otherwise look better than any route.
    if ((open || Holds(closeList_, next)) && next->fStar <= score) continue;
    next->fStar = score;
    next->parentNode = &from;
    if (open) continue;
    // A closed cell reached by a shorter way is opened again, to pass the gain on to its
    // neighbours.
    std::erase(closeList_, next);
    openList_.push_back(next);
  }
}

void Astar::ClearFindDate() {
  openList_.clear();
  closeList_.clear();
  ClearNode();
}

void Astar::ClearNode() {
  for (Node* node : nodeList_) {
    // Reset, not Clear, so that blocked cells stay blocked for the next search.
    if (node) node->Reset();
  }
}

}  // namespace dovra::route
