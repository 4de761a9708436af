/*
 * Searches every course of play that can matter in a puzzle and reports the states from which no
 * win follows. Economy holds the rules: Look derives from a state what can be reached and what
 * never runs out, Orders lists the choices, and Do carries one out. Settle gives orders that cost
 * nothing countable at once, so the search branches only where goods are spent. FindDeadEnds
 * explores settled states breadth first, marks backwards from the wins, and replays the way to the
 * nearest dead end. A View belongs to the state it was made from and must be made anew once that
 * state changes.
 */
#include "level_planner/dead_ends.h"

#include <fmt/format.h>

#include <algorithm>
#include <bitset>
#include <cmath>
#include <deque>
#include <stdexcept>
#include <unordered_map>

namespace planning {
namespace {

using Kind = Site::Kind;
// The site sets have this fixed size, so the Economy constructor refuses a puzzle with more sites.
constexpr size_t kMostSites = 256;
using Sites = std::bitset<kMostSites>;
// Each stock takes a single byte in State::Key, so no cap may go above 255.
constexpr int kMostStock = 250;

// A moment of play, with time left aside: how far each site is, which are open or lit, how far each task is,
// and the stock. Goods that a source gives for ever are not counted, since they never run out.
struct State {
  // A stage counts the finished jobs of a site, so it is also the index of the next job, and a
  // stage equal to the number of jobs means finished. Goals count up towards Goal::left and stop
  // there.
  std::vector<uint8_t> stage, goals;
  Sites open, lit;
  Goods stock{};

  // Within one puzzle each part has a fixed length, so the parts need no separators and two states
  // share a key only when they are equal. The key is binary and may hold zero bytes.
  std::string Key() const {
    std::string key(stage.begin(), stage.end());
    key.append(goals.begin(), goals.end());
    key += open.to_string() + lit.to_string();
    for (const int count : stock) key += static_cast<char>(count);
    return key;
  }
};

// What a state allows: who reaches what, how many workers there are, and what never runs out.
struct View {
  // Holds the sites each trade gets to, including closed ones at the edge. A trade whose home is
  // kNone keeps an empty set.
  std::array<Sites, kTrades> reach;
  std::array<int, kTrades> homes{};
  int workers = 0;
  std::array<bool, kGoods> endless{};
};

// Keeps a reference to the puzzle, which must outlive it. Its methods change only the State passed
// to them, so one Economy serves the whole search.
class Economy {
 public:
  explicit Economy(const Puzzle& puzzle) : puzzle_(puzzle), count_(static_cast<int>(puzzle.sites.size())) {
    if (puzzle.sites.size() > kMostSites) throw std::runtime_error("the level has too many things");
    roads_.resize(count_);
    // A road is a distance below kNever, and the length plays no further part, since time is left
    // aside. The distances are a table with one row of count_ entries for each starting site.
    for (int from = 0; from < count_; ++from)
      for (int to = 0; to < count_; ++to)
        if (from != to && puzzle.distances[from * count_ + to] < kNever) roads_[from].set(to);
    // Finds for each drop point the site that names it as partner, whose finished jobs can change
    // what is made there. Production reads this.
    producers_.assign(count_, kNone);
    for (int site = 0; site < count_; ++site)
      if (puzzle.sites[site].partner != kNone && puzzle.sites[puzzle.sites[site].partner].kind == Kind::Drop)
        producers_[puzzle.sites[site].partner] = site;
    // A worker bar adds one worker for good, as if it were in use throughout.
    spareWorker_ = puzzle.bars[kWorkerBar].used ? 1 : 0;
    // Must come before Start, which clamps the first stock to these caps.
    SetCaps();
  }

  State Start() const {
    State state;
    state.stage.assign(count_, 0);
    state.goals.assign(puzzle_.goals.size(), 0);
    for (int site = 0; site < count_; ++site) {
      state.open[site] = puzzle_.sites[site].open;
      state.lit[site] = puzzle_.sites[site].lit;
    }
    state.stock = puzzle_.stock;
    Clamp(state);
    return state;
  }

  // The order of the steps matters: homes decide reach, reach decides which stranded workers
  // count, and both reach and workers decide through CanOrder what is endless.
  View Look(const State& state) const {
    View view;
    view.homes = puzzle_.homes;
    // Without a home of its own, this trade sets out from the workers' home as soon as one trap is
    // finished.
    if (view.homes[kVozer] == kNone)
      for (int site = 0; site < count_; ++site)
        if (puzzle_.sites[site].kind == Kind::Trap && Finished(state, site))
          view.homes[kVozer] = view.homes[kWorker];
    for (int trade = 0; trade < kTrades; ++trade)
      if (view.homes[trade] != kNone) view.reach[trade] = Reach(state, view.homes[trade]);
    view.workers = puzzle_.workers + spareWorker_;
    for (int site = 0; site < count_; ++site) {
      const Site& it = puzzle_.sites[site];
      if (it.kind == Kind::Camp) view.workers += state.stage[site];
      // Stranded workers are counted afresh from reach and not stored in the state. Sites open but
      // never close, so a worker once counted stays counted.
      if (it.kind == Kind::Stranded && view.reach[kWorker][site]) ++view.workers;
    }
    // What never runs out makes more never run out, by way of the markets.
    for (bool more = true; more;) {
      // Repeats until a pass adds nothing. If a drop point makes wood endless, a market that sells
      // stone for wood makes stone endless, and that may in turn feed another market. Flags are
      // only ever set, so this ends.
      more = false;
      for (int site = 0; site < count_; ++site)
        for (int good = 0; good < kGoods; ++good)
          if (!view.endless[good] && Endless(state, view, site, good)) more = view.endless[good] = true;
    }
    return view;
  }

  // The orders that can be given in the state.
  std::vector<int> Orders(const State& state, const View& view) const {
    std::vector<int> orders;
    for (int site = 0; site < count_; ++site) {
      const Job* job = JobOf(state, site);
      if (job && CanOrder(state, view, site, *job) && Affords(state, view, site, *job))
        orders.push_back(site);
    }
    return orders;
  }

  // Whether an order leaves the state better in every way, so that nobody loses by giving it at once.
  bool Free(const View& view, int site, const Job& job) const {
    const Site& it = puzzle_.sites[site];
    if (it.kind == Kind::Drop) return false;
    const Goods cost = CostOf(view, site, job);
    for (int good = 0; good < kGoods; ++good)
      if (cost[good] > 0 && !view.endless[good]) return false;
    // An order that can be given again and again changes only the tasks.
    return !it.Repeats() || StageOf(site, job) < it.jobs.size() - 1 || job.goal != kNone;
  }

  // Gives every order that is free, in turn, and tells which.
  void Settle(State& state, std::vector<int>* steps) const {
    // One order may open roads, bring workers or make a good endless, so the view is rebuilt and
    // the scan starts over after each. It ends because each order either raises a stage or fills a
    // goal.
    for (bool more = true; more;) {
      more = false;
      const View view = Look(state);
      // The amount left of an endless good no longer matters. Setting it to 0 gives states that
      // differ only in that amount the same key.
      for (int good = 0; good < kGoods; ++good)
        if (view.endless[good]) state.stock[good] = 0;
      MeetStockTasks(state, view);
      for (int site = 0; site < count_ && !more; ++site) {
        const Job* job = JobOf(state, site);
        if (!job || !CanOrder(state, view, site, *job) || !Free(view, site, *job)) continue;
        if (puzzle_.sites[site].Repeats() && StageOf(site, *job) == puzzle_.sites[site].jobs.size() - 1) {
          // Its task is met by ordering it as often as it takes.
          if (state.goals[job->goal] >= puzzle_.goals[job->goal].left) continue;
          // The stock needs no change here: a last job that repeats and is paid for with endless
          // goods alone makes its gains endless too, so they are not counted. The site enters the
          // steps once, however often it must be ordered.
          state.goals[job->goal] = static_cast<uint8_t>(puzzle_.goals[job->goal].left);
        } else {
          Do(state, view, site);
        }
        if (steps) steps->push_back(site);
        more = true;
      }
    }
  }

  // Expects an order that CanOrder allows and that is either free or affordable, with a view made
  // from this same state before the order.
  void Do(State& state, const View& view, int site) const {
    const Site& it = puzzle_.sites[site];
    const Job& job = *JobOf(state, site);
    const Goods cost = CostOf(view, site, job);
    for (int good = 0; good < kGoods; ++good) {
      if (!view.endless[good]) state.stock[good] += job.gain[good] - cost[good];
    }
    // Comes before Clamp, so that what the fire yields is capped along with the rest.
    if (it.kind == Kind::Shrine) AddBurn(state, view, site);
    if (job.goal != kNone)
      state.goals[job.goal] =
          static_cast<uint8_t>(std::min(state.goals[job.goal] + 1, puzzle_.goals[job.goal].left));
    Clamp(state);
    // A repeating site that has already finished pays and gains again, but its stage stays put and
    // it lights and opens nothing more.
    if (state.stage[site] >= it.jobs.size()) return;
    if (++state.stage[site] < it.jobs.size()) return;
    for (const int lit : it.lights) state.lit.set(lit);
    // What the site opens waits for its whole group, so the last member to finish opens it. With
    // an empty group it opens at once.
    if (std::ranges::any_of(it.group, [&](int member) { return !Finished(state, member); })) return;
    for (const int opened : it.opens) {
      state.open.set(opened);
      // An opened site counts as finished, so jobs it still had need not be done.
      state.stage[opened] = static_cast<uint8_t>(puzzle_.sites[opened].jobs.size());
    }
  }

  // A puzzle without goals is won from the start.
  bool Won(const State& state) const {
    for (size_t goal = 0; goal < puzzle_.goals.size(); ++goal)
      if (state.goals[goal] < puzzle_.goals[goal].left) return false;
    return true;
  }

  const std::string& IdOf(int site) const { return puzzle_.sites[site].id; }

  // Gives each site one reason, the first that applies: reach, then light, then crew, then
  // whatever else CanOrder refuses, and the price last. Sites out of reach are named only if a
  // task depends on them, which keeps the list to what blocks the win.
  std::string Why(const State& state, const View& view) const {
    std::string text;
    for (int site = 0; site < count_; ++site) {
      const Site& it = puzzle_.sites[site];
      const Job* job = JobOf(state, site);
      if (!job || it.kind == Kind::Drop || it.kind == Kind::Stranded) continue;
      if (it.Repeats() && job->goal == kNone && it.kind != Kind::Market) continue;
      const bool reached = view.reach[kWorker][site] || view.reach[kJason][site] || view.reach[kVozer][site];
      if (!reached && job->goal == kNone) continue;
      const bool crew = job->crew[kWorker] <= view.workers &&
                        (!job->crew[kJason] || view.homes[kJason] != kNone) &&
                        (!job->crew[kVozer] || view.homes[kVozer] != kNone);
      const std::string why = !reached           ? "is out of reach"
                              : !state.lit[site] ? "is in the dark"
                              : !crew            ? "needs a hero or more workers"
                              : !CanOrder(state, view, site, *job)
                                  ? "is out of its hero's reach"
                                  : "costs " + Text(CostOf(view, site, *job));
      text += fmt::format("\n  {} {}", it.id, why);
    }
    return text;
  }

  static std::string Text(const Goods& goods) {
    std::string text;
    for (int good = 0; good < kGoods; ++good)
      if (goods[good] > 0)
        text += fmt::format("{}{} {}", text.empty() ? "" : ", ", goods[good], kGoodNames[good]);
    return text.empty() ? "nothing" : text;
  }

 private:
  bool Finished(const State& state, int site) const {
    return state.stage[site] >= puzzle_.sites[site].jobs.size();
  }

  // Gets the index from the address, so the job must be the one in the puzzle, as JobOf returns
  // it, and not a copy.
  size_t StageOf(int site, const Job& job) const {
    return static_cast<size_t>(&job - puzzle_.sites[site].jobs.data());
  }

  // Returns null when nothing is left to order. A repeating site offers its last job for ever,
  // even after its stage has passed the end. Stranded sites take no orders; Look counts them
  // instead.
  const Job* JobOf(const State& state, int site) const {
    const Site& it = puzzle_.sites[site];
    if (it.jobs.empty() || it.kind == Kind::Stranded) return nullptr;
    if (state.stage[site] < it.jobs.size()) return &it.jobs[state.stage[site]];
    return it.Repeats() ? &it.jobs.back() : nullptr;
  }

  // Spreads outwards from home one road at a time. A closed site is reached, so it can be worked
  // on, but the way does not lead on through it: with home, A open, B closed and C in a row, A and
  // B are reached and C is not.
  Sites Reach(const State& state, int home) const {
    Sites reached, frontier;
    reached.set(home);
    frontier.set(home);
    while (frontier.any()) {
      Sites next;
      for (int site = 0; site < count_; ++site)
        if (frontier[site]) next |= roads_[site];
      // Drops sites already seen; without this, roads that run both ways would keep the loop going
      // for ever.
      next &= ~reached;
      reached |= next;
      frontier = next & state.open;
    }
    return reached;
  }

  // Whether the crew is there and reaches the site; for a gate's button, also its twin.
  bool CanOrder(const State& state, const View& view, int site, const Job& job) const {
    if (!state.lit[site] || job.crew[kWorker] > view.workers) return false;
    for (int trade = 0; trade < kTrades; ++trade)
      if (job.crew[trade] && (view.homes[trade] == kNone || !view.reach[trade][site])) return false;
    const Site& it = puzzle_.sites[site];
    // A period of 0 means that the drop point makes nothing yet.
    if (it.kind == Kind::Drop && Production(state, site).second == 0) return false;
    if (it.kind == Kind::Button) {
      const Job* twin = JobOf(state, it.partner);
      // A button cannot be ordered once its twin has no job left, nor when it is its own partner.
      if (!twin || it.partner == site) return false;
      // Starts at kJason to pass over the workers: the twin's button is checked only for the
      // trades that follow.
      for (int trade = kJason; trade < kTrades; ++trade)
        if (twin->crew[trade] && (view.homes[trade] == kNone || !view.reach[trade][it.partner])) return false;
    }
    const int shrine = ShrineOf(site, job);
    // The shrine must be workable as well, judged by its last job, the one that lights the fire.
    return shrine == kNone || CanOrder(state, view, shrine, puzzle_.sites[shrine].jobs.back());
  }

  int ShrineOf(int site, const Job& job) const {
    return puzzle_.sites[site].kind == Kind::Drop ? puzzle_.sites[site].shrine : job.shrine;
  }

  // A job that needs a shrine to burn pays for the fire too, unless that never runs out.
  Goods CostOf(const View& view, int site, const Job& job) const {
    // If a job costs 2 of a good and its fire 3 of the same, the price is 5, or just 2 when the
    // fire is sustained.
    Goods cost = job.cost;
    const int shrine = ShrineOf(site, job);
    if (shrine != kNone && !Sustained(view, shrine)) {
      for (int good = 0; good < kGoods; ++good) cost[good] += puzzle_.sites[shrine].jobs.back().cost[good];
    }
    return cost;
  }

  bool Sustained(const View& view, int shrine) const {
    const Goods& cost = puzzle_.sites[shrine].jobs.back().cost;
    for (int good = 0; good < kGoods; ++good)
      if (cost[good] > 0 && !view.endless[good]) return false;
    return true;
  }

  bool Affords(const State& state, const View& view, int site, const Job& job) const {
    const Goods cost = CostOf(view, site, job);
    for (int good = 0; good < kGoods; ++good)
      if (cost[good] > state.stock[good] && !view.endless[good]) return false;
    // Drop points are never a choice of the search. Their goods come in through Endless, or
    // through AddBurn when a fire is paid for.
    if (puzzle_.sites[site].kind == Kind::Drop) return false;
    // An order that changes nothing is no order.
    const Site& it = puzzle_.sites[site];
    // A task that such an order would meet is no reason to keep it: an order without cost is free,
    // so Settle has already filled that task.
    return !(it.Repeats() && StageOf(site, job) == it.jobs.size() - 1 && cost == Goods{} &&
             job.gain == Goods{} && it.kind != Kind::Shrine);
  }

  // What a drop point makes, and how often.
  std::pair<Goods, float> Production(const State& state, int drop) const {
    const int producer = producers_[drop];
    if (producer != kNone && state.stage[producer] > 0) {
      // Stage 2 means that jobs[1] was the last one finished, and its output replaces the drop
      // point's own. If that job has no period, the drop point's own values hold.
      const Job& built = puzzle_.sites[producer].jobs[state.stage[producer] - 1];
      if (built.period > 0) return {built.makes, built.period};
    }
    return {puzzle_.sites[drop].makes, puzzle_.sites[drop].period};
  }

  bool Endless(const State& state, const View& view, int site, int good) const {
    const Site& it = puzzle_.sites[site];
    const Job* job = JobOf(state, site);
    if (!job || !it.Repeats() || StageOf(site, *job) != it.jobs.size() - 1) return false;
    if (!CanOrder(state, view, site, *job)) return false;
    if (it.kind == Kind::Drop) {
      if (Production(state, site).first[good] <= 0) return false;
    } else if (job->gain[good] <= 0) {
      return false;
    }
    // Leaves out the price of the fire, which Sustained checks below.
    const Goods cost = job->cost;
    for (int paid = 0; paid < kGoods; ++paid)
      if (cost[paid] > 0 && !view.endless[paid]) return false;
    const int shrine = ShrineOf(site, *job);
    return shrine == kNone || Sustained(view, shrine);
  }

  // A fire that is paid for lets each building it rules make as much as it can while it burns.
  void AddBurn(State& state, const View& view, int shrine) const {
    const float burns = puzzle_.sites[shrine].jobs.back().pause;
    for (int drop = 0; drop < count_; ++drop) {
      if (puzzle_.sites[drop].kind != Kind::Drop || puzzle_.sites[drop].shrine != shrine) continue;
      const auto [makes, period] = Production(state, drop);
      if (period == 0 || !view.reach[kWorker][drop] || !state.lit[drop]) continue;
      // Only whole loads count, but at least one: a fire of 30 with a period of 12 gives 2 loads,
      // and with a period of 40 it gives 1. The check for a period of 0 above keeps this division
      // valid.
      const int loads = std::max(1, static_cast<int>(std::floor(burns / period)));
      for (int good = 0; good < kGoods; ++good)
        if (!view.endless[good]) state.stock[good] += loads * makes[good];
    }
  }

  void MeetStockTasks(State& state, const View& view) const {
    for (size_t goal = 0; goal < puzzle_.goals.size(); ++goal) {
      const Goal& it = puzzle_.goals[goal];
      if (it.good != kNone && (view.endless[it.good] || state.stock[it.good] >= it.left))
        state.goals[goal] = static_cast<uint8_t>(std::max(it.left, 0));
    }
  }

  // More of a good than every cost and task of the level together asks for, directly or by way of a market,
  // is as good as the most that is counted.
  void SetCaps() {
    // Caps keep the number of states finite: repeating orders could otherwise pile up goods
    // without end, each amount a new state.
    Goods need{};
    int dearest = 0;
    for (const Site& site : puzzle_.sites)
      for (const Job& job : site.jobs) {
        for (int good = 0; good < kGoods; ++good) {
          // The last job of a repeating site has no fixed number of uses, so its cost cannot be
          // summed. The dearest single cost or gain, added at the end, leaves room for it.
          if (!site.Repeats() || &job != &site.jobs.back()) need[good] += job.cost[good];
          dearest = std::max({dearest, job.cost[good], job.gain[good]});
        }
      }
    for (const Goal& goal : puzzle_.goals)
      if (goal.good != kNone) need[goal.good] += goal.left;
    // Each round adds what the markets would take to supply the need so far, so two rounds cover
    // goods bought with goods that are themselves bought.
    for (int round = 0; round < 2; ++round) {
      Goods more = need;
      for (const Site& site : puzzle_.sites) {
        if (site.kind != Kind::Market) continue;
        const Job& trade = site.jobs.back();
        for (int gained = 0; gained < kGoods; ++gained) {
          if (trade.gain[gained] <= 0) continue;
          // Rounds up: a need of 7 with 3 gained a trade takes (7 + 3 - 1) / 3 = 3 trades, and at
          // a cost of 2 each that adds 6 to the need of the good paid.
          const int trades = (need[gained] + trade.gain[gained] - 1) / trade.gain[gained];
          for (int good = 0; good < kGoods; ++good) more[good] += trades * trade.cost[good];
        }
      }
      need = more;
    }
    for (int good = 0; good < kGoods; ++good) caps_[good] = std::min(need[good] + dearest, kMostStock);
  }

  void Clamp(State& state) const {
    for (int good = 0; good < kGoods; ++good)
      state.stock[good] = std::clamp(state.stock[good], 0, caps_[good]);
  }

  const Puzzle& puzzle_;
  int count_;
  std::vector<Sites> roads_;
  std::vector<int> producers_;
  int spareWorker_ = 0;
  Goods caps_{};
};

}  // namespace

// Throws when the search finds more than mostStates distinct states, so a returned proof covers
// them all.
Proof FindDeadEnds(const Puzzle& puzzle, size_t mostStates) {
  const Economy economy(puzzle);
  // Parent and order tell how the state was first reached, and are kNone for the start. Successors
  // hold an index for each order that can be given there.
  struct Visit {
    State state;
    int parent = kNone;
    int order = kNone;
    std::vector<int> successors;
  };
  std::vector<Visit> visits;
  std::unordered_map<std::string, int> known;
  const auto visit = [&](State state, int parent, int order) {
    // Settling before the key is taken merges states that differ only in free orders not yet
    // given.
    economy.Settle(state, nullptr);
    // The index is reserved before the state is stored, so it must equal the size of visits at
    // this point.
    const auto [entry, fresh] = known.emplace(state.Key(), static_cast<int>(visits.size()));
    if (fresh) {
      if (visits.size() >= mostStates)
        throw std::runtime_error(fmt::format("more than {} states", mostStates));
      visits.push_back({std::move(state), parent, order, {}});
    }
    return entry->second;
  };
  visit(economy.Start(), kNone, kNone);
  // The list grows while it is walked and serves as the queue. Visits are reached by index each
  // time, because an insertion may move them all and leave references dangling.
  for (size_t next = 0; next < visits.size(); ++next) {
    // Play ends with a win, so nothing is explored beyond it.
    if (economy.Won(visits[next].state)) continue;
    const View view = economy.Look(visits[next].state);
    for (const int order : economy.Orders(visits[next].state, view)) {
      State after = visits[next].state;
      economy.Do(after, view, order);
      const int successor = visit(std::move(after), static_cast<int>(next), order);
      visits[next].successors.push_back(successor);
    }
  }

  // A state can be won when a win follows from it; the rest are dead ends.
  std::vector<std::vector<int>> predecessors(visits.size());
  std::vector<bool> winnable(visits.size());
  std::deque<int> todo;
  for (int index = 0; index < std::ssize(visits); ++index) {
    // Turns the links round, so that the wins can spread back to the states that lead to them.
    for (const int successor : visits[index].successors) predecessors[successor].push_back(index);
    if (economy.Won(visits[index].state)) {
      winnable[index] = true;
      todo.push_back(index);
    }
  }
  while (!todo.empty()) {
    const int index = todo.front();
    todo.pop_front();
    for (const int before : predecessors[index])
      if (!winnable[before]) {
        winnable[before] = true;
        todo.push_back(before);
      }
  }

  Proof proof{.states = visits.size()};
  for (int index = 0; index < std::ssize(visits); ++index) {
    if (winnable[index]) continue;
    // All dead ends are counted, but only the first is described. Breadth-first order makes it one
    // that takes the fewest chosen orders, free ones aside.
    if (proof.deadEnds++ > 0) continue;
    std::vector<int> path;
    // Walks back to the start, which has no order of its own and so stays out of the path.
    for (int at = index; visits[at].parent != kNone; at = visits[at].parent) path.push_back(at);
    std::ranges::reverse(path);
    DeadEnd found;
    State state = economy.Start();
    std::vector<int> steps;
    // The search did not record free orders, so the path is played again from the start to collect
    // them. Settle is deterministic and gives the same ones in the same places.
    economy.Settle(state, &steps);
    for (const int at : path) {
      steps.push_back(visits[at].order);
      economy.Do(state, economy.Look(state), visits[at].order);
      economy.Settle(state, &steps);
    }
    for (const int step : steps) {
      found.steps.push_back(economy.IdOf(step));
      // Both buttons of a gate are pressed at once.
      if (puzzle.sites[step].kind == Site::Kind::Button)
        found.steps.push_back(economy.IdOf(puzzle.sites[step].partner));
    }
    const View view = economy.Look(state);
    found.stock = state.stock;
    std::ranges::copy(view.endless, found.unlimited);
    found.why = economy.Why(state, view);
    proof.nearest = std::move(found);
  }
  return proof;
}

}  // namespace planning
