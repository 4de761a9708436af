/*
 * Turns a parsed source into the JSON text of a level. LevelFile has the roads laid out first,
 * then writes the objects and the path graph from that one map, pairing things with sites by
 * index. Both layers name points through PointId, which is what makes their references match. Keys
 * keep the order in which they are written here, as ordered_json does not sort them. A faulty
 * layout or a link to an unknown id throws, so no partial text is returned.
 */
#include "level_source/level_file.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "level_source/road_map.h"

namespace levels {
namespace {

using Json = nlohmann::ordered_json;

Json Position(Point point) { return {{"x", point.x}, {"y", point.y}}; }
std::string PointId(int index) { return fmt::format("p{}", index); }

Json PointIds(const std::vector<int>& indices) {
  Json ids = Json::array();
  for (const int index : indices) ids.push_back(PointId(index));
  return ids;
}

Json Layer(std::string_view type, int layerType, std::string_view key, Json content) {
  return {{"$type", fmt::format("{}, Hearthroad", type)},
          {"LayerType", layerType},
          {"Position", {{"X", 0}, {"Y", 0}}},
          {"Name", type},
          {key, std::move(content)}};
}

Json ObjectLayer(const Source& source, const RoadMap& map) {
  Json objects = Json::object();
  for (size_t i = 0; i < source.things.size(); ++i) {
    const Thing& thing = source.things[i];
    if (!thing.link.empty() && !source.Find(thing.link))
      source.Fail(thing.line, fmt::format("{} opens '{}', which is not there", thing.id, thing.link));
    // The id is the key, so two things with the same id would end up as one; FreeId keeps them
    // apart when the source is read.
    objects[thing.id] = {{"Name", thing.name},
                         {"PointIDs", PointIds(map.sites[i].joined)},
                         {"Position", Position(map.sites[i].position)},
                         {"Path", ""},
                         {"Flip", thing.flip},
                         {"SpecialPointsID", PointIds(map.sites[i].special)},
                         {"JoinObjectsIDs", thing.link.empty() ? Json::array() : Json::array({thing.link})}};
  }
  return Layer("ObjectLayer", 2, "LayerObjectContainer", {{"Objects", objects}});
}

Json PathLayer(const RoadMap& map) {
  Json points = Json::array(), joints = Json::array();
  // The size before the push is the index of the point, so the ids run p0, p1, p2 in the order of
  // the map.
  for (const Point point : map.points)
    points.push_back({{"ID", PointId(static_cast<int>(points.size()))}, {"Position", Position(point)}});
  for (const auto& [a, b] : map.joints)
    joints.push_back(
        {{"ID", fmt::format("j{}", joints.size())}, {"Point1ID", PointId(a)}, {"Point2ID", PointId(b)}});
  return Layer("PathLayer", 3, "PathGraph", {{"Points", points}, {"Joints", joints}});
}

Json TaskRecord(const Source& source, size_t index) {
  // A level with fewer than three tasks has null in the remaining records.
  if (index >= source.tasks.size()) return nullptr;
  constexpr std::string_view kVariantMark = "_variantof_";
  const auto& [key, count] = source.tasks[index];
  // A key such as red_variantof_hut gives the Key hut and the VariantKey red; without the mark the
  // whole key is the Key.
  const size_t mark = key.find(kVariantMark);
  const bool variant = mark != std::string::npos;
  return {{"Key", variant ? key.substr(mark + kVariantMark.size()) : key},
          {"Value", count},
          {"VariantKey", variant ? key.substr(0, mark) : ""},
          {"NotFormatedKey", key}};
}

}  // namespace

std::string LevelFile(const Source& source) {
  const RoadMap map = LayOut(source);
  // Stock that is not named starts at 0. GemsIsUsing looks at the name alone, so a stock of gem 0
  // still turns it on.
  const auto stock = [&](const char* kind) {
    return source.stock.contains(kind) ? source.stock.at(kind) : 0;
  };
  const Json level = {
      {"LayerContainer", {{"Layers", Json::array({ObjectLayer(source, map), PathLayer(map)})}}},
      {"TotalTime", source.times.total},
      {"Time3", source.times.threeStars},
      {"Time2", source.times.twoStars},
      {"Time1", source.times.oneStar},
      {"Task1", TaskRecord(source, 0)},
      {"Task2", TaskRecord(source, 1)},
      {"Task3", TaskRecord(source, 2)},
      {"MaxUpgradeValues", source.upgrades},
      {"StartFood", stock("food")},
      {"StartGold", stock("gold")},
      {"StartStone", stock("stone")},
      {"StartWood", stock("wood")},
      {"StartGem", stock("gem")},
      {"GemsIsUsing", source.stock.contains("gem")},
      {"ResourceBonus", source.bonuses.contains("resource")},
      {"SpeedBonus", source.bonuses.contains("speed")},
      {"WorkerBonus", source.bonuses.contains("worker")},
      {"WorkBonus", source.bonuses.contains("work")},
  };
  return level.dump();
}

}  // namespace levels
