#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/level/integer2.h"
#include "platform/geometry.h"

// The layers of a level file and what they hold. The game only reads them; the operations that change them
// are for level authoring.

// Records with their ids, in the order of the file.
template <class T>
using RecordsById = std::vector<std::pair<std::string, T>>;

// A random GUID in its usual 36 characters.
std::string NewId();

// One placed level object.
struct LayerObject {
  std::string Name;                   // Its template.
  std::vector<std::string> PointIDs;  // The path points that its node is joined to.
  Vec2 Position{0};
  std::string Path;
  bool Flip = false;
  std::vector<std::string> SpecialPointsID;  // A hero's home, a port's landings.
  std::vector<std::string> JoinObjectsIDs;   // A building's drop point, a switch's bridge, a key's gate.
};

struct LayerObjectContainer {
  const LayerObject* GetObject(std::string_view id) const;
  std::optional<LayerObject> RemoveObject(std::string_view id);
  void AddJoint(std::string_view objectID, std::string pointID);
  void RemoveJoint(std::string_view objectID, const std::string& pointID);

  RecordsById<LayerObject> Objects;
};

struct PathPoint {
  std::string ID;
  Vec2 Position{0};
};

// An undirected edge between two points.
struct PathJoint {
  std::string ID;
  std::string Point1ID;
  std::string Point2ID;

  bool operator==(const PathJoint&) const = default;
};

// Where characters can walk. A position finds a point within the square of POINT_SIZE around it.
struct PathGraph {
  static constexpr float POINT_SIZE = 17.06f;

  const PathPoint* GetPoint(Vec2 point) const;
  bool PointExist(Vec2 point) const { return GetPoint(point) != nullptr; }
  void Add(Vec2 point);
  // The point's joints stay.
  std::optional<PathPoint> Remove(Vec2 point);

  const PathJoint* GetJoint(const PathPoint& p1, const PathPoint& p2) const;
  bool JointExist(const PathPoint& p1, const PathPoint& p2) const { return GetJoint(p1, p2) != nullptr; }
  std::vector<PathJoint> GetJoints(const PathPoint& p1) const;
  void RemoveJoints(std::vector<PathJoint> joints);
  // One of the two may be a new point, which is then added.
  void Join(Vec2 point1, Vec2 point2);

  std::vector<PathPoint> Points;
  std::vector<PathJoint> Joints;
};

struct Decor {
  Vec2 Position{0};
  std::string Path;
};

struct DecorInfo {
  Decor decor;
  std::string ID;
};

struct DecorContainer {
  DecorInfo AddDecor(Vec2 position, std::string spritePath);
  const Decor* GetDecor(std::string_view id) const;
  std::optional<Decor> RemoveDecor(std::string_view id);

  RecordsById<Decor> Decors;
};

struct Road {
  std::vector<Vec2> Points;
  std::string Path;
  float Width = 0;
  Vec2 Position{0};
};

struct RoadContainer {
  const Road* GetRoad(std::string_view id) const;

  RecordsById<Road> Roads;
};

struct BaseLayer {
  enum class LayerTypes { Base, Decor, Object, Path, Road, Tile };

  virtual ~BaseLayer() = default;

  LayerTypes LayerType;
  Integer2 Position;
  std::string Name;

 protected:
  explicit BaseLayer(LayerTypes type) : LayerType(type) {}
};

struct ObjectLayer : BaseLayer {
  ObjectLayer() : BaseLayer(LayerTypes::Object) {}
  LayerObjectContainer layerObjectContainer;
};

struct PathLayer : BaseLayer {
  PathLayer() : BaseLayer(LayerTypes::Path) {}
  PathGraph pathGraph;
};

struct DecorLayer : BaseLayer {
  DecorLayer() : BaseLayer(LayerTypes::Decor) {}
  DecorContainer decorContainer;
};

struct RoadLayer : BaseLayer {
  RoadLayer() : BaseLayer(LayerTypes::Road) {}
  RoadContainer roadContainer;
};
