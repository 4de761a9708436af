/*
 * Reads the text of a level into a Source and writes times and walkthroughs back into such a file.
 * Parse splits the text into lines and gives those with words to a LineReader, which picks a
 * branch by the first word and consumes the rest from left to right. Readers append to the shared
 * source, so things can be looked up by id as soon as they are stored. Errors go through
 * Source::Fail, which throws, and reading stops at the first one. Saving works on the lines of the
 * file instead of the parsed source, so comments and the layout of other lines survive.
 */
#include "level_source/source.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace levels {
namespace {

constexpr std::string_view kDropPointTemplate = "drop_point";
constexpr size_t kMaxTasks = 3;
constexpr int kMaxRepeats = 99;
constexpr size_t kLineWidth = 110;
const std::set<std::string> kResources = {"food", "wood", "stone", "gold", "gem"};
const std::set<std::string> kBonuses = {"resource", "speed", "worker", "work"};

// The whole text must be the number: 12a, an empty text and a value too large for an int all give
// nothing.
std::optional<int> ToInt(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

// Splits at the first comma, so 120,-40 is a place while 1,2,3 is not, because 2,3 is no number.
std::optional<Point> ToPoint(std::string_view text) {
  const size_t comma = text.find(',');
  if (comma == std::string_view::npos) return {};
  const auto x = ToInt(text.substr(0, comma)), y = ToInt(text.substr(comma + 1));
  return x && y ? std::optional(Point(*x, *y)) : std::nullopt;
}

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  std::istringstream stream{std::string(text)};
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  // Anything from the first # on is a comment, even in the middle of a word. Without one, find
  // gives npos and the whole line is taken.
  std::istringstream stream(line.substr(0, line.find('#')));
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

std::string Read(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
  return {std::istreambuf_iterator<char>(stream), {}};
}

// Reads the words of one line into the source.
class LineReader {
 public:
  LineReader(Source& source, int line, std::vector<std::string> words)
      : source_(source), line_(line), words_(std::move(words)) {}

  void Read() {
    const std::string keyword = Word();
    if (keyword == "land") {
      source_.land = Word();
    } else if (keyword == "task") {
      // Braces evaluate from left to right, so the key is read before its count.
      source_.tasks.push_back({Word(), More() ? Count() : 1});
      if (source_.tasks.size() > kMaxTasks) Fail("a level has three tasks at most");
    } else if (keyword == "stock") {
      while (More()) {
        // Read in a statement of its own: in a single assignment the right side, Count, would run
        // first and take the name for a number.
        const std::string resource = OneOf(kResources);
        source_.stock[resource] = Count();
      }
    } else if (keyword == "upgrades") {
      while (More()) {
        const std::string building = Word();
        source_.upgrades[building] = Count();
      }
    } else if (keyword == "bonus") {
      while (More()) source_.bonuses.insert(OneOf(kBonuses));
    } else if (keyword == "times") {
      // The order of the words in the line is the order of these calls, and TimesLine has to write
      // them in the same order.
      const Times times = source_.times = {Count(), Count(), Count(), Count()};
      if (!std::ranges::is_sorted(std::vector{times.threeStars, times.twoStars, times.oneStar, times.total}))
        Fail("the times must rise");
    } else if (keyword == "spare") {
      source_.spare = Count();
    } else if (keyword == "road" || keyword == "ferry") {
      ReadWay(keyword == "ferry");
    } else if (keyword == "on" || keyword == "by") {
      ReadThings(keyword == "on");
    } else if (keyword == "water" || keyword == "terrain" || keyword == "scenery") {
      ReadFeature(keyword);
    } else if (keyword == "walk") {
      while (More()) ReadStep();
    } else {
      Fail(fmt::format("unknown keyword '{}'", keyword));
    }
    // A branch takes the words it understands; what it leaves over is an error here.
    if (More()) Fail(fmt::format("unexpected '{}'", Word()));
  }

 private:
  [[noreturn]] void Fail(std::string_view message) const { source_.Fail(line_, message); }
  bool More() const { return next_ < words_.size(); }
  bool AtPoint() const { return More() && ToPoint(words_[next_]); }

  // Takes the next word only if it matches, and otherwise leaves it for the next reader.
  bool Skip(std::string_view word) {
    if (!More() || words_[next_] != word) return false;
    ++next_;
    return true;
  }

  std::string Word() {
    if (!More()) Fail("the line ends too soon");
    return words_[next_++];
  }

  std::string OneOf(const std::set<std::string>& choices) {
    std::string word = Word();
    if (!choices.contains(word)) Fail(fmt::format("'{}' is none of {}", word, fmt::join(choices, ", ")));
    return word;
  }

  int Count() {
    const std::string word = Word();
    const auto count = ToInt(word);
    if (!count || *count < 0) Fail(fmt::format("'{}' is not a count", word));
    return *count;
  }

  Point Place() {
    const std::string word = Word();
    const auto point = ToPoint(word);
    constexpr float kFarOut = 4000;
    if (!point || std::abs(point->x) > kFarOut || std::abs(point->y) > kFarOut)
      Fail(fmt::format("'{}' is not a place such as 120,-40", word));
    return *point;
  }

  void ReadWay(bool ferry) {
    Way way{.ferry = ferry, .straight = Skip("straight"), .line = line_};
    while (More()) way.points.push_back(Place());
    if (way.points.size() < 2) Fail("a road needs two places or more");
    source_.ways.push_back(way);
  }

  // The line gives a name, or an id and a name as in gate=tree, and then one or more places.
  // Options belong to the place before them: gate=tree 0,0 flip 200,0 makes a flipped tree called
  // gate and a plain one called gate.2.
  void ReadThings(bool onRoad) {
    const std::string word = Word();
    const size_t equals = word.find('=');
    const std::string stem = word.substr(0, equals);
    const std::string name = equals == std::string::npos ? word : word.substr(equals + 1);
    do {
      Thing thing{.id = FreeId(stem), .name = name, .position = Place(), .onRoad = onRoad, .line = line_};
      std::optional<Point> drop, dropFrom;
      // Options run until the next place or the end of the line.
      while (More() && !AtPoint()) {
        const std::string option = OneOf({"flip", "from", "opens", "drop"});
        if (option == "flip") thing.flip = true;
        // After a drop, the side applies to the drop point instead of the thing.
        if (option == "from") (drop ? dropFrom : thing.from) = Place();
        // The id is not looked up here, so it may name a thing further down; ObjectLayer checks it
        // once the source is complete.
        if (option == "opens") thing.link = Word();
        if (option == "drop") drop = Place();
      }
      // A drop becomes a thing of its own, and the link to it replaces one set by opens.
      if (drop) thing.link = thing.id + ".drop";
      source_.things.push_back(thing);
      if (drop)
        source_.things.push_back({.id = thing.link,
                                  .name = std::string(kDropPointTemplate),
                                  .position = *drop,
                                  .from = dropFrom,
                                  .line = line_});
    } while (More());
  }

  // The first thing keeps the plain id and the next ones get .2, .3 and so on. It sees only stored
  // things, so a thing must be stored before the next id is asked for.
  std::string FreeId(const std::string& stem) const {
    std::string id = stem;
    for (int n = 2; source_.Find(id); ++n) id = fmt::format("{}.{}", stem, n);
    return id;
  }

  void ReadFeature(const std::string& kind) {
    Feature feature{.kind = kind, .name = Word(), .line = line_};
    // Places and options may be mixed; each list keeps its own order.
    while (More()) {
      if (AtPoint())
        feature.points.push_back(Place());
      else
        feature.options.push_back(Word());
    }
    source_.features.push_back(feature);
  }

  void ReadStep() {
    const std::string word = Word();
    const size_t star = word.find('*');
    // A step without a star is done once, and mine*3 stands for three steps in a row. A star with
    // no number after it fails.
    const auto repeats = star == std::string::npos ? 1 : ToInt(std::string_view(word).substr(star + 1));
    if (!repeats || *repeats < 1 || *repeats > kMaxRepeats) Fail(fmt::format("bad repeat in '{}'", word));
    source_.walkthrough.insert(source_.walkthrough.end(), *repeats, word.substr(0, star));
  }

  Source& source_;
  int line_;
  std::vector<std::string> words_;
  size_t next_ = 0;
};

}  // namespace

bool Thing::IsHome() const { return name == "jason" || name == "vozer" || name == "worker"; }
bool Thing::IsCamp() const { return name.starts_with("tent0"); }
bool Thing::IsPortal() const { return name.starts_with("portal"); }
// Portal names begin with port as well, so they have to be excluded.
bool Thing::IsPort() const { return name.starts_with("port") && !IsPortal(); }

bool Feature::Has(std::string_view option) const { return std::ranges::count(options, option) > 0; }

// The value is the word after the option: with the options width 40, asking for width gives 40. If
// the option is missing, comes last or is followed by no number, the fallback stays, as from_chars
// leaves it untouched on failure.
float Feature::Number(std::string_view option, float fallback) const {
  const auto found = std::ranges::find(options, option);
  if (found == options.end() || found + 1 == options.end()) return fallback;
  std::from_chars(found[1].data(), found[1].data() + found[1].size(), fallback);
  return fallback;
}

// Null if there is no such thing. The pointer leads into the vector, so it is valid only until
// another thing is added.
const Thing* Source::Find(std::string_view id) const {
  const auto found = std::ranges::find(things, id, &Thing::id);
  return found == things.end() ? nullptr : &*found;
}

void Source::Fail(int line, std::string_view message) const {
  throw std::runtime_error(fmt::format("{}:{}: {}", file, line, message));
}

Source Parse(std::string_view text, std::string file) {
  Source source{.file = std::move(file)};
  int number = 0;
  for (const std::string& line : Lines(text)) {
    ++number;
    // The idea of a level is the comment on its very first line; later comments are not kept in
    // the source.
    if (number == 1 && line.starts_with("# ")) source.idea = line.substr(2);
    if (auto words = Words(line); !words.empty()) LineReader(source, number, std::move(words)).Read();
  }
  return source;
}

Source Load(const std::filesystem::path& file) { return Parse(Read(file), file.string()); }

std::map<int, std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
  std::map<int, std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const auto number = ToInt(entry.path().stem().string());
    // Other names are passed over. The map sorts by number, so 10 comes after 9 and not after 1.
    if (number && entry.path().extension() == ".level") files[*number] = entry.path();
  }
  return files;
}

namespace {

std::string TimesLine(const Times& times) {
  return fmt::format("times {} {} {} {}", times.threeStars, times.twoStars, times.oneStar, times.total);
}

void Write(const std::filesystem::path& file, const std::string& text) {
  // The flush brings out write errors before the stream is tested; without it they could stay
  // hidden in the buffer until the file closes.
  if (!(std::ofstream(file) << text << std::flush))
    throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

}  // namespace

// Drops the old times and walk lines wherever they are and puts the new ones at the end. The file
// is read completely before Write opens it, which empties it.
void SaveSolution(const std::filesystem::path& file, const Times& times, const Walkthrough& walkthrough) {
  std::string text;
  for (const std::string& line : Lines(Read(file))) {
    const auto words = Words(line);
    if (words.empty() || (words[0] != "times" && words[0] != "walk")) text += line + '\n';
  }
  // Trims the blank lines left at the end, so that saving again does not add more of them.
  text.erase(text.find_last_not_of('\n') + 1);
  text += "\n\n" + TimesLine(times) + '\n';

  std::string line = "walk";
  for (auto step = walkthrough.begin(); step != walkthrough.end();) {
    // Equal steps in a row are folded into one word, so a a a b becomes a*3 b, the form that
    // ReadStep unfolds.
    const auto next =
        std::find_if(step, walkthrough.end(), [&](const auto& other) { return other != *step; });
    const std::string word = next - step > 1 ? fmt::format("{}*{}", *step, next - step) : *step;
    // A full line is written out and a new one begins with the keyword. The reader appends walk
    // lines to one another, so the breaks do not matter.
    if (line.size() + 1 + word.size() > kLineWidth) text += std::exchange(line, "walk") + '\n';
    line += ' ' + word;
    step = next;
  }
  Write(file, text + line + '\n');
}

// Replaces the times where they stand and leaves the walkthrough alone. A file without a times
// line gets none.
void SaveTimes(const std::filesystem::path& file, const Times& times) {
  std::string text;
  for (const std::string& line : Lines(Read(file))) {
    const auto words = Words(line);
    text += (!words.empty() && words[0] == "times" ? TimesLine(times) : line) + '\n';
  }
  Write(file, text);
}

}  // namespace levels
