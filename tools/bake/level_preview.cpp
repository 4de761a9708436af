/*
 * Paints a level's landscape, stamps a sprite for each thing on it, then lays an SVG of marks over
 * the result. Sprites go straight into the picture while labels and circles gather in one string,
 * so the marks end up on top. The finished picture is shrunk before it is saved.
 */
#include "bake/level_preview.h"

#include <numeric>

#include "bake/landscape/painter.h"
#include "bake/landscape/survey.h"

namespace bake {
namespace {

constexpr double kZoom = 0.6;
constexpr int kGridStep = 200;

// The object sprite that bears a template's name, or failing that the first whose name starts alike.
bool DrawThing(const std::vector<const Sheet*>& sheets, const levels::Thing& thing, Spot foot,
               Image& picture) {
  // "tree12" gives "tree"; a name without digits is its own stem.
  const std::string stem = thing.name.substr(0, thing.name.find_first_of("0123456789"));
  // The exact pass goes through all sheets before the loose one starts, so a loose match in an
  // early sheet can't hide an exact one in a later sheet.
  for (const bool exact : {true, false}) {
    for (const Sheet* sheet : sheets) {
      for (const Sprite& sprite : sheet->Sprites()) {
        if (exact ? sprite.id != (thing.IsHome() ? "hero_home" : thing.name) : !sprite.id.starts_with(stem))
          continue;
        // The pivot is where the drawing's origin lies within its box, so that origin lands on the
        // foot.
        picture.Stamp(sheet->Draw(sprite).Render(),
                      {.pivotX = -sprite.box.x, .pivotY = -sprite.box.y, .x = foot.x, .y = foot.y});
        return true;
      }
    }
  }
  return false;
}

std::string Label(Spot spot, std::string_view text) {
  return fmt::format(R"(<text x="{}" y="{}">{}</text>)", spot.x, spot.y, text);
}

std::string Grid() {
  const Spot corner = ToSpot({-960, 560});
  std::string svg =
      fmt::format(R"(<path d="M{} {}h1920v1150h-1920z" fill="none" stroke="#fff"/>)", corner.x, corner.y);
  // Runs from -1200 to 1200, and each pass draws one upright and one level line through the same
  // point.
  for (int at = -6 * kGridStep; at <= 6 * kGridStep; at += kGridStep) {
    const Spot spot = ToSpot({at, at});
    svg += fmt::format(R"(<path d="M{} 0v{}M0 {}h{}" stroke="#fff4" stroke-width="2"/>)", spot.x,
                       kFrameHeight, spot.y, kFrameWidth);
    svg += Label({spot.x, 30}, std::to_string(at)) + Label({40, spot.y}, std::to_string(at));
  }
  return svg;
}

}  // namespace

void DrawLevelPreview(const Path& level, const Path& content, const Path& output, bool grid) {
  const levels::Source source = levels::Load(level);
  const levels::RoadMap map = levels::LayOut(source);
  SvgLibrary art(content / "art");
  // A file name that doesn't start with a number gives 0.
  const auto number = static_cast<int>(std::strtol(level.stem().c_str(), nullptr, 10));
  Image picture = PaintLandscape(source, map, Land(art, source.land), number);

  std::vector<const Sheet*> sheets;
  for (const Path& file : FilesUnder(content / "art/objects", ".svg"))
    sheets.push_back(&art.Load(file.lexically_relative(content / "art")));
  std::vector<size_t> order(map.sites.size());
  std::iota(order.begin(), order.end(), 0);
  // Things higher up come first, so that those lower down are painted over them. Only indices are
  // sorted, because site i and thing i belong together.
  std::ranges::sort(order, {}, [&](size_t i) { return -map.sites[i].position.y; });
  std::string marks = grid ? Grid() : "";
  for (const size_t i : order) {
    const Spot foot = ToSpot(map.sites[i].position);
    if (!DrawThing(sheets, source.things[i], foot, picture))
      marks += fmt::format(R"(<circle cx="{}" cy="{}" r="55" fill="#d33a"/>)", foot.x, foot.y - 45);
    if (grid) marks += Label(foot + Spot(0, 50), source.things[i].id);
  }
  picture.DrawSvg(fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}" font-size="26" text-anchor="middle")"
      R"( fill="#fff" stroke="#000" stroke-width="4" paint-order="stroke">{}</svg>)",
      kFrameWidth, kFrameHeight, marks));
  Image small(static_cast<int>(kFrameWidth * kZoom), static_cast<int>(kFrameHeight * kZoom));
  small.Draw(picture, 0, 0, kZoom);
  small.Save(output);
}

}  // namespace bake
