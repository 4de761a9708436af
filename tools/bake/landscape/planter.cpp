#include "bake/landscape/planter.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace bake {
namespace {

constexpr float kOverhang = 150;  // Plants this far below the frame still reach into it.
constexpr float kRowPitch = 0.75f;
constexpr float kBulkyRadius = 28;  // Smaller plants keep nothing else away.
constexpr float kStandSize = 520;   // How far one kind of plant prevails among those of a rule.

}  // namespace

Planter::Planter(const Land& land, const Survey& survey, int seed)
    : land_(land), survey_(survey), keptClear_(*survey.Find("play")), seed_(seed) {}

void Planter::Place(const levels::Feature& scenery) {
  const std::vector<const Sprite*> variants = land_.Variants(scenery.name);
  Line feet = ToLine(scenery.points);
  const bool row = scenery.Has("every") && feet.size() > 1;
  if (row)
    feet = Paced(scenery.Has("straight") ? feet : Smoothed(feet, false),
                 std::max(scenery.Number("every", 0), 8.0f));
  for (const Spot foot : feet) {
    const Plant plant{variants[plants_.size() % variants.size()], foot,
                      scenery.Number("scale", 1) * (row ? 0.92f + Roll() * 0.16f : 1)};
    if (row && survey_.Covers("play", foot, plant.Radius() / 2)) continue;
    plants_.push_back(plant);
    keptClear_.Add({foot, foot - Spot(0, std::max(plant.Height() - plant.Radius(), 0.0f))},
                   plant.Radius() * 0.7f);
  }
}

void Planter::Grow(pugi::xml_node rule) {
  const Region* region = survey_.Find(rule.attribute("on").as_string("all"));
  if (!region) return;
  const auto number = [&](const char* name, float fallback) {
    return rule.attribute(name).as_float(fallback);
  };
  std::vector<std::vector<const Sprite*>> kinds;
  for (const std::string& id : Split(rule.attribute("what").value())) {
    if (auto variants = land_.Variants(id); !variants.empty()) kinds.push_back(variants);
  }
  if (kinds.empty()) return;
  const std::vector<std::string> regions = Split(rule.attribute("in").as_string("open"));
  const float step = number("every", 100), jitter = number("jitter", 1), from = number("from", -1e6),
              to = number("to", 0);
  const float cover = number("cover", 2), patch = number("patch", 400), size = number("scale", 1);
  const float clear = number("clear", 0), room = number("room", 0.6f);
  const bool flat = rule.attribute("flat").as_bool();
  if (kinds.empty() || step < 4) Fail("a rule grows nothing, or too thickly");
  const Texture& blobs = Texture::Named("blobs");
  const Spot drift = survey_.Drift() + number("seed", 0) * Spot(3.7f, 5.3f);

  for (int row = 0; row * step * kRowPitch < kFrameHeight + kOverhang; ++row) {
    for (float x = row % 2 * -step / 2; x < kFrameWidth + step; x += step) {
      const Spot foot = Spot(x, row * step * kRowPitch) + Spot{Roll() - 0.5f, Roll() - 0.5f} * step * jitter;
      const float distance = region->At(foot);
      if (distance < from || distance > to || blobs.At(foot / patch + drift) > cover) continue;
      const float pick = blobs.At(foot / kStandSize - drift) * 1.6f + Roll() * 0.5f;
      const auto& variants = kinds[static_cast<size_t>(pick * kinds.size()) % kinds.size()];
      const Sprite* kind = variants[static_cast<size_t>(Roll() * variants.size())];
      const Plant plant{kind, foot, size * (1 + (Roll() - 0.55f) * 0.4f * std::max(jitter, 0.4f)), flat};
      if (!StandsIn(regions, plant) || !HidesNothing(plant, clear) || (!flat && !HasRoom(plant, room)))
        continue;
      plants_.push_back(plant);
      if (!flat && plant.Radius() > kBulkyRadius) bulky_.push_back(plant);
    }
  }
}

bool Planter::StandsIn(const std::vector<std::string>& regions, const Plant& plant) const {
  const float margin = plant.Radius() * (plant.flat ? 0.9f : 0.5f);
  return std::ranges::all_of(regions, [&](const std::string& name) {
    return name.starts_with('-') ? !survey_.Covers(name.substr(1), plant.foot, margin)
                                 : survey_.Covers(name, plant.foot, -margin);
  });
}

bool Planter::HidesNothing(const Plant& plant, float margin) const {
  const float radius = plant.Radius(), height = plant.Height();
  const Spot crown = plant.foot - Spot(0, height * 0.6f), top = plant.foot - Spot(0, height * 0.9f);
  // Rivers, chasms and cliffs explain the level, so trees keep from covering them too.
  if (height > 100 &&
      (survey_.Covers("river", crown, 10) || survey_.Covers("pond", crown, 10) ||
       survey_.Covers("chasm", crown) || survey_.Covers("face", top) || survey_.Covers("field", crown)))
    return false;
  return keptClear_.At(plant.foot) > margin + radius * 0.6f &&
         keptClear_.At(crown) > margin + radius * 0.8f && keptClear_.At(top) > margin;
}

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
