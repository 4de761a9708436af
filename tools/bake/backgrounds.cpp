#include <algorithm>
#include <glm/geometric.hpp>
#include <random>
#include <utility>

#include "bake/steps.h"
#include "level_source/road_map.h"

namespace bake {
namespace {

using levels::Point;
using Outline = std::vector<Point>;

constexpr std::string_view kVersion = "backgrounds 1";
constexpr Box kFrame{-1366, -768, 2732, 1536};
// The land whose sheet stands in for one that has none.
constexpr std::string_view kHomeLand = "coast";
constexpr float kRoadClearance = 46;
constexpr float kThingClearance = 135;
constexpr float kShoreClearance = 60;
constexpr int kScatterTries = 12;

float DistanceTo(const Outline& line, Point point) {
  float nearest = 1e9f;
  for (const Point on : line) nearest = std::min(nearest, glm::distance(on, point));
  return nearest;
}

bool Encloses(const Outline& ring, Point p) {
  bool inside = false;
  for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    const Point a = ring[i], b = ring[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) inside = !inside;
  }
  return inside;
}

// A smooth line through the places, with points about 14 units apart.
Outline Smoothed(const Outline& places, bool closed) {
  const auto count = std::ssize(places);
  const auto at = [&](long i) { return places[closed ? (i + count) % count : std::clamp(i, 0L, count - 1)]; };
  Outline line;
  for (long i = 0; i < count - !closed; ++i) {
    const Point a = at(i), b = at(i + 1), leaving = (b - at(i - 1)) / 2.0f, arriving = (at(i + 2) - a) / 2.0f;
    for (float t = 0; t < 1; t += 14 / std::max(14.0f, glm::distance(a, b))) {
      line.push_back(a + (b - a) * (t * t * (3 - 2 * t)) +
                     (leaving * (1 - t) - arriving * t) * (t * (1 - t)));
    }
  }
  return line;
}

// Writes a level's background as SVG. Only the shapes are made here: the land's sheet gives each class its
// paint, and says with data-scatter what grows where.
class BackgroundPainter {
 public:
  BackgroundPainter(const levels::Source& source, const Sheet& land, int seed)
      : source_(source), map_(levels::LayOut(source)), land_(land), random_(seed) {
    for (const auto& line : map_.lines) (line.ferry ? ferries_ : roads_).push_back(line.points);
    for (const auto& [from, to] : map_.footpaths) footpaths_.push_back(Smoothed({from, to}, false));
  }

  std::string Paint() {
    svg_ = R"(<use href="#ground"/>)";
    Scatter("patch");
    PutStanding();
    for (const levels::Feature& feature : source_.features) {
      if (feature.kind == "terrain") PaintTerrain(feature);
    }
    PaintWaters();
    PaintRoads();
    for (const levels::Feature& feature : source_.features) {
      if (feature.kind != "scenery") continue;
      if (!land_.FindSprite(feature.name)) source_.Fail(feature.line, "no such scenery: " + feature.name);
      for (const Point place : feature.points) Stand(feature.name, place, feature.Number("scale", 1), 90);
    }
    for (const char* zone : {"rim", "open", "small", "water", "road"}) Scatter(zone);
    PutStanding();
    return fmt::format(R"(<svg data-import="{}">{}<use href="#light"/></svg>)", land_.Name(), svg_);
  }

 private:
  struct Water {
    Outline line;
    float width;  // Of a river; a sea or a pond has none, and is all that its line encloses.
  };
  struct Standing {
    Point place;
    std::string svg;
  };

  // Not a standard distribution, so that every library paints the same picture.
  float Between(float least, float most) { return least + (most - least) * (random_() % 10000) / 10000; }

  void Layer(std::string_view style, const Outline& line, bool closed, float ragged, float width = 0) {
    svg_ += fmt::format(R"(<path class="{}" style="{}" d="M)", style,
                        width > 0 ? fmt::format("fill:none;stroke-width:{}", width) : "");
    for (const Point p : line) {
      svg_ += fmt::format("{:.0f} {:.0f} ", p.x + Between(-ragged, ragged), Between(-ragged, ragged) - p.y);
    }
    svg_ += closed ? "Z\"/>" : "\"/>";
  }

  void PaintTerrain(const levels::Feature& feature) {
    Outline top = Smoothed(feature.points, true);
    if (feature.name == "cliff") {
      for (Point& p : top) p += Point(0, Between(-5, 5));
      for (const auto& [style, drop] : {std::pair("cliff-shade", 84),
                                        {"cliff-foot", 66},
                                        {"cliff-ledge", 42},
                                        {"cliff-face", 34},
                                        {"cliff-lip", 9}}) {
        svg_ += fmt::format(R"svg(<g transform="translate(0 {})">)svg", drop);
        Layer(style, top, true, 4);
        svg_ += "</g>";
      }
      Outline foot = top;
      for (Point& p : foot) p.y -= 45;
      bare_.push_back(foot);
      bare_.push_back(top);
    } else {
      fields_.push_back(top);
    }
    Layer(feature.name, top, true, 2);
  }

  void PaintWaters() {
    for (const levels::Feature& feature : source_.features) {
      if (feature.kind != "water") continue;
      const float width = feature.Number("width", feature.name == "river" ? 120 : 0);
      waters_.push_back({Smoothed(feature.points, width == 0), width});
    }
    // Layer by layer, so that a river runs into the sea without a bank between them.
    for (const auto& [style, reach] :
         {std::pair("bank", 128.0f), {"beach", 114}, {"wet", 46}, {"foam", 22}}) {
      for (const Water& w : waters_)
        Layer(style, w.line, !w.width, 4, w.width + reach * (w.width ? 0.6f : 1));
    }
    for (const Water& w : waters_) Layer("water", w.line, !w.width, 2, w.width);
    for (const Water& w : waters_) {
      if (w.width == 0) PaintShallows(w.line);
    }
    for (const Water& w : waters_) {
      if (w.width > 0) Layer("current", w.line, false, 4, w.width / 2);
    }
  }

  void PaintShallows(const Outline& shore) {
    const size_t id = svg_.size();
    svg_ += fmt::format(R"(<clipPath id="shore{}">)", id);
    Layer("", shore, true, 0);
    svg_ += fmt::format(R"svg(</clipPath><g clip-path="url(#shore{})">)svg", id);
    for (float reach = 30; reach < 260; reach += 45) Layer("shallows", shore, true, 5, reach);
    svg_ += "</g>";
  }

  // Roads stop at the water, where a bridge or a boat takes over.
  void PaintDry(std::string_view style, const Outline& line, float width) {
    Outline stretch;
    for (size_t i = 0; i <= line.size(); ++i) {
      if (i < line.size() && ShoreDistance(line[i]) > 22) {
        stretch.push_back(line[i]);
      } else if (!stretch.empty()) {
        Layer(style, std::exchange(stretch, {}), false, 4, width);
      }
    }
  }

  void PaintRoads() {
    for (const auto& [style, width] :
         {std::pair("verge", 100.0f), {"road-edge", 74}, {"road", 64}, {"road-worn", 34}}) {
      for (const Outline& road : roads_) PaintDry(style, road, width);
      for (const Outline& path : footpaths_) PaintDry(style, path, std::max(width - 28, 12.0f));
    }
  }

  // Negative on the water.
  float ShoreDistance(Point p) const {
    float nearest = 1e9f;
    for (const Water& w : waters_) {
      const float distance = DistanceTo(w.line, p) - w.width / 2;
      nearest = std::min(nearest, w.width == 0 && Encloses(w.line, p) ? -distance : distance);
    }
    return nearest;
  }

  bool IsClear(Point p, float radius) const {
    const auto near = [&](const Outline& line) { return DistanceTo(line, p) < kRoadClearance + radius; };
    const auto close = [&](const auto& site) {
      return glm::distance(site.position + Point(0, 50), p) < kThingClearance + radius;
    };
    return std::ranges::none_of(roads_, near) && std::ranges::none_of(footpaths_, near) &&
           std::ranges::none_of(ferries_, near) && std::ranges::none_of(map_.sites, close);
  }

  bool Fits(std::string_view zone, Point p, const Box& box) const {
    const auto radius = static_cast<float>(box.width / 2), height = static_cast<float>(-box.y);
    if (zone == "patch") return true;
    if (zone == "water") return ShoreDistance(p) < -radius && IsClear(p, 0);
    if (ShoreDistance(p) < kShoreClearance + radius / 2) return false;
    if (zone == "road")
      return std::ranges::any_of(roads_, [&](auto& road) { return DistanceTo(road, p) < 34; });
    if (std::ranges::any_of(bare_, [&](auto& edge) { return DistanceTo(edge, p) < 34; }) ||
        std::ranges::any_of(fields_, [&](auto& field) { return Encloses(field, p); })) {
      return false;
    }
    if (zone == "small") return IsClear(p, -radius / 4) && ShoreDistance(p) > kShoreClearance + radius;
    // Woods thicken away from the play, and nothing tall hides a road behind it.
    const float margin = zone == "rim" ? radius + 70 : radius;
    return IsClear(p, margin) && IsClear(p + Point(0, height * 0.7f), margin) &&
           std::ranges::none_of(crowns_, [&](auto& crown) {
             return glm::distance(crown.first, p) < (crown.second + radius) * (zone == "rim" ? 0.6f : 1.0f);
           });
  }

  void Stand(const std::string& id, Point p, float scale, float radius) {
    crowns_.emplace_back(p, radius);
    standing_.push_back(
        {p, fmt::format(R"svg(<use href="#{}" transform="translate({:.0f} {:.0f}) scale({:.2f})"/>)svg", id,
                        p.x, -p.y, scale)});
  }

  // A sprite with data-scatter="ZONE COUNT" is set down up to that many times, where it fits the zone.
  void Scatter(std::string_view zone) {
    for (const Sprite& sprite : land_.Sprites()) {
      const std::vector<std::string> rule = Split(sprite.node.attribute("data-scatter").value());
      if (rule.size() != 2 || rule[0] != zone) continue;
      const bool tall = zone == "rim" || zone == "open";
      for (int left = std::stoi(rule[1]), tries = left * kScatterTries; left > 0 && tries > 0; --tries) {
        const Point p{Between(-1420, 1420), Between(-900, 790)};
        if (!Fits(zone, p, sprite.box)) continue;
        Stand(sprite.id, p, Between(0.8f, 1.15f), static_cast<float>(sprite.box.width / 2));
        if (!tall) crowns_.pop_back();
        --left;
      }
    }
  }

  void PutStanding() {
    std::ranges::sort(standing_, {},
                      [](const Standing& one) { return std::pair(-one.place.y, one.place.x); });
    for (const Standing& one : std::exchange(standing_, {})) svg_ += one.svg;
  }

  const levels::Source& source_;
  levels::RoadMap map_;
  const Sheet& land_;
  std::mt19937 random_;
  std::vector<Outline> roads_, ferries_, footpaths_, fields_, bare_;
  std::vector<Water> waters_;
  std::vector<std::pair<Point, float>> crowns_;
  std::vector<Standing> standing_;
  std::string svg_;
};

// Only the lines that shape the picture, so that tuning a level does not repaint it.
std::string LayoutOf(const Path& file) {
  std::string layout;
  for (const std::string& line : Split(ReadFile(file), "\n")) {
    if (!line.starts_with("times") && !line.starts_with("walk") && !line.starts_with('#'))
      layout += line + '\n';
  }
  return layout;
}

}  // namespace

void PaintBackgrounds(Bakery& bakery) {
  for (const auto& [number, file] : levels::FilesIn(bakery.Content() / "levels")) {
    bakery.Try(bakery.NameOf(file), [&] {
      const levels::Source source = levels::Load(file);
      Path sheet = fmt::format("scenery/{}.svg", source.land);
      if (!std::filesystem::exists(bakery.Content() / "art" / sheet))
        sheet = fmt::format("scenery/{}.svg", kHomeLand);
      const Sheet& land = bakery.Art().Load(sheet);
      const auto paint = [&bakery, &land, source, number](const Path& out) {
        const std::string svg = BackgroundPainter(source, land, number).Paint();
        const Drawing drawing = bakery.Art().Parse(source.file, svg)->DrawAll(kFrame);
        if (!drawing.problems.empty()) Fail("{}", fmt::join(drawing.problems, "; "));
        drawing.Render().Save(out / fmt::format("Levels/Level{:02}/LevelBack.jpg", number));
      };
      bakery.Publish(bakery.Submit(bakery.NameOf(file), {kVersion, LayoutOf(file), land.Sources()}, paint));
    });
  }
}

}  // namespace bake
