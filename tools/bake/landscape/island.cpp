/*
 * Paints a land from its own level file and blends it into a sea picture that the caller supplies.
 * The file is read and parsed on construction; PaintOver() then paints a full frame, fades it by
 * distance from the shore and from the sides, and draws the rest over the sea. Sources() puts the
 * inputs into one text, so that a change in them shows.
 */
#include "bake/landscape/island.h"

#include <fmt/format.h>

#include <glm/common.hpp>

#include "bake/landscape/painter.h"
#include "bake/landscape/survey.h"

namespace bake {
namespace {

// Part of Sources(). Change it along with the painting code here, which that text does not
// otherwise reflect.
constexpr std::string_view kVersion = "islands 1";
constexpr int kSeed = 1;
constexpr float kFringe = 260;
// The island's own sea is gone at the sides of its picture, and whole this far inside them.
constexpr float kSideFade = 110;

levels::RoadMap RoadsOf(const levels::Source& source) {
  levels::RoadMap map;
  for (const levels::Way& way : source.ways) map.lines.push_back({Smoothed(way.points, false), way.ferry});
  for (const levels::Thing& thing : source.things) map.sites.push_back({.position = thing.position});
  return map;
}

// Scales alpha and colours together, as premultiplied pixels need. `alpha` must stay within 0 and
// 1, or channels would spill over.
uint32_t Faded(uint32_t pixel, float alpha) {
  uint32_t faded = 0;
  for (const int shift : {0, 8, 16, 24})
    faded |= static_cast<uint32_t>((pixel >> shift & 255) * alpha) << shift;
  return faded;
}

}  // namespace

std::shared_ptr<const Island> Island::Of(const Sprite& sprite, const Path& content, SvgLibrary& art) {
  const pugi::xml_attribute file = sprite.node.attribute("data-island");
  return file ? std::make_shared<Island>(sprite, content / file.value(), art) : nullptr;
}

// The members depend on each other in this order: the text is parsed into the source, which names
// the land.
Island::Island(const Sprite& sprite, const Path& file, SvgLibrary& art)
    : box_(sprite.box),
      fringe_(sprite.node.attribute("data-fringe").as_float(kFringe)),
      text_(ReadFile(file)),
      source_(levels::Parse(text_, file)),
      land_(art, source_.land) {}

std::string Island::Sources() const {
  return fmt::format("{} {} {} {}", kVersion, fringe_, text_, land_.Art().Sources());
}

void Island::PaintOver(Image& sea) const {
  const levels::RoadMap roads = RoadsOf(source_);
  Image standing(kFrameWidth, kFrameHeight);
  Image picture = PaintLandscape(source_, roads, land_, kSeed, &standing);

  // Takes the same roads and seed as the painting above, so that its distances fit the painted
  // shore.
  const Survey survey(source_, roads, land_.Art(), kSeed);
  Region ground;
  for (const char* name : {"island", "crag"}) {
    if (const Region* region = survey.Find(name)) ground.Add(*region);
  }
  const Spot middle = ToSpot({0, 0});
  // Half the width that counts: the frame's or the sprite's, whichever ends sooner. With a reach
  // of 600, the sea is half gone 545 pixels from the middle.
  const float reach = std::min(middle.x, static_cast<float>(-box_.x));
  for (int y = 0; y < kFrameHeight; ++y) {
    for (int x = 0; x < kFrameWidth; ++x) {
      const Spot spot(x, y);
      const float offshore = ground.At(spot);
      const float inside = glm::smoothstep(0.0f, kSideFade, reach - std::abs(spot.x - middle.x));
      // Ground stays whole. With a fringe of 260, the water around it is whole up to 65 pixels
      // offshore and gone at 260.
      const float near = offshore < 0 ? 1 : inside * (1 - glm::smoothstep(fringe_ / 4, fringe_, offshore));
      // Whatever was painted into `standing` keeps at least its own alpha, even far offshore.
      picture.At(x, y) = Faded(picture.At(x, y), std::max(near, standing.AlphaAt(x, y) / 255.0f));
    }
  }
  // Lays the level's origin on the sprite's origin.
  sea.Draw(picture, static_cast<int>(-box_.x - middle.x), static_cast<int>(-box_.y - middle.y));
}

}  // namespace bake
