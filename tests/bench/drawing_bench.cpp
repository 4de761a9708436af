// A busy frame through the engine, against a bare loop that hands the same quads to the same renderer.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/engine.h"
#include "platform/gfx/display.h"
#include "platform/gfx/fonts.h"
#include "platform/gfx/sprite_renderer.h"
#include "platform/gfx/stage.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout_group.h"

namespace {

constexpr int kSprites = 300;
constexpr int kLabels = 30;
// The limit for the median of engine time over bare time: a bare frame of 4 ms allows the engine 5
// ms.
constexpr double kMostOverhead = 1.25;
constexpr std::string_view kCaption = "Wood:120";

// Scatters the sprites by remainders, so a given index and frame lead to the same place in both
// loops. Index 20 starts at x = 2740 % 2400 - 1200 = -860 and y = 1420 % 1300 - 650 = -530; a wave
// of at most 40 units then moves it from frame to frame.
Vec2 PlaceOf(int index, int frame) {
  return Vec2(index * 137 % 2400 - 1200, index * 71 % 1300 - 650) +
         40 * std::sin(0.05f * static_cast<float>(frame + index));
}

// Quads gathered by hand, for one call of the library.
class BareBatch {
 public:
  void Add(const Texture& page, PixelRect picture, const Rect& area) {
    const int first = static_cast<int>(vertices_.size());
    // Two triangles share the diagonal from corner 0 to corner 2. For the second quad first is 4,
    // which gives 4, 5, 6 and 4, 6, 7.
    for (int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + corner);
    for (const Painter::Corner& corner : Painter::CornersOf(area)) {
      const Vec2 pixel = Service<Display>().ScreenToPixel(corner.position);
      // Corner uv counts upwards and page pixels count downwards, hence the negative height. For a
      // picture at 10,20 that is 30 wide and 40 high, uv 0,0 is pixel 10,60 and uv 1,1 is pixel
      // 40,20, before the division by the page size.
      const Vec2 uv =
          (Vec2(picture.x, picture.y + picture.height) + corner.uv * Vec2(picture.width, -picture.height)) /
          Vec2(page.Size().width, page.Size().height);
      vertices_.push_back({{pixel.x, pixel.y}, {255, 255, 255, 255}, {uv.x, uv.y}});
    }
  }
  // One call takes one texture, so the quads added since the last Draw must all lie on this page.
  // Clearing keeps the vectors' capacity, so later frames of the same size need no new memory.
  void Draw(const std::shared_ptr<SDL_Renderer>& renderer, Texture& page) {
    SDL_RenderGeometry(renderer.get(), page.Upload(renderer), vertices_.data(),
                       static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
  }

 private:
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

// Holds one scene that can be drawn in two ways: EngineFrame moves the objects and lets the engine
// draw them, while BareFrame works out the same quads itself and skips the scene's own drawing.
class BusyScene {
 public:
  BusyScene() {
    Show("Background", background_).SetScale(Display::kViewHeight / background_.Size().y);
    for (int i = 0; i < kSprites; ++i) sprites_.push_back(&Show("Sprite", sprite_, 1));
    SceneObject& grid = SceneObject::Create("Grid");
    grid.Add<Canvas>();
    grid.Add<GridLayout>().columns = 6;
    for (int i = 0; i < kLabels; ++i) {
      labels_.push_back(&SceneObject::Create("Label", &grid).Add<Text>());
      labels_.back()->text = kCaption;
      labels_.back()->Object().SetSize({300, 100});
    }
  }

  void EngineFrame(int frame) {
    for (int i = 0; i < kSprites; ++i) sprites_[i]->SetPosition(PlaceOf(i, frame));
    engine_.Step(1.0f / 60);
    engine_.Draw();
  }

  // Batches go out from back to front: background, sprites, letters. Each has its own Draw because
  // each may lie on another page.
  void BareFrame(int frame) {
    // The picture size that 48-unit letters get in this window.
    constexpr int kRaster = 45;
    Display& display = Service<Display>();
    const auto& renderer = display.BeginFrame({0, 0, 0, 1});
    batch_.Add(*background_.Get().page, background_.Get().area, display.View());
    batch_.Draw(renderer, *background_.Get().page);
    for (int i = 0; i < kSprites; ++i) {
      batch_.Add(*sprite_.Get().page, sprite_.Get().area,
                 Affine{.origin = PlaceOf(i, frame)} * sprite_.Bounds());
    }
    batch_.Draw(renderer, *sprite_.Get().page);
    Fonts& fonts = Service<Fonts>();
    for (const Text* label : labels_) {
      // The pen moves on by the width of each glyph picture, without real text layout. With 30
      // labels of 8 letters this makes 240 quads.
      Vec2 pen = label->Object().WorldRect().min;
      for (const char32_t code : kCaption) {
        const Fonts::Glyph& glyph = fonts.Picture({code, false, kRaster});
        const Vec2 size = Vec2(glyph.area.width, glyph.area.height) * (label->size / kRaster);
        batch_.Add(*glyph.page, glyph.area, {pen, pen + size});
        pen.x += size.x;
      }
    }
    // The page of one letter serves the whole batch, so the caption's letters must share a page.
    batch_.Draw(renderer, *fonts.Picture({'W', false, kRaster}).page);
    display.Present();
  }

 private:
  static SceneObject& Show(const std::string& name, const Sprite& sprite, int order = 0) {
    SpriteRenderer& renderer = SceneObject::Create(name).Add<SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.order = order;
    return renderer.Object();
  }

  // Must stay the first member: the sprites below are made with the engine's services in place,
  // and it is destroyed after them.
  Engine engine_{{.dataFolders = {HEARTHROAD_DATA_DIR}, .screen = EngineOptions::Screen::Offscreen}};
  Sprite background_ = Sprite::FromBytes(Stage::I().CapturePng());
  Sprite sprite_ = Sprite::Named("Resources/wood");
  std::vector<SceneObject*> sprites_;
  std::vector<Text*> labels_;
  BareBatch batch_;
};

template <class Work>
double SecondsFor(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The two take turns frame by frame, so that other load on the machine falls on both alike.
void BusyFrame(benchmark::State& state) {
  BusyScene scene;
  // The first frame lays out and rasterises the labels, so that this work is done before the
  // counts are read.
  scene.EngineFrame(0);
  const auto textWork = [] {
    return Service<Fonts>().RasterisedCount() + Text::LayoutCount() + LayoutGroup::RebuildCount();
  };
  const int workBefore = textWork();
  std::vector<double> ratios;
  for (auto _ : state) {
    // The number of ratios so far is the frame number, so both loops draw the same positions.
    const int frame = static_cast<int>(ratios.size());
    const double engine = SecondsFor([&] { scene.EngineFrame(frame); });
    ratios.push_back(engine / SecondsFor([&] { scene.BareFrame(frame); }));
    // Only the engine's share is reported as the time; the bare loop counts in the ratio alone.
    state.SetIterationTime(engine);
  }
  std::ranges::sort(ratios);
  // A few slow frames cannot decide the result, as they could with a mean. Of 300 sorted ratios
  // this takes the one at index 150.
  const double median = ratios[ratios.size() / 2];
  state.counters["times_bare"] = median;
  if (median > kMostOverhead) state.SkipWithError("the engine adds too much to a frame");
  if (textWork() != workBefore) state.SkipWithError("unchanged text was laid out or rasterised again");
}
// The fixed count also ensures that there are ratios to take a median from.
BENCHMARK(BusyFrame)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
