/*
 * Paints the night as a grid of gradient cells, asking NightAt for the darkness at the corners, so
 * the light of a torch blends smoothly across cells.
 */
#include "objects/buildings/darkness.h"

#include "level/game_manager.h"
#include "objects/buildings/torch_object.h"
#include "platform/gfx/painter.h"

namespace {

constexpr float kCell = 48;
// The shares of a torch's reach between which its light fades out.
constexpr float kClearWithin = 0.72f, kDarkBeyond = 1.2f;

Color NightAt(Vec2 place, const std::vector<TorchObject*>& torches) {
  float depth = 1;
  for (const TorchObject* torch : torches) {
    const float share = glm::distance(place, torch->Position()) / torch->RadiusActivate();
    // For a reach of 100 a fully bright torch clears everything up to 72 and changes nothing from
    // 120 on; at brightness 0 the factor is 1. Factors multiply, so two torches that each leave
    // half the dark leave a quarter together.
    depth *= Lerp(1.0f, glm::smoothstep(kClearWithin, kDarkBeyond, share), torch->Brightness());
  }
  return Color{}.WithAlpha(depth);
}

}  // namespace

void Darkness::Draw(Painter& painter) {
  const std::vector<TorchObject*> torches = GameManager::I().Torchs();
  const Rect area = Object().WorldRect();
  painter.UseWorldCoordinates();
  for (float y = area.min.y; y < area.max.y; y += kCell) {
    std::array<Color, 4> corners;
    for (float x = area.min.x; x < area.max.x; x += kCell) {
      // Each cell takes its left side from the one before.
      corners = {corners[1], NightAt({x + kCell, y}, torches), NightAt({x + kCell, y + kCell}, torches),
                 corners[2]};
      painter.Gradient({{x, y}, {x + kCell, y + kCell}}, corners);
    }
  }
}
