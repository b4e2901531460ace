/*
 * Checks the order in which boxes on an isometric grid are drawn and the order in which a ray
 * meets them. Some tests hand bare boxes to DepthOrder; the others build nodes in an IsoWorld and
 * write down the names met while visiting graphics or casting a ray. Node names are single
 * letters, so an expected string such as "afmn" reads as a sequence, back to front for drawing and
 * nearest first for hits.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/iso/iso_world.h"
#include "engine/ui/graphic.h"
#include "engine/view.h"
#include "engine/world.h"

namespace dovra {
namespace {

using testing::ElementsAre;

// Takes a corner and a size: position (1, 0, 0) with size (1, 8, 1) ends at (2, 8, 1).
IsoBox Box(Vec3 position, Vec3 size) { return {position, position + size}; }

TEST(DepthOrder, PutsEachPairBackToFrontWhicheverComesFirst) {
  const struct {
    const char* what;
    IsoBox back, front;
  } kPairs[] = {
      {"behind the near end of a long box", Box({1, 0, 0}, {1, 1, 1}), Box({0, 0, 0}, {1, 8, 1})},
      {"before the far end of a long box", Box({0, 1, 0}, {8, 1, 1}), Box({7, 0, 0}, {1, 1, 1})},
      {"on a table's far corner", Box({0, 0, 0}, {3, 3, 1}), Box({2, 2, 1}, {1, 1, 1})},
      {"on a rug's far corner", Box({0, 0, 0}, {4, 4, 0}), Box({3, 3, 0}, {1, 1, 1})},
      {"a lifted rug", Box({0, 0, 0.2f}, {4, 4, 0}), Box({3, 3, 0}, {1, 1, 1})},
      {"a cloth on a table", Box({0, 0, 0}, {2, 2, 1}), Box({0, 0, 1}, {2, 2, 0})},
      {"walking through each other", Box({2.4f, 2, 0}, {1, 1, 1}), Box({2, 2, 0}, {1, 1, 1})},
  };
  for (const auto& [what, back, front] : kPairs) {
    // The result holds indices into the input, back first. Swapping the input must swap the
    // indices, so an order that merely follows the input fails one of the two checks.
    EXPECT_THAT(DepthOrder(std::vector{back, front}), ElementsAre(0, 1)) << what;
    EXPECT_THAT(DepthOrder(std::vector{front, back}), ElementsAre(1, 0)) << what;
  }
}

TEST(DepthOrder, KeepsEveryBoxOfARing) {
  const std::vector ring{Box({0, 1, 0}, {2, 1, 1}), Box({1, 0, 0}, {1, 1, 2}),
                         Box({0, 0, 1}, {1, 2, 1})};
  // Looks only at which indices come out: a box lost or listed twice fails, while any order
  // passes.
  EXPECT_THAT(DepthOrder(ring), testing::UnorderedElementsAre(0, 1, 2));
}

class IsoWorldTest : public testing::Test {
 protected:
  // Gives the node what each helper below looks for: a graphic for DrawingOrder and a collider for
  // HitsAt. The position is on the room's grid even when the parent is another object.
  IsoObject& Add(Node& parent, std::string name, Vec3 position, Vec3 size = {1, 1, 1}) {
    Node& node = parent.AddChild(std::move(name));
    node.Add<ui::Graphic>();
    node.Add<IsoBoxCollider>(size);
    IsoObject& object = node.Add<IsoObject>(size);
    object.SetPosition(position);
    return object;
  }

  std::string DrawingOrder() {
    std::string names;
    VisitGraphics({}, [&](ui::Graphic& graphic, auto&) { names += graphic.node().name(); });
    return names;
  }

  std::string HitsAt(Vec3 point, size_t room = 8) {
    std::vector<IsoHit> hits(room);
    // Goes from grid to canvas and back before casting, so both conversions are tested along with
    // the ray. The buffer is then cut to the number of hits returned.
    hits.resize(iso_.Raycast(RayFromIsoCamera(iso_.GridPointAt(iso_.CanvasPointOf(point))), hits));
    std::string names;
    for (const IsoHit& hit : hits) names += hit.collider->node().name();
    return names;
  }

  World world_;
  Node& room_ = world_.LoadScene("room", nullptr).AddChild("grid");
  IsoWorld& iso_ = room_.Add<IsoWorld>();
};

TEST_F(IsoWorldTest, PartsFollowTheirParentAndAreSortedOneByOne) {
  IsoObject& arch = Add(room_, "a", {1, 0, 0}, {3, 1, 2});
  // Takes the arch itself out of the sorting; it still carries its parts along when it moves.
  arch.SetEnabled(false);
  Add(arch.node(), "n", {1, 0, 0}, {1, 1, 2});
  IsoObject& far_post = Add(arch.node(), "f", {3, 0, 0}, {1, 1, 2});
  Add(room_, "m", {2, 0, 0});
  EXPECT_EQ(DrawingOrder(), "afmn");

  arch.SetPosition({1, 1, 0});
  // The arch moved by (0, 1, 0), which takes the post from (3, 0, 0) to (3, 1, 0).
  EXPECT_EQ(far_post.position(), (Vec3{3, 1, 0}));
  EXPECT_EQ(far_post.node().world_position(), (Vec2{96, 96}));
  // The posts now stand at y 1 and "m" still at y 0, nearer to the viewer, so it is drawn after
  // both.
  EXPECT_EQ(DrawingOrder(), "afnm");
}

TEST_F(IsoWorldTest, RaysHitNearestFirstThroughACamera) {
  Camera& camera = room_.parent()->AddChild("camera").Add<Camera>(160.f);
  camera.node().SetLocalPosition({30, 200});
  room_.Add<Canvas>(Layer::Room).SetCamera(camera);
  EXPECT_EQ(iso_.CanvasPointOf({1, 0, 1}), (Vec2{36, -256}));

  Add(room_, "r", {0, 0, 0}, {6, 6, 0});
  IsoObject& monster = Add(room_, "m", {4, 4, 0});
  Add(room_, "t", {2, 2, 0}, {1, 1, 3}).SetEnabled(false);
  EXPECT_EQ(HitsAt({4.5f, 4.5f, 0}), "tmr");
  // With room for two hits the farthest one, "r", is dropped.
  EXPECT_EQ(HitsAt({4.5f, 4.5f, 0}, 2), "tm");
  EXPECT_EQ(HitsAt({5.5f, 0.5f, 0}), "r");
  EXPECT_EQ(HitsAt({7, 0, 0}), "");
  // An inactive node is no longer hit, whereas "t", with just its IsoObject disabled, still is.
  monster.node().SetActive(false);
  EXPECT_EQ(HitsAt({4.5f, 4.5f, 0}), "tr");
}

}  // namespace
}  // namespace dovra
