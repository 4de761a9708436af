#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "platform/gfx/painter.h"

// What an object inherits from the canvases, groups and masks on and above it.
struct StageScope {
  enum class Sorting { ByOrderAndY, ByOrder, ByTree };
  // Makes the object and all below it one thing in the order.
  struct Group {
    int order = 0;
    Sorting inside = Sorting::ByOrder;
    bool standsAlone = false;  // It is sorted with the whole scene, not inside the groups above it.
  };

  void ClipTo(const SceneObject& object) {
    const Rect area = toScreen * look * object.ToWorld() * object.LocalRect();
    const Vec2 min = glm::max(clip.min, area.min);
    clip = {min, glm::max(min, glm::min(clip.max, area.max))};
  }

  bool onScreen = false;  // Its coordinates are screen positions, whatever the camera does.
  Color tint;
  bool takesPointer = true;
  Rect clip;        // In screen positions.
  Affine toScreen;  // From world coordinates.
  Affine look;      // Moves what is drawn, in world coordinates, but not where it is hit.
  Sorting sorting = Sorting::ByOrderAndY;
  std::optional<Group> group;  // Not inherited.
};

// Puts all that can be seen or tapped in order, and draws it. From the back: screen canvases of negative
// order, the world with its canvases, and the other screen canvases.
class Stage : public Owner {
 public:
  static Stage& I() { return Service<Stage>(); }
  Stage();

  // A benchmark may ask for a copy of the calls to the graphics card.
  void Draw(std::vector<Painter::Call>* recording = nullptr);
  // The scene as it is now. These two work with or without a window; the second throws when it cannot write.
  Surface Capture();
  void SavePicture(const std::filesystem::path& pngFile);
  // The bytes of a PNG file.
  std::string CapturePng();

  // The objects under a screen position, front-most first. One that is only hit within its margin comes
  // after those of the world that are squarely hit.
  std::vector<SceneObject*> ObjectsAt(Vec2 screen) const;
  // From an object's coordinates to screen positions, whether it is in the world or on a screen canvas.
  static Affine ToScreen(const SceneObject& object);

  const Painter& LastFrame() const { return painter_; }

  // For work that only matters in frames that are drawn.
  Event<> OnBeforeDraw;

 private:
  void Paint();

  Painter painter_;
  bool sceneIsNew_ = false;
};
