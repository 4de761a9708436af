/*
 * Builds a level's background by stacking coats, crossings and plants on one picture. The survey
 * works out where water, roads and terrain lie, and the later steps read their places from it.
 * Coats go down layer by layer, planks and steps follow, and the planter then collects its plants
 * before it paints them. The coats of the "light" layer come last, over the plants, and so stay
 * out of the cutout.
 */
#include "bake/landscape/painter.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "bake/landscape/coat.h"
#include "bake/landscape/planter.h"

namespace bake {
namespace {

// From the bottom up. Their plants are scattered in the opposite order, so the ground's get what room is
// left.
constexpr const char* kLayers[] = {"ground", "soil",  "forest", "grove",  "meadow", "sand",  "rock", "cave",
                                   "field",  "shore", "road",   "paving", "water",  "chasm", "cliff"};
constexpr float kPlankPitch = 17;
constexpr float kBridgeReach = 118;  // Half the length of a bridge that is a thing.
constexpr float kLanding = 20;       // How far planks reach onto the bank.

void PaintLayer(const std::vector<pugi::xml_node>& layer, const Survey& survey, Image& picture) {
  for (const pugi::xml_node node : layer) {
    if (node.name() == std::string_view("coat")) PaintCoat(node, survey, picture);
  }
}

// Carries the roads over water and chasms on planks, and up cliffs on steps.
void PaintCrossings(const Land& land, const Survey& survey, Image& picture) {
  // Two passes over the ways, so that no shadow falls on a plank that is already laid, even where
  // two ways cross.
  for (const bool beneath : {true, false}) {
    for (auto way = survey.Ways().rbegin(); way != survey.Ways().rend(); ++way) {
      const Line line = Paced(*way, kPlankPitch);
      // Footpaths have two points, so their planks are narrower, as are those of a road with just
      // two.
      const float scale = way->size() > 2 ? 1 : 0.8f;
      for (size_t i = 0; i + 1 < line.size(); ++i) {
        const Spot spot = line[i], ahead = line[i + 1] - spot;
        const float angle = std::atan2(ahead.y, ahead.x);
        if (std::ranges::any_of(survey.Bridges(),
                                [&](Spot at) { return glm::distance(at, spot) < kBridgeReach; }))
          continue;
        if (survey.Covers("gap", spot, kLanding) && beneath) {
          land.Stamp(land.Piece("plank_shadow"), picture, spot + Spot(6, 14), scale, angle);
        } else if (survey.Covers("gap", spot, kLanding) && !beneath) {
          const char* plank = i % 4 == 0 ? "plank_posts" : i % 3 == 0 ? "plank_worn" : "plank";
          land.Stamp(land.Piece(plank), picture, spot, scale, angle + (Chance(i, 0, 0) - 0.5f) * 0.08f);
        } else if (survey.Covers("face", spot, 12) && !beneath) {
          // An uphill direction is turned round, so a step looks the same whichever way the road
          // runs: (3, -17) gives the angle of (-3, 17).
          land.Stamp(land.Piece("step"), picture, spot, scale,
                     std::atan2(std::abs(ahead.y), ahead.y < 0 ? -ahead.x : ahead.x));
        }
      }
    }
  }
}

}  // namespace

Image PaintLandscape(const levels::Source& source, const levels::RoadMap& map, const Land& land, int seed,
                     Image* cutout) {
  const Survey survey(source, map, land.Art(), seed);
  Image picture(kFrameWidth, kFrameHeight);
  for (const char* layer : kLayers) PaintLayer(land.Layer(layer, seed), survey, picture);
  PaintCrossings(land, survey, picture);

  Planter planter(land, survey, seed);
  // Placed scenery has to come before any growing, which reads the room it takes.
  for (const levels::Feature& feature : source.features) {
    if (feature.kind == "scenery") planter.Place(feature);
  }
  for (auto layer = std::rbegin(kLayers); layer != std::rend(kLayers); ++layer) {
    for (const pugi::xml_node node : land.Layer(*layer, seed)) {
      if (node.name() == std::string_view("grow")) planter.Grow(node);
    }
  }
  planter.Paint(picture);
  if (cutout) {
    PaintCrossings(land, survey, *cutout);
    planter.Paint(*cutout);
  }
  PaintLayer(land.Layer("light", seed), survey, picture);
  return picture;
}

}  // namespace bake
