#pragma once

#include "bake/landscape/region.h"
#include "bake/svg.h"

namespace bake {

// One land's sheet in art/scenery/: how its ground is painted, what grows there, and its scenery, each piece
// drawn once for all its levels. Safe to use from several threads.
class Land {
 public:
  Land(SvgLibrary& art, const std::string& name);

  const Sheet& Art() const { return sheet_; }
  // The children of <layer name="...">, from this sheet or else from the first import that has the layer.
  // Each {word} in their attributes is filled in from the sheets' <words>. Those for another seed's mood are
  // left out.
  std::vector<pugi::xml_node> Layer(const char* name, int seed) const;
  const Sprite& Piece(const std::string& id) const;
  // The pieces `id`, `id2`, `id3` and so on. Like Piece, it throws when there is none.
  std::vector<const Sprite*> Variants(const std::string& id) const;
  void Stamp(const Sprite& piece, Image& picture, Spot foot, float scale, float angle = 0) const;

 private:
  std::string FilledIn(std::string text) const;
  const Image& PictureOf(const Sprite& piece) const;

  const Sheet& sheet_;
  pugi::xml_document layers_;
  mutable std::mutex mutex_;
  mutable std::map<const Sprite*, Image> pictures_;
};

}  // namespace bake
