#pragma once

#include "bake/landscape/land.h"
#include "level_source/road_map.h"

namespace bake {

// A level's whole background. The same source and seed always give the same picture. `cutout` gets
// the crossings and the scenery alone.
Image PaintLandscape(const levels::Source& source, const levels::RoadMap& map, const Land& land, int seed,
                     Image* cutout = nullptr);

}  // namespace bake
