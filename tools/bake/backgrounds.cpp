/*
 * Submits one job for each level that paints its landscape as a JPEG, and publishes the result. A
 * job's cache key joins the version, the level's shaping lines and the sources of its land's art.
 */
#include "bake/landscape/painter.h"
#include "bake/steps.h"

namespace bake {
namespace {

constexpr std::string_view kVersion = "backgrounds 4";

// Only the lines that shape the picture, so that tuning a level does not repaint it.
std::string LayoutOf(const Path& file) {
  static const std::set<std::string> kShaping = {"road", "ferry", "on", "by", "water", "terrain", "scenery"};
  std::string layout;
  for (const std::string& line : Split(ReadFile(file), "\n")) {
    if (const auto words = Split(line); !words.empty() && kShaping.contains(words[0])) layout += line + '\n';
  }
  return layout;
}

}  // namespace

void PaintBackgrounds(Bakery& bakery) {
  std::map<std::string, std::shared_ptr<const Land>> lands;
  for (const auto& [number, file] : levels::FilesIn(bakery.Content() / "levels")) {
    bakery.Try(bakery.NameOf(file), [&] {
      const levels::Source source = levels::Load(file);
      // Levels of one land share a single Land.
      std::shared_ptr<const Land>& land = lands[source.land];
      if (!land) land = std::make_shared<Land>(bakery.Art(), source.land);
      // The job runs on another thread and can outlast this loop, so it copies what it needs and
      // holds a share in the land.
      const auto paint = [land, source, number](const Path& out) {
        PaintLandscape(source, levels::LayOut(source), *land, number)
            .Save(out / fmt::format("Levels/Level{:02}/LevelBack.jpg", number));
      };
      bakery.Publish(
          bakery.Submit(bakery.NameOf(file), {kVersion, LayoutOf(file), land->Art().Sources()}, paint));
    });
  }
}

}  // namespace bake
