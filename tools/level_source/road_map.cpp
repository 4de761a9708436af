/*
 * Lays out a level: smooths its ways into chains of closely spaced vertices, sets the things on or
 * beside them, and thins the chains out to the graph that characters walk. Vertices are shared
 * between chains where ways meet, and a vertex remembers the thing that stands on it and the path
 * point made from it. Those marks carry the result of one step to the next, so the order in Run
 * matters. Checks are spread along the way, and the first fault found throws with the line of the
 * source.
 */
#include "level_source/road_map.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <numeric>

namespace levels {
namespace {

constexpr Point kPlayMin{-960, -590}, kPlayMax{960, 560};
constexpr float kGrain = 10;      // between the vertices of a smoothed way
constexpr int kPointSpacing = 7;  // vertices between path points
constexpr int kStandOff = 9;      // vertices between a thing on a road and the path points around it
constexpr int kBridgeStandOff = 14;
constexpr float kJoinReach = 45;    // a place this near to an earlier road joins it
constexpr float kOnReach = 90;      // how far from its road a thing on it may be written
constexpr float kByNearest = 60;    // nearer than this, a thing by the road would seem to block it
constexpr float kByFarthest = 280;  // also the reach from a ferry's end to its port
constexpr float kSideMargin = 35;   // a footpath must leave the road clearly before or behind a blocker
constexpr float kElbowRoom = 90;
constexpr int kNone = -1;

std::string Text(Point point) { return fmt::format("{:.0f},{:.0f}", point.x, point.y); }

// The curve from b to c of a smooth line through a, b, c and d. Its handles are a third of the stretch, so
// short stretches beside long ones do not loop.
Point Curve(Point a, Point b, Point c, Point d, float t) {
  // The curve is a cubic Bezier. The direction at b is the mean of those from a to b and from b to
  // c, so neighbouring stretches meet without a corner. At the end of a way a equals b, and the
  // zero vector is passed through because normalizing it would divide by zero.
  const float handle = glm::distance(b, c) / 3;
  const auto direction = [](Point v) { return v == Point() ? v : glm::normalize(v); };
  const Point out = b + direction(direction(b - a) + direction(c - b)) * handle;
  const Point in = c - direction(direction(c - b) + direction(d - c)) * handle;
  const float u = 1 - t;
  return u * u * u * b + 3 * u * u * t * out + 3 * u * t * t * in + t * t * t * c;
}

class Surveyor {
 public:
  // The sites are sized once and do not grow afterwards, so references and pointers into them stay
  // valid while points are added.
  explicit Surveyor(const Source& source) : source_(source) { map_.sites.resize(source.things.size()); }

  // Things on a road come before those beside it, whose check for blockers needs them in place.
  // Both come before Connect, which must keep the vertices that they marked. Ports get their
  // landing points in Moor, so CheckPlace has to wait until then.
  RoadMap Run() {
    for (const Way& way : source_.ways) Trace(way);
    CheckCrossings();
    ForEachThing([this](int i, const Thing& thing) { thing.onRoad ? SetOnRoad(i, thing) : void(); });
    ForEachThing([this](int i, const Thing& thing) { thing.onRoad ? void() : SetByRoad(i, thing); });
    for (size_t i = 0; i < chains_.size(); ++i) {
      if (source_.ways[i].ferry) Moor(source_.ways[i], chains_[i]);
      Connect(chains_[i]);
    }
    ForEachThing([this](int i, const Thing& thing) { CheckPlace(i, thing); });
    CheckReach();
    return map_;
  }

 private:
  struct Vertex {
    Point position;
    bool ferry = false;
    bool node = false;  // an end or a junction
    // The index of the thing that stands on this vertex.
    int thing = kNone;
    // The index of its path point, once PointOf has made one.
    int point = kNone;
  };
  using Chain = std::vector<int>;

  void ForEachThing(const std::function<void(int, const Thing&)>& visit) const {
    for (size_t i = 0; i < source_.things.size(); ++i) visit(static_cast<int>(i), source_.things[i]);
  }

  [[noreturn]] void Fail(const Thing& thing, std::string_view message) const {
    source_.Fail(thing.line, fmt::format("{} at {} {}", thing.id, Text(thing.position), message));
  }

  // The reach shrinks to the distance of each hit, so the last hit is the nearest; on a tie the
  // later vertex wins. Gives kNone if nothing fits within reach.
  int Nearest(Point place, float reach, const std::function<bool(const Vertex&)>& fits) const {
    int nearest = kNone;
    for (size_t i = 0; i < vertices_.size(); ++i) {
      const float distance = glm::distance(vertices_[i].position, place);
      if (distance > reach || !fits(vertices_[i])) continue;
      reach = distance;
      nearest = static_cast<int>(i);
    }
    return nearest;
  }

  // Prefers an end or a junction, so that ways and things meant to meet there do.
  int Snap(Point place, float reach, const std::function<bool(const Vertex&)>& fits) const {
    // A node within 45 wins even over a plain vertex that is nearer, whatever the caller's reach
    // is.
    const int node = Nearest(place, kJoinReach, [&](const Vertex& v) { return v.node && fits(v); });
    return node != kNone ? node : Nearest(place, reach, fits);
  }

  int AddVertex(Point position, bool ferry) {
    vertices_.push_back({position, ferry});
    return static_cast<int>(vertices_.size()) - 1;
  }

  void Trace(const Way& way) {
    std::vector<int> knots;
    for (const Point place : way.points) {
      // Roads join only roads, and ferries only ferries. Of this way itself just the earlier
      // places exist by now, so a way can close into a loop but two successive places within 45 of
      // each other are refused.
      const int met = Snap(place, kJoinReach, [&](const Vertex& v) { return v.ferry == way.ferry; });
      if (met != kNone && !knots.empty() && met == knots.back())
        source_.Fail(way.line, fmt::format("{} is too near to the place before it", Text(place)));
      // Meeting a road in mid-stretch turns that vertex into a junction. Connect then keeps it in
      // both chains, which is what links the two roads.
      if (met != kNone) vertices_[met].node = true;
      knots.push_back(met != kNone ? met : AddVertex(place, way.ferry));
    }
    vertices_[knots.front()].node = vertices_[knots.back()].node = true;

    const int last = static_cast<int>(knots.size()) - 1;
    // Beyond the ends the first or last place is repeated, as Curve expects. It returns a copy
    // because AddVertex may move the vertices.
    const auto at = [&](int i) { return vertices_[knots[std::clamp(i, 0, last)]].position; };
    Chain chain{knots[0]};
    for (int i = 0; i < last; ++i) {
      // Two places 95 apart take 10 steps and so get 9 new vertices between them; the places
      // themselves are already knots.
      const int steps = static_cast<int>(std::ceil(glm::distance(at(i), at(i + 1)) / kGrain));
      for (int step = 1; step < steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        chain.push_back(AddVertex(
            way.straight ? glm::mix(at(i), at(i + 1), t) : Curve(at(i - 1), at(i), at(i + 1), at(i + 2), t),
            way.ferry));
      }
      chain.push_back(knots[i + 1]);
    }
    RoadMap::Line& line = map_.lines.emplace_back(RoadMap::Line{.ferry = way.ferry});
    for (const int vertex : chain) line.points.push_back(vertices_[vertex].position);
    chains_.push_back(chain);
  }

  // Roads that touch in the picture must meet in the graph.
  void CheckCrossings() const {
    // Roads that part at a fork run side by side for a while, so closeness within this distance of
    // an end or junction is no fault.
    constexpr float kForkLength = 130;
    for (size_t a = 0; a < chains_.size(); ++a) {
      for (size_t b = 0; b < a; ++b) {
        for (const Point place : map_.lines[a].points) {
          const auto touches = [&](Point other) { return glm::distance(place, other) < kGrain; };
          if (source_.ways[a].ferry != source_.ways[b].ferry ||
              std::ranges::none_of(map_.lines[b].points, touches) ||
              Nearest(place, kForkLength, [](const Vertex& v) { return v.node; }) != kNone)
            continue;
          source_.Fail(source_.ways[a].line,
                       fmt::format("crosses the road of line {} near {}: add that place to join them",
                                   source_.ways[b].line, Text(place)));
        }
      }
    }
  }

  int AddPoint(Point position) {
    map_.points.push_back(glm::round(position));
    return static_cast<int>(map_.points.size()) - 1;
  }

  int PointOf(int vertex) {
    Vertex& v = vertices_[vertex];
    if (v.point == kNone) v.point = AddPoint(v.position);
    return v.point;
  }

  void SetOnRoad(int index, const Thing& thing) {
    if (thing.IsHome() || thing.IsCamp()) Fail(thing, "must stand by the road, not on it");
    // The thing moves to the vertex found, so its final position can differ from the written one.
    const int vertex = Snap(thing.position, kOnReach, [](const Vertex& v) { return !v.ferry; });
    if (vertex == kNone) Fail(thing, "is on no road");
    if (vertices_[vertex].thing != kNone)
      Fail(thing, "overlaps " + source_.things[vertices_[vertex].thing].id);
    vertices_[vertex].thing = index;
    map_.sites[index].position = glm::round(vertices_[vertex].position);
  }

  void SetByRoad(int index, const Thing& thing) {
    // The written side decides where the road is left, if there is one. A port has to be reached
    // by land, while other things may also be reached from a boat lane.
    const int vertex = Nearest(thing.from.value_or(thing.position), kByFarthest,
                               [&](const Vertex& v) { return !v.ferry || !thing.IsPort(); });
    if (vertex == kNone) Fail(thing, "is too far from any road");
    const Point gate = vertices_[vertex].position;
    // An end or a junction may be this close, and so may a home.
    if (glm::distance(gate, thing.position) < kByNearest && !thing.IsHome() && !vertices_[vertex].node)
      Fail(thing, fmt::format("is too near to the road at {}: move it, or set it `on` the road", Text(gate)));
    const int blocker = Nearest(gate, kSideMargin, [](const Vertex& v) { return v.thing != kNone; });
    if (blocker != kNone)
      Fail(thing, fmt::format("is level with {} at {}: say `from` which side it is reached",
                              source_.things[vertices_[blocker].thing].id, Text(gate)));

    RoadMap::Site& site = map_.sites[index];
    site.position = thing.position;
    // Only land gets a footpath in the picture; from a boat lane the link exists in the graph
    // alone.
    if (!vertices_[vertex].ferry) map_.footpaths.emplace_back(gate, thing.position);
    // Making the point now marks the vertex, so that Connect keeps it as a stop.
    const int point = PointOf(vertex);
    if (!thing.IsHome()) {
      site.joined.push_back(point);
      return;
    }
    // A home has a path point of its own at its position, tied to the road by a joint instead of
    // being listed as joined.
    site.special.push_back(AddPoint(thing.position));
    map_.joints.emplace_back(point, site.special[0]);
  }

  // Ties the ends of a boat lane to their ports. An end may also be a fork of another lane.
  void Moor(const Way& way, const Chain& chain) {
    for (const int end : {chain.front(), chain.back()}) {
      // An end held by more than one chain is a fork between lanes and needs no port.
      if (std::ranges::count_if(chains_, [&](const Chain& c) { return std::ranges::count(c, end); }) > 1)
        continue;
      RoadMap::Site* port = nullptr;
      float reach = kByFarthest;
      ForEachThing([&](int i, const Thing& thing) {
        const float distance = glm::distance(map_.sites[i].position, vertices_[end].position);
        if (!thing.IsPort() || distance > reach) return;
        reach = distance;
        port = &map_.sites[i];
      });
      if (!port) source_.Fail(way.line, fmt::format("no port near {}", Text(vertices_[end].position)));
      // The landing point is entered in both lists: as a place the port is reached from and as its
      // special point.
      port->joined.push_back(PointOf(end));
      port->special.push_back(PointOf(end));
    }
  }

  void Join(int a, int b) {
    // After the swap a thing, if there is one, is at a. Its site then lists the neighbouring point
    // and no joint is made, so the graph is broken at the thing and leads on only through it.
    if (vertices_[b].thing != kNone) std::swap(a, b);
    const int point = PointOf(b);
    if (vertices_[a].thing != kNone)
      map_.sites[vertices_[a].thing].joined.push_back(point);
    else
      map_.joints.emplace_back(PointOf(a), point);
  }

  int StandOff(int vertex) const {
    const int thing = vertices_[vertex].thing;
    if (thing == kNone) return 0;
    return source_.things[thing].name.find("bridge") == std::string::npos ? kStandOff : kBridgeStandOff;
  }

  // Thins a chain out to path points. Its fixed vertices stay, and the stretches between are divided evenly.
  void Connect(const Chain& chain) {
    const auto blocked = [&](int i) { return vertices_[chain[i]].thing != kNone; };
    int start = 0;
    for (int end = 1; end < static_cast<int>(chain.size()); ++end) {
      const Vertex& vertex = vertices_[chain[end]];
      // Stretches end at nodes, at things and at vertices that already have a point, such as the
      // gates of things beside the road.
      if (!vertex.node && vertex.thing == kNone && vertex.point == kNone) continue;
      std::vector<int> stops{start};
      // With a thing at 0 and a free end at 30 the points lie from 9 to 30. That is 21 vertices in
      // 3 parts, which gives the stops 0, 9, 16, 23 and 30.
      const int first = start + StandOff(chain[start]), last = end - StandOff(chain[end]);
      if (first < last) {
        const int parts = (last - first + kPointSpacing - 1) / kPointSpacing;
        for (int part = 0; part <= parts; ++part) stops.push_back(first + (last - first) * part / parts);
      } else if (blocked(start) && blocked(end)) {
        // Two things too close for their stand-offs still get a point between them, since a joint
        // cannot run from thing to thing.
        stops.push_back((start + end) / 2);
      }
      stops.push_back(end);
      // Without a stand-off the first or last stop appears twice, and the repeat is skipped.
      for (size_t i = 1; i < stops.size(); ++i)
        if (stops[i - 1] != stops[i]) Join(chain[stops[i - 1]], chain[stops[i]]);
      start = end;
    }
  }

  void CheckPlace(int index, const Thing& thing) const {
    const Point place = map_.sites[index].position;
    if (place != glm::clamp(place, kPlayMin, kPlayMax))
      Fail(thing, fmt::format("is outside the play area, {} to {}", Text(kPlayMin), Text(kPlayMax)));
    if (thing.IsPort() && map_.sites[index].special.empty()) Fail(thing, "has no ferry");
    // Looking only at earlier things compares each pair once. The distances are between final
    // positions, after things on a road have moved to it.
    for (int other = 0; other < index; ++other)
      if (glm::distance(place, map_.sites[other].position) < kElbowRoom)
        Fail(thing,
             fmt::format("overlaps {} at {}", source_.things[other].id, Text(map_.sites[other].position)));
  }

  // With every obstacle gone and every portal open, the camp must reach everything.
  void CheckReach() const {
    const int sites = static_cast<int>(map_.points.size());
    // A union-find over both kinds: the points come first and the things after them, so with 40
    // points thing 3 has the number 43.
    std::vector<int> group(map_.points.size() + map_.sites.size());
    std::iota(group.begin(), group.end(), 0);
    const auto root = [&](int i) {
      while (group[i] != i) i = group[i] = group[group[i]];
      return i;
    };
    const auto unite = [&](int a, int b) { group[root(a)] = root(b); };
    for (const auto& [a, b] : map_.joints) unite(a, b);
    int camp = kNone;
    ForEachThing([&](int i, const Thing& thing) {
      // The exchange stores this camp and returns the one before it, if any.
      if (thing.IsCamp() && std::exchange(camp, i) != kNone) Fail(thing, "is a second camp");
      for (const int point : map_.sites[i].joined) unite(sites + i, point);
      for (const int point : map_.sites[i].special) unite(sites + i, point);
      // Portals of the same name count as connected, though no road runs between them.
      for (int other = 0; other < i; ++other)
        if (thing.IsPortal() && source_.things[other].name == thing.name) unite(sites + i, sites + other);
    });
    if (camp == kNone) source_.Fail(1, "the level has no camp");
    // This needs a second pass, because a later thing can still join two groups.
    ForEachThing([&](int i, const Thing& thing) {
      if (root(sites + i) != root(sites + camp)) Fail(thing, "is on a road that never meets the camp's");
    });
  }

  const Source& source_;
  RoadMap map_;
  std::vector<Vertex> vertices_;
  std::vector<Chain> chains_;
};

}  // namespace

RoadMap LayOut(const Source& source) { return Surveyor(source).Run(); }

}  // namespace levels
