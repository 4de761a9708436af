/*
 * Writes each level source as a level file, in a folder whose number has at least two digits, such
 * as Level07.
 */
#include "bake/steps.h"
#include "level_source/level_file.h"

namespace bake {

void BakeLevels(Bakery& bakery) {
  for (const auto& [number, file] : levels::FilesIn(bakery.Content() / "levels")) {
    bakery.Try(bakery.NameOf(file), [&] {
      bakery.PublishText(fmt::format("Levels/Level{:02}/Level.txt", number),
                         levels::LevelFile(levels::Load(file)));
    });
  }
}

}  // namespace bake
