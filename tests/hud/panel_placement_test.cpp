/*
 * Checks two placement functions against tables of worked cases, with no scene or HUD behind them.
 * PlacePanel picks a side of a point and returns a position with the pivot that belongs there.
 * ClearOf returns how far a box must shift to be clear of others within an area.
 */
#include "hud/panel_placement.h"

namespace {

TEST(PanelPlacement, APanelStandsOnTheSideThatHasRoom) {
  const PanelOffsets offsets{.top = {0, 50}, .right = {40, 0}, .bottom = {0, -30}, .left = {-40, 0}};
  const struct {
    const char* what;
    Vec2 view, point;
    float bottomLimit;
    PanelPlace expected;
    float height = 0;
  } cases[] = {
      {"middle", {1600, 900}, {0, 0}, 0.15f, {{0, 50}, {0.5f, 0}}},
      {"right edge", {1600, 900}, {560, 0}, 0.15f, {{520, 0}, {1, 0.5f}}},
      {"left edge", {1600, 900}, {-560, 0}, 0.15f, {{-520, 0}, {0, 0.5f}}},
      {"top edge", {1600, 900}, {0, 310}, 0.15f, {{0, 280}, {0.5f, 1}}},
      {"low corner", {1600, 900}, {560, -342}, 0.15f, {{520, -292}, {1, 0}}},
      {"low corner, lower limit", {1600, 900}, {560, -342}, 0.1f, {{520, -342}, {1, 0.5f}}},
      {"narrow view", {800, 900}, {280, 0}, 0.15f, {{260, 0}, {1, 0.5f}}},
      {"large view", {3200, 1800}, {0, 0}, 0.15f, {{0, 100}, {0.5f, 0}}},
      // Below the HUD's band, 250 from the top: one that reaches into it goes below its object.
      {"short, under the band", {1600, 900}, {0, 100}, 0.15f, {{0, 150}, {0.5f, 0}}, 40},
      {"tall, under the band", {1600, 900}, {0, 100}, 0.15f, {{0, 70}, {0.5f, 1}}, 80},
  };
  // Offsets scale with the tighter side of the view against 1600 by 900, so a width of 800 halves
  // them. The low corner is 108 above the bottom: inside a limit of 0.15 (135), but outside 0.1
  // (90). The band starts at 200: from 100, offset 50 and height 40 reach 190 and fit, while
  // height 80 reaches 230 and goes below.
  for (const auto& test : cases) {
    const PanelPlace place =
        PlacePanel(test.point, offsets, test.view, test.bottomLimit, test.view.y / 2 - 250, test.height);
    EXPECT_EQ(place.position, test.expected.position) << test.what;
    EXPECT_EQ(place.pivot, test.expected.pivot) << test.what;
  }
}

// The box spans -20 to 20 and the wide one 0 to 60. With the gap of 10, down takes 30 and up takes
// 90. Sideways takes 260, and the left wins that tie.
TEST(PanelPlacement, ABoxMovesTheLeastThatLeavesTheOthersClear) {
  const Rect box{{-50, -20}, {50, 20}}, wide{{-200, 0}, {200, 60}}, below{{-200, -200}, {200, -10}};
  const Rect area{{-500, -300}, {500, 300}};
  const struct {
    const char* what;
    std::vector<Rect> taken;
    Rect area;
    Vec2 expected;
  } cases[] = {
      {"nothing in the way", {}, area, {0, 0}},
      {"the shorter way off, by the gap", {wide}, area, {0, -30}},
      {"the other way, where that is taken", {wide, below}, area, {0, 90}},
      {"the area keeps it from the shorter way", {wide}, {{-500, -25}, {500, 300}}, {0, 90}},
      {"round, where the area holds it at that height", {wide}, {{-500, -25}, {500, 25}}, {-260, 0}},
      {"into the area", {}, {{-500, -300}, {500, 0}}, {0, -20}},
      {"nowhere free: stays", {area}, area, {0, 0}},
  };
  for (const auto& test : cases)
    EXPECT_EQ(ClearOf(box, test.area, test.taken, 10), test.expected) << test.what;
}

}  // namespace
