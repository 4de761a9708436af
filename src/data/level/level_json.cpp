/*
 * Turns the text of a level file into a Level. ParseBounded first builds a JSON tree within limits
 * of size and nesting. The Read overloads of Reader then walk that tree: Member finds a key and
 * calls the overload that fits the type of its target, which may call Member again for its own
 * parts. Whatever goes wrong at either stage leaves as a std::runtime_error. A new field needs a
 * Member call, and a field of a new type also needs a Read overload.
 */
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "data/level/level_parser.h"
#include "foundation/strings.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr size_t kLargestFile = 1 << 20;
constexpr int kDeepestNesting = 32;
constexpr std::string_view kTypeTag = "$type";

void Expect(bool holds, std::string_view what) {
  if (!holds) throw std::runtime_error(fmt::format("expected {}", what));
}

// Reads the values of a level file. It is a class so that its overloads all see each other.
struct Reader {
  // A key that is missing or null leaves the value as it is. Keys ignore letter case.
  template <class T>
  static void Member(const Json& record, std::string_view name, T& value) {
    Expect(record.is_object(), "an object");
    // The loop does not stop at the first match. If a record has both "Time1" and "time1", the
    // later number stands, while a list gains the items of both.
    for (const auto& [key, member] : record.get_ref<const Json::object_t&>()) {
      if (member.is_null() || !Strings::EqualsIgnoringCase(key, name)) continue;
      try {
        Read(member, value);
      } catch (const std::runtime_error& error) {
        // Each level puts its name in front, so the message shows the way to the fault, such as
        // "Task1: Value: expected a number".
        throw std::runtime_error(fmt::format("{}: {}", name, error.what()));
      }
    }
  }

  static void Read(const Json& json, bool& flag) {
    Expect(json.is_boolean(), "true or false");
    flag = json.get<bool>();
  }

  // bool is arithmetic as well, but its own overload is not a template and so is preferred.
  template <class Number>
    requires std::is_arithmetic_v<Number>
  static void Read(const Json& json, Number& number) {
    Expect(json.is_number(), "a number");
    const double wide = json.get<double>();
    // The range is checked before the cast, because converting a double that does not fit is
    // undefined. A double holds each 32-bit int exactly, so 2147483647 passes for an int and
    // 2147483648 does not.
    Expect(wide >= std::numeric_limits<Number>::lowest() && wide <= std::numeric_limits<Number>::max(),
           "a smaller number");
    // For integers 3.0 is accepted as 3 and 2.5 is refused; a float target takes both.
    Expect(!std::is_integral_v<Number> || wide == std::trunc(wide), "a whole number");
    number = static_cast<Number>(wide);
  }

  static void Read(const Json& json, std::string& text) {
    Expect(json.is_string(), "a text");
    text = json.get<std::string>();
  }

  template <class T>
  static void Read(const Json& json, std::vector<T>& list) {
    Expect(json.is_array(), "a list");
    // Items are added to what the list already holds. A null item is not skipped as a null member
    // is: it goes to the item's overload, and a null among texts throws.
    for (const Json& item : json) Read(item, list.emplace_back());
  }

  template <class T>
  static void Read(const Json& json, RecordsById<T>& records) {
    Expect(json.is_object(), "an object");
    for (const auto& [id, item] : json.get_ref<const Json::object_t&>()) {
      // The type tag stands among the ids but is no record. It is matched exactly, unlike the keys
      // that Member looks for.
      if (id != kTypeTag) Read(item, records.emplace_back(id, T()).second);
    }
  }

  static void Read(const Json& json, std::map<std::string, int>& numbers) {
    // Going through the records reuses their skipping of the type tag. The result replaces the old
    // map rather than adding to it.
    RecordsById<int> entries;
    Read(json, entries);
    numbers = {entries.begin(), entries.end()};
  }

  static void Read(const Json& json, Vec2& position) {
    // A position that is present but lacks a coordinate gets 0 for it, whatever the target held
    // before.
    position = Vec2(0);
    Member(json, "x", position.x);
    Member(json, "y", position.y);
  }

  static void Read(const Json& json, Integer2& pair) {
    Member(json, "X", pair.X);
    Member(json, "Y", pair.Y);
  }

  static void Read(const Json& json, std::optional<Task>& task) {
    // The key is read first because the constructor of Task splits it. Where the file also has
    // VariantKey or NotFormatedKey, these then replace what the split gave. A null task never gets
    // here, so its optional stays empty.
    std::string key;
    Member(json, "Key", key);
    task.emplace(key, 0);
    Member(json, "Value", task->Value);
    Member(json, "VariantKey", task->VariantKey);
    Member(json, "NotFormatedKey", task->NotFormatedKey);
  }

  static void Read(const Json& json, LayerObject& object) {
    Member(json, "Name", object.Name);
    Member(json, "PointIDs", object.PointIDs);
    Member(json, "Position", object.Position);
    Member(json, "Path", object.Path);
    Member(json, "Flip", object.Flip);
    Member(json, "SpecialPointsID", object.SpecialPointsID);
    Member(json, "JoinObjectsIDs", object.JoinObjectsIDs);
  }

  static void Read(const Json& json, PathPoint& point) {
    Member(json, "ID", point.ID);
    Member(json, "Position", point.Position);
  }

  static void Read(const Json& json, PathJoint& joint) {
    Member(json, "ID", joint.ID);
    Member(json, "Point1ID", joint.Point1ID);
    Member(json, "Point2ID", joint.Point2ID);
  }

  static void Read(const Json& json, Decor& decor) {
    Member(json, "Position", decor.Position);
    Member(json, "Path", decor.Path);
  }

  static void Read(const Json& json, Road& road) {
    Member(json, "Points", road.Points);
    Member(json, "Path", road.Path);
    Member(json, "Width", road.Width);
    Member(json, "Position", road.Position);
  }

  static void Read(const Json& json, PathGraph& graph) {
    Member(json, "Points", graph.Points);
    Member(json, "Joints", graph.Joints);
  }

  static void Read(const Json& json, LayerObjectContainer& all) { Member(json, "Objects", all.Objects); }
  static void Read(const Json& json, DecorContainer& all) { Member(json, "Decors", all.Decors); }
  static void Read(const Json& json, RoadContainer& all) { Member(json, "Roads", all.Roads); }
  static void Read(const Json& json, LayerContainer& all) { Member(json, "Layers", all.Layers); }

  // The pointer to member tells which field of the layer takes the content, so the position and
  // name that all kinds share are read in one place.
  template <class Layer, class Content>
  static std::shared_ptr<BaseLayer> ReadLayer(const Json& json, std::string_view key,
                                              Content Layer::* content) {
    auto layer = std::make_shared<Layer>();
    Member(json, "Position", layer->Position);
    Member(json, "Name", layer->Name);
    Member(json, key, (*layer).*content);
    return layer;
  }

  static void Read(const Json& json, std::shared_ptr<BaseLayer>& layer) {
    std::string tag;
    Member(json, kTypeTag, tag);
    // What follows the first comma is dropped: "PathLayer, Game" gives "PathLayer". The text
    // viewed here belongs to tag, which must outlive it.
    const std::string_view type = Strings::Trim(Strings::Split(tag, ",").front());
    if (type == "ObjectLayer")
      layer = ReadLayer(json, "LayerObjectContainer", &ObjectLayer::layerObjectContainer);
    if (type == "PathLayer") layer = ReadLayer(json, "PathGraph", &PathLayer::pathGraph);
    if (type == "DecorLayer") layer = ReadLayer(json, "DecorContainer", &DecorLayer::decorContainer);
    if (type == "RoadLayer") layer = ReadLayer(json, "RoadContainer", &RoadLayer::roadContainer);
    // The pointer came in null from the list, so a tag that is missing or matches none of the four
    // names stops the whole level from loading.
    Expect(layer != nullptr, "the $type of a layer");
  }

  // A member that the file lacks keeps the default it has in Level, and a key that is not named
  // here is ignored.
  static void Read(const Json& json, Level& level) {
    Member(json, "LayerContainer", level.layerContainer);
    Member(json, "TotalTime", level.TotalTime);
    Member(json, "Time3", level.Time3);
    Member(json, "Time2", level.Time2);
    Member(json, "Time1", level.Time1);
    Member(json, "Task1", level.Task1);
    Member(json, "Task2", level.Task2);
    Member(json, "Task3", level.Task3);
    Member(json, "MaxUpgradeValues", level.MaxUpgradeValues);
    Member(json, "StartFood", level.StartFood);
    Member(json, "StartGold", level.StartGold);
    Member(json, "StartStone", level.StartStone);
    Member(json, "StartWood", level.StartWood);
    Member(json, "StartGem", level.StartGem);
    Member(json, "GemsIsUsing", level.GemsIsUsing);
    Member(json, "ResourceBonus", level.ResourceBonus);
    Member(json, "SpeedBonus", level.SpeedBonus);
    Member(json, "WorkerBonus", level.WorkerBonus);
    Member(json, "WorkBonus", level.WorkBonus);
  }
};

Json ParseBounded(std::string_view text) {
  // The size is checked before any parsing is done.
  Expect(text.size() <= kLargestFile, "a smaller file");
  const auto checkDepth = [](int depth, Json::parse_event_t, Json&) {
    // The parser calls this as it goes, so nesting that is too deep ends the parse at once instead
    // of after the whole tree is built. The error is no Json::exception and passes the catch below
    // unchanged.
    Expect(depth <= kDeepestNesting, "less nesting");
    return true;
  };
  try {
    return Json::parse(text, checkDepth, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  } catch (const Json::exception& error) {
    // Json::exception does not derive from std::runtime_error, which is what callers of Parse are
    // promised.
    throw std::runtime_error(error.what());
  }
}

}  // namespace

Level LevelParser::Parse(std::string_view json) {
  Level level;
  Reader::Read(ParseBounded(json), level);
  return level;
}
