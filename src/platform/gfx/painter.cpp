/*
 * Turns quads, stamps, shapes and gradients into vertices in window pixels and hands them to SDL
 * in batches. BeginFrame fetches the renderer and the screen transform, BeginObject sets the
 * transform, tint and clip for the drawing that follows, and Shape is where all the drawing
 * methods end up. Shape sends the pending vertices off through Flush only when the texture, blend
 * or clip changes, so a last Flush must end the frame.
 */
#include "platform/gfx/painter.h"

#include <SDL.h>

#include "platform/gfx/display.h"

namespace {

std::array<std::uint8_t, 4> BytesOf(Color color) {
  return {ColorByte(color.r), ColorByte(color.g), ColorByte(color.b), ColorByte(color.a)};
}

// How many screen pixels one of the picture's pixels covers, along the less stretched of the quad's two
// sides: a picture stretched one way shows no more of itself than across the stretch.
float Density(const PixelRect& picture, const std::array<Vec2, 4>& points,
              const std::array<Painter::Corner, 4>& corners) {
  // A picture of 100 by 50 pixels drawn 200 by 200 gives 2 along one side and 4 along the other,
  // so the result is 2.
  const Vec2 pictureSize(picture.width, picture.height);
  float density = 0;
  for (const size_t end : {1, 3}) {
    const float pixels = glm::length((corners[end].uv - corners[0].uv) * pictureSize);
    // A side that spans none of the picture has no density, and dividing by it must be avoided.
    if (pixels <= 0) return 0;
    const float side = glm::distance(points[end], points[0]) / pixels;
    density = end == 1 ? side : std::min(density, side);
  }
  return density;
}

}  // namespace

Painter::Painter(Display& display) : display_(display) {}

void Painter::BeginFrame(Color background) {
  renderer_ = display_.BeginFrame(background);
  const float scale = display_.PixelsPerUnit();
  // Screen positions grow upwards and window pixels downwards, hence the negative y scale.
  screenToPixels_ = Affine::Of(display_.ScreenToPixel(Vec2(0)), 0, {scale, -scale});
  batchCount_ = quadCount_ = 0;
}

void Painter::BeginObject(const Affine& worldToScreen, const Affine& toWorld, Color tint, const Rect& clip) {
  worldToPixels_ = screenToPixels_ * worldToScreen;
  toPixels_ = worldToPixels_ * toWorld;
  tint_ = tint;
  clip_ = screenToPixels_ * clip;
  material_ = Material::Normal;
}

float Painter::PixelsPerUnit() const { return std::max(glm::length(toPixels_.x), glm::length(toPixels_.y)); }

void Painter::Quad(const Sprite& sprite, const Rect& area, Color color, const Rect& part) {
  Shape(sprite.Get().page.get(), sprite.Get().area, CornersOf(area, part), color);
}

void Painter::Stamp(const Sprite& sprite, Vec2 center, Vec2 size, float degrees, Color color) {
  const Affine place = Affine::Of(center, degrees, size);
  std::array<Corner, 4> corners = CornersOf(Rect::Around(Vec2(0), Vec2(1)));
  for (Corner& corner : corners) corner.position = place * corner.position;
  Shape(sprite.Get().page.get(), sprite.Get().area, corners, color);
}

std::array<Painter::Corner, 4> Painter::CornersOf(const Rect& area, const Rect& part) {
  return {{{area.min, part.min},
           {{area.max.x, area.min.y}, {part.max.x, part.min.y}},
           {area.max, part.max},
           {{area.min.x, area.max.y}, {part.min.x, part.max.y}}}};
}

void Painter::Shape(Texture* page, const PixelRect& picture, const std::array<Corner, 4>& corners,
                    Color color) {
  color = color * tint_;
  if (color.a <= 0) return;
  std::array<Vec2, 4> points;
  for (size_t i = 0; i < points.size(); ++i) points[i] = toPixels_ * corners[i].position;
  const Rect bounds{glm::min(glm::min(points[0], points[1]), glm::min(points[2], points[3])),
                    glm::max(glm::max(points[0], points[1]), glm::max(points[2], points[3]))};
  if (!bounds.Overlaps(clip_)) return;
  // Runs in a gathering pass too, so the page has been told its density before it is decoded.
  if (page && measuresDensity) page->Need(Density(picture, points, corners));
  if (gathering) {
    if (page) {
      page->MarkUsed();
      if (page->AwaitsDecoding(renderer_)) gathering->push_back(page);
    }
    return;
  }

  Batch batch{page ? page->Upload(renderer_) : nullptr, Blend::Alpha, clip_};
  if (page && !batch.texture) return;
  if (page && page->IsOpaque() && color.a >= 1) batch.blend = Blend::Opaque;
  if (material_ == Material::Additive) batch.blend = Blend::Add;
  // Flush sends the old vertices with the old batch_, so it must come before the assignment below.
  if (batch != batch_) Flush();
  batch_ = batch;

  const int first = static_cast<int>(vertices_.size());
  for (int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + corner);
  const Vec2 pageSize = page ? Vec2(page->Size().width, page->Size().height) : Vec2(1);
  // Texture rows run down from the top while uv starts at the bottom. An area at (10, 20) of 30 by
  // 40 on a 100 by 100 page starts at (0.1, 0.6), and uv (1, 1) lands on (0.4, 0.2).
  const Vec2 bottomLeft = Vec2(picture.x, picture.y + picture.height) / pageSize;
  const Vec2 span = Vec2(picture.width, -picture.height) / pageSize;
  const std::array bytes = BytesOf(color);
  for (size_t i = 0; i < points.size(); ++i) {
    vertices_.push_back({points[i], bytes, glm::clamp(bottomLeft + corners[i].uv * span, 0.0f, 1.0f)});
  }
  ++quadCount_;
}

void Painter::Gradient(const Rect& area, const std::array<Color, 4>& colors) {
  const int before = quadCount_;
  // The most opaque corner stands for all four, so transparency skips the quad only when every
  // corner is transparent.
  Quad({}, area, std::ranges::max(colors, {}, &Color::a));
  // Nothing was added if the quad was culled or pictures are being gathered; the last four
  // vertices would then belong to something else, or not exist.
  if (quadCount_ == before) return;
  for (auto vertex = vertices_.end() - std::ssize(colors); const Color color : colors)
    vertex++->color = BytesOf(color * tint_);
}

void Painter::Flush() {
  if (vertices_.empty()) return;
  // In the order of Blend, whose value is the index.
  constexpr std::array kModes{SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD};
  const SDL_BlendMode mode = kModes[static_cast<size_t>(batch_.blend)];
  if (batch_.texture) {
    SDL_SetTextureBlendMode(batch_.texture, mode);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_.get(), mode);
  }
  // The edges are rounded, not the size, so clips that share an edge meet without a gap or an
  // overlap.
  const glm::ivec2 from(glm::round(batch_.clip.min));
  const glm::ivec2 to(glm::round(batch_.clip.max));
  const SDL_Rect clip{from.x, from.y, to.x - from.x, to.y - from.y};
  if (!SDL_RectEmpty(&clip)) {
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
    SDL_RenderSetClipRect(renderer_.get(), &clip);
    SDL_RenderGeometry(renderer_.get(), batch_.texture, reinterpret_cast<const SDL_Vertex*>(vertices_.data()),
                       static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    ++batchCount_;
    if (recording) recording->push_back({batch_, vertices_, indices_});
  }
  vertices_.clear();
  indices_.clear();
}
