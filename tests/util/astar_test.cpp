/*
 * Checks the route search on mazes drawn as text. Maze turns the picture into cells, hands
 * pointers to them to the Astar and keeps the start and the goal, so a test only has to call Find
 * and look at the route. The tests cover the shape of a route, the state left in the cells, and
 * what happens when no route is found.
 */
#include "util/astar.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

namespace dovra::route {
namespace {

// A grid of two layers from a picture of the lower one: S is the start, G the goal, # a wall.
struct Maze {
  explicit Maze(const std::vector<std::string>& rows) {
    const int width = rows[0].size(), height = rows.size();
    // x runs fastest, then y, then z. With 7 columns and 3 rows, index 23 is x 2, y 0, z 1.
    for (int i = 0; i < width * height * 2; ++i) {
      Node& cell = cells.emplace_back(i % width, i / width % height, i / width / height);
      nodes.push_back(&cell);
      const char mark = cell.z == 0 ? rows[cell.y][cell.x] : '.';
      cell.invasion = mark == '#';
      if (mark == 'S') start = &cell;
      if (mark == 'G') goal = &cell;
    }
    EXPECT_TRUE(astar.SetArea(width, height, 2, nodes));
  }
  bool Find() { return astar.FindRoute(*start, *goal, route); }

  // A deque, because its elements stay where they are when more are added; nodes, start and goal
  // point into it.
  std::deque<Node> cells;
  std::vector<Node*> nodes, route;
  Node* start = nullptr;
  Node* goal = nullptr;
  Astar astar;
};

TEST(AstarTest, WalksRoundWallsOnAGridThatIsNotSquare) {
  Maze maze({"S.#...G",  //
             "..#.###",  //
             "......."});
  ASSERT_TRUE(maze.Find());
  // Five steps to the gap in the bottom row, two up and three right. The goal counts and the start
  // does not. Crossing the open upper layer would take only 8, so the route does not change
  // layers.
  EXPECT_EQ(maze.route.size(), 10u);
  const Node* at = maze.start;
  for (const Node* step : maze.route) {
    EXPECT_EQ(Astar::Heuristics(*std::exchange(at, step), *step), 1);
    EXPECT_FALSE(step->invasion);
  }
  EXPECT_EQ(at, maze.goal);
  for (const Node& cell : maze.cells) {
    // A search has to leave the cells as it found them, or its parents and costs would leak into
    // the next one.
    EXPECT_TRUE(!cell.parentNode && cell.fStar == 0);
    EXPECT_EQ(maze.nodes[maze.astar.Pos2ID(cell.x, cell.y, cell.z)], &cell);
  }

  // 7 x 3 x 3 needs 63 nodes and there are 42; the refusal leaves the earlier area usable.
  EXPECT_FALSE(maze.astar.SetArea(7, 3, 3, maze.nodes));
  EXPECT_TRUE(maze.astar.FindRoute(*maze.start, *maze.start, maze.route));
  EXPECT_TRUE(maze.route.empty());
}

TEST(AstarTest, AFailedSearchLeavesTheRouteAlone) {
  Maze maze({"S.#G", "...#"});
  maze.route = {maze.start};
  EXPECT_FALSE(maze.Find());
  EXPECT_EQ(maze.route.size(), 1u);
}

TEST(AstarTest, GivesUpAfterAHundredExpansions) {
  // The goal is 100 steps away here and 101 in the next line.
  EXPECT_TRUE(Maze({"S" + std::string(99, '.') + "G"}).Find());
  EXPECT_FALSE(Maze({"S" + std::string(100, '.') + "G"}).Find());
}

}  // namespace
}  // namespace dovra::route
