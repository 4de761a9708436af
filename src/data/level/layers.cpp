/*
 * Looks up and edits the records of a level's layers. Objects, decors and roads are found by id
 * through two shared templates, while path points are found by position and path joints by the ids
 * of their ends. Lookups are linear and hand out pointers into the vectors, which hold until that
 * vector next changes. The removals that return something move or copy it out before they erase
 * it.
 */
#include "data/level/layers.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/scene/random.h"

namespace {

// The first record with the id wins. The result points to const when the records are const, so
// const and mutable callers share this one search.
template <class Records>
auto* FindRecord(Records& records, std::string_view id) {
  const auto found = std::ranges::find(records, id, &Records::value_type::first);
  return found == records.end() ? nullptr : &found->second;
}

template <class T>
std::optional<T> TakeRecord(RecordsById<T>& records, std::string_view id) {
  const auto found = std::ranges::find(records, id, &std::pair<std::string, T>::first);
  if (found == records.end()) return std::nullopt;
  // The record is moved out first, because erasing shifts the later ones down over its place.
  T taken = std::move(found->second);
  records.erase(found);
  return taken;
}

}  // namespace

std::string NewId() {
  const std::uint64_t high = Random::Bits();
  const std::uint64_t low = Random::Bits();
  // The fixed 4 marks a random GUID. The fourth group has 14 random bits under the top bits 10, so
  // it runs from 8000 to bfff.
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFF,
                     0x8000 | (low >> 50), low & 0xFFFF'FFFF'FFFF);
}

const LayerObject* LayerObjectContainer::GetObject(std::string_view id) const {
  return FindRecord(Objects, id);
}

std::optional<LayerObject> LayerObjectContainer::RemoveObject(std::string_view id) {
  return TakeRecord(Objects, id);
}

void LayerObjectContainer::AddJoint(std::string_view objectID, std::string pointID) {
  if (LayerObject* object = FindRecord(Objects, objectID)) object->PointIDs.push_back(std::move(pointID));
}

void LayerObjectContainer::RemoveJoint(std::string_view objectID, const std::string& pointID) {
  // The id is copied because the caller may pass a reference into this very list, whose strings
  // move while the erasing goes on.
  if (LayerObject* object = FindRecord(Objects, objectID)) std::erase(object->PointIDs, std::string(pointID));
}

const PathPoint* PathGraph::GetPoint(Vec2 point) const {
  const Rect reach = Rect::Around(point, Vec2(POINT_SIZE));
  const auto found =
      std::ranges::find_if(Points, [&](const PathPoint& p) { return reach.Contains(p.Position); });
  return found == Points.end() ? nullptr : &*found;
}

void PathGraph::Add(Vec2 point) {
  // A point already within reach of the position counts as the same one, and nothing is added.
  if (!PointExist(point)) Points.push_back({NewId(), point});
}

std::optional<PathPoint> PathGraph::Remove(Vec2 point) {
  const PathPoint* found = GetPoint(point);
  if (!found) return std::nullopt;
  PathPoint removed = *found;
  // The pointer's distance from the start of the vector is the index to erase.
  Points.erase(Points.begin() + (found - Points.data()));
  return removed;
}

const PathJoint* PathGraph::GetJoint(const PathPoint& p1, const PathPoint& p2) const {
  const auto found = std::ranges::find_if(Joints, [&](const PathJoint& joint) {
    // Both id pairs are put in ascending order before the comparison, so a joint from A to B also
    // answers for B and A.
    return std::minmax(joint.Point1ID, joint.Point2ID) == std::minmax(p1.ID, p2.ID);
  });
  return found == Joints.end() ? nullptr : &*found;
}

std::vector<PathJoint> PathGraph::GetJoints(const PathPoint& p1) const {
  std::vector<PathJoint> joints = Joints;
  std::erase_if(joints,
                [&](const PathJoint& joint) { return joint.Point1ID != p1.ID && joint.Point2ID != p1.ID; });
  return joints;
}

void PathGraph::RemoveJoints(std::vector<PathJoint> joints) {
  // A joint goes only if its id and both ends match, ends in the same order. The list comes by
  // value, so passing Joints itself works too.
  for (const PathJoint& joint : joints) std::erase(Joints, joint);
}

void PathGraph::Join(Vec2 point1, Vec2 point2) {
  // This holds when both positions find the same point, and also when neither finds one, as both
  // are then null. Two new points are therefore not joined.
  if (GetPoint(point1) == GetPoint(point2)) return;
  Add(point1);
  Add(point2);
  // The points are looked up after both additions, since an addition can move the whole vector and
  // leave earlier pointers dangling.
  const PathPoint& first = *GetPoint(point1);
  const PathPoint& second = *GetPoint(point2);
  if (!JointExist(first, second)) Joints.push_back({NewId(), first.ID, second.ID});
}

DecorInfo DecorContainer::AddDecor(Vec2 position, std::string spritePath) {
  const auto& [id, decor] = Decors.emplace_back(NewId(), Decor{position, std::move(spritePath)});
  return {decor, id};
}

const Decor* DecorContainer::GetDecor(std::string_view id) const { return FindRecord(Decors, id); }

std::optional<Decor> DecorContainer::RemoveDecor(std::string_view id) { return TakeRecord(Decors, id); }

const Road* RoadContainer::GetRoad(std::string_view id) const { return FindRecord(Roads, id); }
