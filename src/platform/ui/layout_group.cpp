/*
 * Arranges children in rows and can fit the object to them. A rebuild works from the deepest
 * objects upwards, then measures rows, fits the object and places the children, in that order,
 * because each step needs sizes settled by the one before.
 */
#include "platform/ui/layout_group.h"

#include <span>

namespace {

struct RebuildTally {
  int count = 0;
};

}  // namespace

void PlaceCorner(SceneObject& child, Vec2 corner) {
  const Rect parent = child.Parent()->LocalRect();
  // Positions count from this anchor point. With a parent from -50 to 50, anchors at 0.5 and a
  // child whose local minimum is -10, a corner at -50 gives the position -50 + 10 - 0 = -40.
  const Vec2 anchor =
      parent.min + parent.Size() * glm::mix(child.AnchorMin(), child.AnchorMax(), child.Pivot());
  child.SetPosition(corner - child.LocalRect().min - anchor);
}

int LayoutGroup::RebuildCount() { return Service<RebuildTally>().count; }

void LayoutGroup::RebuildBelow(SceneObject& object) {
  // Children come first, since a group measures them by the sizes that their own rebuild may
  // change.
  for (SceneObject* child : object.Children()) {
    if (child->IsActiveSelf()) RebuildBelow(*child);
  }
  if (auto* text = object.Get<Text>()) text->OnLayout();
  if (auto* group = object.Get<LayoutGroup>(); group && group->IsEnabled()) group->Rebuild();
}

void LayoutGroup::OnLayout() { RebuildBelow(Object()); }

void LayoutGroup::MarkDirty() { SetPhase(Phase::Layout, true); }

void LayoutGroup::Rebuild() {
  ++Service<RebuildTally>().count;
  std::vector<SceneObject*> children = Object().Children();
  std::erase_if(children, [](const SceneObject* child) {
    return !child->IsActiveSelf() || child->Get<IgnoreLayout>();
  });
  const auto roomOf = [this](const SceneObject* child) {
    // A zero cell means that each child takes up its own size.
    return Cell() == Vec2(0) ? child->RectSize() : Cell();
  };

  struct Row {
    std::span<SceneObject*> members;
    Vec2 size;
  };
  std::vector<Row> rows;
  Vec2 block(0);
  const size_t perRow = PerRow(children.size());
  // PerRow must give at least 1 here, or the loop would not advance.
  for (size_t first = 0; first < children.size(); first += perRow) {
    // The width starts one gap below zero, so that n members count n - 1 gaps: widths 30 and 40
    // with spacing 10 go from -10 to 30 to 80.
    Row row{std::span(children).subspan(first, std::min(perRow, children.size() - first)), {-spacing.x, 0}};
    for (const SceneObject* child : row.members) {
      row.size = {row.size.x + spacing.x + roomOf(child).x, std::max(row.size.y, roomOf(child).y)};
    }
    block = {std::max(block.x, row.size.x), block.y + row.size.y + (rows.empty() ? 0 : spacing.y)};
    rows.push_back(row);
  }

  const Vec2 low(padding.left, padding.bottom);
  const Vec2 high(padding.right, padding.top);
  FitToContent(Object(), fit, block + low + high);
  // Read only after the fit, which may have resized the object.
  const Rect area{Object().LocalRect().min + low, Object().LocalRect().max - high};
  const Vec2 lean = PointOf(align);
  // The upper edge of the block, as rows are placed downwards. For a height of 100 and a block of
  // 60, a lean.y of 0 puts it 60 above the bottom, and 1 puts it at the top.
  float top = area.min.y + (area.Size().y - block.y) * lean.y + block.y;
  for (const Row& row : rows) {
    float left = area.min.x + (area.Size().x - row.size.x) * lean.x;
    for (SceneObject* child : row.members) {
      // As high as the whole row, so that lower children are aligned within it.
      const Vec2 room(roomOf(child).x, row.size.y);
      PlaceCorner(*child, Vec2(left, top - room.y) + (room - child->RectSize()) * lean);
      left += room.x + spacing.x;
    }
    top -= row.size.y + spacing.y;
  }
  // Done last, so that a layout request raised by the placing itself does not start another round.
  SetPhase(Phase::Layout, false);
}

void GridLayout::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  FIELDS(columns, cell);
}
