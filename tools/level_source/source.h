#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// The hand-written form of a level, as docs/levels.md describes it.
namespace levels {

using Point = glm::vec2;

// A road, or a boat lane between two ports.
struct Way {
  std::vector<Point> points;
  bool ferry = false;
  bool straight = false;
  int line = 0;
};

// A level object, or the home of a hero or of a stranded worker.
struct Thing {
  std::string id;
  std::string name;  // of its template
  Point position{};
  bool onRoad = false;
  bool flip = false;
  std::optional<Point> from;  // where it is reached from, when not from the nearest road
  std::string link;           // the id of its gate, bridge or drop point
  int line = 0;

  bool IsHome() const;
  bool IsCamp() const;
  bool IsPort() const;
  bool IsPortal() const;
};

// A line that only the painter understands.
struct Feature {
  std::string kind;  // "water", "terrain" or "scenery"
  std::string name;
  std::vector<Point> points;
  std::vector<std::string> options;
  int line = 0;

  bool Has(std::string_view option) const;
  // The number that follows the option, as in "width 120".
  float Number(std::string_view option, float fallback) const;
};

struct Goal {
  std::string key;
  int count = 1;
};

struct Times {
  int threeStars = 300, twoStars = 360, oneStar = 420, total = 480;
};

// Each step is the id of a thing, or '+' and the name of a bonus bar.
using Walkthrough = std::vector<std::string>;

struct Source {
  std::string file;
  std::string idea;
  std::string land;
  std::vector<Goal> tasks;
  std::map<std::string, int> stock;
  std::map<std::string, int> upgrades;
  std::set<std::string> bonuses;
  Times times;
  int spare = 20;  // percent of the walkthrough's time that three stars leave over
  std::vector<Way> ways;
  std::vector<Thing> things;
  std::vector<Feature> features;
  Walkthrough walkthrough;

  const Thing* Find(std::string_view id) const;
  // Throws "file:line: message".
  [[noreturn]] void Fail(int line, std::string_view message) const;
};

// These throw an error that names the file and the line.
Source Parse(std::string_view text, std::string file = "level");
Source Load(const std::filesystem::path& file);

// The NN.level files of a folder by their numbers.
std::map<int, std::filesystem::path> FilesIn(const std::filesystem::path& folder);

// Replaces the `times` and `walk` lines of a source file and leaves the rest as it stands.
void SaveSolution(const std::filesystem::path& file, const Times& times, const Walkthrough& walkthrough);
// Replaces only the `times` line.
void SaveTimes(const std::filesystem::path& file, const Times& times);

}  // namespace levels
