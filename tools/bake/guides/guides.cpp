#include <cmath>

#include "bake/guides/level_scene.h"
#include "bake/steps.h"

namespace bake {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kVersion = "guides 5";
constexpr size_t kMostPages = 12;
// A line of more titles than this has no room left for hints.
constexpr size_t kMostTitlesWithHints = 9;
// The films, one of each level that teaches, are made at this size and pace by the game itself.
constexpr const char* kFilmSize = "854x480";
constexpr int kFramesPerSecond = 12;
constexpr int kQuality = 30;  // The encoder's constant rate factor: higher is smaller.

// Taps in a row on one thing. Fetching goods and using bonuses are chores, which get a hint and no number.
struct Step {
  std::string id;
  int taps = 0;
  std::set<std::string> hintsAfter;
};

std::vector<Step> StepsOf(const levels::Walkthrough& walkthrough) {
  std::vector<Step> steps;
  for (const std::string& tap : walkthrough) {
    if (tap.starts_with('+') || tap.ends_with(".drop")) {
      if (!steps.empty())
        steps.back().hintsAfter.insert(tap.starts_with('+') ? "guide_hint_bonus" : "guide_hint_fetch");
      continue;
    }
    if (steps.empty() || steps.back().id != tap) steps.push_back({tap});
    ++steps.back().taps;
  }
  return steps;
}

std::string Work(LevelScene& scene, const Step& step) {
  const std::string title = scene.Work(step.id);
  for (int tap = 1; tap < step.taps; ++tap) scene.Work(step.id);
  return title;
}

// A pin whose point is at that place.
std::string Pin(glm::dvec2 place, const std::string& label) {
  const double half = std::max(21.0, 9 + 7.5 * static_cast<double>(label.size()));
  return fmt::format(
      R"~(<g transform="translate({0} {1})" stroke-linejoin="round">)~"
      R"~(<path d="M0 6L-9-8H{2}a21 21 0 0 1 0-42H{3}a21 21 0 0 1 0 42H9z" fill="#d8402a" stroke="#4a2914" stroke-width="9"/>)~"
      R"~(<path d="M0 6L-9-8H{2}a21 21 0 0 1 0-42H{3}a21 21 0 0 1 0 42H9z" fill="#d8402a" stroke="#fffaea" stroke-width="4"/>)~"
      R"~(<text y="-19" text-anchor="middle" font-family="Andika" font-weight="bold" font-size="29" fill="#fff">{4}</text></g>)~",
      place.x, std::max(place.y, 58.0), 21 - half, half - 21, label);
}

void Overlay(Image& picture, const std::string& shapes) {
  picture.DrawSvg(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}">{}</svg>)",
                              LevelScene::kWidth, LevelScene::kHeight, shapes));
}

// The line under a page, with text keys in braces. Neighbouring steps of one title share it.
std::string LineOf(const std::vector<std::string>& titles, size_t firstNumber,
                   const std::set<std::string>& hints) {
  std::string line;
  for (size_t from = 0, to = 0; from < titles.size(); from = ++to) {
    while (to + 1 < titles.size() && titles[to + 1] == titles[from]) ++to;
    const std::string numbers =
        fmt::to_string(firstNumber + from) + (to > from ? fmt::format("–{}", firstNumber + to) : "");
    line += fmt::format("{}<b><color=#c0281e>{}</color></b>\u00a0{{{}}}.", from ? "  " : "", numbers,
                        titles[from]);
  }
  for (const std::string& hint : hints) line += fmt::format("  <color=#2f6b1e>{{{}}}</color>", hint);
  return line;
}

// Paints the scene as it stands with these steps numbered on it, works them, and gives the page's line.
std::string MakePage(LevelScene& scene, std::span<const Step> steps, size_t firstNumber, const Path& file) {
  Image picture = scene.Paint();
  std::vector<std::string> titles;
  std::set<std::string> hints;
  std::map<std::string, std::vector<size_t>> numbersOn;
  for (const Step& step : steps) {
    numbersOn[step.id].push_back(firstNumber + titles.size());
    titles.push_back(Work(scene, step));
    hints.insert(step.hintsAfter.begin(), step.hintsAfter.end());
  }
  std::string pins;
  for (const auto& [id, numbers] : numbersOn)
    pins += Pin(scene.MarkOf(id), fmt::to_string(fmt::join(numbers, ",")));
  Overlay(picture, pins);
  picture.Save(file, Image::Jpeg::Small);
  if (titles.size() > kMostTitlesWithHints) hints.clear();
  return LineOf(titles, firstNumber, hints);
}

void MakePages(LevelScene scene, std::span<const Step> steps, const Path& folder) {
  // A longer level gets both more pages and fuller ones.
  const size_t count = std::min(kMostPages, static_cast<size_t>(std::sqrt(steps.size())));
  Json pages = Json::array();
  for (size_t page = 0; page < count; ++page) {
    const size_t from = steps.size() * page / count, to = steps.size() * (page + 1) / count;
    const std::string name = fmt::format("Page{:02}", page + 1);
    const std::string line =
        MakePage(scene, steps.subspan(from, to - from), from + 1, folder / (name + ".jpg"));
    pages.push_back({{"PictureName", name}, {"VideoName", ""}, {"VideoUrl", ""}, {"Text", line}});
  }
  WriteFile(folder / "Level.txt", Json{{"GuideItems", pages}}.dump(2));
  WriteFile(folder / "Guides.json", Json{{"VideoUrl", ""}}.dump(2));
}

// The game plays the walkthrough and films itself, and the film gets a tune of the game.
void FilmVideo(const Path& player, const Path& data, int number, const Path& music, const Path& folder) {
  const Path scratch = folder / "frames";
  RunProgram({player, "--data-dir", data, "--size", kFilmSize, "film", std::to_string(number), scratch}, {});
  const auto frames = std::ranges::distance(std::filesystem::directory_iterator(scratch));
  const double seconds = static_cast<double>(frames) / kFramesPerSecond;
  std::vector<std::string> command =
      Split(fmt::format("ffmpeg -v error -framerate {} -i %d.jpg -stream_loop -1 -i", kFramesPerSecond));
  command.push_back(music);
  std::ranges::copy(
      Split(
          fmt::format("-t {} -af afade=out:st={}:d=1 -c:v libx264 -preset veryfast -crf {} -pix_fmt yuv420p "
                      "-g 120 -threads 2 -c:a aac -b:a 48k -movflags +faststart ../Walkthrough.mp4",
                      seconds, std::max(0.0, seconds - 1), kQuality)),
      std::back_inserter(command));
  RunProgram(command, scratch);
  std::filesystem::remove_all(scratch);
}

void SubmitGuide(Bakery& bakery, std::shared_ptr<const Catalogue> catalogue, int number, const Path& file) {
  const Path background = bakery.Data() / fmt::format("Levels/Level{:02}/LevelBack.jpg", number);
  const bool painted = std::filesystem::exists(background);
  const Path music = bakery.Data() / "Music/music_game_01.ogg";
  const Path tutorial = bakery.Content() / fmt::format("templates/Tutorials/tutorial_{:02}.json", number);
  const bool filmed = !bakery.Player().empty() && std::filesystem::exists(tutorial);
  const Path player = bakery.Player(), data = bakery.Data();
  // A film shows the tasks and the tooltips in English.
  const Path words = data / "Localization_en/localization.csv";
  const auto work = [=](const Path& out) {
    const levels::Source source = levels::Load(file);
    const LevelScene scene(*catalogue, source, painted ? background : Path());
    const std::vector<Step> steps = StepsOf(source.walkthrough);
    const Path folder = out / fmt::format("Guide/Level{:02}", number);
    MakePages(scene, steps, folder);
    if (filmed && !steps.empty()) FilmVideo(player, data, number, music, folder);
  };
  bakery.Publish(
      bakery.Submit("guide of " + bakery.NameOf(file),
                    {kVersion, ReadFile(file), painted ? ReadFile(background) : "", catalogue->Fingerprint(),
                     filmed ? "filmed" : "", filmed ? ReadFile(music) : "", filmed ? ReadFile(words) : ""},
                    work));
}

}  // namespace

void BakeGuides(Bakery& bakery) {
  const auto catalogue = std::make_shared<const Catalogue>(bakery.Data());
  for (const auto& [number, file] : levels::FilesIn(bakery.Content() / "levels")) {
    bakery.Try(bakery.NameOf(file), [&] { SubmitGuide(bakery, catalogue, number, file); });
  }
}

}  // namespace bake
