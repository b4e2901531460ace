/*
 * Checks that Picture decodes SVG text, rasters a chosen region to a given pixel size, and refuses
 * bad data with an error text.
 */
#include "platform/picture.h"

#include <gtest/gtest.h>

namespace dovra::platform {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

TEST(Picture, RastersARegionAtAnySize) {
  std::string error;
  const auto picture = Picture::Decode(
      R"(<svg stroke-width="9" width="40" height="20" viewBox="10 0 20 10" data-border="1 2 3 4">
           <rect x="10" width="10" height="10" fill="red"/>
           <rect x="20" width="10" height="5" fill="blue"/></svg>)",
      error);
  ASSERT_TRUE(picture) << error;
  EXPECT_EQ(picture->size(), (Vec2{40, 20}));
  EXPECT_EQ(picture->border().right, 3);

  // The region runs from x 15 to 40 and y 0 to 20, so both axes get 4 pixels per unit. Red ends at
  // x 20, which is pixel (20 - 15) * 4 = 20, and blue ends at y 10, which is pixel 40.
  const Bitmap right = picture->Raster({{15, 0}, {40, 20}}, 100, 80);
  EXPECT_EQ(right.at(19, 79), kRed);
  EXPECT_EQ(right.at(20, 39), kBlue);
  EXPECT_EQ(right.at(99, 40), (Pixel{0, 0, 255, 0})) << "a clear edge has its neighbour's colour";
}

TEST(Picture, RefusesBrokenAndHugeData) {
  using namespace std::string_literals;
  // The s suffix keeps the zero bytes; a plain literal would end at the first one.
  const std::string png_header = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"s;
  // The first PNG claims 65536 pixels a side, the second ends after a size of 1 by 1. Borders of 5
  // and 5 do not fit into 9.
  for (const std::string& data : {
           ""s,
           "<svg"s,
           R"(<svg width="9" height="9"><path d="M0)"s,
           "<svg></svg>"s,
           R"(<svg width="1e9" height="9"/>)"s,
           R"(<svg width="nan" height="9"/>)"s,
           R"(<svg width="9" height="9" data-border="5 0 5 0"/>)"s,
           png_header + "\0\1\0\0\0\1\0\0"s,
           png_header + "\0\0\0\1\0\0\0\1"s,
       }) {
    std::string error;
    EXPECT_FALSE(Picture::Decode(data, error)) << data;
    EXPECT_NE(error, "");
  }
}

}  // namespace
}  // namespace dovra::platform
