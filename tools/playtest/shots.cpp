#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "meta/map/map_manager.h"
#include "meta/map/pins.h"
#include "platform/gfx/display.h"
#include "platform/gfx/stage.h"
#include "platform/gfx/texture.h"
#include "platform/io/files.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "playtest/commands.h"
#include "playtest/level_commands.h"
#include "playtest/script.h"

namespace {

// On a map at rest, each pin is wholly in the view or wholly out of it, and none lies under a scroll arrow,
// nor an arrow out of the view.
void CheckMapPins(const std::string& scene) {
  const Rect view = Service<Display>().View();
  const auto inside = [&](const Rect& box) {
    return glm::all(glm::lessThanEqual(view.min, box.min)) && glm::all(glm::lessThanEqual(box.max, view.max));
  };
  std::vector<std::pair<std::string, Rect>> arrows;
  for (const char* name : {"LeftArrow", "RightArrow"})
    for (const SceneObject* arrow : Player::FindAll(name)) {
      const Rect box = Stage::ToScreen(*arrow) * arrow->LocalRect();
      if (!inside(box)) Log::Error("{}: the {} is cut by the edge of the view", scene, name);
      arrows.emplace_back(name, box);
    }
  for (const UILevel* pin : World::I().FindAll<UILevel>()) {
    if (!pin->Object().IsActive()) continue;
    Rect box = Rect::Around(Stage::ToScreen(pin->Object()).origin, Vec2(0));
    for (const Image* part : pin->Object().GetAllBelow<Image>())
      if (part->Object().IsActive() && part->color.a > 0) {
        const Rect drawn = Stage::ToScreen(part->Object()) * part->Object().LocalRect();
        box = {glm::min(box.min, drawn.min), glm::max(box.max, drawn.max)};
      }
    if (box.Overlaps(view) && !inside(box))
      Log::Error(
          "{}: pin {} is cut by the edge of the view ({:.0f} to {:.0f}, {:.0f} to {:.0f}; view {:.0f} to "
          "{:.0f})",
          scene, pin->NumberLevel, box.min.x, box.max.x, box.min.y, box.max.y, view.min.x, view.max.x);
    for (const auto& [name, arrow] : arrows)
      if (box.Overlaps(arrow))
        Log::Error(
            "{}: the {} ({:.0f} to {:.0f}, {:.0f} to {:.0f}) lies over pin {} ({:.0f} to {:.0f}, {:.0f} to "
            "{:.0f})",
            scene, name, arrow.min.x, arrow.max.x, arrow.min.y, arrow.max.y, pin->NumberLevel, box.min.x,
            box.max.x, box.min.y, box.max.y);
  }
}

// The camera of a map comes to rest on the isle of each next pin as the player goes on: each place is seen
// and checked as the opening view is.
void ShootMapRests(Player& player, int scene, const EngineOptions& options,
                   const std::filesystem::path& folder) {
  MapManager* map = World::I().FindFirst<MapManager>();
  if (!map || !map->scrollingEnable) return;
  std::vector<float> seen{map->CameraTransform().Position().x};
  for (int pin = 1; pin <= std::ssize(map->Levels()); ++pin) {
    map->MoveCamera(pin);
    const float x = map->CameraTransform().Position().x;
    if (std::ranges::find(seen, x) != seen.end()) continue;
    seen.push_back(x);
    player.Pass(1);
    player.SavePicture(folder / fmt::format("scene_{:02}_pin_{:02}.png", scene, pin));
    CheckMapPins(fmt::format("scene {} resting at pin {} in a {}x{} window", scene, pin, options.width,
                             options.height));
  }
}

void ShootScenes(const EngineOptions& options, const std::filesystem::path& folder) {
  Player player(options);
  for (const int index : Scenes::I().Indexes()) {
    player.GoToScene(index);
    player.Pass(3);
    player.SavePicture(folder / fmt::format("scene_{:02}.png", index));
    CheckMapPins(fmt::format("scene {} in a {}x{} window", index, options.width, options.height));
    ShootMapRests(player, index, options, folder);
  }
  player.ExpectCleanLog();
}

// A picture's brightness, 0 to 255, pixel by pixel.
class Brightness {
 public:
  explicit Brightness(SDL_Surface& picture)
      : width_(picture.w), height_(picture.h), values_(static_cast<size_t>(width_) * height_) {
    const Surface rgba(SDL_ConvertSurfaceFormat(&picture, SDL_PIXELFORMAT_RGBA32, 0));
    for (int y = 0; y < height_; ++y) {
      const auto* row =
          static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
      for (int x = 0; x < width_; ++x) {
        const std::uint8_t* pixel = row + 4 * x;
        // Black is where no channel lights up, so the brightest channel tells it best.
        values_[Index(x, y)] = std::max({pixel[0], pixel[1], pixel[2]});
      }
    }
  }

  int Width() const { return width_; }
  int Height() const { return height_; }
  float At(int x, int y) const { return values_[Index(x, y)]; }

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }

  int width_, height_;
  std::vector<float> values_;
};

constexpr float kBlack = 14;
constexpr float kMostlyBlack = 0.97f;  // Of a column or row, so that a dark sprite at the edge counts too.

bool IsBlackLine(const Brightness& picture, int at, bool column) {
  const int length = column ? picture.Height() : picture.Width();
  int black = 0;
  for (int i = 0; i < length; ++i) black += (column ? picture.At(at, i) : picture.At(i, at)) <= kBlack;
  return static_cast<float>(black) >= kMostlyBlack * static_cast<float>(length);
}

// How many lines at one edge are black, inward from `first` by `step`. A picture that is black all over (a
// fade) has no strip: the strip must end.
int BlackStrip(const Brightness& picture, int first, int step, bool column) {
  const int lines = column ? picture.Width() : picture.Height();
  int count = 0;
  while (count < lines / 2 && IsBlackLine(picture, first + step * count, column)) ++count;
  return count < lines / 2 ? count : 0;
}

// Whether, on most rows that show any detail, the columns left of `axis` repeat those from it rightwards in
// reverse: a picture drawn again, mirrored, to fill a window wider than itself. A row is compared by the way
// its brightness rises or falls from pixel to pixel, which shading laid over the copy does not change. The
// pixels next to the axis are left out: a seam between boards or bricks is alike on both its sides, and so
// is a window's frame, which is told apart by being the same on every row on its inner side, where a margin
// shows the picture itself.
constexpr int kMirrorGap = 6;
constexpr int kMirrorReach = 40;         // Pixels on each side of the axis, beyond the gap.
constexpr int kRowStep = 3;              // Rows between the ones compared.
constexpr float kStep = 2;               // A change of brightness from one pixel to the next that counts.
constexpr int kSteps = 10;               // Of them on both sides, for a row to show any detail.
constexpr float kLikeness = 0.85f;       // The share of steps that a row's mirror image takes the same way.
constexpr float kMirroredShare = 0.6f;   // Of the rows with detail.
constexpr float kDetailedShare = 0.35f;  // Of all rows: too few rows with detail prove nothing.
constexpr float kSameOnEveryRow = 5;     // The mean difference in brightness from the rows' mean.
// Of the picture's height, between the highest and the lowest mirrored row: a margin runs from top to bottom,
// and the edge of a window, which is often alike on both its sides, does not.
constexpr float kMirroredHeight = 0.8f;

// Whether the rows, each `kMirrorReach` values, differ from their mean by less than kSameOnEveryRow.
bool AlikeOnEveryRow(const std::vector<float>& rows) {
  const size_t count = rows.size() / kMirrorReach;
  if (count == 0) return true;
  std::array<float, kMirrorReach> mean{};
  for (size_t i = 0; i < rows.size(); ++i) mean[i % kMirrorReach] += rows[i] / static_cast<float>(count);
  float difference = 0;
  for (size_t i = 0; i < rows.size(); ++i) difference += std::abs(rows[i] - mean[i % kMirrorReach]);
  return difference < kSameOnEveryRow * static_cast<float>(rows.size());
}

bool MirrorsAt(const Brightness& picture, int axis) {
  int detailed = 0, mirrored = 0, rows = 0, highest = -1, lowest = -1;
  std::vector<float> originals;
  for (int y = 0; y < picture.Height(); y += kRowStep, ++rows) {
    int steps = 0, alike = 0;
    for (int k = kMirrorGap; k < kMirrorGap + kMirrorReach; ++k) {
      // Outwards from the axis on both sides, so that a mirror image rises where its original rises.
      const float left = picture.At(axis - 2 - k, y) - picture.At(axis - 1 - k, y);
      const float right = picture.At(axis + k + 1, y) - picture.At(axis + k, y);
      if (std::abs(left) < kStep || std::abs(right) < kStep) continue;
      ++steps;
      alike += (left > 0) == (right > 0);
    }
    if (steps < kSteps) continue;
    ++detailed;
    if (static_cast<float>(alike) < kLikeness * static_cast<float>(steps)) continue;
    ++mirrored;
    if (highest < 0) highest = y;
    lowest = y;
    for (int k = kMirrorGap; k < kMirrorGap + kMirrorReach; ++k)
      originals.push_back(picture.At(axis - 1 - k, y));
  }
  return static_cast<float>(detailed) >= kDetailedShare * static_cast<float>(rows) &&
         static_cast<float>(mirrored) >= kMirroredShare * static_cast<float>(detailed) &&
         static_cast<float>(lowest - highest) >= kMirroredHeight * static_cast<float>(picture.Height()) &&
         !AlikeOnEveryRow(originals);
}

constexpr float kMarginShare = 0.3f;  // How far in from each side a mirror's axis is looked for.

std::optional<std::string> MarginFault(SDL_Surface& surface) {
  const Brightness picture(surface);
  const int width = picture.Width(), height = picture.Height();
  const struct {
    const char* side;
    int first, step;
    bool column;
  } edges[] = {{"left", 0, 1, true},
               {"right", width - 1, -1, true},
               {"top", 0, 1, false},
               {"bottom", height - 1, -1, false}};
  for (const auto& edge : edges) {
    if (const int strip = BlackStrip(picture, edge.first, edge.step, edge.column); strip > 1)
      return fmt::format("a black strip {} pixels wide at the {}", strip, edge.side);
  }
  const int reach = static_cast<int>(kMarginShare * static_cast<float>(width));
  for (int axis = kMirrorGap + kMirrorReach + 2; axis < width - kMirrorGap - kMirrorReach - 2; ++axis) {
    if (axis == reach) axis = width - reach;
    if (MirrorsAt(picture, axis)) return fmt::format("a mirrored margin beyond x = {}", axis);
  }
  return std::nullopt;
}

}  // namespace

void CheckMargins(const std::filesystem::path& folder, std::filesystem::file_time_type since) {
  std::string faults;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::filesystem::path& file = entry.path();
    // The sheets of objects are laid out on a plain ground of their own.
    if (file.extension() != ".png" || file.stem().string().starts_with("objects")) continue;
    if (entry.last_write_time() < since) continue;
    Texture texture(file.string(), [file] { return Files::ReadFile(file).value_or(""); });
    const Surface pixels = texture.Decode();
    if (!pixels) throw PlaytestFailure(fmt::format("{} cannot be read", file.string()));
    if (const auto fault = MarginFault(*pixels))
      faults += fmt::format("\n{}: {}", std::filesystem::relative(file, folder).string(), *fault);
  }
  if (!faults.empty()) throw PlaytestFailure("these pictures do not fill the window:" + faults);
}

void TakeShots(const EngineOptions& options, const std::filesystem::path& scriptFolder,
               const std::filesystem::path& folder) {
  // Pictures left from an earlier run may show what has changed since.
  const std::filesystem::file_time_type start = std::filesystem::file_time_type::clock::now();
  // Each of its games begins afresh, as it would without a save folder given.
  ShootObjects(WithOwnSaves(options, "objects"), folder);
  ShootScenes(WithOwnSaves(options, "scenes"), folder);
  // The scripts know the way to every window. One that fails leaves a picture of where it stopped.
  std::string failures;
  for (const auto& script : std::filesystem::directory_iterator(scriptFolder)) {
    if (script.path().extension() != ".play") continue;
    try {
      RunScript(script.path(), WithOwnSaves(options, script.path().stem().string()),
                folder / script.path().stem());
    } catch (const PlaytestFailure& failure) {
      failures += fmt::format("\n{}", failure.what());
    }
  }
  // Levels last: one that is still being laid out stops the run.
  ShootLevels(options, folder);
  if (!failures.empty()) throw PlaytestFailure("these scripts failed:" + failures);
  CheckMargins(folder, start);
}
