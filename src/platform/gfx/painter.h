#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/gfx/renderer.h"

class Display;

// What a Renderer draws with. Coordinates are those of its object; neighbours that share a page, a material
// and a clip go to the graphics card together.
class Painter {
 public:
  static constexpr Rect kWhole{{0, 0}, {1, 1}};

  struct Corner {
    Vec2 position;
    Vec2 uv;  // From (0, 0) at the bottom left of the picture to (1, 1).
  };

  enum class Blend { Opaque, Alpha, Add };
  struct Batch {
    SDL_Texture* texture = nullptr;
    Blend blend = Blend::Alpha;
    Rect clip;
    bool operator==(const Batch&) const = default;
  };
  struct Vertex {
    Vec2 position;
    std::array<std::uint8_t, 4> color;
    Vec2 uv;
  };
  struct Call {
    Batch batch;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
  };

  static std::array<Corner, 4> CornersOf(const Rect& area, const Rect& part = kWhole);

  explicit Painter(Display& display);

  // Fills `area` with the `part` of a sprite; an empty sprite gives plain colour.
  void Quad(const Sprite& sprite, const Rect& area, Color color = {}, const Rect& part = kWhole);
  // A sprite of that size, centred on `center` and turned about it.
  void Stamp(const Sprite& sprite, Vec2 center, Vec2 size, float degrees, Color color);
  // Any convex shape of four corners, in order round it; a triangle repeats its last corner.
  void Shape(Texture* page, const PixelRect& picture, const std::array<Corner, 4>& corners, Color color);
  // Plain colour that blends between its corners, anticlockwise from the bottom left.
  void Gradient(const Rect& area, const std::array<Color, 4>& colors);

  // These two hold until the Renderer's Draw() returns.
  void SetMaterial(Material material) { material_ = material; }
  void UseWorldCoordinates() { toPixels_ = worldToPixels_; }

  // How many pixels a unit of the present coordinates spans.
  float PixelsPerUnit() const;

  // For the stage. `clip` is in screen positions.
  void BeginFrame(Color background);
  void BeginObject(const Affine& worldToScreen, const Affine& toWorld, Color tint, const Rect& clip);
  void Flush();
  // Of the frame so far.
  int BatchCount() const { return batchCount_; }
  int QuadCount() const { return quadCount_; }

  // While this is set, a copy of every call to the graphics card is added to it.
  std::vector<Call>* recording = nullptr;
  // While this is set, nothing is drawn, and the pictures that drawing would have to decode are added to it.
  std::vector<Texture*>* gathering = nullptr;
  // Off for parts that are stretched by design, whose pixels say nothing of how finely their page is needed.
  bool measuresDensity = true;

 private:
  Display& display_;
  std::shared_ptr<SDL_Renderer> renderer_;
  Affine screenToPixels_;
  Affine worldToPixels_;
  Affine toPixels_;
  Color tint_;
  Rect clip_;
  Material material_ = Material::Normal;
  Batch batch_;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  int batchCount_ = 0;
  int quadCount_ = 0;
};
