#include "documents/print_geometry.h"

#include <gtest/gtest.h>

namespace quillfen {
namespace {

// The main window's client area as captured.
constexpr int kCapturedWidth = 788;
constexpr int kCapturedHeight = 554;

TEST(PrintGeometryTest, PortraitPictureIsTwoThirdsOfThePageWideAndCentred) {
  const PrintPlacement p = PlacePrintedPicture(4800, 6600, false, kCapturedWidth, kCapturedHeight);
  EXPECT_EQ(p.width, 3240);
  EXPECT_EQ(p.left, 780);
  EXPECT_EQ(p.height, 3240 * 554 / 788);
  // Centring would put it at (6600 - 2277) / 2 = 2161, lower than the left
  // edge, so the header stands as far from the top as from the side.
  EXPECT_EQ(p.headerTop, 780);
  EXPECT_EQ(p.pictureTop, 780 + 6600 / 50);
}

TEST(PrintGeometryTest, LandscapePictureIsNineTwentiethsOfThePageWide) {
  const PrintPlacement p = PlacePrintedPicture(6600, 4800, true, kCapturedWidth, kCapturedHeight);
  EXPECT_EQ(p.width, 2970);
  EXPECT_EQ(p.left, (6600 - 2970) / 2);
  EXPECT_EQ(p.height, 2970 * 554 / 788);
  // Centred vertically: (4800 - 2088) / 2 = 1356 is above the left edge 1815.
  EXPECT_EQ(p.headerTop, (4800 - p.height) / 2);
  EXPECT_EQ(p.pictureTop, p.headerTop + 4800 / 50);
}

TEST(PrintGeometryTest, TopEdgeIsTheSmallerOfCentredAndLeft) {
  struct Case {
    int pageWidth, pageHeight;
    bool landscape;
  } cases[] = {{4800, 6600, false}, {4960, 7016, false}, {1000, 1600, false},
               {6600, 4800, true},  {7016, 4960, true},  {1000, 5000, false}};
  for (const Case& c : cases) {
    const PrintPlacement p = PlacePrintedPicture(c.pageWidth, c.pageHeight, c.landscape, kCapturedWidth,
                                                 kCapturedHeight);
    EXPECT_EQ(p.headerTop, std::min(p.left, (c.pageHeight - p.height) / 2)) << c.pageWidth << "x" << c.pageHeight;
    EXPECT_LE(p.pictureTop + p.height, c.pageHeight);
  }
}

TEST(PrintGeometryTest, APictureTooTallForThePageIsShrunkToFit) {
  // A long strip of a window on a short, wide page.
  const PrintPlacement p = PlacePrintedPicture(1000, 300, false, 100, 400);
  EXPECT_GE(p.headerTop, 0);
  EXPECT_LE(p.pictureTop + p.height, 300);
  EXPECT_GT(p.width, 0);
  EXPECT_EQ(p.left, (1000 - p.width) / 2);
}

TEST(PrintGeometryTest, NothingToPlaceGivesAnEmptyPlacement) {
  for (auto [pw, ph, cw, ch] : {std::tuple{0, 100, 10, 10}, {100, 0, 10, 10}, {100, 100, 0, 10}, {100, 100, 10, 0}}) {
    const PrintPlacement p = PlacePrintedPicture(pw, ph, false, cw, ch);
    EXPECT_EQ(p.width, 0);
    EXPECT_EQ(p.height, 0);
  }
}

TEST(PrintGeometryTest, HeaderIsCaptionAndDateWithTheirBlanks) {
  EXPECT_EQ(CaptureHeaderText("Quillfen", "12/12/2026"), "   Quillfen               12/12/2026");
}

}  // namespace
}  // namespace quillfen
