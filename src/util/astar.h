#pragma once

#include <vector>

namespace dovra::route {

// One cell of a grid.
struct Node {
  Node(int x, int y, int z) : x(x), y(y), z(z) {}
  virtual ~Node() = default;

  // Forgets the last search.
  virtual void Reset();
  // And unblocks the cell.
  virtual void Clear();
  void SetNode(int tx, int ty, int tz);

  Node* parentNode = nullptr;
  int x, y, z;
  float fStar = 0;
  bool invasion = false;  // blocked
};

// Finds walking routes over the bottom layer of a grid, in the four axis directions.
class Astar {
 public:
  // The nodes stay their owner's, in the order of Pos2ID. False, and the area stays as it was, when
  // their number does not match.
  bool SetArea(int width_x, int width_y, int width_z, std::vector<Node*> nodes);
  bool CheckArea() const { return !nodeList_.empty(); }
  // x runs fastest, then y, then z. The position is not checked.
  int Pos2ID(int x, int y, int z) const { return x + widthX_ * (y + z * widthY_); }

  static float Heuristics(const Node& from, const Node& to);

  // Fills `route` with the steps after `start`, up to `goal`. False, and `route` stays as it was,
  // when there is no way or finding it would take more than 100 expansions.
  bool FindRoute(Node& start, Node& goal, std::vector<Node*>& route);

 private:
  bool Search(Node& start, const Node& goal);
  void SortOpenList();
  void Expand(Node& from, const Node& goal);
  void ClearFindDate();
  void ClearNode();

  int widthX_ = 0;
  int widthY_ = 0;
  std::vector<Node*> nodeList_;
  std::vector<Node*> openList_;
  std::vector<Node*> closeList_;
};

}  // namespace dovra::route
