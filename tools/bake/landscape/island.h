#pragma once

#include <memory>

#include "bake/landscape/land.h"
#include "level_source/source.h"

namespace bake {

// One land of a map. It is written and painted like a level, and then set into the sea that a sprite draws,
// so that neighbours join without a seam. Its things only keep room for pins and decorations.
class Island {
 public:
  // Null unless the sprite has `data-island`.
  static std::shared_ptr<const Island> Of(const Sprite& sprite, const Path& content, SvgLibrary& art);
  Island(const Sprite& sprite, const Path& file, SvgLibrary& art);

  // All that its looks depend on.
  std::string Sources() const;
  void PaintOver(Image& sea) const;

 private:
  Box box_;
  float fringe_;
  std::string text_;
  levels::Source source_;
  Land land_;
};

}  // namespace bake
