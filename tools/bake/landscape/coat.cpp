/*
 * Colours the frame's pixels by their distance from a region's edge, with negative distances
 * inside the region. A Coat reads its attributes once, turning its colour scales into tables and
 * its region names into pointers. Painting then goes tile by tile: one sample at the middle
 * decides whether the tile can be skipped, and otherwise each pixel gets its colour, texture and
 * clipping in turn and is blended over the picture. A coat whose region is missing paints nothing.
 */
#include "bake/landscape/coat.h"

#include <array>

#include "bake/landscape/texture.h"

namespace bake {
namespace {

constexpr int kTile = 12;  // Squares of this side are skipped whole where a coat cannot show.
// Only the height has to divide evenly: PaintTile() cuts its columns off at the frame's width, but
// not its rows.
static_assert(kFrameHeight % kTile == 0);

// All four channels times `share` / 256.
uint32_t Scaled(uint32_t pixel, uint32_t share) {
  // Two channels share each multiplication, with eight free bits above either to take the product.
  // A share may be at most 256, which leaves a pixel unchanged; 200 at share 128 gives (25600 +
  // 128) >> 8 = 100.
  constexpr uint32_t kMask = 0xff00ff, kHalf = 0x800080;
  return (((pixel & kMask) * share + kHalf) >> 8 & kMask) | (((pixel >> 8 & kMask) * share + kHalf) & ~kMask);
}

// "#rrggbb" or "#rrggbbaa" as premultiplied channels, blue first. "-" is clear.
std::array<float, 4> ReadColour(const std::string& text) {
  if (text == "-") return {};
  if (text[0] != '#' || (text.size() != 7 && text.size() != 9)) Fail("'{}' is not a colour", text);
  const auto channel = [&](size_t at) {
    return static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16));
  };
  const float alpha = text.size() == 9 ? channel(7) : 255;
  // "#ff000080" gives {0, 0, 128, 128}.
  return {channel(5) * alpha / 255, channel(3) * alpha / 255, channel(1) * alpha / 255, alpha};
}

// Colours along a scale, written as "VALUE COLOUR VALUE COLOUR ...". The end colours go on for ever.
class Ramp {
 public:
  explicit Ramp(std::string_view text) {
    const std::vector<std::string> words = Split(text);
    if (words.size() < 4 || words.size() % 2 != 0) Fail("'{}' is not a ramp", text);
    first_ = std::stof(words.front());
    last_ = std::stof(words[words.size() - 2]);
    // Table steps per unit. The values must rise from first to last, or this and the division
    // below break down. For "-1 #ffffff 1 -" it is 1023 / 2 = 511.5, so the value 0 reads step
    // 511.
    density_ = (kSteps - 1) / (last_ - first_);
    size_t stop = 0;
    for (int i = 0; i < kSteps; ++i) {
      const float value = first_ + i / density_;
      while (stop + 4 < words.size() && value > std::stof(words[stop + 2])) stop += 2;
      const float from = std::stof(words[stop]), to = std::stof(words[stop + 2]);
      const float part = std::clamp((value - from) / (to - from), 0.0f, 1.0f);
      const auto a = ReadColour(words[stop + 1]), b = ReadColour(words[stop + 3]);
      // Mixing premultiplied channels lets a colour fade to clear without darkening. The 0.01
      // stops a float just under a whole number from being cut to the one below.
      for (int c = 0; c < 4; ++c)
        colours_[i] |= static_cast<uint32_t>(a[c] + (b[c] - a[c]) * part + 0.01f) << c * 8;
    }
  }

  uint32_t At(float value) const {
    return colours_[static_cast<int>(std::clamp((value - first_) * density_, 0.0f, kSteps - 1.0f))];
  }
  // True only when everything within reach lies past an end whose colour is clear. Clear stretches
  // between stops are not noticed, which costs time but not correctness.
  bool IsClearAround(float value, float reach) const {
    return (value - reach > last_ && !colours_.back()) || (value + reach < first_ && !colours_.front());
  }

 private:
  static constexpr int kSteps = 1024;
  std::array<uint32_t, kSteps> colours_{};
  float first_, last_, density_;
};

class Coat {
 public:
  Coat(pugi::xml_node node, const Survey& survey)
      : region_(survey.Find(node.attribute("on").as_string("all"))),
        ramp_(node.attribute("ramp").as_string("-1 #ffffff 1 -")),
        tones_(node.attribute("tones").as_string("0 - 1 -")),
        shift_(node.attribute("right").as_float(), node.attribute("down").as_float()),
        ragged_(node.attribute("ragged").as_float()),
        ragFrequency_(1 / node.attribute("rags").as_float(40)),
        fade_(node.attribute("fade").as_float(1)),
        drift_(survey.Drift(node.attribute("seed").as_float())) {
    if (const std::vector<std::string> words = Split(node.attribute("texture").value()); !words.empty()) {
      if (words.size() != 3) Fail("a texture is a name, a width and a height");
      texture_ = &Texture::Named(words[0]);
      // Stored as a reciprocal, so that each pixel needs a multiplication instead of a division.
      frequency_ = 1.0f / Spot(std::stof(words[1]), std::stof(words[2]));
    }
    for (const std::string& word : Split(node.attribute("in").value())) {
      // "-name" keeps the coat out of a region. The bool also serves as the number of characters
      // to drop.
      const bool outside = word.starts_with('-');
      if (const Region* region = survey.Find(word.substr(outside))) {
        clips_.push_back({region, outside ? -1.0f : 1.0f});
      } else if (!outside) {
        // Nothing can lie inside a region that does not exist, so the whole coat goes. A missing
        // region to stay out of changes nothing.
        region_ = nullptr;
      }
    }
  }

  void Paint(Image& picture) const {
    if (!region_) return;
    for (int top = 0; top < kFrameHeight; top += kTile) {
      for (int left = 0; left < kFrameWidth; left += kTile) PaintTile(left, top, picture);
    }
  }

 private:
  struct Clip {
    const Region* region;
    float sign;
  };

  // The greatest signed distance wins, so a spot must satisfy every clip to be negative. At 5
  // inside one region and 3 outside a forbidden one, the result is max(-5, -3) = -3.
  float BeyondClips(Spot spot) const {
    float beyond = -Region::kFar;
    for (const Clip& clip : clips_) beyond = std::max(beyond, clip.region->At(spot) * clip.sign);
    return beyond;
  }

  void PaintTile(int left, int top, Image& picture) const {
    const Spot middle(left + kTile / 2, top + kTile / 2);
    const float distance = region_->At(middle - shift_), beyond = BeyondClips(middle);
    // A corner is about 8.5 pixels from the middle, so kTile is a roomy bound as long as distances
    // change no faster than one per pixel.
    if (beyond > kTile || ramp_.IsClearAround(distance, kTile + ragged_)) return;
    // Very deep tiles use one distance throughout, without rags. Tiles well inside their clips
    // skip the fade, which would be 1 there.
    const bool deep = distance <= -Region::kFar, clipped = beyond > -kTile - fade_;
    for (int y = top; y < top + kTile; ++y) {
      for (int x = left; x < std::min(left + kTile, kFrameWidth); ++x) {
        const Spot spot(x, y);
        uint32_t colour = ramp_.At(deep ? distance : DistanceAt(spot));
        // With a texture, only the ramp's alpha counts, as the strength of the tone. Adding 1
        // turns alpha 255 into share 256, which keeps the tone whole.
        if (colour && texture_)
          colour = Scaled(tones_.At(texture_->At(spot * frequency_ + drift_)), (colour >> 24) + 1);
        if (!colour) continue;
        // The fade straddles the edge: at width 1 it is whole at -0.5, half at 0 and gone at 0.5.
        if (clipped)
          colour =
              Scaled(colour,
                     static_cast<uint32_t>(std::clamp((0.5f - BeyondClips(spot)) / fade_, 0.0f, 1.0f) * 256));
        uint32_t& pixel = picture.At(x, y);
        // What is below keeps the share that the colour leaves. A colour with alpha 0 needs the
        // extra 1, or share 255 would darken the pixel slightly.
        pixel = colour + Scaled(pixel, 255 - (colour >> 24) + (colour >> 24 == 0));
      }
    }
  }

  // Rags move the edge either way: with `ragged` 6, a rag value of 0.75 adds 3. PaintTile() widens
  // its reach by the same amount.
  float DistanceAt(Spot spot) const {
    const float distance = region_->At(spot - shift_);
    return ragged_ > 0 ? distance + (rags_.At(spot * ragFrequency_ + drift_) - 0.5f) * 2 * ragged_ : distance;
  }

  const Region* region_;
  Ramp ramp_, tones_;
  Spot shift_;
  float ragged_, ragFrequency_, fade_;
  Spot drift_;
  const Texture& rags_ = Texture::Named("blobs");
  const Texture* texture_ = nullptr;
  Spot frequency_{};
  std::vector<Clip> clips_;
};

}  // namespace

void PaintCoat(pugi::xml_node coat, const Survey& survey, Image& picture) {
  Coat(coat, survey).Paint(picture);
}

}  // namespace bake
