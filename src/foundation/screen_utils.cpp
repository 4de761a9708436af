/*
 * Answers layer questions about what lies under a point, and keeps one camera in line with another
 * by copying its position, size and rotation on every update.
 */
#include "foundation/screen_utils.h"

#include <algorithm>

#include "platform/gfx/camera.h"
#include "platform/gfx/stage.h"
#include "platform/ui/canvas.h"

bool LayerMaskExtensions::IsInLayerMask(const LayerMask& mask, const std::string& layer) {
  return std::ranges::find(mask, layer) != mask.end();
}

bool UIRaycastUtils::Raycast(Vec2 pos, const LayerMask& layerMask, const std::vector<Canvas*>& canvases,
                             bool overray) const {
  std::vector<SceneObject*> hits = Stage::I().ObjectsAt(pos);
  // Hits whose canvas is not listed count neither for nor against.
  std::erase_if(hits, [&](const SceneObject* hit) {
    return std::ranges::find(canvases, hit->GetAbove<Canvas>()) == canvases.end();
  });
  const auto inMask = [&](const SceneObject* hit) {
    return LayerMaskExtensions::IsInLayerMask(layerMask, hit->Layer());
  };
  // With hits on layers A and B and a mask of A, the answer is true with `overray` and false
  // without. The test for no hits is needed because all_of holds for an empty list.
  return overray ? std::ranges::any_of(hits, inMask) : !hits.empty() && std::ranges::all_of(hits, inMask);
}

void CameraRepeater::Describe(Fields& fields) { FIELDS(targetCamera); }

void CameraRepeater::OnUpdate() {
  Object().SetWorldPosition(targetCamera->Object().WorldPosition());
  Object().Require<Camera>().size = targetCamera->size;
  Object().SetRotation(targetCamera->Object().Rotation());
}
