/*
 * Draws sprites into their object's rectangle as slices, tiles or a radial fan. Except for the
 * fan, each way lays out the full picture first and then crops it to the visible part through
 * CroppedQuad, so a partial fill cuts the picture and does not squeeze it.
 */
#include "platform/ui/image.h"

#include "platform/gfx/painter.h"

namespace {

// The largest rectangle of that shape inside `area`, or the smallest around it.
Rect Shaped(const Rect& area, Vec2 shape, bool around = false) {
  // For an area of 200 by 100 and a shape of 50 by 50 the scales are 4 and 2: the smaller gives
  // 100 by 100 inside, the larger 200 by 200 around.
  const Vec2 scales = area.Size() / shape;
  return Rect::Around(area.Center(),
                      shape * (around ? std::max(scales.x, scales.y) : std::min(scales.x, scales.y)));
}

// Draws as much of a quad as lies inside `shown`.
void CroppedQuad(Painter& painter, const Sprite& sprite, const Rect& area, const Rect& part,
                 const Rect& shown) {
  const Rect crop{glm::max(area.min, shown.min), glm::min(area.max, shown.max)};
  if (crop.min.x >= crop.max.x || crop.min.y >= crop.max.y) return;
  // Maps a point of the uncropped quad to its place in `part`, so cropping leaves the picture's
  // scale as it was.
  const auto uvAt = [&](Vec2 point) {
    return glm::mix(part.min, part.max, (point - area.min) / area.Size());
  };
  painter.Quad(sprite, crop, {}, {uvAt(crop.min), uvAt(crop.max)});
}

// Covers `shown` with copies of the picture, one of which lies on `tile`.
void Tile(Painter& painter, const Sprite& sprite, const Rect& tile, const Rect& shown) {
  const Vec2 size = tile.Size();
  // Tiny tiles would need a huge number of quads, and infinite ones cannot be counted. The negated
  // test also turns away NaN.
  if (!(size.x >= 1 && size.y >= 1) || std::isinf(size.x + size.y)) return;
  // Steps back by whole tiles to at or before the edge of `shown`. With a tile at 10, size 30 and
  // `shown` from 0 to 50, start is -20 and three tiles cover it.
  const Vec2 start = tile.min + glm::floor((shown.min - tile.min) / size) * size;
  const glm::ivec2 count(glm::ceil((shown.max - start) / size));
  for (int y = 0; y < count.y; ++y) {
    for (int x = 0; x < count.x; ++x) {
      CroppedQuad(painter, sprite, {start + size * Vec2(x, y), start + size * Vec2(x + 1, y + 1)},
                  Painter::kWhole, shown);
    }
  }
}

}  // namespace

void Graphic::Describe(Fields& fields) {
  Renderer::Describe(fields);
  FIELDS(hit);
}

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  FIELDS(sprite, material, keepAspect, tiled, borderScale, fill, fillFrom);
}

void Image::OnCreate() {
  // With anchors apart, the size comes partly from the parent, so a zero there is not taken as
  // unset.
  if (Object().Size() == Vec2(0) && Object().AnchorMin() == Object().AnchorMax()) SetNativeSize();
}

void Image::Draw(Painter& painter) {
  Rect area = Object().LocalRect();
  if (fill <= 0 || area.Size().x <= 0 || area.Size().y <= 0) return;
  if (keepAspect && sprite) area = Shaped(area, sprite.Size());
  painter.SetMaterial(material);
  // A radial fill takes precedence over tiling and slicing; at a fill of 1 the image is drawn the
  // usual way.
  if (fillFrom == FillFrom::Radial && fill < 1) {
    DrawRadial(painter, area);
  } else if (tiled) {
    // The tile is tied to the whole area, not to the filled part, so the pattern stands still
    // while the fill changes.
    Tile(painter, sprite, {area.min, area.min + sprite.Size()}, FilledPart(area));
  } else {
    DrawSlices(painter, area);
  }
}

Rect Image::FilledPart(const Rect& area) const {
  // The share to cut away: a fill of 0.25 from the left on a width of 200 takes 150 off the right.
  // Radial matches no case below and keeps the whole area.
  const Vec2 empty = area.Size() * (1 - Clamp01(fill));
  Rect part = area;
  if (fillFrom == FillFrom::Left) part.max.x -= empty.x;
  if (fillFrom == FillFrom::Right) part.min.x += empty.x;
  if (fillFrom == FillFrom::Bottom) part.max.y -= empty.y;
  if (fillFrom == FillFrom::Top) part.min.y += empty.y;
  return part;
}

// A picture without a border is the middle slice alone.
void Image::DrawSlices(Painter& painter, const Rect& area) const {
  const Border& border = sprite.Get().border;
  const Vec2 low(border.left, border.bottom);
  const Vec2 high(border.right, border.top);
  const Vec2 picture = sprite ? sprite.Size() : Vec2(1);
  // Corners that have no room shrink on both axes, and so keep their shape.
  const Vec2 room = area.Size() / (low + high);
  // Borders of 20 and 20 on a width of 30 give room.x 0.75, so all corners shrink to that. Without
  // borders the division gives infinity, which never wins the minimum.
  const float scale = std::min({borderScale, room.x, room.y});
  const std::array edges{area.min, area.min + low * scale, area.max - high * scale, area.max};
  // Shares of the picture that match `edges` one to one; slice x, y lies between entries x and x +
  // 1, y and y + 1.
  const std::array cuts{Vec2(0), low / picture, 1.0f - high / picture, Vec2(1)};
  const Rect shown = FilledPart(area);
  const bool bordered = low + high != Vec2(0);
  for (size_t y = 0; y < 3; ++y) {
    for (size_t x = 0; x < 3; ++x) {
      // The middle of a bordered picture is stretched to fill whatever the borders leave.
      painter.measuresDensity = !bordered || x != 1 || y != 1;
      CroppedQuad(painter, sprite, {{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}},
                  {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}}, shown);
    }
  }
  // Put back for whatever this painter draws next.
  painter.measuresDensity = true;
}

// A fan of triangles from the middle, one for each half of a side.
void Image::DrawRadial(Painter& painter, const Rect& area) const {
  constexpr int kWedges = 8;
  const auto corner = [&](Vec2 uv) { return Painter::Corner{area.min + area.Size() * uv, uv}; };
  const auto onEdge = [&](float turns) {
    const Vec2 direction(std::sin(glm::radians(360 * turns)), std::cos(glm::radians(360 * turns)));
    // Dividing by the longer component pushes the point out to the edge of the square: an eighth
    // of a turn gives uv (1, 1), the top right corner.
    return corner(0.5f + direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  // A fill of 0.3 gives 2.4, so wedges 0, 1 and 2 are drawn and the last ends at 0.3. Corners fall
  // on multiples of an eighth, so no wedge reaches across one.
  for (int wedge = 0; static_cast<float>(wedge) < fill * kWedges; ++wedge) {
    const float from = static_cast<float>(wedge) / kWedges;
    const Painter::Corner end = onEdge(std::min(fill, from + 1.0f / kWedges));
    // The shape takes four corners; repeating the last makes it a triangle.
    painter.Shape(sprite.Get().page.get(), sprite.Get().area, {corner(Vec2(0.5f)), onEdge(from), end, end},
                  {});
  }
}

void RawImage::Describe(Fields& fields) {
  Graphic::Describe(fields);
  FIELDS(sprite, fit, uv);
}

void RawImage::Draw(Painter& painter) {
  if (!sprite) return;
  const Rect rect = Object().LocalRect();
  const Rect area = fit == Fit::Stretch ? rect : Shaped(rect, sprite.Size() * uv.Size(), fit == Fit::Cover);
  // The size of one whole picture: a uv from 0 to 2 across an area 200 wide gives tiles of 100, so
  // two copies show.
  const Vec2 tileSize = area.Size() / uv.Size();
  const Vec2 tileStart = area.min - uv.min * tileSize;
  // Cover makes `area` larger than the rectangle, so the rectangle has to do the cropping.
  Tile(painter, sprite, {tileStart, tileStart + tileSize}, fit == Fit::Cover ? rect : area);
}
