#pragma once

#include <array>
#include <limits>
#include <string>
#include <vector>

// Finds good orders of play. It works on a sketch of a level, which can be played in a fraction of a
// millisecond; what it finds still has to be proved in the game.
namespace planning {

constexpr int kNone = -1;
constexpr float kNever = std::numeric_limits<float>::infinity();

constexpr int kGoods = 5;
constexpr std::array<const char*, kGoods> kGoodNames = {"food", "wood", "stone", "gold", "gem"};
using Goods = std::array<int, kGoods>;

enum Trade { kWorker, kJason, kVozer, kTrades };
enum BarKind { kResourceBar, kSpeedBar, kWorkerBar, kWorkBar, kBars };
constexpr std::array<const char*, kBars> kBarSteps = {"+resource", "+speed", "+worker", "+work"};

// One order. Numbers that name things are indices into the puzzle's sites and goals.
struct Job {
  Goods cost{}, gain{};
  std::array<int, kTrades> crew{};
  float seconds = 0;
  int goal = kNone;
  int shrine = kNone;  // must burn when the order is given
  float pause = 0;     // until the site takes its next order
  // What a building makes from then on, and how often.
  Goods makes{};
  float period = 0;
};

// A place that takes orders or blocks a road, or where somebody lives.
struct Site {
  enum class Kind { Plain, Camp, Trap, Button, Stranded, Drop, Bush, Altar, Market, Shrine, Fair, Guild };

  // Whether its last job can be done again and again.
  bool Repeats() const { return kind >= Kind::Drop; }

  std::string id;
  Kind kind = Kind::Plain;
  std::vector<Job> jobs;
  bool open = false;
  bool lit = true;
  float wait = 0;  // until it takes an order
  // What its last job opens, once the rest of its group is done too; and what it lights.
  std::vector<int> opens, group, lights;
  int partner = kNone;       // a building's drop point, or a button's twin
  int shrine = kNone;        // a drop point fills only while it burns
  std::vector<int> markets;  // those that a fair or a guild improves
  // A drop point's present supply.
  Goods makes{};
  float period = 0;
};

struct Goal {
  std::string key;
  int left = 0;
  int good = kNone;  // when it asks for `left` of that in stock
};

struct Bar {
  bool used = false;
  float cooldown = 0, duration = 0, charge = 0;
};

// A level at a moment when everybody is at home.
struct Puzzle {
  std::vector<Site> sites;
  // From every site to every other over open roads, row by row.
  std::vector<float> distances;
  std::vector<Goal> goals;
  Goods stock{};
  std::array<int, kTrades> homes{kNone, kNone, kNone};  // none for a hero who is not there
  int workers = 1;
  float speed = 1;
  std::array<Bar, kBars> bars;
  float tapGap = 0;
};

// What to do first, rather than when: goods for these jobs are fetched as they are needed.
struct Plan {
  std::vector<int> sites;          // each entry is that site's next job
  std::vector<int> bars;           // the bonuses in turn, over and over
  Goods keep{};                    // with less in stock, fetching comes before everything
  std::array<bool, kGoods> buy{};  // at a market, even when it also grows
};

// Lets a table of distances use the roads through a site.
void OpenRoads(std::vector<float>& distances, int sites, int site);

}  // namespace planning
