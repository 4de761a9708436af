/*
 * Looks for a fast winning plan by simulated annealing. A first plan is built by rule; then copies
 * of the present plan are altered at random and played through in a Rehearsal, whose outcome
 * becomes a cost in seconds. A copy that is not too much worse replaces the present plan, while
 * the cheapest one seen is kept apart. Chance comes from one seeded generator, so an extra draw
 * anywhere shifts all the draws after it.
 */
#include "level_planner/search.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

#include "level_planner/rehearsal.h"

namespace planning {
namespace {

constexpr float kLongestPlay = 1800;
// In seconds: of two equally fast plans the one with fewer taps is better, and any win beats any loss.
constexpr float kCostOfTap = 0.1f, kCostOfShortfall = 1000;
// How much worse a plan may be and still be followed up, as a share of its time, at first and at last.
constexpr float kFirstHeat = 0.03f, kLastHeat = 0.001f;
constexpr int kBarTurns = 8, kMostKept = 12;

class Annealer {
 public:
  Annealer(const Puzzle& puzzle, uint64_t seed)
      : puzzle_(puzzle),
        count_(static_cast<int>(puzzle.sites.size())),
        roads_(puzzle.distances),
        dice_(seed) {
    for (int site = 0; site < count_; ++site) {
      if (site != puzzle.homes[kWorker]) OpenRoads(roads_, count_, site);
      if (!puzzle.sites[site].jobs.empty()) workable_.push_back(site);
    }
    for (int bar = 0; bar < kBars; ++bar)
      if (puzzle.bars[bar].used) bars_.push_back(bar);
  }

  Plan Run(int tries) {
    Plan present = Everything(), best = present;
    float presentCost = Cost(present, kLongestPlay), bestCost = presentCost;
    // With no workable site there is nothing to vary, and AnyOf would divide by zero.
    for (int attempt = 0; attempt < tries && !workable_.empty(); ++attempt) {
      Plan plan = present;
      do Vary(plan);
      while (Roll(3) == 0);
      const float heat = kFirstHeat * std::pow(kLastHeat / kFirstHeat,
                                               static_cast<float>(attempt) / static_cast<float>(tries));
      // Drawn before the play, so that it can also limit its length. An exponential draw lets a
      // plan worse by d pass with the chance exp(-d / mean): at a best cost of 200 and a heat of
      // 0.03 the mean is 6, and a plan 6 seconds worse passes about 37 times in 100. The cap keeps
      // the high cost of losses from widening the margin.
      const float bearable = presentCost + std::min(bestCost, kLongestPlay) * heat *
                                               std::exponential_distribution<float>()(dice_);
      const float cost = Cost(plan, std::min(bearable, kLongestPlay));
      if (cost > bearable) continue;
      present = std::move(plan);
      presentCost = cost;
      if (cost >= bestCost) continue;
      best = present;
      bestCost = cost;
    }
    return best;
  }

 private:
  int Roll(size_t sides) { return static_cast<int>(dice_() % sides); }
  int AnyOf(const std::vector<int>& items) { return items[Roll(items.size())]; }
  float FromCamp(int site) const { return roads_[puzzle_.homes[kWorker] * count_ + site]; }
  // True when passing by the site makes the way from the camp less than 1 longer, which leaves
  // room for rounding.
  bool IsOnTheWay(int site, int to) const {
    return FromCamp(site) + roads_[site * count_ + to] < FromCamp(to) + 1;
  }

  float Cost(const Plan& plan, float limit) const {
    Rehearsal rehearsal(puzzle_, plan);
    rehearsal.Run(limit);
    if (!rehearsal.Won()) return 2 * kLongestPlay + kCostOfShortfall * rehearsal.Shortfall();
    return rehearsal.Time() + kCostOfTap * static_cast<float>(rehearsal.StepCount());
  }

  // Every job that is done once, from the camp outwards, and second stages after all first ones.
  Plan Everything() {
    std::vector<std::pair<float, int>> jobs;
    constexpr float kStageDelay = 1500;
    for (const int site : workable_) {
      const Site& it = puzzle_.sites[site];
      const bool blocks = !it.opens.empty();
      const auto goal = it.Repeats() ? it.jobs.back().goal : kNone;
      // The repeating last job counts only as often as its goal still needs it: three jobs, the
      // last repeating with 4 left, give 3 - 1 + 4 = 6 entries.
      const int count =
          static_cast<int>(it.jobs.size()) - it.Repeats() + (goal == kNone ? 0 : puzzle_.goals[goal].left);
      // A site 400 away sorts its stages at 400, 1900 and 3400, but one that opens something keeps
      // them all at 400, so the way beyond it is cleared early.
      for (int stage = 0; stage < count; ++stage)
        jobs.emplace_back(FromCamp(site) + (blocks ? 0 : kStageDelay * static_cast<float>(stage)), site);
    }
    std::ranges::sort(jobs);
    Plan plan;
    for (const auto& [distance, site] : jobs) plan.sites.push_back(site);
    while (!bars_.empty() && plan.bars.size() < kBarTurns) plan.bars.push_back(AnyOf(bars_));
    return plan;
  }

  void Vary(Plan& plan) {
    std::vector<int>& sites = plan.sites;
    const int roll = Roll(100);
    if (roll < 15 || sites.empty()) return Insert(sites, AnyOf(workable_), Roll(sites.size() + 1));
    const int from = Roll(sites.size());
    const int site = sites[from];
    if (roll < 30) return void(sites.erase(sites.begin() + from));
    // Gives up a whole branch.
    if (roll < 34) return void(std::erase_if(sites, [&](int other) { return IsOnTheWay(site, other); }));
    // Gives 0 to 11, and 0 a little more than half the time.
    if (roll < 42) return void(plan.keep[Roll(kGoods)] = Roll(2) * Roll(kMostKept));
    if (roll < 44) return void(plan.buy[Roll(kGoods)] ^= true);
    // With fewer than two bars a swap changes nothing, so the roll falls through to a move.
    if (roll < 50 && bars_.size() > 1) return void(plan.bars[Roll(kBarTurns)] = AnyOf(bars_));
    constexpr int kNear = 4;
    sites.erase(sites.begin() + from);
    const int to = roll < 75 ? from + Roll(2 * kNear + 1) - kNear : Roll(sites.size() + 1);
    Insert(sites, site, std::clamp(to, 0, static_cast<int>(sites.size())));
  }

  // As a rule, whatever blocks the way there comes before it.
  void Insert(std::vector<int>& sites, int site, int place) {
    // One time in four the blockers are left alone, so that plans which break the rule are tried
    // too.
    if (Roll(4) > 0) {
      const auto blocks = [&](int other) {
        return other != site && !puzzle_.sites[other].opens.empty() && IsOnTheWay(other, site);
      };
      for (const int other : workable_)
        if (blocks(other) && std::ranges::count(sites, other) == 0)
          sites.insert(sites.end(), puzzle_.sites[other].jobs.size(), other);
      // Blockers behind the place move in front of it in their old order: X put at 1 in A C B D,
      // with B in its way, gives A B X C D. The place is an index because the insertions above may
      // reallocate.
      for (auto later = sites.begin() + place; later != sites.end(); ++later)
        if (blocks(*later)) std::rotate(sites.begin() + place++, later, later + 1);
    }
    sites.insert(sites.begin() + place, site);
  }

  const Puzzle& puzzle_;
  int count_;
  std::vector<float> roads_;  // with everything open
  std::vector<int> workable_, bars_;
  std::mt19937_64 dice_;
};

}  // namespace

Solution Search(const Puzzle& puzzle, int tries, uint64_t seed) {
  const Plan plan = Annealer(puzzle, seed).Run(tries);
  // The search keeps plans and costs but no steps, so the best plan is played again with the full
  // time.
  Rehearsal rehearsal(puzzle, plan);
  rehearsal.Run(kLongestPlay);
  return {rehearsal.Won(), rehearsal.Time(), rehearsal.Steps(), rehearsal.Won() ? "" : rehearsal.Obstacles()};
}

}  // namespace planning
