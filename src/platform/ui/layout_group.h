#pragma once

#include "platform/ui/text.h"

// Puts the bottom left corner of a child's rectangle on a point of its parent, whatever its anchors and
// pivot.
void PlaceCorner(SceneObject& child, Vec2 corner);

// Places its object's active children by their sizes, which it leaves alone. It works only in a frame in
// which they have changed; call Rebuild() after changing one of its own fields.
class LayoutGroup : public Component {
 public:
  // Lays out the groups, and fits the texts, on and below the object now, for code that reads their sizes.
  static void RebuildBelow(SceneObject& object);
  // How often any group has been rebuilt in this run.
  static int RebuildCount();

  void Describe(Fields& fields) override { FIELDS(spacing, padding, align, fit); }
  void OnEnable() override { MarkDirty(); }
  void OnResized() override { MarkDirty(); }
  void OnChildrenChanged() override { MarkDirty(); }
  void OnLayout() override;
  void Rebuild();

  Vec2 spacing{0};
  Border padding;
  Align align = Align::Center;
  FitContent fit = FitContent::None;

 protected:
  // How many children stand side by side before the next row begins.
  virtual std::size_t PerRow(std::size_t childCount) const = 0;
  // The room that each child gets, when that is not its own size.
  virtual Vec2 Cell() const { return Vec2(0); }

 private:
  void MarkDirty();
};

class RowLayout : public LayoutGroup {
  std::size_t PerRow(std::size_t childCount) const override { return childCount; }
};

class ColumnLayout : public LayoutGroup {
  std::size_t PerRow(std::size_t) const override { return 1; }
};

class GridLayout : public LayoutGroup {
 public:
  void Describe(Fields& fields) override;

  int columns = 2;
  Vec2 cell{0};

 private:
  std::size_t PerRow(std::size_t) const override { return static_cast<std::size_t>(std::max(columns, 1)); }
  Vec2 Cell() const override { return cell; }
};

// Keeps a child of a layout group, such as its backdrop, out of the layout.
class IgnoreLayout : public Component {};
