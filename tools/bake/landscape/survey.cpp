/*
 * Turns a level's picture lines and road map into named distance regions that painting and
 * planting look up. Water and terrain are drawn in source order, then the play is laid out from
 * roads and things. Only after that is the water settled, because islands, crags, things and
 * scenery footings cut into it. The last step derives regions such as "gap", "firm" and "open" by
 * copying the settled ones, so a later change to the water would not reach them.
 */
#include "bake/landscape/survey.h"

#include <fmt/format.h>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <set>

#include "bake/landscape/texture.h"

namespace bake {
namespace {

const std::set<std::string> kWaters = {"sea", "pond", "river"};
const std::set<std::string> kTerrains = {"island", "cliff",  "chasm", "forest", "grove", "field",
                                         "meadow", "paving", "sand",  "rock",   "cave"};
constexpr float kRiverWidth = 130, kPatchRadius = 150, kCliffHeight = 90;
constexpr float kRoadRadius = 33, kFootpathRadius = 19, kFerryRadius = 60;
constexpr float kSmallThingRadius = 62, kThingRadius = 120, kIsletRadius = 85, kFootingMargin = 24;
constexpr float kBeachReach = 120, kBeachWidth = 60, kBankWidth = 14;
constexpr float kForeshortening = 0.7f;  // Of round things that lie on the ground.
constexpr float kMaxOption = 3000;
constexpr Spot kMiddle(kFrameWidth / 2, kFrameHeight / 2);
constexpr Spot kPlayReach(980, 560);

bool NameHas(const levels::Thing& thing, std::initializer_list<std::string_view> words) {
  return std::ranges::any_of(words, [&](auto word) { return thing.name.find(word) != std::string::npos; });
}

// Mines and tables count as large even when another word in their name, or being a home, would
// make them small.
bool IsSmall(const levels::Thing& thing) {
  return !NameHas(thing, {"mine", "table"}) &&
         (thing.IsHome() || NameHas(thing, {"food0", "wood0", "stone0", "gold0", "gem0", "drop", "button0"}));
}

// The words after a picture line's places: `straight`, or an option of that kind of line and its number.
void CheckOptions(const levels::Source& source, const levels::Feature& feature) {
  using Names = std::set<std::string>;
  const Names known =
      feature.kind == "scenery" ? Names{"scale", "every"} : Names{"width", "radius", "height"};
  for (size_t i = 0; i < feature.options.size(); ++i) {
    const std::string& option = feature.options[i];
    if (option == "straight") continue;
    if (!known.contains(option)) source.Fail(feature.line, fmt::format("unexpected '{}'", option));
    const float number = feature.Number(option, 0);
    // Written as a negation so that a number that is not a number fails as well.
    if (!(number > 0 && number <= kMaxOption))
      source.Fail(feature.line, fmt::format("'{}' needs a number above 0, up to {}", option, kMaxOption));
    // Skips the option's number, which would otherwise be read as the next option.
    ++i;
  }
}

}  // namespace

// Level places count from the middle with y upwards: (100, 50) becomes (1466, 718).
Spot ToSpot(levels::Point place) { return kMiddle + Spot(place.x, -place.y); }

Line ToLine(const std::vector<levels::Point>& places) {
  Line line(places.size());
  std::ranges::transform(places, line.begin(), ToSpot);
  return line;
}

// The order matters: footings are gathered along with the features but used when the water is
// settled, and the derived regions need that water. The source is kept by reference and must
// outlive the survey.
Survey::Survey(const levels::Source& source, const levels::RoadMap& map, const Sheet& art, int seed)
    : source_(source), drift_(Spot(Chance(seed, 0, 0), Chance(seed, 1, 0)) * float{Texture::kPeriod}) {
  for (const levels::Feature& feature : source.features) {
    CheckOptions(source, feature);
    if (feature.kind == "scenery") {
      AddFooting(feature, art);
    } else {
      AddFeature(feature);
    }
  }
  AddPlay(map);
  SettleWater(map);
  DeriveRegions();
}

const Region* Survey::Find(const std::string& name) const {
  const auto found = regions_.find(name);
  return found == regions_.end() ? nullptr : &found->second;
}

// A positive margin widens the region and a negative one asks for depth: 20 also covers spots just
// under 20 pixels outside, -20 only those more than 20 inside. A missing region covers nothing.
bool Survey::Covers(const std::string& name, Spot spot, float margin) const {
  const Region* region = Find(name);
  return region && region->At(spot) < margin;
}

// The points decide the shape. None means the whole picture, one spot or a radius gives flattened
// discs, and a river, a width or two spots give a band. Anything else is the outline of an area.
Region Survey::Shape(const levels::Feature& feature) const {
  const Line spots = ToLine(feature.points);
  if (spots.empty()) return Region::Where([](Spot) { return -Region::kFar; });
  if (spots.size() == 1 || feature.Has("radius")) {
    return Region::Where([&, radius = feature.Number("radius", kPatchRadius)](Spot spot) {
      float nearest = Region::kFar;
      // Dividing y by 0.7 makes a radius of 150 only 105 high. That overstates distances up and
      // down, so 0.85 strikes a mean between the two directions without moving the edge.
      for (const Spot middle : spots)
        nearest =
            std::min(nearest, (glm::length((spot - middle) / Spot(1, kForeshortening)) - radius) * 0.85f);
      return nearest;
    });
  }
  const bool band = feature.name == "river" || feature.Has("width") || spots.size() == 2;
  Line line = feature.Has("straight") ? spots : Smoothed(spots, !band);
  if (band) return Region().Add(line, feature.Number("width", kRiverWidth) / 2);
  // Inside needs a closed ring, which a straight outline is not yet. After Smoothed this adds just
  // a side without length.
  line.push_back(line.front());
  return Region::Inside(line);
}

// Moves the edge by up to half the amount either way, so 36 means 18 pixels in or out. Larger
// sizes give broader bays.
Region Survey::Roughened(const Region& region, float amount, float size) const {
  const Texture& blobs = Texture::Named("blobs");
  return Region::Where(
      [&](Spot spot) { return region.At(spot) + (blobs.At(spot / size + drift_) - 0.5f) * amount; });
}

void Survey::AddFeature(const levels::Feature& feature) {
  const std::set<std::string>& names = feature.kind == "water" ? kWaters : kTerrains;
  if (!names.contains(feature.name))
    source_.Fail(feature.line, fmt::format("'{}' is none of {}", feature.name, fmt::join(names, ", ")));
  Region shape = Shape(feature);
  if (feature.name == "cliff") {
    shape = Roughened(shape, 36, 75);
    // The crag is the plateau together with the drop below it, so taking the plateau away leaves
    // the face.
    const Region crag = shape.Lowered(feature.Number("height", kCliffHeight));
    // A later cliff stands on the earlier ones.
    regions_["face"].Add(crag).Remove(shape);
    // The new crag hides older plateaus behind it; its own plateau is added to "cliff" at the end.
    regions_["cliff"].Remove(crag);
    regions_["crag"].Add(crag);
  } else if (feature.name == "chasm") {
    shape = Roughened(shape, 36, 70);
  } else if (!feature.Has("straight")) {
    // A broad wobble and then a fine one. Straight shapes keep their clean edges, though cliffs
    // and chasms are roughened regardless.
    shape = Roughened(Roughened(shape, feature.name == "river" ? 34 : 48, 170), 18, 60);
  }
  regions_[feature.name].Add(shape);
}

void Survey::AddFooting(const levels::Feature& scenery, const Sheet& art) {
  const Sprite* piece = art.FindSprite(scenery.name);
  if (!piece) source_.Fail(scenery.line, fmt::format("the land has no scenery '{}'", scenery.name));
  // Rows and pieces with a data-water attribute get no dry ground made for them.
  if (piece->node.attribute("data-water") || scenery.Has("every")) return;
  for (const Spot foot : ToLine(scenery.points))
    footings_.emplace_back(foot, static_cast<float>(-piece->box.x) * scenery.Number("scale", 1));
}

void Survey::AddPlay(const levels::RoadMap& map) {
  // References into a std::map stay valid while other regions are added.
  Region &road = regions_["road"], &things = regions_["things"], &play = regions_["play"];
  for (const levels::RoadMap::Line& line : map.lines) {
    const Line spots = ToLine(line.points);
    // A ferry's line is kept clear but is no way, so it gets neither road nor planks.
    if (line.ferry) {
      play.Add(spots, kFerryRadius);
    } else {
      road.Add(ways_.emplace_back(spots), kRoadRadius);
    }
  }
  for (const auto& [from, to] : map.footpaths) {
    // The road grows as footpaths join it, so a path may start on an earlier one, and their order
    // counts.
    if (road.At(ToSpot(from)) < 0) road.Add(ways_.emplace_back(ToLine({from, to})), kFootpathRadius);
  }
  // Sites and things are matched by index.
  for (size_t i = 0; i < map.sites.size(); ++i) {
    const levels::Thing& thing = source_.things[i];
    const Spot foot = ToSpot(map.sites[i].position);
    if (NameHas(thing, {"bridge"})) bridges_.push_back(foot);
    const float radius = IsSmall(thing) ? kSmallThingRadius : kThingRadius;
    // The room sits mostly above the foot, where the thing is drawn: a radius of 120 reaches 192
    // up and 84 down.
    things.Add({foot - Spot(0, radius * 0.3f), foot - Spot(0, radius * 0.6f)}, radius);
  }
  play.Add(road).Add(things);
}

// Each step overrides the ones before it. Crags cut the sea but not the ponds, islands cut both,
// and rivers come last and so run through islands and crags alike.
void Survey::SettleWater(const levels::RoadMap& map) {
  Region& water = regions_["water"];
  if (Find("sea")) water.Add(regions_["sea"]);
  if (Find("crag")) water.Remove(regions_["crag"]);
  // An island in the sea may have ponds and rivers, while one in a pond is simply dry.
  if (Find("pond")) water.Add(regions_["pond"]);
  if (Find("island")) {
    water.Remove(regions_["island"]);
    // The larger of two distances is their overlap, so water returns to an island where a pond
    // lies within the sea's shape.
    if (Find("pond") && Find("sea"))
      water.Add(
          Region::Where([&](Spot at) { return std::max(regions_["pond"].At(at), regions_["sea"].At(at)); }));
  }
  if (Find("river")) water.Add(regions_["river"]);

  Region islets;
  for (size_t i = 0; i < map.sites.size(); ++i) {
    const levels::Thing& thing = source_.things[i];
    const Spot foot = ToSpot(map.sites[i].position);
    // Lilies, ports and things on a road stay on the water, and things already on land need no
    // islet.
    if (thing.onRoad || thing.IsPort() || NameHas(thing, {"lily", "lotus"}) || water.At(foot) > 0) continue;
    const Spot half(IsSmall(thing) ? 10 : 70, 0);
    islets.Add({foot - half, foot + half}, kIsletRadius * (IsSmall(thing) ? kForeshortening : 1));
  }
  for (const auto& [foot, reach] : footings_) {
    const Spot half(reach * 0.6f, 0), middle = foot - Spot(0, reach * 0.1f);
    if (water.At(foot) < 0) islets.Add({middle - half, middle + half}, kFootingMargin + reach * 0.4f);
  }
  water.Remove(Roughened(islets, 30, 110));
}

void Survey::DeriveRegions() {
  regions_["all"] = Region::Where([](Spot) { return -Region::kFar; });
  // All that lies outside a rounded rectangle around the middle. The middle itself reads 560, its
  // distance to the upper and lower sides, and the frame's left and right edges at mid height read
  // about -386.
  regions_["rim"] = Region::Where([](Spot spot) {
    constexpr float kCorner = 300;
    const Spot beyond = glm::abs(spot - kMiddle) - kPlayReach + kCorner;
    return kCorner - glm::length(glm::max(beyond, 0.0f)) - std::min(std::max(beyond.x, beyond.y), 0.0f);
  });
  if (const Region* sea = Find("sea")) {
    const Region& water = regions_["water"];
    // Includes the sea itself, along with the 120 pixels around it.
    regions_["beach"] = Region::Where([&](Spot spot) { return sea->At(spot) - kBeachReach; });
    regions_["surf"] = Region::Where([&](Spot spot) { return std::max(sea->At(spot), water.At(spot)); });
  }
  Region& gap = regions_["gap"] = regions_["water"];
  if (Find("chasm")) gap.Add(regions_["chasm"]);
  Region& firm = regions_["firm"] = regions_["all"];
  firm.Remove(gap);
  if (Find("face")) firm.Remove(regions_["face"]);
  Region& open = regions_["open"] = firm;
  // Also takes away a strip along the water, 60 pixels wide on a beach and 14 elsewhere.
  open.Remove(Region::Where([&](Spot spot) {
    return regions_["water"].At(spot) - (Covers("beach", spot) ? kBeachWidth : kBankWidth);
  }));
  for (const char* name : {"field", "grove", "meadow", "paving", "sand", "rock", "cave"}) {
    if (Find(name)) open.Remove(regions_[name]);
  }
}

}  // namespace bake
