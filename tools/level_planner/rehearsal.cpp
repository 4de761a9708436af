/*
 * Plays a plan through on the sketch of a level, jumping from one event to the next instead of
 * ticking. Run starts a bonus when one is due, calls Decide until it gives no more orders, then
 * lets Pass move every clock to the next event. Decide works down the plan through Pursue, Reserve
 * and Supply, which call each other until TryOrder can send somebody. Pass hands those who are due
 * to Advance, which takes them through walking, waiting, working and the way home. Complete and
 * Deliver then change the goals, roads and stock that the next Decide reads.
 */
#include "level_planner/rehearsal.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace planning {
namespace {

using Kind = Site::Kind;

constexpr float kInstant = 1e-3f;
// A walk begins and ends beside its sites, not on them.
constexpr float kShortcut = 110, kShortestWalk = 40;
// Seconds that somebody stays on the spot after a job that gave nothing to carry; until then a new
// order starts from there.
constexpr float kRest = 2;
// The game will not keep the same time exactly, so a gain that depends on it must be this certain.
constexpr float kMargin = 3;
// How many orders a market may have open at once; other sites take one.
constexpr int kMarketOrders = 3;
constexpr int kLookAhead = 12;
// The first is also the room reserved in hands_, so pointers to hands stay good while others are
// added. The second ends a plan that goes on ordering without winning.
constexpr size_t kMostHands = 16, kMostSteps = 600;

bool Any(const Goods& goods) { return goods != Goods{}; }

void Add(Goods& to, const Goods& goods, int times = 1) {
  for (int good = 0; good < kGoods; ++good) to[good] += goods[good] * times;
}

// Raises only goods that are there at all: 2 food and no wood with 1 extra become 3 food and still
// no wood.
Goods Plus(Goods goods, int extra) {
  for (int& count : goods) count += count > 0 ? extra : 0;
  return goods;
}

std::string Text(const Goods& goods) {
  std::string text;
  for (int good = 0; good < kGoods; ++good)
    if (goods[good] > 0)
      text += fmt::format("{}{} {}", text.empty() ? "" : ", ", goods[good], kGoodNames[good]);
  return text.empty() ? "nothing" : text;
}

}  // namespace

// Only routes through the newly opened site can get shorter, so one pass is enough: with 100 to
// the site and 150 onward, an old 400 becomes 250. The site's own row is skipped and stays as it
// was while the others read it.
void OpenRoads(std::vector<float>& distances, int sites, int site) {
  const float* onward = &distances[site * sites];
  for (int from = 0; from < sites; ++from) {
    float* row = &distances[from * sites];
    const float there = row[site];
    if (there == kNever || from == site) continue;
    for (int to = 0; to < sites; ++to) row[to] = std::min(row[to], there + onward[to]);
  }
}

Rehearsal::Rehearsal(const Puzzle& puzzle, const Plan& plan)
    : puzzle_(puzzle),
      plan_(plan),
      todo_(plan.sites),
      distances_(puzzle.distances),
      homes_(puzzle.homes),
      stock_(puzzle.stock),
      workers_(puzzle.workers) {
  sites_.reserve(puzzle.sites.size());
  for (const Site& site : puzzle.sites) {
    const int index = static_cast<int>(sites_.size());
    sites_.push_back(
        {.wait = site.wait, .open = site.open, .lit = site.lit, .makes = site.makes, .period = site.period});
    if (site.wait > 0) timed_.push_back(index);
    // Only sites that can repeat their last job become sources; a single gain elsewhere is not
    // something Supply can count on. Such a site needs at least one job.
    if (!site.Repeats()) continue;
    const Goods& gain = site.jobs.back().gain;
    if (site.kind == Kind::Drop && site.wait == 0 && site.period > 0) sites_.back().lying = gain;
    for (int good = 0; good < kGoods; ++good)
      if (gain[good] > 0) sources_[good].push_back(index);
  }
  // Hands are passed by reference while more are taken on.
  hands_.reserve(kMostHands);
  // Heroes get their hands now, workers only when SpareHand first needs one.
  for (const Trade hero : {kJason, kVozer})
    if (homes_[hero] != kNone) hands_.push_back({.trade = hero});
  for (int bar = 0; bar < kBars; ++bar) bars_[bar].charge = puzzle.bars[bar].charge;
  for (const Goal& goal : puzzle.goals) goalsLeft_.push_back(goal.left);
}

void Rehearsal::Run(float limit) {
  while (!Won() && now_ <= limit && steps_.size() < kMostSteps) {
    // The bonus goes first, so that the orders after it can already use an extra worker.
    UseBar();
    while (Decide(false)) {
    }
    // With nothing to wait for, what is held back for one job must go to another.
    if (NextEvent() == kNever && !Decide(true)) return;
    // A step also ends when a bonus runs out, because the rates change there, and when a bar in
    // use fills up. Within one step all rates therefore stay the same.
    float next = NextEvent();
    for (int bar = 0; bar < kBars; ++bar) {
      const float toFill = puzzle_.bars[bar].cooldown - bars_[bar].charge;
      if (bars_[bar].left > 0)
        next = std::min(next, bars_[bar].left);
      else if (puzzle_.bars[bar].used && toFill > kInstant)
        next = std::min(next, toFill);
    }
    Pass(next);
  }
}

bool Rehearsal::Won() const {
  return std::ranges::all_of(goalsLeft_, [](int left) { return left <= 0; });
}

// Lower is better. An open goal costs 1 plus the share still missing, so 3 left of 4 cost 1.75,
// and each site in the dark or out of the workers' reach adds 0.05. Meeting a goal thus gains more
// than merely getting close to it.
float Rehearsal::Shortfall() const {
  float shortfall = 0;
  for (size_t i = 0; i < goalsLeft_.size(); ++i)
    if (goalsLeft_[i] > 0)
      shortfall += 1 + static_cast<float>(goalsLeft_[i]) / static_cast<float>(puzzle_.goals[i].left);
  for (int site = 0; site < std::ssize(sites_); ++site)
    if (Distance(homes_[kWorker], site) == kNever || !sites_[site].lit) shortfall += 0.05f;
  return shortfall;
}

// A bonus is stored as the complement of its index, so bar 0 is -1 and cannot be mistaken for site
// 0.
std::vector<std::string> Rehearsal::Steps() const {
  std::vector<std::string> steps;
  for (const int step : steps_) steps.push_back(step < 0 ? kBarSteps[~step] : puzzle_.sites[step].id);
  return steps;
}

std::string Rehearsal::Obstacles() const {
  std::string text = fmt::format("the best try ends with {} in stock", Text(stock_));
  for (size_t i = 0; i < goalsLeft_.size(); ++i) {
    if (goalsLeft_[i] <= 0) continue;
    const Goal& goal = puzzle_.goals[i];
    // A site that repeats counts as enough for the whole goal. Three plain jobs for a goal of 5
    // give 3, which no order of play can mend.
    int jobs = 0;
    for (const Site& site : puzzle_.sites)
      jobs +=
          static_cast<int>(std::ranges::count(site.jobs, i, &Job::goal)) * (site.Repeats() ? goal.left : 1);
    text += fmt::format(
        "\n  task {} lacks {}{}", goal.key, goalsLeft_[i],
        goal.good == kNone && jobs < goal.left ? ": too few things count for it (see `upgrades`)" : "");
  }
  // The first reason that holds is the one named, so a cost appears only when nothing else is in
  // the way. Sites out of reach are listed only if they count for a goal.
  for (int site = 0; site < std::ssize(sites_); ++site) {
    const Job* job = JobOf(site);
    if (!job || puzzle_.sites[site].kind == Kind::Drop) continue;
    const bool reached = Distance(homes_[kWorker], site) < kNever;
    if (!reached && job->goal == kNone) continue;
    const std::string why = !reached                ? "is out of reach"
                            : !sites_[site].lit     ? "is in the dark"
                            : !HasCrew(*job)        ? "needs a hero or more workers"
                            : !CanReach(site, *job) ? "is out of its hero's reach"
                            : !Burns(job->shrine)   ? "waits for its shrine"
                                                    : "costs " + Text(job->cost);
    text += fmt::format("\n  {} {}", puzzle_.sites[site].id, why);
  }
  return text;
}

// The stage is the number of jobs done, and `ahead` skips those already ordered. With two jobs,
// stage 1 and one ahead, a plain site gives null, which means finished, while a repeating one
// gives its last job again. The pointer leads to the puzzle's own job, so callers can compare it
// with the address of the last one.
const Job* Rehearsal::JobOf(int site, int ahead) const {
  const Site& it = puzzle_.sites[site];
  const size_t stage = sites_[site].stage + ahead;
  return stage < it.jobs.size() ? &it.jobs[stage] : it.Repeats() ? &it.jobs.back() : nullptr;
}

// Asks whether the crew exists, not whether it is free; SpareHand settles that. The extra worker
// of a bonus does not count here.
bool Rehearsal::HasCrew(const Job& job) const {
  return job.crew[kWorker] <= workers_ && (!job.crew[kJason] || homes_[kJason] != kNone) &&
         (!job.crew[kVozer] || homes_[kVozer] != kNone);
}

bool Rehearsal::CanReach(int site, const Job& job) const {
  for (int trade = 0; trade < kTrades; ++trade)
    if (job.crew[trade] && (homes_[trade] == kNone || Distance(homes_[trade], site) == kNever)) return false;
  return sites_[site].lit;
}

// One who returns with a load has to deliver it first.
bool Rehearsal::IsSpare(const Hand& hand) {
  return hand.phase == Phase::Home || hand.phase == Phase::Resting ||
         (hand.phase == Phase::Returning && !hand.loaded);
}

// One who is out and about goes before one who is at home.
Rehearsal::Hand* Rehearsal::SpareHand(Trade trade) {
  Hand* spare = nullptr;
  int busy = 0;
  for (Hand& hand : hands_) {
    if (hand.trade != trade) continue;
    if (!IsSpare(hand))
      ++busy;
    else if (!spare || spare->phase == Phase::Home)
      spare = &hand;
  }
  if (spare && spare->phase != Phase::Home) return spare;
  if (trade != kWorker) return spare;
  // Only busy hands count against the limit: with two workers and the bonus running, a third can
  // leave while two are busy. Adding workers stops one short of the reserve, which leaves room for
  // the hero that a trap frees.
  if (busy >= workers_ + Runs(kWorkerBar) || hands_.size() + 1 >= kMostHands) return nullptr;
  return spare ? spare : &hands_.emplace_back();
}

float Rehearsal::WalkTime(const Hand& hand, int site) const {
  const int home = homes_[hand.trade];
  float distance = Distance(hand.phase == Phase::Home ? home : hand.place, site);
  if (hand.phase == Phase::Returning) {
    // It turns off its way home at the fork, or goes back to it.
    const float way = Distance(hand.place, home);
    // The fork is where the ways from `place` to home and to the site part. Say home is 300 away,
    // the site 200, and the two are 300 apart: the fork lies at 100. With 150 of the way home
    // left, 150 are walked, so it is 50 back to the fork and 100 on, 150 in all.
    const float fork = (way + distance - Distance(home, site)) / 2;
    distance += std::abs(way - hand.left * puzzle_.speed - fork) - fork;
  }
  return std::max(distance - kShortcut, kShortestWalk) / puzzle_.speed;
}

// Gives the most pressing order that can be given, if any. Each job that has to wait holds back its cost from
// those after it.
bool Rehearsal::Decide(bool desperate) {
  // The rest of a crew goes before any new order. It needs no tap and no payment, since TryOrder
  // has seen to both.
  if (Hand* hand = shortBy_ > 0 ? SpareHand(kWorker) : nullptr) {
    --shortBy_;
    Send(*hand, shortSite_, shortSite_);
    return true;
  }
  if (!SpareHand(kWorker) && !SpareHand(kJason) && !SpareHand(kVozer)) return false;
  desperate_ = desperate;
  reserved_ = {};
  sought_ = {};
  // With every bit set in `wanted`, Reserve fetches nothing further, so this takes only what can
  // be had directly.
  for (int good = 0; good < kGoods; ++good)
    if (stock_[good] + coming_[good] < plan_.keep[good] && Supply(good, ~0)) return true;

  // The jobs may look for the same goods again, but what was held back above stays held back.
  sought_ = {};
  // Drops entries for which no job is left beyond those already ordered.
  std::erase_if(todo_, [this](int site) { return !JobOf(site, sites_[site].orders); });
  for (const int site : todo_) sites_[site].queued = 0;
  for (auto entry = todo_.begin(); entry != todo_.end() && (desperate || entry - todo_.begin() < kLookAhead);
       ++entry) {
    SiteState& state = sites_[*entry];
    const size_t steps = steps_.size();
    const int ahead = state.queued++;
    // Only a site's first entry can be ordered now, and only if the site is idle or a market.
    // Later entries just hold back the cost of the job they will come to.
    if (ahead == 0 && (state.orders == 0 || puzzle_.sites[*entry].kind == Kind::Market)) {
      if (!Pursue(*entry, 0)) continue;
      // Pursue also succeeds when it ordered something that merely helps, so the entry goes only
      // if its own site is among the new steps. Erasing spoils the iterator, hence the return
      // right after.
      if (std::find(steps_.begin() + static_cast<int>(steps), steps_.end(), *entry) != steps_.end())
        todo_.erase(entry);
      return true;
    }
    if (const Job* job = JobOf(*entry, ahead + state.orders); job && Reserve(job->cost, 0)) return true;
  }
  // Goods that a goal wants in stock come on top of all costs held back so far: 20 wood for jobs
  // and a goal of 30 call for 50.
  for (size_t i = 0; i < goalsLeft_.size(); ++i) {
    const Goal& goal = puzzle_.goals[i];
    if (goal.good == kNone || goalsLeft_[i] <= 0) continue;
    Goods amount{};
    amount[goal.good] = goal.left;
    if (Reserve(amount, 0)) return true;
  }
  return false;
}

// Orders a site's job, or something that helps towards it. `wanted` has a bit for each good that this is
// meant to bring, which ends the circles that markets can make.
bool Rehearsal::Pursue(int site, int wanted) {
  // The site must still have a job; callers check this first.
  const Job& job = *JobOf(site);
  const SiteState& state = sites_[site];
  const Site& it = puzzle_.sites[site];
  if (state.orders >= (it.kind == Kind::Market ? kMarketOrders : 1) ||
      (it.kind == Kind::Drop && state.period == 0))
    return false;
  const bool reached = CanReach(site, job) && HasCrew(job);
  // A job out of reach may still save up its cost when it comes from the plan, but it is no use as
  // a source or when desperate.
  if (!reached && (wanted || desperate_)) return false;
  // While the site waits, the shrine it needs for filling matters; after that, the one its job
  // asks for.
  const int shrine = state.wait > 0 ? it.shrine : job.shrine;
  // The bit above those of the goods marks a detour to a shrine, so an unreachable shrine is
  // refused like any unreachable source.
  if (reached && !Burns(shrine)) return Pursue(shrine, wanted | 1 << kGoods);
  if (state.wait > 0 && it.Repeats()) return false;

  // Goods that cost nothing are skipped, because more may be held back than is in stock and the
  // difference is then negative.
  bool affordable = true;
  for (int good = 0; good < kGoods; ++good)
    affordable = affordable && (job.cost[good] == 0 || job.cost[good] <= stock_[good] - reserved_[good]);
  return (affordable && reached && state.wait <= 0 && TryOrder(site, job)) || Reserve(job.cost, wanted);
}

// Holds a cost back, and orders what it lacks.
bool Rehearsal::Reserve(const Goods& cost, int wanted) {
  if (!desperate_) Add(reserved_, cost);
  for (int good = 0; good < kGoods; ++good) {
    // The need includes what earlier jobs hold back: 6 wood for them and 3 here exceed 5 in stock
    // and 2 on the way, so more is fetched.
    const int need = desperate_ ? cost[good] : reserved_[good];
    if (cost[good] > 0 && need > stock_[good] + coming_[good] && !(wanted & 1 << good) &&
        Supply(good, wanted | 1 << good))
      return true;
  }
  return false;
}

bool Rehearsal::Supply(int good, int wanted) {
  // Each good is sought once a round, for the first job that lacks it. When desperate, only the
  // bits in `wanted` end the search.
  if (!desperate_ && std::exchange(sought_[good], true)) return false;
  bool grows = false;
  // Growing sources come first. One that can be reached keeps the markets out even while it is
  // busy, unless the plan says to buy.
  for (const bool market : {false, true}) {
    if (market && grows && !plan_.buy[good] && !desperate_) break;
    for (const int site : sources_[good]) {
      const Site& it = puzzle_.sites[site];
      // A site that has not yet come to its last job is still being prepared and does not count as
      // a source.
      if ((it.kind == Kind::Market) != market || JobOf(site) != &it.jobs.back()) continue;
      if ((it.kind == Kind::Drop && sites_[site].period == 0) || !CanReach(site, it.jobs.back())) continue;
      if (Pursue(site, wanted)) return true;
      grows = true;
    }
  }
  return false;
}

bool Rehearsal::TryOrder(int site, const Job& job) {
  const Site& it = puzzle_.sites[site];
  const bool button = it.kind == Kind::Button;
  std::array<Hand*, kTrades> crew{};
  // Everybody is found before anything is paid or tapped, so a failure here costs nothing. A
  // button always takes both heroes, one for it and one for its twin.
  for (const Trade trade : {kWorker, kJason, kVozer}) {
    if (!job.crew[trade] && !(button && trade != kWorker)) continue;
    crew[trade] = SpareHand(trade);
    if (!crew[trade]) return false;
  }
  if (button) {
    const Job& twin = *JobOf(it.partner);
    if (!CanReach(it.partner, twin)) return false;
    std::pair first{crew[job.crew[kJason] ? kJason : kVozer], site},
        second{crew[twin.crew[kJason] ? kJason : kVozer], it.partner};
    // The longer walk is ordered first, since the second tap has to wait for the gap: of walks of
    // 3 and 7 seconds, the 7 goes first.
    if (WalkTime(*first.first, first.second) < WalkTime(*second.first, second.second))
      std::swap(first, second);
    for (const auto& [hand, place] : {first, second}) {
      Tap(place);
      // Both are booked on `site`, where Advance counts arrivals, though they walk to different
      // places.
      Send(*hand, site, place);
    }
    return true;
  }
  Tap(site);
  Add(stock_, job.cost, -1);
  for (Hand* hand : crew)
    if (hand) Send(*hand, site, site);
  // One worker is on the way already and Decide sends the others. While any are owed, no other job
  // can get a worker, so one pair of fields is enough.
  if (job.crew[kWorker] > 1) {
    shortSite_ = site;
    shortBy_ = job.crew[kWorker] - 1;
  }
  // Counting the gain as on its way keeps Reserve from ordering it twice; Deliver takes it off
  // again.
  Add(coming_, it.kind == Kind::Drop ? sites_[site].lying : job.gain);
  return true;
}

void Rehearsal::Tap(int step) {
  // Afterwards nextTap_ less the gap is the moment of this tap, which Send relies on. At 10 with a
  // gap of 0.5 and nextTap_ at 10.5, the tap falls at 10.5 and the walk starts half a second late.
  nextTap_ = std::max(nextTap_, now_) + puzzle_.tapGap;
  steps_.push_back(step);
  if (step >= 0) ++sites_[step].orders;
}

void Rehearsal::Send(Hand& hand, int site, int place) {
  // The walk has to be measured before the fields below change, since it depends on the old phase
  // and place.
  hand.left = WalkTime(hand, place) + std::max(nextTap_ - puzzle_.tapGap - now_, 0.0f);
  hand.phase = Phase::Going;
  hand.site = site;
  hand.place = place;
}

void Rehearsal::UseBar() {
  if (plan_.bars.empty()) return;
  const int bar = plan_.bars[barsUsed_ % plan_.bars.size()];
  // Bonuses keep strictly to the plan's turn, so one that is not full holds up those after it.
  if (bars_[bar].left > 0 || bars_[bar].charge < puzzle_.bars[bar].cooldown - kInstant) return;
  ++barsUsed_;
  Tap(~bar);
  // Each use takes half a cooldown off the other bars: 50 of 60 charged falls to 20, and less than
  // 30 falls to zero.
  for (int other = 0; other < kBars; ++other)
    bars_[other].charge = std::max(bars_[other].charge - puzzle_.bars[other].cooldown / 2, 0.0f);
  bars_[bar] = {.charge = 0, .left = puzzle_.bars[bar].duration};
}

// `left` is kept in seconds without a bonus, so a bonus drains it at double rate instead of
// changing it. Those at home or waiting for their crew have rate 0 and cause no events.
float Rehearsal::Rate(const Hand& hand) const {
  switch (hand.phase) {
    case Phase::Going:
    case Phase::Returning:
      return Runs(kSpeedBar) ? 2 : 1;
    case Phase::Working:
      return Runs(kWorkBar) ? 2 : 1;
    case Phase::Resting:
      return 1;
    default:
      return 0;
  }
}

// The work bonus makes shrines burn down faster.
float Rehearsal::Rate(int site) const {
  const Site& it = puzzle_.sites[site];
  return it.kind >= Kind::Shrine && Runs(kWorkBar) ? 2 : Burns(it.shrine) ? 1 : 0;
}

// Bars are left out, so kNever tells Run that nobody is under way and nothing is growing.
float Rehearsal::NextEvent() const {
  float next = kNever;
  for (const Hand& hand : hands_)
    if (const float rate = Rate(hand); rate > 0) next = std::min(next, hand.left / rate);
  for (const int site : timed_)
    if (const float rate = Rate(site); rate > 0) next = std::min(next, sites_[site].wait / rate);
  return next;
}

void Rehearsal::Pass(float seconds) {
  now_ += seconds;
  for (Hand& hand : hands_) hand.left -= seconds * Rate(hand);
  // A wait stays above zero until its site leaves timed_, as Complete takes zero to mean that the
  // site is not in there.
  for (const int site : timed_)
    sites_[site].wait = std::max(sites_[site].wait - seconds * Rate(site), kInstant / 2);
  std::erase_if(timed_, [this](int site) {
    SiteState& state = sites_[site];
    if (state.wait > kInstant) return false;
    state.wait = 0;
    // Supply is laid down at the end of the wait, so an improvement made meanwhile already counts.
    state.lying = state.makes;
    return true;
  });
  for (int bar = 0; bar < kBars; ++bar) {
    BarState& state = bars_[bar];
    if (state.left > 0)
      state.left = state.left - seconds > kInstant ? state.left - seconds : 0;
    else
      state.charge = std::min(state.charge + seconds, puzzle_.bars[bar].cooldown);
  }
  // Advance can add hands, so this goes by index and looks at the size each time.
  for (size_t i = 0; i < hands_.size(); ++i)
    if (Rate(hands_[i]) > 0 && hands_[i].left < kInstant) Advance(hands_[i]);
}

void Rehearsal::Advance(Hand& hand) {
  if (hand.phase == Phase::Resting) return GoHome(hand);
  if (hand.phase == Phase::Returning) return Deliver(hand);
  if (hand.phase == Phase::Working) {
    // The whole crew finishes together, but only its leader completes the job and takes the load.
    if (std::exchange(hand.leads, false)) Complete(hand);
    if (hand.loaded || puzzle_.sites[hand.site].kind == Kind::Button) return GoHome(hand);
    hand.phase = Phase::Resting;
    hand.left = kRest;
    return;
  }
  hand.phase = Phase::Waiting;
  const Site& site = puzzle_.sites[hand.site];
  // The stage can lie past the last job, at a site that repeats or one that was opened while the
  // crew was on its way.
  const Job& job = site.jobs[std::min<size_t>(sites_[hand.site].stage, site.jobs.size() - 1)];
  const int crew = site.kind == Kind::Button ? 2 : job.crew[kWorker] + job.crew[kJason] + job.crew[kVozer];
  if (++sites_[hand.site].arrived < crew) return;
  sites_[hand.site].arrived = 0;
  // The last to arrive leads, and everybody waiting here starts work at the same moment.
  hand.leads = true;
  for (Hand& mate : hands_) {
    if (mate.phase != Phase::Waiting || mate.site != hand.site) continue;
    mate.phase = Phase::Working;
    mate.left = job.seconds;
  }
}

void Rehearsal::Complete(Hand& hand) {
  const int site = hand.site;
  const Site& it = puzzle_.sites[site];
  SiteState& state = sites_[site];
  --state.orders;
  // It may have been opened from elsewhere meanwhile.
  if (!JobOf(site)) return;
  const Job& job = *JobOf(site);
  hand.load = it.kind == Kind::Drop ? state.lying : Plus(job.gain, state.extra);
  if (it.kind == Kind::Market) {
    for (const int fair : timed_)
      if (puzzle_.sites[fair].kind == Kind::Fair && sites_[fair].wait > kMargin)
        hand.load = Plus(hand.load, 1);
    // The order was booked with the plain gain. Replacing it with the real load lets Deliver take
    // off exactly what was added.
    Add(coming_, job.gain, -1);
    Add(coming_, hand.load);
  }
  hand.loaded = Any(hand.load);
  if (job.goal != kNone) --goalsLeft_[job.goal];

  const auto pause = [this](int which, float seconds) {
    if (sites_[which].wait == 0 && seconds > 0) timed_.push_back(which);
    sites_[which].wait = seconds;
  };
  pause(site, job.pause + state.period);
  if (job.period > 0) {
    SiteState& drop = sites_[it.partner];
    // A drop point that is still filling, or had no supply until now, starts a new wait. A full
    // one keeps what lies there, and the new supply comes with the next filling.
    if (drop.wait > 0 || drop.period == 0) pause(it.partner, job.period + JobOf(it.partner)->pause);
    drop.makes = job.makes;
    drop.period = job.period;
  }
  if (it.kind == Kind::Camp) ++workers_;
  if (it.kind == Kind::Guild)
    for (const int market : it.markets) ++sites_[market].extra;
  if (it.kind == Kind::Altar && &job == &it.jobs.back())
    for (int bar = 0; bar < kBars; ++bar) bars_[bar].charge = puzzle_.bars[bar].cooldown;
  // Equality makes this happen once, though the stage of a repeating site goes on rising.
  if (++state.stage == std::ssize(it.jobs)) Finish(site);
}

void Rehearsal::Finish(int site) {
  const Site& it = puzzle_.sites[site];
  for (const int lit : it.lights) sites_[lit].lit = true;
  // The freed hero shares the workers' home and sets out from the trap.
  if (it.kind == Kind::Trap && homes_[kVozer] == kNone) {
    homes_[kVozer] = homes_[kWorker];
    hands_.push_back({.trade = kVozer, .phase = Phase::Resting, .place = site});
  }
  // The stage has risen already, so this site counts as done. The last of the group to finish
  // opens the roads for all.
  if (std::ranges::none_of(it.group, [this](int member) { return JobOf(member); }))
    for (const int opened : it.opens) Open(opened);
}

void Rehearsal::Open(int site) {
  if (std::exchange(sites_[site].open, true)) return;
  // Whatever jobs were left here are dropped, and a crew still on its way will find nothing to
  // complete.
  sites_[site].stage = static_cast<int>(puzzle_.sites[site].jobs.size());
  OpenRoads(distances_, static_cast<int>(sites_.size()), site);
  for (int other = 0; other < std::ssize(sites_); ++other) {
    if (puzzle_.sites[other].kind != Kind::Stranded || sites_[other].stage > 0) continue;
    // Somebody who finds no room stays stranded and is looked at again when the next site opens.
    if (Distance(other, homes_[kWorker]) == kNever || hands_.size() + 1 >= kMostHands) continue;
    sites_[other].stage = 1;
    ++workers_;
    // Marked as loaded, the newcomer cannot be sent anywhere before reaching home. The load itself
    // is empty, so arriving adds nothing to the stock.
    GoHome(hands_.emplace_back(Hand{.place = other, .loaded = true}));
  }
}

void Rehearsal::GoHome(Hand& hand) {
  // WalkTime must measure from `place`, which it does not do for somebody at home, and without the
  // correction for one already returning.
  hand.phase = Phase::Resting;
  hand.left = WalkTime(hand, homes_[hand.trade]);
  hand.phase = Phase::Returning;
}

void Rehearsal::Deliver(Hand& hand) {
  const float running = bars_[kResourceBar].left;
  // With a duration of 20, the bonus counts only while between 3 and 17 seconds are left.
  const bool bonus = running > kMargin && running < puzzle_.bars[kResourceBar].duration - kMargin;
  Add(coming_, hand.load, -1);
  Add(stock_, Plus(hand.load, bonus));
  hand = {.trade = hand.trade};
  // A goal for goods in stock is measured at each delivery: 22 of 30 leave 8. Once met it is not
  // looked at again, so spending the goods later does not reopen it.
  for (size_t i = 0; i < goalsLeft_.size(); ++i) {
    const Goal& goal = puzzle_.goals[i];
    if (goal.good != kNone && goalsLeft_[i] > 0) goalsLeft_[i] = goal.left - stock_[goal.good];
  }
}

}  // namespace planning
