#include "playtest/curve.h"

#include "level/game_manager.h"
#include "playtest/hint_watcher.h"
#include "playtest/lessons.h"
#include "playtest/level_player.h"

namespace {

constexpr int kTwoStarLevels = 6;
// The patient newcomer always knows the next order and taps each hint's thing the moment it shows. A person
// new to the game reads, looks and wonders: tried in a real window, levels 5 and 6 took 1.4 and 1.6 times as
// long. Past the first levels he knows the game, and gives more than one order at a time.
constexpr float kNewcomersPace = 1.5f;
// What new times leave beyond those that a try needs.
constexpr float kSpare = 0.1f;
constexpr int kRounding = 5;

int RoundUp(float seconds) { return static_cast<int>(std::ceil(seconds / kRounding) * kRounding); }

}  // namespace

levels::Times SolvedTimes(float threeStars) {
  // Two stars, one and the length of the bar are these shares of the three-star time.
  constexpr std::array kShares = {1.3f, 1.6f, 1.9f};
  return {RoundUp(threeStars), RoundUp(threeStars * kShares[0]), RoundUp(threeStars * kShares[1]),
          RoundUp(threeStars * kShares[2])};
}

int CarefulStars(int level) { return level <= kTwoStarLevels ? 2 : 1; }

float PlayCarefully(Player& player, int number, const levels::Source& source) {
  if (!HintWatcher::HintsOf(number).empty()) {
    PlayLesson(player, number, source, {}, Pace::Patient);
  } else {
    LevelPlayer level(player, number);
    level.pace = Pace::Patient;
    level.Begin();
    level.Win(source.walkthrough);
  }
  return GameManager::I().PassedTime();
}

std::string CurveFault(const levels::Times& times, float careful, int stars) {
  if (careful > static_cast<float>(times.oneStar))
    return fmt::format("a careful first try takes {:.0f} s, beyond the one-star time of {} s", careful,
                       times.oneStar);
  if (stars >= 2 && careful * kNewcomersPace > static_cast<float>(times.twoStars))
    return fmt::format(
        "a careful first try takes {:.0f} s, a person new to the game about {:.0f} s, beyond the "
        "two-star time of {} s",
        careful, careful * kNewcomersPace, times.twoStars);
  return "";
}

levels::Times CarefulTimes(const levels::Times& times, float careful, int stars) {
  // Above the shares of `solve`, a time was raised for a careful try before, and may come down again.
  const levels::Times solved = SolvedTimes(static_cast<float>(times.threeStars));
  const int two = std::min(times.twoStars, solved.twoStars), one = std::min(times.oneStar, solved.oneStar),
            total = std::min(times.total, solved.total);
  levels::Times tuned = times;
  tuned.twoStars = std::max(two, stars >= 2 ? RoundUp(careful * (kNewcomersPace + kSpare)) : 0);
  tuned.oneStar = std::max({one, RoundUp(careful * (1 + kSpare)), tuned.twoStars + one - two});
  tuned.total = std::max(total, tuned.oneStar + total - one);
  // The stars stand on the time bar at their times, and must not touch: `solve` leaves a little more.
  constexpr float kStarApart = 0.14f;
  for (int before = 0; before != tuned.total;) {
    before = tuned.total;
    const int apart = static_cast<int>(kStarApart * static_cast<float>(tuned.total)) / kRounding * kRounding;
    tuned.twoStars = std::max(tuned.twoStars, tuned.threeStars + apart);
    tuned.oneStar = std::max(tuned.oneStar, tuned.twoStars + apart);
    tuned.total = std::max(tuned.total, tuned.oneStar + apart);
  }
  return tuned;
}
