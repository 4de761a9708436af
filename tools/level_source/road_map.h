#pragma once

#include <utility>
#include <vector>

#include "level_source/source.h"

namespace levels {

// Where everything of a level ends up once its roads are smoothed and joined and its things are set on or by
// them. The level file and the background are both made from it, so they cannot disagree.
struct RoadMap {
  struct Line {
    std::vector<Point> points;  // about ten units apart
    bool ferry = false;
  };
  struct Site {
    Point position{};
    std::vector<int> joined;   // path points that the thing is reached from
    std::vector<int> special;  // a home's own point, or a port's landing points
  };

  std::vector<Line> lines;                         // one for each way of the source
  std::vector<std::pair<Point, Point>> footpaths;  // from a road to each thing that stands by it
  std::vector<Site> sites;                         // one for each thing of the source
  std::vector<Point> points;                       // the graph that characters walk
  std::vector<std::pair<int, int>> joints;
};

// Throws when the layout is faulty: things that overlap, lie outside the play area or cannot be reached.
RoadMap LayOut(const Source& source);

}  // namespace levels
