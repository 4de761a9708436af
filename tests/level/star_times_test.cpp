#include "playtest/curve.h"

namespace {

std::array<int, 4> AsArray(const levels::Times& times) {
  return {times.threeStars, times.twoStars, times.oneStar, times.total};
}

}  // namespace

// Three stars stay the walkthrough's; the others rise only as far as a careful try needs, keep their order
// and distances, and come back down to what the walkthrough gives once the try is quicker again.
TEST(StarTimes, LeaveACarefulTryItsStars) {
  struct Case {
    levels::Times times;
    float careful;
    int stars;
    std::array<int, 4> tuned;
  };
  const Case cases[] = {
      {{195, 255, 315, 370}, 231, 1, {195, 255, 315, 370}},
      {{205, 265, 325, 385}, 420.6f, 1, {205, 275, 465, 535}},
      {{205, 270, 330, 390}, 264.7f, 2, {205, 425, 505, 585}},
      {{205, 425, 505, 585}, 100, 2, {205, 270, 330, 390}},
      {{200, 260, 320, 380}, 74, 2, {200, 260, 320, 380}},
      // The two-star time moves away from three stars, which would touch them on the bar.
      {{430, 560, 685, 815}, 1242.1f, 1, {430, 650, 1370, 1590}},
  };
  for (const Case& test : cases) {
    const levels::Times tuned = CarefulTimes(test.times, test.careful, test.stars);
    EXPECT_EQ(AsArray(tuned), test.tuned) << test.careful;
    EXPECT_EQ(CurveFault(tuned, test.careful, test.stars), "") << test.careful;
  }
}

TEST(StarTimes, AreTooShortForASlowerTry) {
  EXPECT_THAT(CurveFault({205, 265, 415, 525}, 420.6f, 1),
              testing::HasSubstr("beyond the one-star time of 415"));
  EXPECT_THAT(CurveFault({210, 290, 385, 445}, 198.9f, 2),
              testing::HasSubstr("beyond the two-star time of 290"));
  EXPECT_EQ(CurveFault({210, 290, 385, 445}, 198.9f, 1), "");
}
