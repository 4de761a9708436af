#pragma once

#include "level_planner/puzzle.h"

namespace planning {

// Plays a plan on a puzzle, leaping from each event to the next.
class Rehearsal {
 public:
  Rehearsal(const Puzzle& puzzle, const Plan& plan);

  // Until it is won, nothing more can be done, or the time is up.
  void Run(float limit);

  bool Won() const;
  float Time() const { return now_; }
  // How much of the goals and of the plan is still to do.
  float Shortfall() const;
  // The taps, as a walkthrough lists them.
  std::vector<std::string> Steps() const;
  int StepCount() const { return static_cast<int>(steps_.size()); }
  // What stands in the way of a win, in words.
  std::string Obstacles() const;

 private:
  enum class Phase { Home, Going, Waiting, Working, Resting, Returning };
  struct Hand {
    Trade trade = kWorker;
    Phase phase = Phase::Home;
    float left = 0;     // of this phase, in seconds without bonuses
    int place = kNone;  // where it works or last worked
    int site = kNone;   // whose job it does
    bool leads = false;
    bool loaded = false;
    Goods load{};
  };
  struct SiteState {
    int stage = 0;
    int orders = 0;
    int arrived = 0;
    int queued = 0;  // entries of the plan that the present look has passed
    int extra = 0;   // what guilds add to a market's gain
    float wait = 0;
    bool open = false, lit = false;
    Goods makes{}, lying{};
    float period = 0;
  };
  struct BarState {
    float charge = 0, left = 0;
  };

  float Distance(int from, int to) const { return distances_[from * sites_.size() + to]; }
  const Job* JobOf(int site, int ahead = 0) const;
  bool Burns(int shrine) const { return shrine == kNone || sites_[shrine].wait > 0; }
  bool Runs(BarKind bar) const { return bars_[bar].left > 0; }
  bool CanReach(int site, const Job& job) const;
  bool HasCrew(const Job& job) const;
  static bool IsSpare(const Hand& hand);
  Hand* SpareHand(Trade trade);
  float WalkTime(const Hand& hand, int site) const;

  // Deciding
  bool Decide(bool desperate);
  bool Pursue(int site, int wanted);
  bool Reserve(const Goods& cost, int wanted);
  bool Supply(int good, int wanted);
  bool TryOrder(int site, const Job& job);
  void Tap(int step);
  void Send(Hand& hand, int site, int place);
  void UseBar();

  // Passing time
  float Rate(const Hand& hand) const;
  float Rate(int site) const;
  float NextEvent() const;
  void Pass(float seconds);
  void Advance(Hand& hand);
  void Complete(Hand& hand);
  void Finish(int site);
  void Open(int site);
  void GoHome(Hand& hand);
  void Deliver(Hand& hand);

  const Puzzle& puzzle_;
  const Plan& plan_;
  std::vector<int> todo_;
  std::vector<SiteState> sites_;
  std::vector<int> timed_;  // the sites that wait
  std::array<std::vector<int>, kGoods> sources_;
  std::vector<float> distances_;
  std::vector<Hand> hands_;
  std::array<int, kTrades> homes_;
  std::array<BarState, kBars> bars_;
  std::vector<int> goalsLeft_;
  std::vector<int> steps_;  // a site, or the complement of a bar
  Goods stock_, coming_{}, reserved_{};
  std::array<bool, kGoods> sought_{};
  int workers_;
  int shortSite_ = kNone, shortBy_ = 0;  // an order that waits for more workers
  size_t barsUsed_ = 0;
  bool desperate_ = false;
  float now_ = 0, nextTap_ = 0;
};

}  // namespace planning
