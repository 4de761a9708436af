/*
 * Gives typed access to the object layer and the path layer of a level, checking the place and
 * kind of the layer at each call.
 */
#include "data/level/level.h"

#include <fmt/format.h>

#include "platform/names.h"

namespace {

template <class Layer>
const Layer& LayerAt(const LayerContainer& container, size_t index) {
  // An index past the end becomes null, and a dynamic_cast of null is null, so a missing layer and
  // a wrong kind end in the same throw.
  const BaseLayer* layer = index < container.Layers.size() ? container.Layers[index].get() : nullptr;
  if (const auto* wanted = dynamic_cast<const Layer*>(layer)) return *wanted;
  throw std::runtime_error(fmt::format("layer {} of the level is no {}", index, TypeName<Layer>()));
}

}  // namespace

const RecordsById<LayerObject>& Level::Objects() const {
  return LayerAt<ObjectLayer>(layerContainer, 0).layerObjectContainer.Objects;
}

const PathGraph& Level::Paths() const { return LayerAt<PathLayer>(layerContainer, 1).pathGraph; }
