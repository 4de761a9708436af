/*
 * Gathers a list of plants and stamps them once it is complete. Placed scenery enters the list
 * without the tests for room and cover, and marks the ground it needs. Candidates from a <grow>
 * rule come from a jittered grid and must pass tests against the survey, that marked ground and
 * the bulky plants before them. So the order of calls decides who gets the room. The random
 * numbers come from one running counter, so an added or dropped roll changes the plants after it.
 */
#include "bake/landscape/planter.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace bake {
namespace {

constexpr float kOverhang = 150;  // Plants this far below the frame still reach into it.
constexpr float kRowPitch = 0.75f, kLeastStep = 8, kSizeSpread = 0.4f;
constexpr float kTreeHeight = 100;
constexpr float kWakeReach = 1.2f;
constexpr float kBulkyRadius = 28;  // Smaller plants keep nothing else away.
constexpr float kStandSize = 520;   // How far one kind of plant prevails among those of a rule.

}  // namespace

// The survey always makes a "play" region, so the pointer is never null here. The kept-clear
// region starts as a copy of it and grows with the placed scenery.
Planter::Planter(const Land& land, const Survey& survey, int seed)
    : land_(land), survey_(survey), play_(*survey.Find("play")), keptClear_(play_), seed_(seed) {}

void Planter::Place(const levels::Feature& scenery) {
  const std::vector<const Sprite*> variants = land_.Variants(scenery.name);
  Line feet = ToLine(scenery.points);
  const bool row = scenery.Has("every") && feet.size() > 1;
  // The least step also keeps Paced from looping forever on a step of zero.
  if (row)
    feet = Paced(scenery.Has("straight") ? feet : Smoothed(feet, false),
                 std::max(scenery.Number("every", 0), kLeastStep));
  for (const Spot foot : feet) {
    const Plant plant{variants[plants_.size() % variants.size()], foot,
                      scenery.Number("scale", 1) * (row ? 0.92f + Roll() * 0.16f : 1)};
    // Plants of a row that would stand on the play are dropped, so a hedge opens where a road
    // passes. Single pieces stay where the source puts them.
    if (row && survey_.Covers("play", foot, plant.Radius() / 2)) continue;
    if (plant.piece->node.attribute("data-water").value() == std::string_view("wades") &&
        survey_.Covers("water", foot)) {
      // The wake is scaled to 1.2 times the plant's radius, and being flat it is painted beneath
      // the plant.
      const Sprite& wake = land_.Piece("wake");
      plants_.push_back({&wake, foot, plant.Radius() / static_cast<float>(-wake.box.x) * kWakeReach, true});
    }
    plants_.push_back(plant);
    bulky_.push_back(plant);
    keptClear_.Add({foot, foot - Spot(0, std::max(plant.Height() - plant.Radius(), 0.0f))},
                   plant.Radius() * 0.7f);
  }
}

// A <grow> element. docs/lands.md tells what its attributes mean.
struct Planter::Rule {
  // The fields are initialized before this body runs, so `every` can be checked here. They read
  // `node`, which must therefore stay declared before them.
  Rule(pugi::xml_node element, const Land& land) : node(element) {
    for (const std::string& id : Split(node.attribute("what").value())) kinds.push_back(land.Variants(id));
    if (kinds.empty() || every < kLeastStep) Fail("a rule grows nothing, or too thickly");
  }
  float Number(const char* name, float fallback) const { return node.attribute(name).as_float(fallback); }

  pugi::xml_node node;
  std::vector<std::vector<const Sprite*>> kinds;
  std::vector<std::string> within = Split(node.attribute("in").as_string("open"));
  float every = Number("every", 100), jitter = Number("jitter", 1);
  float from = Number("from", -1e6), to = Number("to", 0);
  float cover = Number("cover", 2), patch = Number("patch", 400), seed = Number("seed", 0);
  float scale = Number("scale", 1), clear = Number("clear", 0), room = Number("room", 0.6f);
  bool flat = node.attribute("flat").as_bool();
};

// Walks a grid with odd rows moved half a step to the left: an `every` of 100 gives rows 75 apart,
// the odd ones starting at -50. Distances are negative inside, so from -40 to -10 means a belt 10
// to 40 pixels within the region's edge. A region that the level lacks grows nothing.
void Planter::Grow(pugi::xml_node element) {
  const Rule rule(element, land_);
  const Region* region = survey_.Find(element.attribute("on").as_string("all"));
  if (!region) return;
  const float rowStep = rule.every * kRowPitch;
  for (int row = 0; row * rowStep < kFrameHeight + kOverhang; ++row) {
    for (float x = row % 2 * -rule.every / 2; x < kFrameWidth + rule.every; x += rule.every) {
      // The braces fix the order of the two rolls, which parentheses would leave to the compiler.
      const Spot foot =
          Spot(x, row * rowStep) + Spot{Roll() - 0.5f, Roll() - 0.5f} * rule.every * rule.jitter;
      if (const float distance = region->At(foot); distance >= rule.from && distance <= rule.to)
        Sow(rule, foot);
    }
  }
}

void Planter::Sow(const Rule& rule, Spot foot) {
  const Texture& blobs = Texture::Named("blobs");
  const Spot drift = survey_.Drift(rule.seed);
  if (blobs.At(foot / rule.patch + drift) > rule.cover) return;
  // Neighbours read nearly the same blob value and so tend to be of one kind, while the roll blurs
  // the borders. With three kinds, a blob of 0.5 and a roll of 0.2 give 0.9, hence index 2. The
  // remainder wraps picks of 1 and more.
  const float pick = blobs.At(foot / kStandSize - drift) * 1.6f + Roll() * 0.5f;
  const auto& variants = rule.kinds[static_cast<size_t>(pick * rule.kinds.size()) % rule.kinds.size()];
  const Sprite* piece = variants[static_cast<size_t>(Roll() * variants.size())];
  const float stray = (Roll() - 0.55f) * kSizeSpread * std::max(rule.jitter, 0.4f);
  const Plant plant{piece, foot, rule.scale * (1 + stray), rule.flat};
  if (!StandsIn(rule.within, plant) || !HidesNothing(plant, rule.clear)) return;
  if (!plant.flat && !HasRoom(plant, rule.room)) return;
  plants_.push_back(plant);
  if (!plant.flat && plant.Radius() > kBulkyRadius) bulky_.push_back(plant);
}

// A name with a minus must stay clear of the plant by the margin; any other must hold the foot at
// least that deep. A missing region therefore fails a plain name and passes one with a minus.
bool Planter::StandsIn(const std::vector<std::string>& regions, const Plant& plant) const {
  const float margin = plant.Radius() * (plant.flat ? 0.9f : 0.5f);
  return std::ranges::all_of(regions, [&](const std::string& name) {
    return name.starts_with('-') ? !survey_.Covers(name.substr(1), plant.foot, margin)
                                 : survey_.Covers(name, plant.foot, -margin);
  });
}

// Tests the foot and two points up the plant, since a tall one can cover things well behind its
// foot.
bool Planter::HidesNothing(const Plant& plant, float margin) const {
  const float radius = plant.Radius(), height = plant.Height();
  const Spot crown = plant.foot - Spot(0, height * 0.6f), top = plant.foot - Spot(0, height * 0.9f);
  // Rivers, chasms and cliffs explain the level, so trees keep from covering them too.
  if (height > kTreeHeight &&
      (survey_.Covers("river", crown, 10) || survey_.Covers("pond", crown, 10) ||
       survey_.Covers("chasm", crown) || survey_.Covers("face", top) || survey_.Covers("field", crown)))
    return false;
  // Grass and flowers may grow right up to placed scenery, and behind it.
  const Region& clear = radius > kBulkyRadius ? keptClear_ : play_;
  return clear.At(plant.foot) > margin + radius * 0.6f && clear.At(crown) > margin + radius * 0.8f &&
         clear.At(top) > margin;
}

// Two plants of radius 50 with a room of 0.6 must stand at least 42 pixels apart. Smaller plants
// are tested against the bulky ones too, but not against each other.
bool Planter::HasRoom(const Plant& plant, float room) const {
  return std::ranges::none_of(bulky_, [&](const Plant& other) {
    return glm::distance(other.foot, plant.foot) < (other.Radius() + plant.Radius()) * room * 0.7f;
  });
}

void Planter::Paint(Image& picture) {
  std::ranges::sort(plants_, {},
                    [](const Plant& plant) { return std::tuple(!plant.flat, plant.foot.y, plant.foot.x); });
  for (const Plant& plant : plants_) land_.Stamp(*plant.piece, picture, plant.foot, plant.scale);
}

}  // namespace bake
